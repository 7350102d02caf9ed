/*
 * Turns the command line into a call of one of three code generators, chosen by the first word and
 * the number of words. Generate answers false when no form fits, and main then logs the usage.
 * Both that and an exception end with status 1.
 */
#include "devtools/generators/Generators.h"

namespace {

constexpr char kUsage[] = R"(Usage: ./dev generate attribute <folder> <name> <base class>
       ./dev generate handler <folder> <attribute class>
       ./dev generate simple <folder> <name> <base class> [value type of its handler])";

bool Generate(const std::vector<std::string>& words)
{
    using namespace game;
    const std::string kind = words.empty() ? "" : words.front();
    // The count includes the kind itself, so 4 means three arguments.
    if (kind == "attribute" && words.size() == 4)
        AttributeGenerator("src").Generate(Type::Find(words[3]), words[1], words[2], "game");
    else if (kind == "handler" && words.size() == 3)
        HandleCodeGenerator("src").GenerateAttributeHandler(Type::Find(words[2]), words[1], "game");
    else if (kind == "simple" && (words.size() == 4 || words.size() == 5))
        SimpleAttributeGenerator::Generate(words[1], words[2], words[3], words.size() == 5, words.back());
    else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (Generate({argv + 1, argv + argc}))
            return 0;
        engine::Log::Info("{}", kUsage);
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
    return 1;
}
