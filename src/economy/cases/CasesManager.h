#pragma once

#include "economy/cases/CasesConfig.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class DatabaseManager;
class RewardsManager;

/// Opens cases, bought ones by rolling and those of the road from a list, and remembers what has been opened.
class CasesManager : public IInitializable {
public:
    using OpeningCounts = OrderedMap<std::string, int>;
    using DropTables = OrderedMap<std::string, DropTable>;

    static constexpr char OpenedCasesCountKey[] = "OpenedCasesCount";
    static constexpr char DropWeightsKey[] = "DropWeights";
    static constexpr char OpenedLevelingCasesKey[] = "OpenedLevelingCases";

    void Construct(std::shared_ptr<CasesConfig> casesConfig, DatabaseManager& databaseManager,
                   RewardsManager& rewardsManager);
    void Initialize() override;

    /// Null for an unknown id.
    Ref<CaseData> GetCaseData(std::string_view caseId) const;
    const OpeningCounts& CasesOpeningsCounts() const { return _casesOpeningsCounts; }
    const DropTables& DropWeights() const { return _dropWeights; }
    /// Their levels, in the order of opening.
    const std::vector<int>& OpenedLevelingCases() const { return _openedLevelingCases; }

    /// Both grant what the case holds, and return it to be shown.
    RewardList OpenPurchasedCase(const std::string& caseId);
    const RewardList& OpenLevelingCase(int level);

    /// Raised with the id of a bought case.
    Event<const std::string&> OnCaseOpened;

private:
    void LoadOpeningCounts();
    void LoadLevelingCases();
    void LoadDropWeights();
    RewardList GenerateRewardsRepeating(const std::string& caseId, int maxRewardsCount);
    void Grant(const RewardList& rewards);
    void SavePurchasedCases();
    void SaveLevelingCases();

    std::shared_ptr<CasesConfig> _casesConfig;
    DatabaseManager* _databaseManager = nullptr;
    RewardsManager* _rewardsManager = nullptr;
    OpeningCounts _casesOpeningsCounts;
    DropTables _dropWeights;
    std::vector<int> _openedLevelingCases;
};

/// Adds to the list's reward of that item, or appends one.
void StackReward(std::vector<std::shared_ptr<ItemReward>>& rewards, const std::string& itemId, int amount);

} // namespace game
