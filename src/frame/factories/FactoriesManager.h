#pragma once

#include "frame/factories/FactoriesConfig.h"

namespace engine {
class Container;
}

namespace game {

/// Injects the factories and hands them to those who spawn things.
class FactoriesManager : public virtual Object {
public:
    void Construct(FactoriesConfig& config, Container& resolver);

    template <class T>
    Ref<T> GetFactory() const
    {
        return _config->GetFactory<T>();
    }

private:
    Ref<FactoriesConfig> _config;
};

} // namespace game
