/*
 * Forks a child that tries to take the folder and answers through its exit code: 0 for taken, 1
 * for refused, others for failure.
 */
#include "support/OtherCopy.h"

#include "engine/storage/FolderLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {

void BecomeNobody()
{
    // The group changes first, since giving up root also gives up the right to change it.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        _exit(2);
}

bool AnotherProcessCanTake(const std::filesystem::path& folder, bool asNobody)
{
    const pid_t child = fork();
    if (child == 0) {
        if (asNobody)
            BecomeNobody();
        try {
            // Unlike exit, this skips the exit handlers inherited from the test process.
            _exit(FolderLock::Take(folder) ? 0 : 1);
        } catch (const std::exception&) {
            _exit(3);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool isTaken = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const bool isRefused = WIFEXITED(status) && WEXITSTATUS(status) == 1;
    if (!isTaken && !isRefused)
        ADD_FAILURE() << "Another process could not tell whether it could take " << folder.string();
    return isTaken;
}

} // namespace engine
