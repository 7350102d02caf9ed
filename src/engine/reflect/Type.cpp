/*
 * Turns the compiler's type information into one lasting `Type` for each class asked for, and
 * answers casts, name lookups and member lookups from it. `Type::Of` finds or builds the entry in
 * a shared registry; building one builds its bases first and copies their ancestor lists, each
 * ancestor with the path of steps that leads to it. `Upcast` walks such a path, and field access,
 * shorthands and after-load calls rely on it. Descriptions are made on first use and then kept, so
 * describers must be set before a type's merged fields are first asked for.
 */
#include "engine/reflect/Type.h"

#include "engine/core/Error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <ranges>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

// How the Itanium C++ ABI, which every target of the game follows, lays out the type information of classes.
struct SingleBaseInfo {
    // The type information object's own virtual table pointer and its name pointer, skipped to
    // reach the base.
    const void* header[2];
    const std::type_info* base;
};

// The low byte of `offsetAndFlags` holds flags and the rest a signed offset. A public, non-virtual
// base at offset 16 is stored as 0x1002: shifted right by 8 it gives 16, and bit 0 is clear.
struct BaseEntry {
    static constexpr long kVirtualFlag = 1;
    static constexpr int kOffsetShift = 8;

    const std::type_info* type;
    long offsetAndFlags;
};

struct ManyBasesInfo {
    const void* header[2];
    unsigned flags;
    unsigned count;
};

// Samples of the two layouts: a single public, non-virtual base gets the short one, while a
// virtual base forces the one with a table of entries.
struct SampleRoot {};
struct SampleSingle : SampleRoot {};
struct SampleMany : virtual SampleRoot {};

template <class Sample>
bool HasLayoutOf(const std::type_info& info)
{
    // `std::type_info` is polymorphic, so `typeid` of such an object names the ABI class that
    // describes it, and that class fixes its layout.
    const std::type_info& sample = typeid(Sample);
    return typeid(info) == typeid(sample);
}

std::vector<BaseEntry> DirectBases(const std::type_info& info)
{
    // This layout is used only for a base at offset 0, so there is no offset to read.
    if (HasLayoutOf<SampleSingle>(info))
        return {{reinterpret_cast<const SingleBaseInfo&>(info).base, 0}};
    if (!HasLayoutOf<SampleMany>(info))
        return {};
    const auto* many = reinterpret_cast<const ManyBasesInfo*>(&info);
    // The entries follow directly behind `count`.
    const auto* entries = reinterpret_cast<const BaseEntry*>(many + 1);
    return {entries, entries + many->count};
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // The search resumes behind the inserted text, so a replacement is never itself replaced.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string ShortName(const std::type_info& info)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : info.name();
    // Scopes go before "::" becomes a dot, or they would no longer match:
    // "engine::AI::AndCondition" ends as "AI.AndCondition".
    for (const std::string_view scope : {"engine::", "game::", "(anonymous namespace)::"})
        ReplaceAll(name, scope, "");
    ReplaceAll(name, "::", ".");
    return name;
}

struct Registry {
    // Compares types rather than addresses, so two information objects for one class still lead to
    // one `Type`.
    std::unordered_map<std::type_index, Type*> byInfo;
    std::unordered_map<const std::type_info*, Type*> byInfoAddress; // spares hashing the name
    std::map<std::string, const Type*, std::less<>> byName;
    std::vector<const Type*> registered;
    int count = 0;
};

// Never freed: types are asked for until the very end of the program.
Registry& Types()
{
    static Registry& registry = *new Registry;
    return registry;
}

} // namespace

// `offset` counts from the owner's part, not from the whole object; `type` must be the owner or
// derive from it.
void* Field::AddressIn(const Type& type, void* whole) const
{
    return static_cast<char*>(type.Upcast(whole, *owner)) + offset;
}

void* Field::AddressIn(Object& object) const
{
    // `dynamic_cast<void*>` gives the start of the most derived object, where the paths of its
    // type begin.
    return AddressIn(object.GetType(), dynamic_cast<void*>(&object));
}

Type::Type(const std::type_info& info, int index) : _index(index), _name(ShortName(info)), _fullName(_name)
{
    for (const BaseEntry& base : DirectBases(info))
        AddBase(Of(*base.type),
                {base.offsetAndFlags >> BaseEntry::kOffsetShift, (base.offsetAndFlags & BaseEntry::kVirtualFlag) != 0});
    _ancestors.push_back({this, {}});
    _ancestorFilter |= FilterBit();
}

void Type::AddBase(const Type& base, Step step)
{
    _bases.push_back(&base);
    for (Ancestor ancestor : base._ancestors) {
        // An ancestor reached through two bases is listed once, with the path found first.
        if (IsA(*ancestor.type))
            continue;
        // Paths run from the derived class to the base, so the new step goes in front: 16 to a
        // base that has its own base at 8 gives {16, 8}. Steps that move nothing are left out.
        if (step.isVirtual || step.offset != 0)
            ancestor.path.insert(ancestor.path.begin(), step);
        _ancestorFilter |= ancestor.type->FilterBit();
        _ancestors.push_back(std::move(ancestor));
    }
}

const Type& Type::Of(const std::type_info& info)
{
    Registry& types = Types();
    // Building a type calls `Of` again for its bases. These references stay valid meanwhile,
    // because an `unordered_map` does not move its elements when it grows.
    Type*& cached = types.byInfoAddress[&info];
    if (!cached) {
        Type*& type = types.byInfo[info];
        if (!type)
            type = new Type(info, types.count++);
        cached = type;
    }
    return *cached;
}

const Type* Type::Find(std::string_view name)
{
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

std::span<const Type* const> Type::AllRegistered()
{
    return Types().registered;
}

void Type::Register(const std::type_info& info, std::string_view savedNamespace, Object* (*create)())
{
    Type& type = const_cast<Type&>(Of(info));
    // Tested before the names are entered below, so registering a class again does not list it
    // twice.
    if (!Find(type._name))
        Types().registered.push_back(&type);
    type._create = create;
    if (!savedNamespace.empty()) {
        // "Game.Items" and the class "AI.AndCondition" give "Game.Items.AndCondition";
        // "Game.Outer+" gives "Game.Outer+AndCondition". For a name without a dot, `rfind` yields
        // `npos`, and adding 1 wraps to 0, which keeps it whole.
        const std::string_view joint = savedNamespace.ends_with('+') ? "" : ".";
        type._fullName = fmt::format("{}{}{}", savedNamespace, joint, type._name.substr(type._name.rfind('.') + 1));
    }
    for (const std::string& name : {type._name, type._fullName}) {
        if (Types().byName.try_emplace(name, &type).first->second != &type)
            throw Error("Two classes are registered as \"{}\"", name);
    }
}

void* Type::Upcast(void* whole, const Type& base) const
{
    const Ancestor* ancestor = FindAncestor(base);
    if (!ancestor)
        return nullptr;
    char* address = static_cast<char*>(whole);
    for (const Step& step : ancestor->path) {
        // The part's first word points to its virtual table, where the distance stands at
        // `step.offset`. It is read at the address reached so far, so the steps must run in order.
        const auto readFromTable = [&] {
            return *reinterpret_cast<const std::ptrdiff_t*>(*reinterpret_cast<const char**>(address) + step.offset);
        };
        address += step.isVirtual ? readFromTable() : step.offset;
    }
    return address;
}

std::unique_ptr<Object> Type::CreateUnique() const
{
    if (!_create)
        throw Error("{} cannot be created: it is abstract, unregistered or has no default constructor", _name);
    return std::unique_ptr<Object>(_create());
}

const TypeDescription& Type::Description() const
{
    static const TypeDescription kNothing;
    // Without a describer nothing is stored, so one that is set later still takes effect.
    if (!_description && _describe) {
        _description = std::make_unique<TypeDescription>();
        _describe(*_description);
    }
    return _description ? *_description : kNothing;
}

void Type::DescribeAncestors() const
{
    // Derived classes first: a description may bring in a base that nothing registers.
    for (auto ancestor = _ancestors.rbegin(); ancestor != _ancestors.rend(); ++ancestor)
        ancestor->type->Description();
}

const std::vector<Field>& Type::Fields() const
{
    if (!_fields) {
        // Must come before the merge, which visits bases first and is never redone: a base still
        // without its describer would lose its fields for good.
        DescribeAncestors();
        _fields = std::make_unique<std::vector<Field>>();
        for (const Ancestor& ancestor : _ancestors) {
            const std::vector<Field>& own = ancestor.type->Description().fields;
            _fields->insert(_fields->end(), own.begin(), own.end());
        }
    }
    return *_fields;
}

const Field* Type::FindField(std::string_view name) const
{
    // From the most derived class back, so a field there hides one of the same name in a base.
    for (const Field& field : Fields() | std::views::reverse) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

const Method* Type::FindMethod(std::string_view name) const
{
    for (const Ancestor& ancestor : _ancestors | std::views::reverse) {
        for (const Method& method : ancestor.type->Description().methods) {
            if (method.name == name)
                return &method;
        }
    }
    return nullptr;
}

const Type* Type::FindShorthandOwner() const
{
    for (const Ancestor& ancestor : _ancestors | std::views::reverse) {
        const TypeDescription& description = ancestor.type->Description();
        if (description.readShorthand || !description.shorthandField.empty())
            return ancestor.type;
    }
    return nullptr;
}

std::string_view Type::ShorthandField() const
{
    DescribeAncestors();
    const Type* owner = FindShorthandOwner();
    return owner ? owner->Description().shorthandField : std::string_view();
}

void Type::ReadShorthand(const Reader& value, void* whole) const
{
    // Call only when `HasShorthand()` is true; otherwise there is no owner to dereference.
    const Type& owner = *FindShorthandOwner();
    const TypeDescription& description = owner.Description();
    // A reading method wins over a field. It gets the owner's part, while the field is looked up
    // from this type, so a derived class's field of that name is the one filled.
    if (description.readShorthand)
        description.readShorthand(Upcast(whole, owner), value);
    else if (const Field* field = FindField(description.shorthandField))
        field->read(value, field->AddressIn(*this, whole));
    else
        throw Error("{} has no field \"{}\" for its shorthand", _name, description.shorthandField);
}

void Type::RunAfterLoad(void* whole) const
{
    Fields(); // describes the bases that nothing registers
    for (const Ancestor& ancestor : _ancestors) {
        if (const auto& afterLoad = ancestor.type->Description().afterLoad)
            afterLoad(Upcast(whole, *ancestor.type));
    }
}

void Type::Inject(Object& object, Resolver& resolver) const
{
    DescribeAncestors();
    for (const Ancestor& ancestor : _ancestors) {
        if (const auto& inject = ancestor.type->Description().inject)
            inject(object, resolver);
    }
}

void* CastTo(const Object* object, const Type& type)
{
    // Going through the whole object allows casts between unrelated interfaces of one object.
    return object ? object->GetType().Upcast(dynamic_cast<void*>(const_cast<Object*>(object)), type) : nullptr;
}

} // namespace engine
