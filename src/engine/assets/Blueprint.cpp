/*
 * Flattens a document and those it extends into one tree of objects, or into one set of members
 * for data. Resolve starts from an empty root; Apply first puts the resolved base in place, then
 * lays the document's own settings and children over it. A Lineage goes along to find the extended
 * documents and to catch loops. The file is recorded on the objects last, once its tree is whole.
 */
#include "engine/assets/Blueprint.h"

#include "engine/assets/ContentFiles.h"
#include "engine/assets/Merge.h"
#include "engine/serial/Reader.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine {
namespace {

/// The documents being resolved, each on behalf of the one before it.
class Lineage {
public:
    Lineage(ContentFiles& files, const std::string& address) : _files(&files), _document(files.Document(address)) {}

    const Json& Document() const { return *_document; }

    Lineage Follow(const Json& extends) const
    {
        Lineage base(*_files, _files->AddressIn(Reader(extends, ReadContext{})));
        // The result points at this lineage, which therefore has to outlive it.
        base._heir = this;
        if (!base._document) {
            extends.Fail(fmt::format("\"{}\" is not something that can be extended", extends.text));
        }
        // With A extending B and B extending A, following from B gives A's document, already an
        // heir, and fails. An "extends" on a child comes through here too, so a template cannot
        // contain itself.
        for (const Lineage* heir = this; heir; heir = heir->_heir) {
            if (heir->_document == base._document) {
                extends.Fail(fmt::format("\"{}\" ends up extending itself", extends.text));
            }
        }
        return base;
    }

private:
    ContentFiles* _files;
    const Json* _document;
    const Lineage* _heir = nullptr;
};

Blueprint Resolve(const Lineage& lineage);
void Apply(Blueprint& object, const Json& changes, const Lineage& lineage);

Blueprint MakeEmpty(std::string_view key, const Json& place)
{
    Blueprint object;
    object.key = key;
    object.settings = Json{Json::Kind::Object, place.line, place.source, {}, {}, {}};
    return object;
}

auto FindChild(Blueprint& parent, std::string_view key)
{
    return std::ranges::find(parent.children, key, &Blueprint::key);
}

auto RequireChild(Blueprint& parent, std::string_view key, const Json& place)
{
    const auto child = FindChild(parent, key);
    if (child == parent.children.end()) {
        place.Fail(fmt::format("unknown child \"{}\"", key));
    }
    return child;
}

Blueprint& FindOrAddChild(Blueprint& parent, std::string_view key, const Json& place)
{
    if (const auto child = FindChild(parent, key); child != parent.children.end()) {
        return *child;
    }
    Blueprint& child = parent.children.emplace_back(MakeEmpty(key, place));
    child.isOnlyOnPath = true;
    return child;
}

void MoveBefore(Blueprint& parent, std::string_view key, const Json& sibling)
{
    const auto child = FindChild(parent, key);
    Blueprint moved = std::move(*child);
    // Taken out before the sibling is looked up, so that the position found is still valid for the
    // insertion. A child placed before itself is thus reported as unknown.
    parent.children.erase(child);
    parent.children.insert(RequireChild(parent, sibling.text, sibling), std::move(moved));
}

// For "Body/Arm" this finds or adds Body, then calls itself on it with "Arm". Null removes a
// child, which must exist; an object is laid over what the child already has.
void ApplyToChild(Blueprint& parent, std::string_view path, const Json& changes, const Lineage& lineage)
{
    if (const std::size_t slash = path.find('/'); slash != std::string_view::npos) {
        ApplyToChild(FindOrAddChild(parent, path.substr(0, slash), changes), path.substr(slash + 1), changes, lineage);
    } else if (changes.Is(Json::Kind::Null)) {
        parent.children.erase(RequireChild(parent, path, changes));
    } else {
        Blueprint& child = FindOrAddChild(parent, path, changes);
        child.isOnlyOnPath = false;
        Apply(child, changes, lineage);
        // Comes last, as the move invalidates the reference to the child.
        if (const Json* sibling = changes.Find("before")) {
            MoveBefore(parent, path, *sibling);
        }
    }
}

// Only the object's key and the files that know it survive; the settings and children it had give
// way to the base's.
void Rebase(Blueprint& object, Blueprint base)
{
    base.key = object.key;
    base.knownTo.insert(base.knownTo.end(), object.knownTo.begin(), object.knownTo.end());
    base.settings.Remove("name");
    object = std::move(base);
}

void Apply(Blueprint& object, const Json& changes, const Lineage& lineage)
{
    if (!changes.Is(Json::Kind::Object)) {
        changes.Fail(fmt::format("expected an object for \"{}\"", changes.key));
    }
    // Taken first wherever it is written, since Rebase would wipe out changes already laid on.
    if (const Json* extends = changes.Find("extends")) {
        Rebase(object, Resolve(lineage.Follow(*extends)));
    }
    for (const Json& change : changes.items) {
        if (change.key == "children" && change.Is(Json::Kind::Object)) {
            for (const Json& child : change.items) {
                ApplyToChild(object, child.key, child, lineage);
            }
        } else if (change.key == "children") {
            change.Fail("expected an object of children by name");
        } else if (change.key != "extends" && change.key != "before") {
            MergeMember(object.settings, change);
        }
    }
}

void MakeKnown(Blueprint& object, const std::shared_ptr<const JsonSource>& source)
{
    object.knownTo.push_back(source);
    for (Blueprint& child : object.children) {
        MakeKnown(child, source);
    }
}

Blueprint Resolve(const Lineage& lineage)
{
    const Json& document = lineage.Document();
    Blueprint root = MakeEmpty({}, document);
    Apply(root, document, lineage);
    // If door extends frame, this object is the root of both files. The objects from frame are
    // known to both, but a child that door adds is known to door alone.
    root.rootOf.push_back(document.source);
    MakeKnown(root, document.source);
    return root;
}

Json ResolveData(const Lineage& lineage)
{
    const Json& document = lineage.Document();
    const Json* extends = document.Find("extends");
    // The base is resolved in full first, so the type and other members that the heir leaves out
    // come from it.
    Json data = extends ? ResolveData(lineage.Follow(*extends)) : MakeEmpty({}, document).settings;
    for (const Json& change : document.items) {
        if (&change != extends) {
            MergeMember(data, change);
        }
    }
    return data;
}

bool IsData(const Lineage& lineage)
{
    const Json* extends = lineage.Document().Find("extends");
    return lineage.Document().Find("type") || (extends && IsData(lineage.Follow(*extends)));
}

} // namespace

// The address must have a document, which Assets::Acquire makes sure of before calling.
Blueprint ResolveBlueprint(ContentFiles& files, const std::string& address)
{
    return Resolve(Lineage(files, address));
}

Json ResolveData(ContentFiles& files, const std::string& address)
{
    return ResolveData(Lineage(files, address));
}

bool IsData(ContentFiles& files, const std::string& address)
{
    return IsData(Lineage(files, address));
}

} // namespace engine
