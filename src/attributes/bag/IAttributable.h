#pragma once

#include "attributes/bag/IAttribute.h"
#include "attributes/bag/Tag.h"
#include "engine/core/OrderedMap.h"
#include "frame/data/IData.h"

namespace game {

using AttributeList = std::vector<std::shared_ptr<IAttribute>>;

/// The attributes under one tag, in the order they came, with the class of each kept beside it: a lookup compares
/// classes without reading a single attribute.
class AttributeGroup {
public:
    // Hits fill fresh bags by the hundred a frame, so these draw on the pool.
    using Storage = PooledVector<std::shared_ptr<IAttribute>>;

    AttributeGroup() = default;
    explicit AttributeGroup(AttributeList attributes);

    auto begin() const { return _attributes.begin(); }
    auto end() const { return _attributes.end(); }
    std::size_t size() const { return _attributes.size(); }
    bool empty() const { return _attributes.empty(); }

    const Storage& List() const { return _attributes; }
    /// By position, as in the list.
    std::span<const Type* const> Types() const { return _types; }

    /// The first of exactly that class or, if asked, of a subclass; null if there is none.
    IAttribute* Find(const Type& type, bool orSubclass) const
    {
        // Most lookups ask for a class that the group lacks, and the filter answers those without a search.
        return (_kinds & type.FilterBit()) ? Search(type, orSubclass) : nullptr;
    }

    void push_back(std::shared_ptr<IAttribute> attribute) { push_back(attribute, attribute->GetType()); }
    /// The same with the attribute's own class, when the caller knows it already.
    void push_back(std::shared_ptr<IAttribute> attribute, const Type& type);
    void erase(Storage::const_iterator position);

    bool operator==(const AttributeGroup& other) const { return _attributes == other._attributes; }

private:
    static constexpr std::size_t kFirstCapacity = 4;

    IAttribute* Search(const Type& type, bool orSubclass) const;
    bool AnyDescendsFromAnother() const;
    std::uint64_t KindsOfTypes() const;

    Storage _attributes;
    PooledVector<const Type*> _types;
    std::uint64_t _kinds = 0; // the ancestor filters of the classes held, together
    // Whether one attribute's class descends from another's. Without such a pair, an attribute of exactly the class
    // asked for is also the first one of that class or a subclass.
    bool _holdsSubclasses = false;
};

using AttributeMap = PooledOrderedMap<Tag, AttributeGroup>;

/// Content writes a bag as `{"Tag": {"Attribute": value}}`; saves hold a list of tag and attribute-list pairs.
struct AttributeMapCodec {
    static void Read(const Reader& reader, AttributeMap& attributes);
    static void Write(Writer& writer, const AttributeMap& attributes);
};

/// The property bag behind nearly everything in the game: attributes grouped by tag, one per class in a group.
/// Lookups by class argument also find subclasses; lookups by example find exactly the example's class.
class IAttributable : public virtual IData {
public:
    enum class Match { Subclasses, Exact };

    AttributeMap& Attributes() { return _attributes; }
    const AttributeMap& Attributes() const { return _attributes; }

    template <class TTag, class T>
    Ref<T> GetAttribute() const
    {
        return Downcast<T>(Find(Tag::Of<TTag>(), kClassOf<T>, Match::Subclasses));
    }

    template <class T>
    Ref<T> GetAttribute(Tag tag) const
    {
        return Downcast<T>(Find(tag, TypeOf<T>(), Match::Subclasses));
    }

    template <std::derived_from<IAttribute> T>
    Ref<T> GetAttribute(Tag tag, const T& example) const
    {
        return Downcast<T>(Find(tag, example.GetType(), Match::Exact));
    }

    template <class TTag, class T>
    bool TryGetAttribute(Ref<T>& attribute) const
    {
        attribute = GetAttribute<TTag, T>();
        return attribute != nullptr;
    }

    /// The attribute's value, or the fallback when the bag lacks it.
    template <class TTag, class T>
    typename T::ValueType GetValueOr(typename T::ValueType fallback = {}) const
    {
        const T* attribute = Downcast<T>(Find(Tag::Of<TTag>(), kClassOf<T>, Match::Subclasses));
        return attribute ? attribute->Value() : fallback;
    }

    /// A list of the caller's own, so the bag may change while it is walked.
    template <class TTag, class T = IAttribute>
    std::vector<std::shared_ptr<T>> GetAttributes() const
    {
        return GetAttributes<T>(TTag());
    }

    template <class T = IAttribute>
    std::vector<std::shared_ptr<T>> GetAttributes(Tag tag, Match match = Match::Subclasses) const
    {
        std::vector<std::shared_ptr<T>> found;
        if (const AttributeGroup* group = _attributes.TryGet(tag)) {
            for (std::size_t at = 0; at < group->size(); ++at) {
                if (Matches(*group->Types()[at], TypeOf<T>(), match))
                    found.emplace_back(group->List()[at], Downcast<T>(group->List()[at].get()));
            }
        }
        return found;
    }

    template <class TTag, class T>
    bool ContainAttribute() const
    {
        return Find(Tag::Of<TTag>(), kClassOf<T>, Match::Subclasses) != nullptr;
    }

    bool ContainAttribute(Tag tag, const IAttribute& example) const;

    bool ContainAttributes(Tag tag, const auto& examples) const
    {
        for (const auto& example : examples) {
            if (!ContainAttribute(tag, *example))
                return false;
        }
        return true;
    }

    bool ContainTag(Tag tag) const { return _attributes.contains(tag); }

    /// Stores the very object. If one of its class is already there, that one takes its value and no event is raised.
    void AddAttribute(Tag tag, Ref<IAttribute> attribute);

    /// The same with a new attribute made from the arguments.
    template <class TTag, class T, class... Args>
    void AddAttribute(Args&&... args)
    {
        AddMade(Tag::Of<TTag>(), Make<T>(std::forward<Args>(args)...), kClassOf<T>);
    }

    void AddAttributes(Tag tag, const auto& attributes)
    {
        for (const auto& attribute : attributes)
            AddAttribute(tag, attribute);
    }

    /// Stores it beside those of its class, for the few kinds of which a bag holds several.
    void AppendAttribute(Tag tag, Ref<IAttribute> attribute);

    /// Keeps the value of an attribute that is already there.
    template <class TTag, class T>
    Ref<T> GetOrAddAttribute()
    {
        if (const Ref<T> attribute = GetAttribute<TTag, T>())
            return attribute;
        return InsertAttribute<TTag, T>();
    }

    /// Resets an attribute that is already there to the values of a new one.
    template <class TTag, class T>
    Ref<T> InsertAttribute()
    {
        AddAttribute<TTag, T>();
        return GetAttribute<TTag, T>();
    }

    template <class TTag, class T>
    void RemoveAttribute()
    {
        const Tag tag = Tag::Of<TTag>();
        RemoveAttribute(tag, Find(tag, kClassOf<T>, Match::Subclasses));
    }

    /// When one of exactly the example's class is there, removes the example itself if it is stored, or else the first
    /// attribute that counts it as an instance of its own class, which may be a base class's. A null example removes
    /// nothing.
    void RemoveAttribute(Tag tag, Ref<IAttribute> example);

    void RemoveAttributes(Tag tag, const auto& examples)
    {
        for (const auto& example : examples)
            RemoveAttribute(tag, example);
    }

    /// Removes the attribute and hands it over; null when there is none.
    template <class TTag, class T>
    std::shared_ptr<T> TakeAttribute()
    {
        std::shared_ptr<T> attribute = Share(GetAttribute<TTag, T>());
        RemoveAttribute<TTag, T>();
        return attribute;
    }

    /// Removes everything under the tag, one event each.
    template <class TTag>
    void RemoveAttributesAlloc()
    {
        RemoveAttributes(TTag(), GetAttributes<TTag>());
    }

    Event<Tag, IAttribute&> OnAttributeAdded;
    Event<Tag, IAttribute&> OnAttributeRemoved;

protected:
    IAttributable();
    ~IAttributable() override;

    /// `AddAttribute` of a new one of exactly the class `type`, which spares asking it for its owner and its class.
    void AddMade(Tag tag, std::shared_ptr<IAttribute> attribute, const Type& type);

    AttributeMap _attributes;

private:
    template <class T>
    static T* Downcast(IAttribute* attribute)
    {
        if constexpr (requires { static_cast<T*>(attribute); })
            return static_cast<T*>(attribute);
        else
            return Cast<T>(attribute);
    }

    static bool Matches(const Type& candidate, const Type& type, Match match)
    {
        return candidate == type || (match == Match::Subclasses && candidate.IsA(type));
    }

    /// Gives the value to the attribute of exactly the class `type` in the group, if there is one. A null group has
    /// none.
    static bool Merge(const AttributeGroup* group, const IAttribute& attribute, const Type& type);
    void Store(AttributeGroup& group, Tag tag, std::shared_ptr<IAttribute> attribute, const Type& type);

    IAttribute* Find(Tag tag, const Type& type, Match match) const
    {
        // A bag has a handful of tags, too few for the map's own search to pay for its setup.
        for (const auto& [key, group] : _attributes) {
            if (key == tag)
                return group.Find(type, match == Match::Subclasses);
        }
        return nullptr;
    }
};

/// A bag that is also a record for views and converters.
class IAttributableData : public IAttributable {};

/// Whether the arguments of a bag's event name a `T`, or a subclass, under `TTag`.
template <class TTag, class T>
bool IsAttribute(Tag tag, const IAttribute& attribute)
{
    return tag == Tag::Of<TTag>() && attribute.GetType().IsA(kClassOf<T>);
}

} // namespace game
