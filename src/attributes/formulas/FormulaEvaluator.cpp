/*
 * Evaluates the nodes of a formula graph and reads the connections between them from content.
 */
#include "attributes/formulas/FormulaEvaluator.h"

#include "attributes/formulas/FormulaContext.h"
#include "attributes/formulas/FormulaNodes.h"
#include "engine/core/Error.h"
#include "engine/inject/Container.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

Object& FormulaQuery::Resolve(const Type& service) const
{
    if (!resolver)
        throw Error("A formula that reads {} needs the label \"Formulas\"", service.Name());
    return resolver->Resolve(service);
}

// The raw value is computed before the context is asked, so `RawValue` runs, and may throw, even
// when an override then ignores its result.
float BaseFormulaEvaluator::Evaluate(const FormulaQuery& query) const
{
    return query.context.ProcessValue(*this, RawValue(query));
}

} // namespace game

void engine::Codec<game::FormulaInput>::Read(const Reader& reader, game::FormulaInput& input)
{
    using game::IFormulaEvaluator;
    // A bare number becomes a constant node: `5` reads like a `ConstantValue` holding 5.
    if (reader.IsNumber()) {
        input.node = Make<game::ConstantValue>(reader.AsFloat());
    } else if (reader.IsObject() && !reader.Find("type")) {
        // Without a "type" member, the single member's name is the node class and its value holds
        // the fields.
        const std::vector<Reader> members = reader.Members();
        if (members.size() != 1)
            reader.FailExpecting("exactly one formula node");
        input.node = Cast<IFormulaEvaluator>(ReadSharedByClassName(members.front(), TypeOf<IFormulaEvaluator>()));
    } else {
        reader.Read(input.node);
    }
}
