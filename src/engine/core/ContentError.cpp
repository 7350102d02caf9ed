#include "engine/core/ContentError.h"

#include "engine/core/Application.h"

namespace engine {
namespace {

std::optional<std::string> ContentFault(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ContentError& fault) {
        return fault.what();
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
    BrokenContent& broken = Application::Current().Get<BrokenContent>();
    if (!broken._fault)
        broken._fault = std::move(fault);
    Application::Current().RequestQuit();
}

} // namespace engine
