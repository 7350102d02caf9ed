#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The game's log. It goes to the console unless a sink is set.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Exception(const std::exception_ptr& error, std::string_view where = {});
    static void Write(LogLevel level, std::string_view message);

    /// Returns the sink that was set before.
    static Sink SetSink(Sink sink);
};

/// Runs a step that the engine starts: an error in it is logged and ends nothing else.
template <class Step>
void RunGuarded(Step&& step, std::string_view where = {})
{
    try {
        step();
    } catch (...) {
        Log::Exception(std::current_exception(), where);
    }
}

} // namespace engine
