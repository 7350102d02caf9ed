#pragma once

#include "attributes/values/ValueAttributes.h"

namespace game {

class Unit;
class UnitTypeAttribute;

/// Makes a card one tier of a group of cards, which count as the same card picked again.
class GachaGroupAttribute : public IAttribute {
public:
    static void Describe(TypeBuilder<GachaGroupAttribute>& type);

    const std::string& GroupName() const { return _groupName; }
    int GachaTier() const { return _gachaTier; }
    void SetValue(std::string groupName, int tier);
    void SetInstance(const IAttribute& other) override;

    Event<const std::string&, int> OnValueChanged;

private:
    std::string _groupName;
    int _gachaTier = 0;
};

/// The id of a card that is applied right after this one.
class GachaReceiveAttribute : public AbstractValueAttribute<std::string, Updates::OnChange> {};

/// Says which units light up when the card is picked. Copies are empty.
class UpgradeVFXAttribute : public IAttribute {
public:
    static void Describe(TypeBuilder<UpgradeVFXAttribute>& type);

    const std::vector<std::shared_ptr<UnitTypeAttribute>>& IncludeType() const { return _includeType; }
    const std::vector<std::string>& IncludeIds() const { return _includeIds; }
    const std::vector<std::string>& ExcludeIds() const { return _excludeIds; }

    bool Includes(const Unit& unit) const;

private:
    std::vector<std::shared_ptr<UnitTypeAttribute>> _includeType;
    std::vector<std::string> _includeIds;
    std::vector<std::string> _excludeIds;
};

} // namespace game
