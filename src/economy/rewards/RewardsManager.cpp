#include "economy/rewards/RewardsManager.h"

#include "frame/startup/Installer.h"

namespace game {

class RewardsManagerInstaller : public ConfiguredInstaller<RewardsManager, RewardsConfig, "_rewardsConfig"> {
public:
    static void Describe(TypeBuilder<RewardsManagerInstaller>& type)
    {
        type.Base<ConfiguredInstaller>().Field("_rewardHandlers", &RewardsManagerInstaller::_rewardHandlers);
    }

    void Construct(Container& resolver)
    {
        for (const auto& handler : _rewardHandlers)
            resolver.Inject(handler);
    }

    void Install(ContainerBuilder& builder) override
    {
        for (const auto& handler : _rewardHandlers)
            builder.RegisterInstance(handler);
        ConfiguredInstaller::Install(builder);
    }

private:
    std::vector<std::shared_ptr<IRewardHandler>> _rewardHandlers;
};

REGISTER_TYPES(RewardsManager, RewardsManagerInstaller);

void RewardsManager::Construct(IRewardsService& rewardsService, std::shared_ptr<RewardsConfig> rewardsConfig)
{
    _rewardsService = &rewardsService;
    _rewardsConfig = std::move(rewardsConfig);
}

} // namespace game
