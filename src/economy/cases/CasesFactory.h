/*
 * Maps case ids to the contracts of their animated cases, and spawns and releases instances. Ids
 * are wrapped in CaseKey, which the codec at the end reads from content.
 */
#pragma once

#include "economy/cases/CaseInstance.h"
#include "engine/async/Async.h"
#include "frame/assets/AssetContracts.h"
#include "frame/factories/FactoriesConfig.h"

namespace game {

class AssetsManager;

/// A case id as the key of a table.
struct CaseKey {
    CaseKey() = default;
    explicit CaseKey(std::string id) : Value(std::move(id)) {}

    // Compares Value, so two keys made from the same id find the same entry.
    bool operator==(const CaseKey&) const = default;

    std::string Value;
};

/// Spawns the animated cases.
class CasesFactory : public AbstractFactoryConfig {
public:
    static void Describe(TypeBuilder<CasesFactory>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

    /// Null for an unknown id.
    Async<Ref<CaseInstance>> Get(std::string caseId, Ref<Transform> parent = nullptr);
    void Release(Ref<CaseInstance> caseInstance) { caseInstance->Release(); }

private:
    OrderedMap<CaseKey, std::shared_ptr<AddressableInstantiateContract<CaseInstance>>> _casesContracts;
    AssetsManager* _assetsManager = nullptr;
};

} // namespace game

// Reads the key as its bare string, so content lists ids directly without a nested object.
template <>
struct engine::Codec<game::CaseKey> {
    static void Read(const Reader& reader, game::CaseKey& key) { reader.Read(key.Value); }
};
