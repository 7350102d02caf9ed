/*
 * Lists the fields of the sample types for reflection, each as a name with a pointer to its
 * member. Describe is a static member of its class, which is what lets it reach the private
 * fields.
 */
#include "devtools/generators/TestTypes.h"

namespace game::Experimental {

// TestAttribute and ProxyAttribute need no more than this, as they declare no fields of their own.
REGISTER_SAVED_TYPES("Experimental", TestAttribute, ProxyAttribute, ABCAttribute, Test);

void ABCAttribute::Describe(TypeBuilder<ABCAttribute>& type)
{
    // The compiler does not compare a name with its member, so renaming a member leaves the string
    // as it was.
    type.Field("test_value", &ABCAttribute::test_value)
        .Field("attributeValue", &ABCAttribute::attributeValue)
        .Field("_testList", &ABCAttribute::_testList)
        .Field("_attributesDictLists", &ABCAttribute::_attributesDictLists);
}

void Test::Describe(TypeBuilder<Test>& type)
{
    // Every data member of Test is listed, so a new one needs its own entry here.
    type.Field("attributeField", &Test::attributeField)
        .Field("intField", &Test::intField)
        .Field("aBCAttribute", &Test::aBCAttribute)
        .Field("_intList", &Test::_intList)
        .Field("_gameObjects", &Test::_gameObjects)
        .Field("_gameObject", &Test::_gameObject)
        .Field("_intDict", &Test::_intDict)
        .Field("_intListDict", &Test::_intListDict)
        .Field("_simpleDict", &Test::_simpleDict)
        .Field("_attributesDict", &Test::_attributesDict)
        .Field("_attributesDictLists", &Test::_attributesDictLists)
        .Field("_tags", &Test::_tags)
        .Field("_attr", &Test::_attr)
        .Field("_anotherList", &Test::_anotherList)
        .Field("_attributesList", &Test::_attributesList)
        .Field("_upgradeDatasPath", &Test::_upgradeDatasPath);
}

} // namespace game::Experimental
