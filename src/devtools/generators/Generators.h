#pragma once

#include "engine/reflect/Type.h"

#include <filesystem>

// Each generator writes a header and its source, replacing files of the same names.
// They look through a source folder for the headers of the classes that they are given.
namespace game {

/// Writes a new attribute on a base that the game already has.
class AttributeGenerator {
public:
    explicit AttributeGenerator(std::filesystem::path sourceRoot) : _sourceRoot(std::move(sourceRoot)) {}

    void Generate(const Type* baseClassType, const std::filesystem::path& outputDirectory,
                  const std::string& newClassName, const std::string& namespaceName) const;

private:
    std::filesystem::path _sourceRoot;
};

/// Writes a handler that follows the value of an attribute that the game already has.
class HandleCodeGenerator {
public:
    explicit HandleCodeGenerator(std::filesystem::path sourceRoot) : _sourceRoot(std::move(sourceRoot)) {}

    /// The directory must exist.
    void GenerateAttributeHandler(const Type* attributeType, const std::filesystem::path& outputDirectory,
                                  const std::string& namespaceName) const;

private:
    std::filesystem::path _sourceRoot;
};

/// Writes an attribute, and its handler if asked, from plain names, which it does not check.
class SimpleAttributeGenerator {
public:
    static void Generate(const std::filesystem::path& outputDirectory, const std::string& attributeClassName,
                         const std::string& baseAttributeClassName, bool generateHandler,
                         const std::string& handlerValueTypeName);
    static void GenerateAttrubute(const std::filesystem::path& outputDirectory, const std::string& attributeClassName,
                                  const std::string& baseAttributeClassName);
    static void GenerateAttributeHandler(const std::filesystem::path& outputDirectory,
                                         const std::string& attributeClassName,
                                         const std::string& handlerValueTypeName);
};

} // namespace game
