/*
 * Finds the object or component that a path in content means, within the tree of built objects.
 * Resolve splits the path at the colon, has PathFinder walk the object part, and picks the
 * component on the object found. What a path may refer to depends on the file that wrote it, so
 * the finder compares that file with the sources listed in the blueprints.
 */
#include "engine/assets/BuiltObject.h"

#include "engine/assets/Blueprint.h"
#include "engine/assets/Template.h"

namespace engine {
namespace {

/// Follows one object path, on behalf of the file that wrote it.
class PathFinder {
public:
    PathFinder(const BuiltObject& start, const Reader& path) : _start(start), _path(path) {}

    const BuiltObject& Find(std::string_view steps) const
    {
        const BuiltObject* found = &_start;
        // "/Body/Arm" starts at the root of the file, "../Arm" and the empty text at the object
        // itself. In "Body/Arm" only Body is searched for; the steps after it go one level each.
        if (steps.starts_with('/')) {
            found = &FileRoot();
            steps.remove_prefix(1);
        } else if (!steps.empty() && !steps.starts_with('.')) {
            found = FindFirst(TakeStep(steps));
        }
        while (found && !steps.empty())
            found = Follow(*found, TakeStep(steps));
        if (!found || !found->object)
            _path.Fail(fmt::format("unknown object \"{}\"", _path.AsText()));
        return *found;
    }

private:
    static std::string_view TakeStep(std::string_view& steps)
    {
        const std::string_view step = steps.substr(0, steps.find('/'));
        // "Body/Arm" loses 5 characters and leaves "Arm", which then loses 3, not 4, as no slash
        // follows.
        steps.remove_prefix(std::min(step.size() + 1, steps.size()));
        return step;
    }

    static const BuiltObject* Follow(const BuiltObject& from, std::string_view step)
    {
        // At the topmost object ".." gives null, which Find reports as an unknown object.
        if (step == "." || step == "..")
            return step == "." ? &from : from.parent;
        const auto child = std::ranges::find(from.children, step, &BuiltObject::key);
        return child == from.children.end() ? nullptr : &*child;
    }

    bool IsAmong(const Blueprint::Sources& sources) const
    {
        return std::ranges::find(sources, _path.Value().source) != sources.end();
    }

    bool IsKnown(const BuiltObject& object) const
    {
        // An object without a blueprint counts as known wherever its nearest ancestor with one is;
        // there must be such an ancestor.
        return object.blueprint ? IsAmong(object.blueprint->knownTo) : IsKnown(*object.parent);
    }

    const BuiltObject& FileRoot() const
    {
        const BuiltObject* root = &_start;
        // Stops at the nearest root of the path's own file, so a path keeps its meaning when its
        // template is nested in another. If none matches, the topmost object serves.
        while (root->parent && !(root->blueprint && IsAmong(root->blueprint->rootOf)))
            root = root->parent;
        return *root;
    }

    void Collect(const BuiltObject& under, std::string_view name, bool isDeep, bool knownOnly,
                 std::vector<const BuiltObject*>& found) const
    {
        for (const BuiltObject& child : under.children) {
            if (child.key == name && (!knownOnly || IsKnown(child)))
                found.push_back(&child);
            if (isDeep)
                Collect(child, name, isDeep, knownOnly, found);
        }
    }

    /// What the file's heirs added counts only when nothing else does: a base may leave a part for them to supply.
    const BuiltObject* FindFirst(std::string_view name) const
    {
        std::vector<const BuiltObject*> found;
        // Known objects come before the rest, direct children before deeper ones, and the start
        // before the file's root. The first round with a match decides: a direct child Hand beats
        // deeper ones, but two deeper Hands in one round are an error.
        for (const bool knownOnly : {true, false}) {
            for (const bool isDeep : {false, true}) {
                for (const BuiltObject* under : {&_start, &FileRoot()}) {
                    Collect(*under, name, isDeep, knownOnly, found);
                    if (found.size() > 1)
                        _path.Fail(fmt::format("{} objects are called \"{}\": write a path", found.size(), name));
                    if (!found.empty())
                        return found.front();
                }
            }
        }
        return nullptr;
    }

    const BuiltObject& _start;
    const Reader& _path;
};

Object* FindNamedComponent(const BuiltObject& owner, std::string_view name)
{
    // Keys written in content win; otherwise the name is taken as a type.
    for (const BuiltObject::WrittenComponent& written : owner.components) {
        if (written.fields->key == name)
            return written.component;
    }
    const Type* type = Type::Find(name);
    return type ? FindPart(*owner.object, *type) : nullptr;
}

} // namespace

Object& BuiltObject::Resolve(const Reader& path, const Type& wanted) const
{
    const std::string_view text = path.AsText();
    if (text.empty())
        path.FailExpecting("the path of an object");
    // "Body/Arm:Light" asks for Light on Arm, ":Light" for Light on this object, and "Body/Arm"
    // for a part of the wanted type.
    const std::size_t colon = text.find(':');
    const BuiltObject& owner = PathFinder(*this, path).Find(text.substr(0, colon));
    Object* part = colon == std::string_view::npos ? FindPart(*owner.object, wanted)
                                                   : FindNamedComponent(owner, text.substr(colon + 1));
    if (!part || !part->GetType().IsA(wanted))
        path.Fail(fmt::format("there is no {} at \"{}\"", wanted.Name(), text));
    return *part;
}

BuiltObject& BuiltObject::AddChild(std::string childKey, GameObject* childObject)
{
    BuiltObject& child = children.emplace_back();
    child.key = std::move(childKey);
    child.object = childObject;
    // The child points back here, so this object must not move while the tree is in use.
    child.parent = this;
    return child;
}

} // namespace engine
