#include "economy/purchases/PurchasesManager.h"

#include "frame/startup/Installer.h"

namespace game {

class PurchasesManagerInstaller : public EntryPointInstaller<PurchasesManager> {
public:
    static void Describe(TypeBuilder<PurchasesManagerInstaller>& type)
    {
        type.Field("_priceHandlers", &PurchasesManagerInstaller::_priceHandlers).Shorthand("_priceHandlers");
    }

    void Construct(Container& resolver)
    {
        for (const auto& handler : _priceHandlers)
            resolver.Inject(handler);
    }

    void Install(ContainerBuilder& builder) override
    {
        for (const auto& handler : _priceHandlers)
            builder.RegisterInstance(handler);
        EntryPointInstaller::Install(builder);
    }

private:
    std::vector<std::shared_ptr<IPriceHandler>> _priceHandlers;
};

REGISTER_TYPES(PurchasesManager, PurchasesManagerInstaller);

} // namespace game
