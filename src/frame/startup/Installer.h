#pragma once

#include "engine/inject/Container.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace game {

/// Adds a manager to the game's container. The bootstrap scene lists the installers; one that has a `Construct` is
/// injected once the container is built, before any entry point is initialised.
class Installer : public virtual Object {
public:
    virtual void Install(ContainerBuilder& builder) = 0;
};

/// Installs a manager that takes no config.
template <class Manager>
class EntryPointInstaller : public Installer {
public:
    void Install(ContainerBuilder& builder) override { builder.RegisterEntryPoint<Manager>(); }
};

/// A field's name as a template argument.
template <std::size_t Size>
struct FieldName {
    constexpr FieldName(const char (&name)[Size]) { std::copy_n(name, Size, text); }

    char text[Size];
};

/// Installs a manager and passes a config asset to its `Construct`. Content may give just the config's address:
///     class ItemsManagerInstaller : public ConfiguredInstaller<ItemsManager, ItemsConfig, "_itemsConfig"> {};
template <class Manager, class Config, FieldName kField>
class ConfiguredInstaller : public Installer {
public:
    static void Describe(TypeBuilder<ConfiguredInstaller>& type)
    {
        type.Field(kField.text, &ConfiguredInstaller::_config).Shorthand(kField.text);
    }

    void Install(ContainerBuilder& builder) override
    {
        builder.RegisterEntryPoint<Manager>().WithParameter(ParameterName(), _config);
    }

protected:
    /// The field's name without its underscore.
    static std::string ParameterName() { return kField.text + 1; }

    std::shared_ptr<Config> _config;
};

/// The same, and the config is also given to whoever else asks for its class.
template <class Manager, class Config, FieldName kField>
class SharedConfigInstaller : public ConfiguredInstaller<Manager, Config, kField> {
public:
    void Install(ContainerBuilder& builder) override
    {
        builder.RegisterInstance(this->_config);
        ConfiguredInstaller<Manager, Config, kField>::Install(builder);
    }
};

} // namespace game
