#pragma once

#include "economy/gacha/GachaInfo.h"

namespace game {

class GachaManager;

/// Draws cards from the battle's pool by their drop chances. It gives fewer than asked for when the pool runs out.
class GachaDraw {
public:
    explicit GachaDraw(const GachaManager& gachaManager) : _gachaManager(gachaManager) {}

    /// The ordinary draw, which widens as the player levels up.
    GachaInfoList ShuffleDefaultSelection(int selectionAmount, int playerLevel) const;
    GachaInfoList ShuffleFullGachaSelection(int selectionAmount, const RarityCategory& rarityCategory) const;

    /// Rarest first, and among equals those that the player has picked before.
    void SortOrder(GachaInfoList& selection) const;
    /// Moves the card to the front, or puts it there in place of the first.
    void PutFirst(GachaInfoList& selection, std::string_view id) const;

    static std::shared_ptr<GachaInfo> GetGachaByChance(const GachaInfoList& infos);

private:
    GachaInfoList ShuffledAvailable() const;
    static GachaInfoList Shuffle(int selectionAmount, GachaInfoList gachaInfos, int specialAmount);

    const GachaManager& _gachaManager;
};

} // namespace game
