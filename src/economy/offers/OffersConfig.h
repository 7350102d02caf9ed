#pragma once

#include "economy/offers/OfferData.h"

namespace game {

/// The shop's offers, and where the record of those taken is saved.
class OffersConfig : public Asset {
public:
    static void Describe(TypeBuilder<OffersConfig>& type);

    const std::string& OffersDatabaseKey() const { return _offersDatabaseKey; }
    Ref<OfferData> GetOfferByID(std::string_view id) const;
    const std::vector<std::shared_ptr<OfferData>>& Offers() const { return _offers; }

private:
    std::string _offersDatabaseKey;
    std::vector<std::shared_ptr<OfferData>> _offers;
};

} // namespace game
