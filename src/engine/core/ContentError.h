#pragma once

#include "engine/core/Error.h"
#include "engine/core/System.h"

#include <exception>
#include <optional>
#include <string>

namespace engine {

/// A fault of the content: a file cut off, an unknown class or field, a reference to nothing. Its message names the
/// file and the place.
class ContentError : public Error {
public:
    using Error::Error;
};

/// Nothing can be played past broken content, and the screen it was to fill would stay blank. Nor past memory that
/// ran out: the step it ended is left half done, and the next one would most likely fail as well. So the first such
/// fault that ends a life step, a flow, a draw or a write asks the application to quit, and is kept for whoever drives
/// the frames to tell.
class BrokenContent : public System {
public:
    /// What is told of a `std::bad_alloc`.
    static constexpr std::string_view kOutOfMemory = "out of memory";

    /// Does nothing for any other error.
    static void ReportIfContent(const std::exception_ptr& error);
    /// Whether memory has run out in this application. Then nothing more is saved: the state may be half changed.
    static bool IsOutOfMemory();

    const std::optional<std::string>& Fault() const { return _fault; }

private:
    std::optional<std::string> _fault;
    bool _isOutOfMemory = false;
};

/// Runs a read of content, so that whatever fault it finds leaves it as a `ContentError`.
template <class Read>
auto ReadContent(Read&& read)
{
    try {
        return read();
    } catch (const ContentError&) {
        throw;
    } catch (const Error& error) {
        throw ContentError(error.what());
    }
}

} // namespace engine
