/*
 * Loads each file of the shipped content and builds the prototype of each template among them.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ShippedContent : public EngineTest {
protected:
    ShippedContent() : EngineTest({.contentRoots = {MERGEHOLD_CONTENT_DIR}}) {}
};

TEST_F(ShippedContent, EveryFileLoadsAndEveryTemplateBuilds)
{
    Assets& assets = GetSystem<Assets>();
    const std::vector<std::string> addresses = assets.Files().Addresses();
    // With a wrong content root the loop below would have nothing to do and the test would pass.
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        // Caught per file, so one broken file does not hide the others.
        try {
            if (const auto hierarchy = Cast<Template>(assets.Load(address)))
                hierarchy->Prototype();
        } catch (const std::exception& error) {
            ADD_FAILURE() << address << ": " << error.what();
        }
    }
}

} // namespace
} // namespace engine
