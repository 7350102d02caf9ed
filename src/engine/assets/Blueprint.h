#pragma once

#include "engine/serial/Json.h"

#include <string>
#include <vector>

namespace engine {

class ContentFiles;

/// One object of a template or scene, with every "extends" and override in it worked out.
struct Blueprint {
    using Sources = std::vector<std::shared_ptr<const JsonSource>>;

    std::string key; // its name, with the "#2" that tells namesakes apart
    Json settings;   // everything written for it except "extends" and "children"
    std::vector<Blueprint> children;
    bool isOnlyOnPath = false; // never declared, only passed through by an "A/B" key: a model must supply it

    // An object path means what it meant in the file that wrote it, wherever that file ends up nested.
    Sources rootOf;
    Sources knownTo;
};

Blueprint ResolveBlueprint(ContentFiles& files, const std::string& address);

/// The document of a data asset, laid over those that it extends.
Json ResolveData(ContentFiles& files, const std::string& address);

/// Whether a document, or one that it extends, names a "type". One that does not is a template.
bool IsData(ContentFiles& files, const std::string& address);

} // namespace engine
