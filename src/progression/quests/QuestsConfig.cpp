/*
 * Names the fields through which content supplies the quests and their save key.
 */
#include "progression/quests/QuestsConfig.h"

namespace game {

REGISTER_TYPES(QuestData, QuestsConfig);

void QuestsConfig::Describe(TypeBuilder<QuestsConfig>& type)
{
    type.Field("_questsDatabaseKey", &QuestsConfig::_questsDatabaseKey)
        .Field("_questDatas", &QuestsConfig::_questDatas);
}

} // namespace game
