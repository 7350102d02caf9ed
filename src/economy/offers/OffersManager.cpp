/*
 * Takes an offer from check to record: TryExecute refuses one already taken, collects the price
 * through PurchasesManager, grants the reward through RewardsManager, and only then records and
 * announces it. Records are loaded in Initialize and saved whenever one is added or erased, under
 * the key that the config names. The price and reward calls also work by themselves, without an
 * offer.
 */
#include "economy/offers/OffersManager.h"

#include "economy/offers/Offer.h"
#include "economy/offers/OffersConfig.h"
#include "economy/purchases/PurchasesManager.h"
#include "economy/rewards/RewardsManager.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"

namespace game {

class OffersManagerInstaller : public ConfiguredInstaller<OffersManager, OffersConfig, "_config"> {};

REGISTER_TYPES(OffersManager, OffersManagerInstaller);

void OffersManager::Construct(std::shared_ptr<OffersConfig> config, PurchasesManager& purchasesManager,
                              RewardsManager& rewardsManager, DatabaseManager& databaseManager)
{
    _config = std::move(config);
    _purchasesManager = &purchasesManager;
    _rewardsManager = &rewardsManager;
    _databaseManager = &databaseManager;
}

void OffersManager::Initialize()
{
    // With nothing saved yet the records start empty. Until this has run, no offer counts as
    // taken.
    _offers = _databaseManager->Load<Records>(_config->OffersDatabaseKey()).value_or(Records());
    _isInitialized = true;
}

Ref<OfferData> OffersManager::GetOfferData(const std::string& id) const
{
    return _config->GetOfferByID(id);
}

Async<bool> OffersManager::TryExecute(Ref<OfferData> offer)
{
    const std::string id = offer->UniqueId();
    if (CheckExecution(id))
        co_return false;
    // A null price skips the purchase, so a free offer raises neither OnPurchased nor
    // OnPurchaseFailed.
    if (offer->Price() && !co_await TryPurchase(offer->Price()))
        co_return false;
    if (!co_await TryReceive(offer->Reward()))
        co_return false;

    // Reached only once the reward is granted, so a failed attempt leaves no record. A consumable
    // never gets one and stays available.
    if (offer->GetOfferType() == OfferType::NonConsumable) {
        _offers[id] = Make<Offer>(id, true);
        Save();
    }
    // Raised after the save, so a listener that asks CheckExecution by id already gets true for a
    // one-time offer.
    OnOfferExecuted.Raise(offer);
    co_return true;
}

Async<bool> OffersManager::CheckExecution(Ref<OfferData> offer)
{
    // The overload by id answers the reverse question: true there means taken, true here means
    // available.
    if (CheckExecution(offer->UniqueId()))
        co_return false;
    co_return !offer->Price() || co_await CanPurchase(offer->Price());
}

bool OffersManager::CheckExecution(const std::string& id) const
{
    const std::shared_ptr<Offer> record = _offers.GetOr(id);
    if (!record || !record->IsExecuted())
        return false;
    // Only one-time offers leave records, so one that the config forgot to list stays taken.
    const Ref<OfferData> offer = GetOfferData(id);
    // An offer that the config lists as Consumable is available even if a record exists.
    return !offer || offer->GetOfferType() == OfferType::NonConsumable;
}

void OffersManager::ResetExecution(const std::string& id)
{
    // An id without a record causes no write.
    if (_offers.erase(id))
        Save();
}

Async<bool> OffersManager::TryPurchase(std::shared_ptr<IPrice> price)
{
    const bool isPaid = co_await _purchasesManager->TryPurchase(price);
    (isPaid ? OnPurchased : OnPurchaseFailed).Raise(price);
    co_return isPaid;
}

Async<bool> OffersManager::TryReceive(std::shared_ptr<IReward> reward)
{
    const bool isGranted = co_await _rewardsManager->TryReceive(reward);
    (isGranted ? OnReceived : OnReceiveFailed).Raise(reward);
    co_return isGranted;
}

Async<bool> OffersManager::CanPurchase(std::shared_ptr<IPrice> price)
{
    return _purchasesManager->CanPurchase(price);
}

Async<bool> OffersManager::CanReceive(std::shared_ptr<IReward> reward)
{
    return _rewardsManager->CanReceive(reward);
}

Ref<IPriceStatus> OffersManager::GetPriceStatus(Ref<IPrice> price)
{
    return _purchasesManager->GetPriceStatus(price);
}

Ref<IRewardStatus> OffersManager::GetRewardStatus(Ref<IReward> reward)
{
    return _rewardsManager->GetRewardStatus(reward);
}

void OffersManager::Save()
{
    _databaseManager->SaveImmediately(_config->OffersDatabaseKey(), _offers);
}

} // namespace game
