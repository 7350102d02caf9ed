/*
 * Sorts caught errors into those that end the game, a content error or exhausted memory, and those
 * it ignores.
 */
#include "engine/core/ContentError.h"

#include "engine/core/Application.h"

#include <new>

namespace engine {
namespace {

// Rethrows the error to sort it by type; an empty result means that the game can go on.
std::optional<std::string> ContentFault(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ContentError& fault) {
        return fault.what();
    } catch (const std::bad_alloc&) {
        return std::string(BrokenContent::kOutOfMemory);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

void BrokenContent::ReportIfContent(const std::exception_ptr& error)
{
    if (!error || !Application::IsRunning())
        return;
    std::optional<std::string> fault = ContentFault(error);
    if (!fault)
        return;
    // The quit comes first: making the system may itself take memory that is no longer there.
    Application::Current().RequestQuit();
    BrokenContent& broken = Application::Current().Get<BrokenContent>();
    // Set even when an earlier fault is already kept, so IsOutOfMemory does not depend on which
    // came first.
    broken._isOutOfMemory |= *fault == kOutOfMemory;
    if (!broken._fault)
        broken._fault = std::move(fault);
}

bool BrokenContent::IsOutOfMemory()
{
    // Find, unlike Get, makes no system just to answer.
    const BrokenContent* broken = Application::IsRunning() ? Application::Current().Find<BrokenContent>() : nullptr;
    return broken && broken->_isOutOfMemory;
}

} // namespace engine
