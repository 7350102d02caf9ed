/*
 * Combines two JSON trees recursively: Merge() handles whole values and passes each member of an
 * object to MergeMember(), which appends, adds, removes or merges deeper.
 */
#include "engine/assets/Merge.h"

#include "engine/reflect/Type.h"
#include "engine/serial/Json.h"

namespace engine {
namespace {

bool NameDifferentTypes(const Json& first, const Json& second)
{
    const Json* firstType = first.Find("type");
    const Json* secondType = second.Find("type");
    // A missing "type" on either side counts as no difference.
    return firstType && secondType && firstType->text != secondType->text;
}

void Append(Json& base, const Json& addition)
{
    // Drops the plus: "tags+" looks for "tags", and is added under that name if the base has none.
    const std::string name = addition.key.substr(0, addition.key.size() - 1);
    Json* list = base.Find(name);
    if (list && !list->Is(Json::Kind::Array)) {
        addition.Fail("\"" + addition.key + "\" can only append to a list");
    }
    if (list) {
        list->items.insert(list->items.end(), addition.items.begin(), addition.items.end());
    } else {
        base.items.emplace_back(addition).key = name;
    }
}

/// Spells out a bare value under a class's name, such as `"Text": "Paused"`, so that it merges with other fields.
Json WithNamedField(const Json& member)
{
    // The key "Text#2" looks up the class "Text".
    const Type* type = Type::Find(std::string_view(member.key).substr(0, member.key.find('#')));
    if (member.Is(Json::Kind::Object) || !type || type->ShorthandField().empty())
        return member;
    Json object{Json::Kind::Object, member.line, member.source, member.key, {}, {member}};
    object.items.front().key = type->ShorthandField();
    return object;
}

} // namespace

void Merge(Json& base, const Json& changes)
{
    if (!changes.Is(Json::Kind::Object)) {
        base = changes;
        return;
    }
    if (!base.Is(Json::Kind::Object) || NameDifferentTypes(base, changes)) {
        // Starts from an empty object, so fields of the replaced type or value do not linger.
        base = Json{changes.kind, changes.line, changes.source, changes.key, {}, {}};
    }
    for (const Json& change : changes.items) {
        MergeMember(base, change);
    }
}

void MergeMember(Json& base, const Json& change)
{
    if (change.key.ends_with('+') && change.Is(Json::Kind::Array)) {
        Append(base, change);
    } else if (Json* member = base.Find(change.key); !member) {
        // Merged into a blank rather than copied, so that a nested list "tags+" also becomes
        // "tags". A null with nothing to remove stays as a null member.
        Merge(base.items.emplace_back(), change);
    } else if (change.Is(Json::Kind::Null)) {
        base.Remove(change.key);
    } else if (member->Is(Json::Kind::Object) != change.Is(Json::Kind::Object)) {
        *member = WithNamedField(*member);
        // Both sides are objects now if the class has a shorthand field; otherwise the change
        // replaces the member.
        Merge(*member, WithNamedField(change));
    } else {
        Merge(*member, change);
    }
}

} // namespace engine
