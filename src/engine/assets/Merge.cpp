#include "engine/assets/Merge.h"

#include "engine/serial/Json.h"

namespace engine {
namespace {

bool NameDifferentTypes(const Json& first, const Json& second)
{
    const Json* firstType = first.Find("type");
    const Json* secondType = second.Find("type");
    return firstType && secondType && firstType->text != secondType->text;
}

void Append(Json& base, const Json& addition)
{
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

} // namespace

void Merge(Json& base, const Json& changes)
{
    if (!changes.Is(Json::Kind::Object)) {
        base = changes;
        return;
    }
    if (!base.Is(Json::Kind::Object) || NameDifferentTypes(base, changes)) {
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
        Merge(base.items.emplace_back(), change);
    } else if (change.Is(Json::Kind::Null)) {
        base.Remove(change.key);
    } else {
        Merge(*member, change);
    }
}

} // namespace engine
