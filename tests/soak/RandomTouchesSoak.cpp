#include "battle/board/Cell.h"
#include "battle/events/GameEvents.h"
#include "battle/flow/GameplayManager.h"
#include "battle/units/Unit.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "frame/events/EventsManager.h"
#include "interface/buttons/Button.h"
#include "interface/pointer/Interactable.h"
#include "soak/Soak.h"
#include "support/game/MenuGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace game {
namespace {

constexpr Vector2Int kWindow{540, 960};
/// Longer than any screen takes to appear or settle, with nothing to press and the world standing still.
constexpr double kLongestDeadEnd = 60; // seconds
constexpr double kCheckEvery = 1;      // seconds
constexpr std::string_view kStart = "Home Panel/Start";

/// Touches the screen at random as a child given a phone would, with several fingers, on a phone that stutters,
/// is put away now and then and turned on its side.
class RandomToucher {
public:
    RandomToucher(MenuGame& game, std::uint32_t seed) : _game(game), _random(seed)
    {
        EventsManager& events = game.Get<EventsManager>();
        events.Subscribe<GameWonEvent>(&events, [this] { OnBattleEnded(); });
        events.Subscribe<GameLostEvent>(&events, [this] { OnBattleEnded(); });
    }

    int Battles() const { return _battles; }

    /// Plays that many seconds of the world's time, whatever the time scale. An error says what went wrong.
    void PlayFor(double seconds)
    {
        const double end = Time::UnscaledElapsed() + seconds;
        _lastWayOut = Time::UnscaledElapsed();
        for (double nextCheck = 0; Time::UnscaledElapsed() < end;) {
            Act();
            Stutter();
            if (Time::UnscaledElapsed() < nextCheck)
                continue;
            nextCheck = Time::UnscaledElapsed() + kCheckEvery;
            if (const auto errors = _game.Logs().TakeErrors(); !errors.empty())
                throw Error("Logged at {:.0f} s: {}", Time::UnscaledElapsed(), errors.front());
            if (HasWayOut())
                _lastWayOut = Time::UnscaledElapsed();
            else if (Time::UnscaledElapsed() - _lastWayOut > kLongestDeadEnd) {
                _game.SaveShot("soak_stuck");
                throw Error("Nothing could be pressed and nothing moved for {:.0f} s, as build/shots/soak_stuck.png "
                            "shows",
                            kLongestDeadEnd);
            }
        }
        LiftAll();
    }

private:
    void OnBattleEnded() { ++_battles; }

    /// A battle that runs goes on to its end untouched; anything else needs something to press.
    bool HasWayOut()
    {
        if (Time::Scale() > 0 && _game.Get<GameplayManager>().GameplayActive())
            return true;
        return std::ranges::any_of(Pressable(),
                                   [](const Ref<GameObject>& object) { return Driver::IsReachable(*object); });
    }

    static std::vector<Ref<GameObject>> Pressable()
    {
        std::vector<Ref<GameObject>> pressable;
        for (const Ref<Interactable>& element : GetSystem<Scenes>().FindComponents<Interactable>())
            pressable.push_back(element->GetGameObject());
        for (const Ref<Button>& button : GetSystem<Scenes>().FindComponents<Button>())
            pressable.push_back(button->GetGameObject());
        // Units on the board are picked up and dragged.
        for (const Ref<Cell>& cell : GetSystem<Scenes>().FindComponents<Cell>()) {
            if (cell->IsActive() && cell->GetUnit())
                pressable.push_back(cell->GetUnit()->GetGameObject());
        }
        return pressable;
    }

    Vector2 AnyPixel()
    {
        return {_random.Range(0.0f, float(Screen::Width())), _random.Range(0.0f, float(Screen::Height()))};
    }

    /// Now and then aimed at something that can be pressed, as people aim for what they see.
    Vector2 Target()
    {
        const auto pressable = Pressable();
        if (pressable.empty() || _random.Value() < 0.7f)
            return AnyPixel();
        const Ref<GameObject> chosen = pressable[static_cast<size_t>(_random.Range(0, int(pressable.size())))];
        const RectTransform* rect = AsRect(chosen->GetTransform());
        return rect ? rect->ScreenRect().Center() : Driver::PixelOf(chosen->GetTransform()->Position());
    }

    void Act()
    {
        // Children soon learn where the battles start.
        if (_random.Value() < 0.05f && _game.IsVisible(kStart) && Driver::IsReachable(*_game.Find(kStart))) {
            _game.Tap(kStart);
            return;
        }
        const float roll = _random.Value();
        if (roll < 0.5f) {
            _game.Press(Target());
            _game.Lift();
        } else if (roll < 0.55f) {
            // A press held for a while, through frames of any length.
            _game.Press(Target());
            Stutter();
            _game.Lift();
        } else if (roll < 0.75f) {
            _game.Press(Target());
            _game.SlideTo(Target(), _random.Range(0.05f, 0.6f));
            _game.Lift();
        } else if (roll < 0.85f) {
            // Two or three fingers at once, lifted in any order.
            const int fingers = _random.Range(2, 4);
            for (int finger = 0; finger < fingers; ++finger)
                _game.Press(Target(), finger);
            for (int finger = 0; finger < fingers; ++finger)
                _game.SlideTo(Target(), 0.1f, finger);
            for (int finger = fingers - 1; finger >= 0; --finger)
                _game.Lift(finger);
        } else if (roll < 0.88f) {
            Application::Current().SetPaused(true);
            _game.RunFrames(_random.Range(1, 30));
            Application::Current().SetPaused(false);
        } else if (roll < 0.9f) {
            const bool isUpright = _random.Value() < 0.5f;
            const int shorter = _random.Range(360, 900);
            const int longer = shorter * _random.Range(13, 25) / 10;
            Screen::SetWindowSize(isUpright ? shorter : longer, isUpright ? longer : shorter);
            _game.RunFrames(_random.Range(1, 60));
            Screen::SetWindowSize(kWindow.x, kWindow.y);
        }
        // Else the player only watches for a while.
    }

    /// Frames of uneven length, now and then a long stall.
    void Stutter()
    {
        for (int frame = _random.Range(1, 40); frame > 0; --frame) {
            const float roll = _random.Value();
            _game.RunFrame(roll < 0.02f ? _random.Range(0.2f, 1.5f) : _random.Range(1.0f / 120, 1.0f / 20));
        }
    }

    void LiftAll()
    {
        for (int finger = 0; finger < 3; ++finger)
            _game.Lift(finger);
    }

    MenuGame& _game;
    RandomStream _random;
    int _battles = 0;
    double _lastWayOut = 0;
};

TEST(Soak, RandomTouches)
{
    const double seconds = Soak::Pick(10 * 60.0, 60 * 60.0);
    for (const std::uint32_t seed : Soak::Seeds(Soak::Pick(1u, 10u))) {
        MenuGame game(SavedGame::AtLevel(1 + static_cast<int>(seed % 12)), Soak::Seeded(seed));
        game.WaitForMenu();
        RandomToucher player(game, seed);
        // Said first, so that a sanitizer's report, which ends the process, also names the seed.
        fmt::print("seed {}\n", seed);
        std::fflush(stdout);
        try {
            player.PlayFor(seconds);
        } catch (const std::exception& error) {
            FAIL() << error.what() << "\nReplay it with MERGEHOLD_SOAK_SEED=" << seed << " ./dev soak RandomTouches";
        }
        fmt::print("seed {}: {:.0f} minutes of random touches ({} frames), {} battles ended\n", seed, seconds / 60,
                   Time::FrameCount(), player.Battles());
    }
}

} // namespace
} // namespace game
