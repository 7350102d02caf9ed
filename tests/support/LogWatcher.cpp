/*
 * Stands in as the log's sink, keeping messages and errors apart, so that taking an error leaves
 * the message searchable.
 */
#include "support/LogWatcher.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The predicate holds only a view, so the text must outlive it.
auto Containing(std::string_view text)
{
    return [text](const std::string& message) { return message.find(text) != std::string::npos; };
}

} // namespace

LogWatcher::LogWatcher()
{
    _previous = Log::SetSink([this](LogLevel level, std::string_view message) {
        _messages.emplace_back(message);
        if (level == LogLevel::Error)
            _errors.emplace_back(message);
    });
}

LogWatcher::~LogWatcher()
{
    // Restored first, so the log no longer calls into this object.
    Log::SetSink(std::move(_previous));
    for (auto error = _errors.begin(); error != _errors.end(); ++error) {
        // Reports each distinct error at its first occurrence: A, B, A gives A twice and B once.
        if (std::find(_errors.begin(), error, *error) == error)
            ADD_FAILURE() << "Logged " << std::count(error, _errors.end(), *error) << " time(s): " << *error;
    }
}

std::vector<std::string> LogWatcher::TakeErrors()
{
    return std::exchange(_errors, {});
}

bool LogWatcher::TakeError(std::string_view text)
{
    return std::erase_if(_errors, Containing(text)) > 0;
}

bool LogWatcher::Contains(std::string_view text) const
{
    return std::ranges::any_of(_messages, Containing(text));
}

std::ptrdiff_t LogWatcher::Count(std::string_view text) const
{
    return std::ranges::count_if(_messages, Containing(text));
}

} // namespace engine
