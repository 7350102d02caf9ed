#pragma once

#include "engine/core/System.h"

#include <map>
#include <string>

namespace engine {

/// Small texts under keys that outlast the run, kept together in one file of the data folder.
class Preferences final : public System {
public:
    Preferences();

    bool Has(const std::string& key) const { return _values.contains(key); }
    std::string Get(const std::string& key, std::string fallback = {}) const;
    void Set(const std::string& key, std::string value);
    void Delete(const std::string& key);
    void DeleteAll();

private:
    void Store() const;

    std::map<std::string, std::string> _values;
};

} // namespace engine
