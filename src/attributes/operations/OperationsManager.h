#pragma once

#include "attributes/operations/OperationSetData.h"
#include "frame/startup/Installer.h"

namespace game {

/// Lists every operation set that can be applied by id.
class OperationsSetsConfig : public Asset {
public:
    static void Describe(TypeBuilder<OperationsSetsConfig>& type);

    const std::vector<std::shared_ptr<OperationSetData>>& OperationsSets() const { return _operationsSets; }

private:
    std::vector<std::shared_ptr<OperationSetData>> _operationsSets;
    std::vector<std::string> _operationsGroups; // the group names in use, for designers
};

/// Finds operation sets by id.
class OperationsManager : public virtual Object {
public:
    void Construct(std::shared_ptr<OperationsSetsConfig> operationsSetsConfig);

    /// Null for an unknown id.
    std::shared_ptr<OperationSetData> GetOperationSetData(std::string_view id) const;

private:
    std::shared_ptr<OperationsSetsConfig> _operationsSetsConfig;
};

class OperationsManagerInstaller
    : public ConfiguredInstaller<OperationsManager, OperationsSetsConfig, "_operationsSetsConfig"> {};

} // namespace game
