#pragma once

#include "attributes/bag/AttributableAsset.h"

namespace game {

/// A quest's id, its activation and completion conditions and its reward, all among the statics.
class QuestData : public AttributableScriptableData {};

/// The quests of the game.
class QuestsConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<QuestsConfig>& type);

    const std::string& QuestsDatabaseKey() const { return _questsDatabaseKey; }
    const std::vector<std::shared_ptr<QuestData>>& QuestDatas() const { return _questDatas; }

private:
    std::string _questsDatabaseKey;
    std::vector<std::shared_ptr<QuestData>> _questDatas;
};

} // namespace game
