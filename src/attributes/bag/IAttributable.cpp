#include "attributes/bag/IAttributable.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {
namespace {

using AttributeLists = OrderedMap<Tag, AttributeList>;

void RequireTag(Tag tag, const Type& type)
{
    if (!tag)
        throw Error("A {} cannot be added without a tag", type.Name());
}

/// The group found for the tag or, when there was none, a new one.
AttributeGroup& GroupOf(AttributeMap& attributes, AttributeGroup* found, Tag tag)
{
    return found ? *found : attributes[tag];
}

} // namespace

AttributeGroup::AttributeGroup(AttributeList attributes) : _attributes(attributes.begin(), attributes.end())
{
    _types.reserve(_attributes.size());
    for (const std::shared_ptr<IAttribute>& attribute : _attributes)
        _types.push_back(&attribute->GetType());
    _kinds = KindsOfTypes();
    _holdsSubclasses = AnyDescendsFromAnother();
}

IAttribute* AttributeGroup::Search(const Type& type, bool orSubclass) const
{
    const std::size_t exact = std::ranges::find(_types, &type) - _types.begin();
    if (exact < _types.size() && !(orSubclass && _holdsSubclasses))
        return _attributes[exact].get();
    if (!orSubclass)
        return nullptr;
    // A subclass can only win over the exact class by coming before it.
    for (std::size_t at = 0; at < std::min(exact + 1, _types.size()); ++at) {
        if (_types[at]->IsA(type))
            return _attributes[at].get();
    }
    return nullptr;
}

void AttributeGroup::push_back(std::shared_ptr<IAttribute> attribute, const Type& type)
{
    if (_attributes.empty()) {
        // A hit fills a handful of attributes into each group, which would otherwise grow both lists three times.
        _attributes.reserve(kFirstCapacity);
        _types.reserve(kFirstCapacity);
    }
    _holdsSubclasses = _holdsSubclasses || std::ranges::any_of(_types, [&](const Type* other) {
                           return *other != type && (type.IsA(*other) || other->IsA(type));
                       });
    _types.push_back(&type);
    _kinds |= type.AncestorFilter();
    _attributes.push_back(std::move(attribute));
}

void AttributeGroup::erase(Storage::const_iterator position)
{
    _types.erase(_types.begin() + (position - _attributes.begin()));
    _attributes.erase(position);
    _kinds = KindsOfTypes();
    if (_holdsSubclasses)
        _holdsSubclasses = AnyDescendsFromAnother();
}

std::uint64_t AttributeGroup::KindsOfTypes() const
{
    std::uint64_t kinds = 0;
    for (const Type* type : _types)
        kinds |= type->AncestorFilter();
    return kinds;
}

bool AttributeGroup::AnyDescendsFromAnother() const
{
    for (std::size_t at = 0; at < _types.size(); ++at) {
        for (std::size_t other = 0; other < _types.size(); ++other) {
            if (_types[at] != _types[other] && _types[at]->IsA(*_types[other]))
                return true;
        }
    }
    return false;
}

void AttributeMapCodec::Read(const Reader& reader, AttributeMap& attributes)
{
    AttributeLists lists;
    DictionaryConverter<Tag, AttributeList>::Read(reader, lists);
    attributes.clear();
    for (auto& [tag, list] : lists) {
        if (std::ranges::count(list, nullptr) > 0)
            reader.Fail(fmt::format("{} holds a null attribute", tag.GetType().Name()));
        attributes.try_emplace(tag, std::move(list));
    }
}

void AttributeMapCodec::Write(Writer& writer, const AttributeMap& attributes)
{
    AttributeLists lists;
    for (const auto& [tag, group] : attributes)
        lists.try_emplace(tag, AttributeList(group.begin(), group.end()));
    DictionaryConverter<Tag, AttributeList>::Write(writer, lists);
}

IAttributable::IAttributable() = default;
IAttributable::~IAttributable() = default;

bool IAttributable::ContainAttribute(Tag tag, const IAttribute& example) const
{
    return Find(tag, example.GetType(), Match::Exact) != nullptr;
}

void IAttributable::AddAttribute(Tag tag, Ref<IAttribute> attribute)
{
    AttributeGroup* const group = _attributes.TryGet(tag);
    const Type& type = attribute->GetType();
    if (Merge(group, *attribute, type))
        return;
    RequireTag(tag, type);
    std::shared_ptr<IAttribute> instance = attribute->GetInstance();
    Store(GroupOf(_attributes, group, tag), tag, std::move(instance), type);
}

void IAttributable::AppendAttribute(Tag tag, Ref<IAttribute> attribute)
{
    RequireTag(tag, attribute->GetType());
    std::shared_ptr<IAttribute> instance = attribute->GetInstance();
    Store(_attributes[tag], tag, std::move(instance), attribute->GetType());
}

void IAttributable::AddMade(Tag tag, std::shared_ptr<IAttribute> attribute, const Type& type)
{
    // The group is looked up once, for the merge and for the store.
    AttributeGroup* const group = _attributes.TryGet(tag);
    if (Merge(group, *attribute, type))
        return;
    RequireTag(tag, type);
    Store(GroupOf(_attributes, group, tag), tag, std::move(attribute), type);
}

bool IAttributable::Merge(const AttributeGroup* group, const IAttribute& attribute, const Type& type)
{
    IAttribute* const present = group ? group->Find(type, false) : nullptr;
    if (present)
        present->SetInstance(attribute);
    return present != nullptr;
}

void IAttributable::Store(AttributeGroup& group, Tag tag, std::shared_ptr<IAttribute> attribute, const Type& type)
{
    // Held until every subscriber has seen it: the first one may already remove it again.
    group.push_back(attribute, type);
    OnAttributeAdded.Raise(tag, *attribute);
}

void IAttributable::RemoveAttribute(Tag tag, Ref<IAttribute> example)
{
    IAttribute* const sameClass = example ? Find(tag, example->GetType(), Match::Exact) : nullptr;
    if (!sameClass)
        return;

    // The very object if it is stored: a projectile hands back what it borrowed and an operation what it added, and
    // taking a base-class neighbour instead would drop the holder's own attribute and report one still stored as gone.
    // Any other example takes the first attribute that accepts it as an instance of its class, which may be a base's
    // ahead of it; one that no attribute accepts stands for the stored one of its class.
    AttributeGroup& group = _attributes.at(tag);
    IAttribute* removing = example.Get();
    const auto accepts = [&removing](const auto& stored) { return stored->Equals(*removing); };
    auto position = std::ranges::find(group, removing, &std::shared_ptr<IAttribute>::get);
    if (position == group.end()) {
        if (std::ranges::none_of(group, accepts))
            removing = sameClass;
        position = std::ranges::find_if(group, accepts);
    }

    const std::shared_ptr<IAttribute> removed = *position; // held while its subscribers hear of it
    group.erase(position);
    OnAttributeRemoved.Raise(tag, *removing);
}

} // namespace game
