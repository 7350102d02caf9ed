#include "attributes/formulas/AttributeFormulaObject.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {
namespace {

// Every graph has its root, so content writes only what feeds it.
struct ResultCodec {
    static void Read(const Reader& reader, Result& result) { result = Result(reader.As<FormulaInput>()); }
};

} // namespace

REGISTER_TYPES(AttributeFormulaObject);

void AttributeFormulaObject::Describe(TypeBuilder<AttributeFormulaObject>& type)
{
    type.Field<ResultCodec>("_result", &AttributeFormulaObject::_result)
        .Field("_nodes", &AttributeFormulaObject::_nodes);
}

float AttributeFormulaObject::Evaluate(const FormulaQuery& query) const
{
    FormulaQuery own = query;
    own.resolver = _resolver;
    return _result.Evaluate(own);
}

} // namespace game
