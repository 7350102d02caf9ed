/*
 * Builds the quests from the configuration and the save, starts them, and answers their progress
 * with rewards, saves and events of its own. Construct indexes the data by id, Initialize turns it
 * into running quests, and the handlers act as these move on. All quests are saved together under
 * one key.
 */
#include "progression/quests/QuestsManager.h"

#include "attributes/bag/AttributableIds.h"
#include "economy/rewards/RewardAttribute.h"
#include "economy/rewards/RewardsManager.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/GameManager.h"
#include "frame/startup/Installer.h"
#include "progression/quests/ConditionAttributes.h"

namespace game {

class QuestsManagerInstaller : public ConfiguredInstaller<QuestsManager, QuestsConfig, "_questsConfig"> {};

REGISTER_TYPES(QuestsManager, QuestsManagerInstaller);

void QuestsManager::Construct(Container& container, std::shared_ptr<QuestsConfig> questsConfig,
                              DatabaseManager& databaseManager, RewardsManager& rewardsManager,
                              GameManager& gameManager)
{
    _container = &container;
    _questsConfig = std::move(questsConfig);
    _databaseManager = &databaseManager;
    _rewardsManager = &rewardsManager;
    _gameManager = &gameManager;
    for (const Ref<QuestData> data : _questsConfig->QuestDatas()) {
        const std::string& id = IdOf(*data);
        // Data without an id is passed over, while a repeated id stops the setup, since ids are
        // the keys of both the quests and the save.
        if (!id.empty() && !_questsDatas.try_emplace(id, data).second)
            throw Error("Two quests have the id \"{}\"", id);
    }
}

void QuestsManager::Initialize()
{
    // The configuration decides which quests exist: a saved one is resumed, one missing from the
    // save starts fresh, and one that is only in the save is dropped.
    const auto saved =
        _databaseManager->Load<Quests>(_questsConfig->QuestsDatabaseKey(), SaveProfile::Typed, &CheckSaved);
    if (!saved)
        ProvideQuestsToDatabase();

    // All are in place before any starts: one that moves on at once saves them all.
    for (const auto& [id, data] : _questsDatas)
        _quests[id] = saved && saved->contains(id) ? saved->at(id) : Make<Quest>(data);
    for (const auto& [id, quest] : _quests) {
        // Injection comes before Initialize, which needs the gathered conditions. The handlers are
        // subscribed before it too, as a quest whose conditions were met earlier can move on
        // inside that call.
        _container->Inject(quest);
        quest->OnActivated.Subscribe(this, &QuestsManager::OnActivatedHandler);
        quest->OnCompleted.Subscribe(this, &QuestsManager::OnCompletedHandler);
        quest->Initialize();
    }
    // The handlers save only when a quest changes stage; this also keeps what its conditions
    // gathered since.
    _gameManager->OnApplicationQuit.Subscribe(this, &QuestsManager::ProvideQuestsToDatabase);
}

void QuestsManager::Dispose()
{
    _gameManager->OnApplicationQuit.Unsubscribe(this, &QuestsManager::ProvideQuestsToDatabase);
}

void QuestsManager::CheckSaved(const Quests& quests)
{
    for (const auto& [id, quest] : quests) {
        // Quests use their conditions without a null check, so a save that lost one is refused
        // here.
        if (!quest || !std::ranges::all_of(quest->GetAttributes<StaticsTag, ConditionAttribute>(),
                                           [](const auto& attribute) { return attribute->Value() != nullptr; }))
            throw Error("The quest \"{}\" is incomplete", id);
    }
}

void QuestsManager::OnActivatedHandler(Ref<Quest> quest)
{
    if (const std::string& id = IdOf(*quest); !id.empty())
        OnQuestActivated.Raise(id);
    ProvideQuestsToDatabase();
}

void QuestsManager::OnCompletedHandler(Ref<Quest> quest)
{
    const std::string& id = IdOf(*quest);
    if (id.empty())
        return;
    // The reward is looked up in the configuration, because a quest copies only its id and
    // conditions. Without a reward the quest still completes.
    const Ref<QuestData> data = GetQuestData(id);
    if (const auto reward = data ? data->GetValueOr<StaticsTag, RewardAttribute>() : nullptr)
        _rewardsManager->TryReceive(reward).Forget();
    // Queued before the event, so the completion is handed over for saving before any listener
    // reacts.
    ProvideQuestsToDatabase();
    OnQuestCompleted.Raise(id);
}

void QuestsManager::ProvideQuestsToDatabase()
{
    _databaseManager->SaveByQueue(_questsConfig->QuestsDatabaseKey(), _quests);
}

} // namespace game
