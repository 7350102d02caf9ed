#pragma once

#include "frame/startup/Installer.h"

namespace game {

/// Adds to another installer a list of helpers that content configures, such as a manager's handlers.
/// They are registered ahead of the manager and injected in order.
template <class Inner, class Helper, FieldName kField>
class ListInstaller : public Inner {
public:
    static void Describe(TypeBuilder<ListInstaller>& type)
    {
        type.template Base<Inner>().Field(kField.text, &ListInstaller::_helpers).Shorthand(kField.text);
    }

    void Construct(Container& resolver)
    {
        for (const auto& helper : _helpers)
            resolver.Inject(helper);
    }

    void Install(ContainerBuilder& builder) override
    {
        for (const auto& helper : _helpers)
            builder.RegisterInstance(helper);
        Inner::Install(builder);
    }

private:
    std::vector<std::shared_ptr<Helper>> _helpers;
};

} // namespace game
