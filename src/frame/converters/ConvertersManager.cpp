/*
 * Picks a converter by the types of source and target and remembers the choice. The installer
 * supplies the converter list, and Convert asks GetConvertor for each record.
 */
#include "frame/converters/ConvertersManager.h"

#include "frame/startup/ListInstaller.h"

namespace game {

class ConvertersManagerInstaller
    : public ListInstaller<EntryPointInstaller<ConvertersManager>, IConverter, "_converters"> {};

REGISTER_TYPES(ConvertersManager, ConvertersManagerInstaller);

Ref<IData> ConvertersManager::Convert(Ref<IData> source, const Type& target)
{
    if (!source)
        return nullptr;
    if (IConverter* converter = GetConvertor(source->GetType(), target))
        return converter->Convert(source);
    Log::Error("Covertor of source {} to target {} does not exist!", source->GetType().Name(), target.Name());
    return nullptr;
}

IConverter* ConvertersManager::GetConvertor(const Type& source, const Type& target)
{
    const std::pair key(&source, &target);
    if (const auto cached = _convertersCache.find(key); cached != _convertersCache.end())
        return cached->second;

    // An exact match wins wherever it stands in the list. Failing that, the first converter
    // declared for the same types or bases of them is taken, so list order matters there.
    const auto fitsExactly = [&](IConverter* it) { return source == it->SourceType() && target == it->TargetType(); };
    const auto fits = [&](IConverter* it) { return source.IsA(it->SourceType()) && target.IsA(it->TargetType()); };
    auto found = std::ranges::find_if(_converters, fitsExactly);
    if (found == _converters.end())
        found = std::ranges::find_if(_converters, fits);
    // Only a hit is cached; a pair without a converter is searched for again each time.
    return found == _converters.end() ? nullptr : _convertersCache[key] = *found;
}

} // namespace game
