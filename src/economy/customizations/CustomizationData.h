#pragma once

#include "attributes/bag/AttributableAsset.h"
#include "attributes/values/ReferenceAttributes.h"

namespace game {

/// A cosmetic slot, such as a floor. Its static attributes are its id and its options.
class CustomizationData : public AttributableAsset {};

/// One choice for a slot: an id and the template to show. It is an attribute so that the slot can list it.
class CustomizationOptionData : public AttributableAsset, public IAttribute {
public:
    /// Every holder shares the one asset.
    std::shared_ptr<IAttribute> CopyInstance() const override
    {
        return const_cast<CustomizationOptionData*>(this)->GetInstance();
    }

protected:
    const Type* IdentityClass() const override { return nullptr; }
};

/// The material of one surface of a room. It is compared and copied as any other material.
class SurfaceMaterialAttribute : public MaterialAttribute {
public:
    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<MaterialAttribute>(); }

private:
    const Type* IdentityClass() const override { return &TypeOf<MaterialAttribute>(); }
};

class FloorMaterialAttribute : public SurfaceMaterialAttribute {};
class WallMaterialAttribute : public SurfaceMaterialAttribute {};

/// The slots, the choices of a first run and where choices are saved.
class CustomizationsConfig : public ScriptableNodeObject {
public:
    using Choices = OrderedMap<std::string, std::string>; // option ids by customization id

    static void Describe(TypeBuilder<CustomizationsConfig>& type);

    const std::string& CustomizationDatabaseKey() const { return _customizationDatabaseKey; }
    const Choices& CustomizationsInitOptions() const { return _customizationsInitOptions; }
    const std::vector<std::shared_ptr<CustomizationData>>& CustomizationsData() const { return _customizationsData; }

private:
    std::string _customizationDatabaseKey;
    Choices _customizationsInitOptions;
    std::vector<std::shared_ptr<CustomizationData>> _customizationsData;
};

} // namespace game
