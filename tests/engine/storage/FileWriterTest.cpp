#include "engine/storage/FileWriter.h"

#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace engine {
namespace {

std::string TextOf(const std::filesystem::path& path)
{
    std::ifstream file(path);
    return (std::ostringstream() << file.rdbuf()).str();
}

struct FileWriterTest : testing::Test {
    TemporaryFolder folder;
    std::filesystem::path path = folder.Path() / "Player Name.database";
};

TEST_F(FileWriterTest, TheWriteStartedLastWinsEvenWhenNobodyWaits)
{
    {
        FileWriter writer;
        writer.Write(path, std::string(1 << 20, 'a'));
        for (const char* text : {"second", "third"})
            writer.Write(path, text);
    }
    EXPECT_EQ(TextOf(path), "third");
}

TEST_F(FileWriterTest, AFullDiskIsReportedAndLeavesThePreviousText)
{
    FileWriter writer;
    writer.Write(path, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    writer.Write(path, std::string(1000, 'x'));
    writer.Wait();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_THAT(writer.TakeFailures(), testing::ElementsAre(testing::HasSubstr("Player Name.database")));
    EXPECT_EQ(TextOf(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(FileWriterTest, AProcessKilledWhileWritingLeavesTheOldTextOrTheNew)
{
    const std::string first(300'000, 'a'), second(200'000, 'b');
    const std::filesystem::path draft = path.string() + ".tmp";
    ReplaceFile(path, first);

    int killedWhileDrafting = 0; // a kill that lands between two writes would prove nothing
    for (int round = 0; round < 25; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(30); // in case the parent is gone before it can kill us
            close(started[1]);
            while (true) {
                ReplaceFile(path, second);
                ReplaceFile(path, first);
            }
        }

        close(started[1]);
        char nothing;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(round * round * 20);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const std::string text = TextOf(path);
        ASSERT_TRUE(text == first || text == second) << "round " << round << " left " << text.size() << " bytes";
        if (std::filesystem::exists(draft)) {
            ++killedWhileDrafting;
            std::filesystem::remove(draft);
        }
    }
    EXPECT_GT(killedWhileDrafting, 0);
}

} // namespace
} // namespace engine
