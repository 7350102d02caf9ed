#pragma once

#include "support/game/MenuGame.h"

namespace game {

/// How a `Campaigner` goes about the game.
struct CampaignStyle {
    /// Merges on the board, and between battles spends every coin and token that buys something.
    bool mergesAndSpends = true;
};

/// What one player's campaign came to.
struct CampaignRecord {
    int battles = 0;
    int wins = 0;
    /// Battles fought until the twelfth level was won; 0 while it has not been.
    int battlesToFinish = 0;
    std::vector<float> battleSeconds; // of game time, for each battle after the tutorial
    std::vector<float> wonSeconds;    // the same, of the battles won
    std::vector<int> levels;          // of each battle after the tutorial, negative where it was lost
};

/// A new player who goes through the whole campaign by touches alone: the first launch, the tutorial battle, and
/// then battle after battle from the menu, claiming what is shown and spending as the style says.
class Campaigner : public MenuGame {
public:
    explicit Campaigner(std::uint32_t seed, CampaignStyle style = {});

    /// Fights battles until the level is won or the battles run out, and says how it went.
    const CampaignRecord& PlayUntilLevel(int level, int mostBattles);
    /// One battle from the menu and back. True for a win.
    bool Fight();

    const CampaignRecord& Record() const { return _record; }

private:
    void PlayTutorial();
    void Spend();
    /// Taps the button while it takes that currency, and says how often it did.
    int TapWhilePaying(std::string_view button, const std::string& itemId);

    CampaignStyle _style;
    CampaignRecord _record;
    std::optional<bool> _hasWon;
};

} // namespace game
