#pragma once

#include "support/Driver.h"

namespace game {

class GachaData;

/// What a `TouchPlayer` bothers to do.
struct PlayStyle {
    bool picksCards = true;
    bool usesHand = true;
    bool merges = true;
    bool tapsBlockers = true;
    /// Of the cards on offer it takes the best rated, and the first of equals. Unset, it wants units while they fit.
    std::function<int(const GachaData&)> rateCard;
};

/// Plays a battle as a person does: it looks at the game, but acts only by touching the screen.
/// Whatever its style, it does what a lesson shows.
class TouchPlayer {
public:
    static constexpr float kLongestBattle = 600; // seconds

    explicit TouchPlayer(Driver& game, PlayStyle style = {}) : _game(game), _style(std::move(style)) {}

    /// An error if the condition has not come true after that many real seconds of play.
    void PlayUntil(const std::function<bool()>& condition, float seconds = kLongestBattle);

    /// Plays until a component of the class, such as a screen, is active.
    template <class T>
    Ref<T> PlayUntil(float seconds = kLongestBattle)
    {
        PlayUntil([this] { return _game.Find<T>() != nullptr; }, seconds);
        return _game.Find<T>();
    }

    void PlayFor(float seconds);

    // The single moves, whatever the style. Each answers whether there was such a move to make.
    /// Waits for the front card screen to deal and to close.
    bool PickCard();
    bool PlaceFromHand();
    bool Merge();
    bool TapBlocker();

private:
    void MakeMove();
    int Rate(const GachaData& card) const;
    void Carry(Vector2 from, Vector2 to);

    Driver& _game;
    PlayStyle _style;
};

} // namespace game
