/*
 * Runs an application three times and lets std::bad_alloc escape from a component's update, from a
 * coroutine and from the hook on file operations. Each run first puts one finished file on disk,
 * then ticks until the application asks to quit. The files are checked only once the application
 * is gone, so writes made during its shutdown count too.
 */
#include "engine/core/ContentError.h"
#include "engine/storage/DataFolder.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <chrono>
#include <new>
#include <thread>

namespace engine {
namespace {

/// Saves a key and then finds no memory, in its update or in a flow.
class Greedy : public Component {
public:
    // Set after AddComponent returns, so it works only because Start reads it later than that.
    bool inFlow = false;

    Async<> SaveAndRunOut()
    {
        // Waiting a frame moves the throw out of Start and into a resumed coroutine.
        co_await NextFrame();
        SaveAndThrow();
    }

private:
    void Start() override
    {
        if (inFlow)
            StartRoutine(SaveAndRunOut());
    }

    void Update() override
    {
        if (!inFlow)
            SaveAndThrow();
    }

    static void SaveAndThrow()
    {
        // The write must precede the throw, or the missing file would prove nothing.
        GetSystem<DataFolder>().Write("Torn", "the first half of an action");
        throw std::bad_alloc();
    }
};

TEST(OutOfMemory, EndsTheApplicationAndKeepsTheFrameItEndedAndTheQuitSaveOffTheDisk)
{
    const struct {
        const char* where;
        bool inUpdate, inFlow, inWriter;
    } cases[] = {
        {"a life step", true, false, false},
        {"a flow", false, true, false},
        {"the file writer's thread", false, false, true},
    };
    for (const auto& [where, inUpdate, inFlow, inWriter] : cases) {
        SCOPED_TRACE(where);
        TemporaryFolder folder;
        LogWatcher log;
        {
            Application application({.dataFolder = folder.Path()});
            DataFolder& data = GetSystem<DataFolder>();
            data.Write("Earlier", "a whole action");
            // Flushed before any failure is set up, as this file must survive.
            data.FinishWrites();
            data.OnSuspending.Subscribe(&data, [&data] { data.Write("Quit", "everything as it stands"); });

            if (inUpdate || inFlow)
                GameObject::Create("Greedy")->AddComponent<Greedy>()->inFlow = inFlow;
            if (inWriter) {
                SetFileOperationHook([](FileOperation, const std::filesystem::path&) { throw std::bad_alloc(); });
                data.Write("Torn", "an action that the writer cannot finish");
            }
            for (int frame = 0; frame < 500 && !application.IsQuitRequested(); ++frame) {
                application.Tick(1.0f / 60);
                // The writer fails on its own thread, so the loop gives it real time.
                if (inWriter)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // Cleared before the assertions, since a failing ASSERT leaves the test at once and
            // the hook would stay.
            SetFileOperationHook(nullptr);

            ASSERT_TRUE(application.IsQuitRequested());
            const std::optional<std::string>& fault = GetSystem<BrokenContent>().Fault();
            ASSERT_TRUE(fault);
            EXPECT_EQ(*fault, "out of memory");
        }
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Earlier"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Torn"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Quit"));
        // ElementsAre with one matcher demands exactly one logged error.
        EXPECT_THAT(log.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("std::bad_alloc")));
    }
}

} // namespace
} // namespace engine
