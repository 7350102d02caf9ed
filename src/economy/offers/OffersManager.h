#pragma once

#include "economy/offers/OfferData.h"
#include "engine/async/Async.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class DatabaseManager;
class Offer;
class OffersConfig;
class PurchasesManager;
class RewardsManager;

/// Trades an offer's price for its reward, and remembers which one-time offers have been taken.
class OffersManager : public IInitializable {
public:
    void Construct(std::shared_ptr<OffersConfig> config, PurchasesManager& purchasesManager,
                   RewardsManager& rewardsManager, DatabaseManager& databaseManager);
    void Initialize() override;
    bool IsInitialized() const { return _isInitialized; }

    Ref<OfferData> GetOfferData(const std::string& id) const;
    Async<bool> TryExecute(Ref<OfferData> offer);
    /// Whether the offer can be taken now.
    Async<bool> CheckExecution(Ref<OfferData> offer);
    /// Whether the one-time offer with this id has been taken.
    bool CheckExecution(const std::string& id) const;
    void ResetExecution(const std::string& id);

    /// These two announce their outcome.
    Async<bool> TryPurchase(std::shared_ptr<IPrice> price);
    Async<bool> TryReceive(std::shared_ptr<IReward> reward);
    Async<bool> CanPurchase(std::shared_ptr<IPrice> price);
    Async<bool> CanReceive(std::shared_ptr<IReward> reward);

    Ref<IPriceStatus> GetPriceStatus(const OfferData& offer) { return GetPriceStatus(offer.Price()); }
    Ref<IPriceStatus> GetPriceStatus(Ref<IPrice> price);
    Ref<IRewardStatus> GetRewardStatus(const OfferData& offer) { return GetRewardStatus(offer.Reward()); }
    Ref<IRewardStatus> GetRewardStatus(Ref<IReward> reward);

    Event<Ref<OfferData>> OnOfferExecuted;
    Event<Ref<IPrice>> OnPurchased;
    Event<Ref<IPrice>> OnPurchaseFailed;
    Event<Ref<IReward>> OnReceived;
    Event<Ref<IReward>> OnReceiveFailed;

private:
    using Records = OrderedMap<std::string, std::shared_ptr<Offer>>;

    void Save();

    PurchasesManager* _purchasesManager = nullptr;
    RewardsManager* _rewardsManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    std::shared_ptr<OffersConfig> _config;
    Records _offers;
    bool _isInitialized = false;
};

} // namespace game
