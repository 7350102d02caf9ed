#include "engine/core/ContentError.h"

#include "engine/core/Application.h"

namespace engine {

void BrokenContent::ReportIfContent(const std::exception_ptr& error)
{
    if (!error || !Application::IsRunning())
        return;
    try {
        std::rethrow_exception(error);
    } catch (const ContentError& fault) {
        BrokenContent& broken = Application::Current().Get<BrokenContent>();
        if (!broken._fault)
            broken._fault = fault.what();
        Application::Current().RequestQuit();
    } catch (...) {
    }
}

} // namespace engine
