#include "attributes/bag/IAttributable.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void AttributeMapCodec::Read(const Reader& reader, AttributeMap& attributes)
{
    DictionaryConverter<Tag, AttributeList>::Read(reader, attributes);
    for (const auto& [tag, group] : attributes) {
        if (std::ranges::count(group, nullptr) > 0)
            reader.Fail(fmt::format("{} holds a null attribute", tag.GetType().Name()));
    }
}

void AttributeMapCodec::Write(Writer& writer, const AttributeMap& attributes)
{
    DictionaryConverter<Tag, AttributeList>::Write(writer, attributes);
}

IAttributable::IAttributable() = default;
IAttributable::~IAttributable() = default;

bool IAttributable::ContainAttribute(Tag tag, const IAttribute& example) const
{
    return Find(tag, example.GetType(), Match::Exact) != nullptr;
}

void IAttributable::AddAttribute(Tag tag, Ref<IAttribute> attribute)
{
    if (IAttribute* present = Find(tag, attribute->GetType(), Match::Exact))
        present->SetInstance(*attribute);
    else
        AppendAttribute(tag, attribute);
}

void IAttributable::AppendAttribute(Tag tag, Ref<IAttribute> attribute)
{
    if (!tag)
        throw Error("A {} cannot be added without a tag", attribute->GetType().Name());

    // Held until every subscriber has seen it: the first one may already remove it again.
    const std::shared_ptr<IAttribute> stored = attribute->GetInstance();
    _attributes[tag].push_back(stored);
    OnAttributeAdded.Raise(tag, *stored);
}

void IAttributable::RemoveAttribute(Tag tag, Ref<IAttribute> example)
{
    const IAttribute* sameClass = example ? Find(tag, example->GetType(), Match::Exact) : nullptr;
    if (!sameClass)
        return;

    AttributeList& group = _attributes.at(tag);
    auto position = std::ranges::find(group, example.Get(), &std::shared_ptr<IAttribute>::get);
    if (position == group.end())
        position = std::ranges::find(group, sameClass, &std::shared_ptr<IAttribute>::get);

    const std::shared_ptr<IAttribute> removed = std::move(*position);
    group.erase(position);
    OnAttributeRemoved.Raise(tag, removed->Equals(*example) ? *example : *removed);
}

bool IAttributable::Matches(const IAttribute& attribute, const Type& type, Match match)
{
    return match == Match::Exact ? attribute.GetType() == type : attribute.GetType().IsA(type);
}

std::span<const std::shared_ptr<IAttribute>> IAttributable::Group(Tag tag) const
{
    if (const AttributeList* group = _attributes.TryGet(tag))
        return *group;
    return {};
}

IAttribute* IAttributable::Find(Tag tag, const Type& type, Match match) const
{
    for (const std::shared_ptr<IAttribute>& attribute : Group(tag)) {
        if (Matches(*attribute, type, match))
            return attribute.get();
    }
    return nullptr;
}

} // namespace game
