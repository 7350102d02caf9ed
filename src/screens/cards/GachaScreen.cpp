/*
 * Stops time while drawn cards are offered, deals the cards into slots, and passes the picked one
 * to the controller. Enabling the screen freezes the battle; Initialize then shows a hint and
 * starts the dealing, and clicks on cards are heard once all of them have appeared. A pick is
 * applied, the slots are closed one by one, the screen is hidden, and the controller is told that
 * the choice has ended. Overlapping card screens pass on the time scale from before the first
 * stop, and the last to close sets time going.
 */
#include "screens/cards/GachaScreen.h"

#include "economy/gacha/GachaManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/Constants.h"
#include "frame/saves/DatabaseManager.h"
#include "interface/buttons/Button.h"
#include "interface/elements/UiManager.h"
#include "screens/cards/GachaContainer.h"
#include "screens/cards/HintsConfig.h"

#include <charconv>

namespace game {
namespace {

constexpr int kSkillsLayer = 9;
// A time scale that outlives the screen: OnDisable puts 3 back instead of resetting it to 1.
constexpr float kCheatSpeed = 3;

} // namespace

REGISTER_TYPES(HintsConfig, GachaScreen, MimicGachaScreen);

void GachaScreen::Describe(TypeBuilder<GachaScreen>& type)
{
    type.Field("_skillsButton", &GachaScreen::_skillsButton)
        .Field("_skillsScreen", &GachaScreen::_skillsScreen)
        .Field("_hintsConfig", &GachaScreen::_hintsConfig)
        .Field("_skillCardContainer", &GachaScreen::_skillCardContainer)
        .Field("_hintText", &GachaScreen::_hintText)
        .Field("_canvasGroup", &GachaScreen::_canvasGroup);
}

void GachaScreen::Construct(UiManager& uiManager, DatabaseManager& databaseManager, GachaManager& gachaManager)
{
    _uiManager = &uiManager;
    _databaseManager = &databaseManager;
    _gachaManager = &gachaManager;
}

void GachaScreen::OnEnable()
{
    AbstractScreen::OnEnable();
    _isLoading = false;
    // Another open screen has already set the scale to 0, so reading it here would save the stop
    // itself. Its saved value is copied instead: with 3 before the first screen, both hold 3.
    const Ref<GachaScreen> other = OtherOpenScreen();
    _oldTimeScale = other ? other->_oldTimeScale : Time::Scale();
    Time::SetScale(0);
    _skillsButton->OnPointerClick.Subscribe(this, &GachaScreen::OnSkillsButtonHandler);
}

void GachaScreen::OnDisable()
{
    AbstractScreen::OnDisable();
    // The slow motion of a drag is over by now; a stop belongs to the pause or a lesson.
    const bool isKept = Approximately(_oldTimeScale, kCheatSpeed) || Approximately(_oldTimeScale, 0.0f);
    // While another card screen is open time stays stopped. The last one restores 3 or 0 as saved,
    // while a saved 0.5 becomes 1.
    if (!OtherOpenScreen())
        Time::SetScale(isKept ? _oldTimeScale : 1);

    // OfferCards subscribes anew for each offer, so a reopened screen would otherwise hear every
    // click twice.
    for (const Ref<GachaContainer>& slot : _skillCardContainer)
        slot->OnApplyClick.UnsubscribeAll(this);
    _skillsButton->OnPointerClick.UnsubscribeAll(this);
    _skillsButton->SetActive(false);
}

void GachaScreen::Initialize(GachaInfoList currentSelection)
{
    UpdateHintText();
    OfferCards(std::move(currentSelection)).Forget();
}

void GachaScreen::SetAlpha(float alpha)
{
    _canvasGroup->SetAlpha(alpha);
}

Ref<GachaScreen> GachaScreen::OtherOpenScreen() const
{
    for (const Ref<GachaScreen>& screen : GetSystem<Scenes>().FindComponents<GachaScreen>()) {
        if (screen.Get() != this)
            return screen;
    }
    return nullptr;
}

// Clicks are subscribed after the deal, so a card cannot be picked while others are still
// appearing. The skills button needs both an overview class and at least one card selected
// earlier.
Async<> GachaScreen::OfferCards(GachaInfoList cards)
{
    co_await DealCards(std::move(cards));
    _skillsButton->SetActive(_skillsScreen && !_gachaManager->SelectedGachaInfos().empty());
    _skillsButton->SetIsInteractable(true);
    for (const Ref<GachaContainer>& slot : _skillCardContainer)
        slot->OnApplyClick.Subscribe(this, &GachaScreen::OnApplySkillClickedHandler);
}

Async<> GachaScreen::DealCards(GachaInfoList cards)
{
    std::vector<Async<>> appearances;
    for (std::size_t i = 0; i < _skillCardContainer.size(); ++i) {
        const Ref<GachaContainer> slot = _skillCardContainer[i];
        // With three slots and two cards, the third slot is switched off.
        slot->SetActive(i < cards.size());
        if (i < cards.size()) {
            slot->Initialize(cards[i]);
            // Appearances are collected and awaited together; the index gives each slot its place
            // in the queue.
            appearances.push_back(slot->ProcessAppearance(static_cast<int>(i)));
        }
    }
    return WhenAll(std::move(appearances));
}

void GachaScreen::UpdateHintText()
{
    if (!_hintsConfig)
        return;
    const std::size_t saved = SavedHintIndex();
    // With five hints, a saved 4 shows the last one and stores 5. The next opening finds 5 out of
    // range, shows hint 0 and stores 1.
    const std::size_t index = saved < _hintsConfig->Hints().size() ? saved : 0;
    _hintText->SetText(_hintsConfig->Hints().at(index));
    _databaseManager->ProvideImmediatly(Constants::HintKey, std::to_string(index + 1));
}

std::size_t GachaScreen::SavedHintIndex()
{
    const std::string text = _databaseManager->LoadText(Constants::HintKey).value_or("");
    std::size_t index = 0; // stays so if the text is no such number
    // Parsing stops at the first character that is no digit, so "12x" gives 12. The range is
    // checked by UpdateHintText.
    std::from_chars(text.data(), text.data() + text.size(), index);
    return index;
}

Async<> GachaScreen::OnApplySkillClickedHandler(Ref<GachaInfo> gachaInfo)
{
    // The first pick wins: later clicks find the flag set until OnEnable clears it.
    if (std::exchange(_isLoading, true))
        co_return;
    // A card that fails to apply must not leave the battle stopped.
    RunGuarded([&] { _gachaController->ReceiveChosenData(gachaInfo); }, gachaInfo->Id());
    co_await HideScreen();
}

Async<> GachaScreen::HideScreen()
{
    _skillsButton->SetIsInteractable(false);
    for (const Ref<GachaContainer>& slot : _skillCardContainer) {
        // Each slot is awaited before the next one starts to close, and slots that got no card are
        // passed over.
        if (slot->IsActiveAndEnabled())
            co_await slot->ProcessDisappearance();
    }
    _uiManager->HideUiElement(this);
    if (_gachaController)
        co_await _gachaController->EndChoice();
}

Async<> GachaScreen::OnSkillsButtonHandler()
{
    // The cards turn transparent after the overview is up, so there is no empty moment between the
    // two.
    co_await _uiManager->ShowUiElement(kSkillsLayer, _skillsScreen);
    SetAlpha(0);
}

} // namespace game
