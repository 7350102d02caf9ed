/*
 * Declares sample attributes and a data asset whose fields run from plain values to maps of nested
 * lists. ProxyAttribute builds on an equipment attribute, ABCAttribute builds on that and holds
 * further attributes, and Test holds an ABCAttribute beside fields that take any attribute.
 */
#pragma once

#include "attributes/bag/Tag.h"
#include "attributes/values/ValueAttributes.h"
#include "economy/equipment/EquipmentAttributes.h"
#include "frame/ScriptableNodeObject.h"

// Types that only exercise the content loader and the attribute pattern.
namespace game::Experimental {

using Attribute = std::shared_ptr<IAttribute>;
using Attributes = std::vector<Attribute>;

class TestAttribute : public BoolAttribute {};
class ProxyAttribute : public GarmentAttribute {};

/// An attribute that nests others.
class ABCAttribute : public ProxyAttribute {
public:
    static void Describe(TypeBuilder<ABCAttribute>& type);

    std::string test_value;
    Attribute attributeValue;

private:
    Attributes _testList;
    // Each tag leads to a list of attribute lists, so a single tag can hold {{a, b}, {c}}.
    OrderedMap<Tag, std::vector<Attributes>> _attributesDictLists;
};

/// A data asset with a field of every awkward shape.
class Test : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<Test>& type);

    // The body is empty, so a call changes nothing, whatever the arguments.
    void SetupSkillCard(bool confirmation, const std::string& upgradeKey, int upgradeLevels) {}

    Attribute attributeField;
    int intField = 0;
    std::shared_ptr<ABCAttribute> aBCAttribute;

private:
    std::vector<int> _intList;
    std::vector<Ref<GameObject>> _gameObjects;
    Ref<GameObject> _gameObject;
    OrderedMap<int, Attribute> _intDict;
    // Here the attribute is the key, the reverse of the map above.
    OrderedMap<Attribute, std::vector<int>> _intListDict;
    OrderedMap<Tag, Attribute> _simpleDict;
    OrderedMap<Tag, Attributes> _attributesDict;
    OrderedMap<Tag, std::vector<Attributes>> _attributesDictLists;
    std::vector<Tag> _tags;
    Attributes _attr;
    Attributes _anotherList;
    std::vector<Attributes> _attributesList;
    std::string _upgradeDatasPath;
};

} // namespace game::Experimental
