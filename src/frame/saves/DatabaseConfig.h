#pragma once

#include "engine/math/DateTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "frame/ScriptableNodeObject.h"

namespace game {

/// A step applied to every saved text as it is read: the place for bringing old saves up to date.
class DatabaseConverter : public virtual Object {
public:
    virtual std::string Convert(std::string text) = 0;
};

/// The settings of the save store.
class DatabaseConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<DatabaseConfig>& type);

    /// How much game time a queued write waits for further changes.
    TimeSpan ProvidingDelay() const { return _providingDelay; }
    const std::string& VersionKey() const { return _versionKey; }
    const std::vector<std::shared_ptr<DatabaseConverter>>& DatabaseConverters() const { return _databaseConverters; }

private:
    TimeSpan _providingDelay;
    std::string _versionKey;
    std::vector<std::shared_ptr<DatabaseConverter>> _databaseConverters;
};

} // namespace game
