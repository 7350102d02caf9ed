#include "attributes/bag/IAttribute.h"

#include "engine/core/Error.h"

namespace game {

std::shared_ptr<IAttribute> IAttribute::GetInstance()
{
    if (std::shared_ptr<IAttribute> self = Share(this))
        return self;
    throw Error("A {} that a bag stores must be made with Make", GetType().Name());
}

bool IAttribute::Equals(const IAttribute& other) const
{
    const Type* identity = IdentityClass();
    return identity ? other.GetType().IsA(*identity) : &other == this;
}

std::size_t IAttribute::GetHashCode() const
{
    const Type* identity = IdentityClass();
    return identity ? std::hash<std::string>()(identity->Name()) : InstanceId().Value();
}

std::shared_ptr<IAttribute> IAttribute::CopyAs(const Type& type) const
{
    std::shared_ptr<IAttribute> copy = Cast<IAttribute>(type.Create());
    copy->SetInstance(*this);
    return copy;
}

bool IAttribute::IsSameFamily(const IAttribute& other, const Type& root) const
{
    const Type* family = &GetType();
    while (*family != root && !other.GetType().IsA(*family)) {
        family = *std::ranges::find_if(family->Bases(), [&](const Type* base) { return base->IsA(root); });
    }
    return *family != root;
}

} // namespace game
