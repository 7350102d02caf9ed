/*
 * Sends log lines to the sink if one is set, else to the console, and passes caught errors to
 * BrokenContent before writing them.
 */
#include "engine/core/Log.h"

#include "engine/core/ContentError.h"

#include <cstdio>
#include <new>
#include <utility>

namespace engine {
namespace {

Log::Sink& CurrentSink()
{
    // Created on first use, so logging works even while other static objects are being set up.
    static Log::Sink sink;
    return sink;
}

std::string MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace

void Log::Exception(const std::exception_ptr& error, std::string_view where)
{
    // First, since telling of it takes memory, which may be what ran out.
    BrokenContent::ReportIfContent(error);
    try {
        Write(LogLevel::Error, where.empty() ? MessageOf(error) : fmt::format("{} (in {})", MessageOf(error), where));
    } catch (const std::bad_alloc&) {
        // The line that ends the game says why.
        BrokenContent::ReportIfContent(std::current_exception());
    }
}

void Log::Write(LogLevel level, std::string_view message)
{
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    // Indexed by LogLevel, so the order must match the enum's.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    // The length is passed along because a string_view need not end in a zero.
    std::fprintf(stream, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
    // Flushed at once, so the line is out even if the process dies next.
    std::fflush(stream);
}

Log::Sink Log::SetSink(Sink sink)
{
    // The caller can put the returned sink back later; an empty one restores the console.
    return std::exchange(CurrentSink(), std::move(sink));
}

} // namespace engine
