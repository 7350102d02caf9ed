/*
 * Binds the purchasable cases, the rewards by level and the fallback rewards to their names in the
 * config asset.
 */
#include "economy/cases/CasesConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_TYPES(CasesConfig);

void CasesConfig::Describe(TypeBuilder<CasesConfig>& type)
{
    type.Field("_caseDatas", &CasesConfig::_caseDatas)
        .Field("_casesRewards", &CasesConfig::_casesRewards)
        .Field("_casesRewardsPlug", &CasesConfig::_casesRewardsPlug);
}

} // namespace game
