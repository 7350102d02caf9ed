#pragma once

#include "frame/converters/Converter.h"

#include <map>

namespace game {

/// Finds the converter for a pair of record kinds and applies it.
class ConvertersManager : public virtual Object {
public:
    void Construct(std::vector<IConverter*> converters) { _converters = std::move(converters); }

    /// Null for a null source, and, with an error in the log, when no converter fits.
    Ref<IData> Convert(Ref<IData> source, const Type& target);

    template <class T>
    Ref<T> Convert(Ref<IData> source)
    {
        return Cast<T>(Convert(source, TypeOf<T>()));
    }

private:
    IConverter* GetConvertor(const Type& source, const Type& target);

    std::vector<IConverter*> _converters;
    std::map<std::pair<const Type*, const Type*>, IConverter*> _convertersCache;
};

} // namespace game
