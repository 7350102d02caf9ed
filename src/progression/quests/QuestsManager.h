/*
 * Declares the owner of the running quests and the lookups that other code uses to reach them.
 * Quests and their data sit in two separate maps, both searched by id, and two events pass a
 * string on when a quest is activated or completed.
 */
#pragma once

#include "engine/inject/EntryPoints.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestsConfig.h"

namespace game {

class DatabaseManager;
class GameManager;
class RewardsManager;

/// Runs the quests: restores them, pays their rewards, and saves when one moves on and when the game quits.
class QuestsManager : public IInitializable, public IDisposable {
public:
    void Construct(Container& container, std::shared_ptr<QuestsConfig> questsConfig, DatabaseManager& databaseManager,
                   RewardsManager& rewardsManager, GameManager& gameManager);
    void Initialize() override;
    void Dispose() override;

    /// Null for an unknown id.
    Ref<Quest> GetQuest(std::string_view id) const { return _quests.GetOr(id); }
    Ref<QuestData> GetQuestData(std::string_view id) const { return _questsDatas.GetOr(id); }

    Event<std::string> OnQuestActivated;
    Event<std::string> OnQuestCompleted;

private:
    using Quests = OrderedMap<std::string, std::shared_ptr<Quest>>;

    // Static, so it sees just the map it is handed and can judge a set of quests before that set
    // becomes `_quests`.
    static void CheckSaved(const Quests& quests);
    void OnActivatedHandler(Ref<Quest> quest);
    void OnCompletedHandler(Ref<Quest> quest);
    void ProvideQuestsToDatabase();

    // The raw pointers start out null, so nothing may use them before they have been set.
    Container* _container = nullptr;
    std::shared_ptr<QuestsConfig> _questsConfig;
    DatabaseManager* _databaseManager = nullptr;
    RewardsManager* _rewardsManager = nullptr;
    GameManager* _gameManager = nullptr;
    OrderedMap<std::string, Ref<QuestData>> _questsDatas;
    Quests _quests;
};

} // namespace game
