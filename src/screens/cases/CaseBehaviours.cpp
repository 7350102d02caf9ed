/*
 * Plays the steps of opening a bought case: placing it on a stage, opening it, and laying out its
 * rewards. The first two steps start an animation on the case and wait for a flag, which Stop sets
 * either as the handler of the case's event or when called as the step's own stop. The last step
 * loads one card after another from the merged rewards. The spawning and reward steps each keep
 * the reward status from their Initialize, which must come before they run.
 */
#include "screens/cases/CaseBehaviours.h"

#include "economy/cases/CaseRewardHandler.h"
#include "economy/cases/CasesFactory.h"
#include "economy/cases/CasesManager.h"
#include "engine/Core.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "frame/assets/AssetsManager.h"
#include "frame/data/DataManager.h"
#include "frame/factories/FactoriesManager.h"

namespace game {
namespace {

void KeepIfCase(Ref<IData> data, std::shared_ptr<CaseRewardStatus>& kept)
{
    // A record of another kind leaves the status kept so far in place.
    if (const Ref<CaseRewardStatus> status = Cast<CaseRewardStatus>(data))
        kept = Share(status);
}

std::vector<std::shared_ptr<ItemReward>> MergeByItem(const RewardList& rewards)
{
    std::vector<std::shared_ptr<ItemReward>> merged;
    for (const auto& reward : rewards) {
        const auto item = Cast<ItemReward>(reward);
        if (!item)
            throw Error("A case can only reveal items, not \"{}\"", reward->ToString());
        // Rewards are stacked by item id, so two portions of 5 and 3 of one item share a card
        // instead of taking two.
        StackReward(merged, item->ItemId(), item->Amount());
    }
    return merged;
}

} // namespace

REGISTER_TYPES(SpawnCaseBehaviour, OpenCaseBehaviour, ShowRewardsBehaviour);

void SpawnCaseBehaviour::Describe(TypeBuilder<SpawnCaseBehaviour>& type)
{
    type.Field("_spawnpoint", &SpawnCaseBehaviour::_spawnpoint)
        .Field("_renderImage", &SpawnCaseBehaviour::_renderImage)
        .Field("_previewContainerContract", &SpawnCaseBehaviour::_previewContainerContract);
}

void SpawnCaseBehaviour::Construct(FactoriesManager& factoriesManager, AssetsManager& assetsManager)
{
    _assetsManager = &assetsManager;
    _casesFactory = factoriesManager.GetFactory<CasesFactory>();
}

void SpawnCaseBehaviour::Initialize(Ref<IData> data)
{
    TimedBehaviour::Initialize(data);
    KeepIfCase(data, _caseRewardData);
}

Async<> SpawnCaseBehaviour::Run()
{
    // Cleared before the loading starts and not again later: a Stop during the loading keeps its
    // effect, and the wait below ends at once.
    _isSpawned = false;
    const auto stage = co_await _assetsManager->GetAsset<ObjectPreviewContainer>(_previewContainerContract);
    stage->GetTransform()->SetParent(_spawnpoint, Keep::LocalPose);

    _caseInstance = co_await _casesFactory->Get(Ref(_caseRewardData)->CaseId());
    if (!_caseInstance)
        throw Error("The case \"{}\" has no template", _caseRewardData->CaseId());
    _caseInstance->GetTransform()->SetParent(_spawnpoint, Keep::LocalPose);
    // The world pose is set after the parent, since attaching with the local pose kept would move
    // the case off the stage's spawn point.
    _caseInstance->GetTransform()->SetPositionAndRotation(stage->SpawnPoint()->Position(),
                                                          stage->SpawnPoint()->Rotation());
    _renderImage->SetTexture(stage->GetRenderTexture());

    // Subscribed before the animation starts, so that even an event raised during the call is
    // caught.
    _caseInstance->OnCaseSpawned.Subscribe(this, &SpawnCaseBehaviour::Stop);
    _caseInstance->CaseSpawn();
    co_await WaitUntil([this] { return _isSpawned; });
}

void SpawnCaseBehaviour::Stop()
{
    _isSpawned = true;
    // The case may still be loading when the step is stopped, so there may be nothing to
    // unsubscribe from.
    if (_caseInstance)
        _caseInstance->OnCaseSpawned.UnsubscribeAll(this);
}

void OpenCaseBehaviour::Construct(DataManager& dataManager)
{
    // Takes the case published now and passes a callback that swaps in one published later. Run
    // needs a case to be there by the time it starts.
    _casePreview = dataManager.GetData<CaseInstance>("Case Preview", this,
                                                     [this](Ref<CaseInstance> shown) { _casePreview = shown; });
}

Async<> OpenCaseBehaviour::Run()
{
    _isOpened = false;
    // As with spawning, the handler is in place before the case is told to open.
    _casePreview->OnCaseOpened.Subscribe(this, &OpenCaseBehaviour::Stop);
    _casePreview->CaseOpen();
    co_await WaitUntil([this] { return _isOpened; });
}

void OpenCaseBehaviour::Stop()
{
    _isOpened = true;
    if (_casePreview)
        _casePreview->OnCaseOpened.UnsubscribeAll(this);
}

void ShowRewardsBehaviour::Describe(TypeBuilder<ShowRewardsBehaviour>& type)
{
    type.Field("_cardViewContext", &ShowRewardsBehaviour::_cardViewContext)
        .Field("_baseDataContainerContract", &ShowRewardsBehaviour::_baseDataContainerContract);
}

void ShowRewardsBehaviour::Initialize(Ref<IData> data)
{
    // Makes the step ready to run again, whatever the record is.
    _isExecuted = false;
    KeepIfCase(data, _caseRewardData);
}

Async<> ShowRewardsBehaviour::Execute()
{
    // The flag is set before the first wait, so an Interrupt while cards are loading does not lay
    // them out twice; the first run goes on to the end. IsExecuted is therefore true before the
    // last card is there.
    if (std::exchange(_isExecuted, true))
        co_return;
    // Merging finishes before the first card is loaded, so a reward that is no item throws with no
    // card laid out.
    for (const auto& reward : MergeByItem(Ref(_caseRewardData)->Rewards())) {
        const auto card =
            co_await _assetsManager->GetAsset<BaseDataContainer>(_baseDataContainerContract, _cardViewContext);
        // Moved to the end on each turn, so the cards stand in the order of the merged rewards.
        card->GetTransform()->SetAsLastSibling();
        card->Initialize(reward);
    }
}

} // namespace game
