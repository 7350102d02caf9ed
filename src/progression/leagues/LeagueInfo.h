#pragma once

#include "engine/Core.h"

namespace game {

/// The player's saved record in one league.
class LeagueInfo : public virtual Object {
public:
    static void Describe(TypeBuilder<LeagueInfo>& type);

    explicit LeagueInfo(std::string id = {}) : _id(std::move(id)) {}
    /// Starts with no plays.
    LeagueInfo(const LeagueInfo& other) : Object(other), _id(other._id), _isUnlocked(other._isUnlocked) {}

    const std::string& Id() const { return _id; }
    bool IsUnlocked() const { return _isUnlocked; }
    void SetUnlocked(bool isUnlocked) { _isUnlocked = isUnlocked; }
    int VictoriesAmount() const { return _victoriesAmount; }
    int TotalPlaysAmount() const { return _totalPlaysAmount; }
    void IncreasePlaysAmount(bool isVictory);
    /// Brings counts read from the save within play: none below nothing, no more victories than plays.
    void KeepCountsWithinPlay(std::string_view key);

private:
    std::string _id;
    bool _isUnlocked = false;
    int _victoriesAmount = 0;
    int _totalPlaysAmount = 0;
};

} // namespace game
