/*
 * Boots a real Application on a temporary saves folder and checks what a start must deliver: a
 * running game, saves on the disk, injection into later scenes and factories found by class. The
 * fixture adds small JSON scenes to the assets, loads them, ticks a few frames and hands back the
 * container of the resulting GameScope. The last test stands apart and opens font files directly,
 * without an application.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/ContentError.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/GlyphCache.h"
#include "frame/data/DataManager.h"
#include "frame/factories/FactoriesManager.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/GameManager.h"
#include "frame/startup/GameScope.h"
#include "frame/startup/Loader.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <sstream>

namespace game {
namespace {

/// Queues a save at every moment at which a real owner might.
class LastMinuteSaver : public IInitializable, public IDisposable {
public:
    void Construct(GameManager& game, DatabaseManager& store)
    {
        _store = &store;
        game.OnApplicationPause.Subscribe(this, [this] { _store->ProvideByQueue("Pause", std::to_string(++_pauses)); });
        game.OnApplicationQuit.Subscribe(this, [this] { _store->ProvideByQueue("Quit", "saved"); });
        // Subscribed after the saving listener on the same event, so the quit test can show that a
        // throwing listener is logged and the saves still reach the disk.
        game.OnApplicationQuit.Subscribe(this, [] { throw Error("a careless listener"); });
    }

    void Initialize() override { _store->ProvideByQueue("Start", "saved"); }
    void Dispose() override { _store->ProvideByQueue("Dispose", "saved"); }

private:
    Ref<DatabaseManager> _store;
    int _pauses = 0;
};

// Gives the saver a name that a scene's "_managersInstallers" can list.
class LastMinuteSaverInstaller : public EntryPointInstaller<LastMinuteSaver> {};

// Counts its injections. The argument goes unread, but the container must be able to supply a
// DataManager for the call.
class ToyFactory : public AbstractFactoryConfig {
public:
    void Construct(DataManager& data) { ++injections; }

    int injections = 0;
};

// Listed in the factory test under its own name but with the asset of a ToyFactory, so looking it
// up has to fail.
class MislistedFactory : public AbstractFactoryConfig {};

// The JSON names these classes as text, so they have to be registered before a scene or asset can
// create them.
REGISTER_TYPES(LastMinuteSaver, LastMinuteSaverInstaller, ToyFactory, MislistedFactory);

class Startup : public testing::Test {
protected:
    Startup() { _application.emplace(ApplicationSettings{{MERGEHOLD_CONTENT_DIR}, _saves.Path()}); }

    static void AddFile(const std::string& name, const std::string& text)
    {
        GetSystem<Assets>().Files().Add(name, text);
    }

    // The frames after the load give the startup time to build its scope. The scene must lead to a
    // GameScope, as the result of the search is used unchecked, and the reference is good only as
    // long as that scope's container.
    Container& Boot(const std::string& firstScene)
    {
        GetSystem<SceneLoader>().Load(firstScene);
        for (int frame = 0; frame < 5; ++frame)
            _application->Tick(0.01f);
        return *GetSystem<Scenes>().FindComponent<GameScope>()->GetContainer();
    }

    Container& BootWith(std::string_view installers)
    {
        // Doubled braces are literal ones for fmt, and the single empty pair takes the installers.
        // An argument of "DataManagerInstaller": {} thus becomes the one entry of the
        // "_managersInstallers" object.
        AddFile("boot.json", fmt::format(R"({{"children": {{"Scope": {{"components": {{
            "BootstrapController": {{"_gameScope": "."}}, "GameScope": {{"_managersInstallers": {{{}}}}}}}}}}}}})",
                                         installers));
        return Boot("boot");
    }

    /// Straight from the disk, so that a write still under way does not count.
    std::string Saved(const std::string& key) const
    {
        std::string text;
        // A missing file leaves the text empty, so "" means that nothing has been written. The
        // read stops at the first white space, which is enough for the one-word values saved here.
        std::ifstream(_saves.Path() / (key + ".database")) >> text;
        return text;
    }

    // Members are destroyed in reverse order: the application goes first, so its last saves and
    // log lines still find the folder and the watcher.
    TemporaryFolder _saves;
    LogWatcher _log;
    std::optional<Application> _application;
};

TEST_F(Startup, TheFirstSceneLeadsToARunningGame)
{
    Boot(Loader::kFirstScene);
    EXPECT_TRUE(_log.Contains("Game Manager Installed"));
    EXPECT_FALSE(GetSystem<Scenes>().FindComponent<Loader>());
    EXPECT_TRUE(_application->KeepsScreenOn());
}

TEST_F(Startup, QueuedSavesReachTheDiskOnPauseAndOnQuit)
{
    BootWith(R"("GameManagerInstaller": "frame/game-events", "DatabaseManagerInstaller": "configs/database",
                "LastMinuteSaverInstaller": {})");
    // Initialize queued this save during the boot, yet it is not on the disk; the pause below is
    // what writes it out.
    EXPECT_EQ(Saved("Start"), "");

    _application->SetPaused(true);
    EXPECT_EQ(Saved("Start"), "saved");
    EXPECT_EQ(Saved("Pause"), "1");

    _application->SetPaused(false);
    // Destroying the application is the quit. It raises the quit event and disposes the services,
    // and saves queued in either step must be on the disk when this returns.
    _application.reset();
    EXPECT_TRUE(_log.TakeError("a careless listener"));
    EXPECT_EQ(Saved("Pause"), "2");
    EXPECT_EQ(Saved("Quit"), "saved");
    EXPECT_EQ(Saved("Dispose"), "saved");
    EXPECT_EQ(Saved("Version"), "");
}

TEST_F(Startup, TheScopeOutlastsItsSceneAndInjectsLaterOnes)
{
    DataManager& data = BootWith(R"("DataManagerInstaller": {})").Resolve<DataManager>();
    AddFile("field.json",
            R"({"children": {"Hidden": {"components": {"TransformProvider": {"_id": "UI Hidden", "_object": "."}}}}})");
    // Single mode replaces the boot scene. The provider in the new scene must still get the
    // DataManager of the first scope, or its transform would not turn up under "UI Hidden".
    GetSystem<SceneLoader>().Load("field", LoadSceneMode::Single);
    _application->Tick(0.01f);
    EXPECT_EQ(data.GetData<Transform>("UI Hidden")->ObjectName(), "Hidden");
}

TEST_F(Startup, FactoriesAreInjectedAndFoundByTheirExactClass)
{
    AddFile("toys/factory.json", R"({"type": "ToyFactory"})");
    const auto& factories = BootWith(R"("DataManagerInstaller": {}, "FactoriesInstaller": {"_config": {"_factories":
        {"ToyFactory": "toys/factory", "MislistedFactory": "toys/factory"}}})")
                                .Resolve<FactoriesManager>();

    // Two entries name the same asset, but it is injected once.
    EXPECT_EQ(factories.GetFactory<ToyFactory>()->injections, 1);
    // The entry exists, but the asset behind it is a ToyFactory, so the class asked for does not
    // match.
    EXPECT_THROW(factories.GetFactory<MislistedFactory>(), Error);
    EXPECT_THAT([&] { factories.GetFactory<AbstractFactoryConfig>(); },
                testing::ThrowsMessage<Error>("No factory available with type AbstractFactoryConfig"));
}

/// A fault of the content ends the game once, where any other error would be logged at every frame that draws text.
TEST(StartupFont, OneThatCannotBeOpenedIsAFaultOfTheContentThatNamesIt)
{
    std::stringstream real;
    real << std::ifstream(GlyphCache::FontFile(), std::ios::binary).rdbuf();
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "lettering.otf";
    EXPECT_THAT([&] { Font font(file); },
                testing::ThrowsMessage<ContentError>("The font is missing: " + file.string()));

    // An empty file, six bytes and the first 1000 bytes of the real font. The length 6 is given
    // because a plain literal would end at its first zero byte.
    for (const std::string& text : {std::string(), std::string("wOFF\0\0", 6), real.str().substr(0, 1000)}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        EXPECT_THAT([&] { Font font(file); },
                    testing::ThrowsMessage<ContentError>("The font is damaged: " + file.string()))
            << text.size() << " bytes";
    }
    // The whole font at the same path opens, so the errors above came from the bytes and not from
    // the place.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << real.str();
    EXPECT_NO_THROW(Font font(file));
}

} // namespace
} // namespace game
