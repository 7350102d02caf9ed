#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace engine {

/// Catches the log while it lives, and fails the test for every error that was not taken.
class LogWatcher {
public:
    LogWatcher();
    LogWatcher(const LogWatcher&) = delete;
    ~LogWatcher();

    /// The errors so far, which then count as expected.
    std::vector<std::string> TakeErrors();

    /// Takes the errors that contain the text; false if there were none.
    bool TakeError(std::string_view text);

    /// Whether a message of any level has contained the text.
    bool Contains(std::string_view text) const;
    /// How many messages of any level have contained the text.
    std::ptrdiff_t Count(std::string_view text) const;

private:
    std::vector<std::string> _messages;
    std::vector<std::string> _errors;
    Log::Sink _previous;
};

} // namespace engine
