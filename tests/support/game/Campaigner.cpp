/*
 * Plays a campaign by touches and records the battles after the tutorial. The constructor
 * subscribes to the won and lost events and plays the tutorial, and `PlayUntilLevel` then repeats
 * `Fight`. A battle's outcome reaches `Fight` through `_hasWon`, which the event handlers fill
 * while `TouchPlayer` is playing.
 */
#include "support/game/Campaigner.h"

#include "battle/events/GameEvents.h"
#include "battle/levels/LevelsManager.h"
#include "frame/events/EventsManager.h"
#include "screens/results/ResultScreens.h"
#include "support/game/TouchPlayer.h"

namespace game {
namespace {

constexpr float kResultPatience = 30; // seconds
constexpr std::string_view kDeckCards[] = {"Card 1", "Card 2", "Card 3"};

DriverSettings Seeded(std::uint32_t seed)
{
    DriverSettings settings;
    settings.seed = seed;
    return settings;
}

} // namespace

Campaigner::Campaigner(std::uint32_t seed, CampaignStyle style) : MenuGame({}, Seeded(seed)), _style(style)
{
    EventsManager& events = Get<EventsManager>();
    events.Subscribe<GameWonEvent>(&events, [this] { _hasWon = true; });
    events.Subscribe<GameLostEvent>(&events, [this] { _hasWon = false; });
    PlayTutorial();
}

const CampaignRecord& Campaigner::PlayUntilLevel(int level, int mostBattles)
{
    // `_record` outlives the call, so `mostBattles` counts earlier fights too: with 6 fought and a
    // limit of 10, at most 4 more follow.
    while (_record.battles < mostBattles && Get<LevelsManager>().LastTotalLevel() <= level)
        Fight();
    return _record;
}

bool Campaigner::Fight()
{
    ClaimUnlocks();
    if (_style.mergesAndSpends)
        Spend();

    const int level = Get<LevelsManager>().GetTotalLevelFromSelected();
    // Without this the last result, or the tutorial's, would end `PlayUntil` at once.
    _hasWon.reset();
    StartBattle();
    const double start = Time::Elapsed();
    TouchPlayer player(*this, {.merges = _style.mergesAndSpends});
    player.PlayUntil([this] { return _hasWon.has_value(); });
    const auto seconds = static_cast<float>(Time::Elapsed() - start);
    _record.battleSeconds.push_back(seconds);
    if (*_hasWon)
        _record.wonSeconds.push_back(seconds);
    _record.levels.push_back(*_hasWon ? level : -level);
    player.PlayUntil([this] { return IsVisible("Continue"); }, kResultPatience);
    LeaveResult();

    // Counted before the check below, so a twelfth level first won in battle 20 is recorded as 20.
    // A later win there changes nothing, as the field is no longer 0.
    ++_record.battles;
    _record.wins += *_hasWon;
    if (*_hasWon && level == 12 && _record.battlesToFinish == 0)
        _record.battlesToFinish = _record.battles;
    return *_hasWon;
}

void Campaigner::PlayTutorial()
{
    Tap("Boy");
    Tap("Confirm");
    TouchPlayer(*this).PlayUntil<WinScreen>();
    LeaveResult();
}

void Campaigner::Spend()
{
    Tap("Deck Tab");
    for (const std::string_view card : kDeckCards) {
        if (!IsVisible(card))
            continue;
        Tap(card);
        WaitFor("Pop-up/Buy");
        TapWhilePaying("Pop-up/Buy", "Token");
        Tap("Pop-up/Close");
        RunSeconds(0.5f);
    }
    Tap("Upgrade Tab");
    TapWhilePaying("Power/Buy", "Coins");
    // The talent path turns its page a moment after a talent is reached.
    RunSeconds(3.5f);
    Tap("Home Tab");
    RunSeconds(0.5f);
}

// Counts only taps that lowered the balance. With 120 coins and a fixed price of 50, the balance
// goes to 70 and then 20, the third tap leaves it at 20, and the result is 2.
int Campaigner::TapWhilePaying(std::string_view button, const std::string& itemId)
{
    int taps = 0;
    for (;; ++taps) {
        RunSeconds(0.3f);
        const int before = Balance(itemId);
        if (before == 0 || !IsVisible(button))
            return taps;
        Tap(button);
        RunSeconds(0.3f);
        if (Balance(itemId) >= before)
            return taps;
    }
}

} // namespace game
