/*
 * Copies attributes from a data bag into a spawned object, tag by tag, skipping two tags.
 */
#include "attributes/bag/DataAttributes.h"

#include "attributes/bag/IAttributable.h"

namespace game {

void CopyDataAttributes(const IAttributable& data, IAttributable& instance)
{
    for (const auto& [tag, attributes] : data.Attributes()) {
        if (tag.Is<StaticsTag>() || tag.Is<DynamicsTag>())
            continue;
        for (const std::shared_ptr<IAttribute>& attribute : attributes) {
            // The lookup by example matches the exact class, so a subclass's attribute is not
            // overwritten.
            if (const Ref<IAttribute> own = instance.GetAttribute(tag, *attribute))
                own->SetInstance(*attribute);
            else
                instance.AddAttribute(tag, attribute->CopyInstance());
        }
    }
}

} // namespace game
