#pragma once

#include "engine/inject/EntryPoints.h"
#include "engine/reflect/Type.h"
#include "frame/data/IData.h"

namespace game {

/// Turns one kind of record into another that a view needs, such as a reward into the item it grants.
class IConverter : public IInitializable {
public:
    virtual const Type& SourceType() const = 0;
    virtual const Type& TargetType() const = 0;
    /// The result is the source, an asset or something that the converter owns; null when it cannot convert.
    virtual Ref<IData> Convert(Ref<IData> source) = 0;
};

template <class TSource, class TTarget>
class Converter : public IConverter {
public:
    const Type& SourceType() const override { return TypeOf<TSource>(); }
    const Type& TargetType() const override { return TypeOf<TTarget>(); }
    void Initialize() override {}
};

} // namespace game
