#include "engine/core/Error.h"
#include "engine/storage/FolderLock.h"
#include "support/OtherCopy.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <system_error>

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The machine lets no one make a disk here, as on a CI machine without the rights: the test is skipped.
struct NoDisks : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a call that failed tells: a refusal, as of a machine that keeps disks to itself, skips the test, and
/// anything else fails it.
void Need(bool done, std::string_view what)
{
    if (done)
        return;
    const int why = errno;
    const std::string told = fmt::format("{}: {}", what, std::generic_category().message(why));
    if (why == EPERM || why == EACCES || why == ENOENT || why == ENODEV || why == ENOSYS || why == ENOTTY ||
        why == ENXIO)
        throw NoDisks(told);
    throw std::runtime_error(told);
}

void Must(bool done, std::string_view what)
{
    if (!done)
        throw std::runtime_error(fmt::format("{}: {}", what, std::generic_category().message(errno)));
}

struct Descriptor {
    explicit Descriptor(int descriptor) : value(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (value >= 0)
            close(value);
    }
    int value;
};

/// Small disks of a test's own, mounted in turn at "disk" in its temporary folder. Every loop device lets go of
/// its image once nothing uses it: at the latest when the child that made them ends, however it ends.
class Disks {
public:
    explicit Disks(fs::path base) : _base(std::move(base)), _point(_base / "disk") { fs::create_directory(_point); }

    const fs::path& Point() const { return _point; }

    /// A new empty ext4 disk. At 4 MiB in blocks of 1 KiB it has one group of blocks, so that the first folder made
    /// on any such disk has the same inode number.
    fs::path Make(std::string_view name) const
    {
        const fs::path image = _base / name;
        {
            const Descriptor file(open(image.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
            Must(file.value >= 0 && ftruncate(file.value, 4 << 20) == 0, "Could not make " + image.string());
        }
        const char* const programs[] = {"mkfs.ext4", "/usr/sbin/mkfs.ext4", "/sbin/mkfs.ext4"};
        for (const char* program : programs) {
            const char* arguments[] = {program, "-q", "-F", "-b", "1024", image.c_str(), nullptr};
            pid_t formatter = 0;
            const int why =
                posix_spawnp(&formatter, program, nullptr, nullptr, const_cast<char* const*>(arguments), environ);
            if (why == ENOENT)
                continue;
            errno = why;
            Must(why == 0, "Could not start mkfs.ext4");
            int status = 0;
            waitpid(formatter, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                throw std::runtime_error("mkfs.ext4 could not format " + image.string());
            return image;
        }
        throw NoDisks("mkfs.ext4 is not installed");
    }

    /// Mounts the image through a loop device that no disk uses.
    void Mount(const fs::path& image) const
    {
        const Descriptor backing(open(image.c_str(), O_RDWR | O_CLOEXEC));
        Must(backing.value >= 0, "Could not open " + image.string());
        const Descriptor control(open("/dev/loop-control", O_RDWR | O_CLOEXEC));
        Need(control.value >= 0, "No loop devices");
        for (int attempt = 0; attempt < 5; ++attempt) {
            const int number = ioctl(control.value, LOOP_CTL_GET_FREE);
            Need(number >= 0, "No free loop device");
            const std::string device = fmt::format("/dev/loop{}", number);
            const Descriptor loop(open(device.c_str(), O_RDWR | O_CLOEXEC));
            Need(loop.value >= 0, "Could not open " + device);
            loop_config config{};
            config.fd = static_cast<__u32>(backing.value);
            config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
            if (ioctl(loop.value, LOOP_CONFIGURE, &config) != 0) {
                if (errno == EBUSY)
                    continue; // someone else took it meanwhile
                Need(false, "Could not attach " + device);
            }
            // While its descriptor is open, the device cannot let go of the image before the disk is mounted.
            Need(mount(device.c_str(), _point.c_str(), "ext4", 0, nullptr) == 0, "Could not mount " + device);
            return;
        }
        throw std::runtime_error("Every free loop device was taken before it could be used");
    }

    /// Takes the disk away under the game's open folder: everything is written out first, as by a player who
    /// ejects it.
    void TakeAway() const
    {
        Must(mount(nullptr, _point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0,
             "Could not make the disk read-only");
        Must(umount2(_point.c_str(), MNT_DETACH) == 0, "Could not take the disk away");
    }

private:
    fs::path _base, _point;
};

struct Where {
    dev_t device;
    ino_t inode;
    std::pair<int, int> fileSystem;
};

Where WhereIs(const fs::path& path)
{
    struct stat status{};
    struct statfs system{};
    Must(stat(path.c_str(), &status) == 0 && statfs(path.c_str(), &system) == 0, "Could not look at " + path.string());
    return {status.st_dev, status.st_ino, {system.f_fsid.__val[0], system.f_fsid.__val[1]}};
}

/// Runs the steps in a child with mounts of its own, which go with it. What fails there is printed as in any test,
/// and fails this one.
void WithDisks(const std::function<void(Disks&)>& steps)
{
    constexpr int kNoDisks = 77;
    const TemporaryFolder base;
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(told[0]);
        int code = 0;
        try {
            Need(unshare(CLONE_NEWNS) == 0, "No mount namespace of its own");
            Need(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, "No private mounts");
            Disks disks(base.Path());
            steps(disks);
            code = testing::Test::HasFailure() ? 1 : 0;
        } catch (const NoDisks& reason) {
            (void)!write(told[1], reason.what(), std::strlen(reason.what()));
            code = kNoDisks;
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "Raised in the child: " << failure.what();
            code = 1;
        }
        std::fflush(stdout);
        _exit(code);
    }
    close(told[1]);
    std::string reason;
    char buffer[256];
    for (ssize_t size; (size = read(told[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, static_cast<size_t>(size));
    close(told[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (code == kNoDisks)
        GTEST_SKIP() << "This machine lets the test make no disk: " << reason;
    EXPECT_EQ(code, 0) << "The child with the disks failed as told above, or died";
}

TEST(ASaveDisk, MountedAgainAsAnotherDeviceIsOwnedAgainWhileAnotherDiskInItsPlaceIsNotWritten)
{
    WithDisks([](Disks& disks) {
        const fs::path first = disks.Make("first.img"), second = disks.Make("second.img");
        const fs::path folder = disks.Point() / "Saves";
        // Another disk with a folder under the same name: made the same way, it gets the same inode number.
        disks.Mount(second);
        fs::create_directory(folder);
        Must(umount(disks.Point().c_str()) == 0, "Could not unmount the second disk");

        disks.Mount(first);
        fs::create_directory(folder);
        const auto lock = FolderLock::Take(folder);
        ASSERT_TRUE(lock);
        const Where read = WhereIs(folder);
        disks.TakeAway();
        disks.Mount(first);
        const Where back = WhereIs(folder);
        ASSERT_NE(back.device, read.device) << "the disk came back as the same device";
        ASSERT_EQ(back.inode, read.inode);
        ASSERT_EQ(back.fileSystem, read.fileSystem) << "ext4 gave the same disk another id";
        EXPECT_TRUE(AnotherProcessCanTake(folder)) << "the folder mounted again is held by the locks of the old one";

        EXPECT_EQ(lock->Keep(folder), FolderLock::Kept::AsItWas);
        EXPECT_FALSE(AnotherProcessCanTake(folder));

        // As the folder on a disk whose id follows its device would look: the game cannot tell it from another
        // disk's, and writes nothing there.
        disks.TakeAway();
        disks.Mount(second);
        const Where other = WhereIs(folder);
        ASSERT_EQ(other.inode, read.inode) << "the other disk's folder is told apart by its inode number alone";
        ASSERT_NE(other.fileSystem, read.fileSystem);
        EXPECT_THROW(lock->Keep(folder), Error);
        EXPECT_TRUE(fs::is_empty(folder));
    });
}

TEST(ASaveDisk, MountedAgainWhereThisCopyOwnsItByAnotherPathIsNotWrittenThroughTheFirst)
{
    WithDisks([](Disks& disks) {
        const fs::path image = disks.Make("saves.img");
        const fs::path folder = disks.Point() / "Saves";
        disks.Mount(image);
        fs::create_directory(folder);
        const auto lock = FolderLock::Take(folder);
        ASSERT_TRUE(lock);
        disks.TakeAway();
        disks.Mount(image);

        // Played meanwhile through a link, the folder back on its disk is another one's to this process.
        const fs::path link = disks.Point().parent_path() / "link";
        fs::create_directory_symlink(folder, link);
        const auto other = FolderLock::Take(link);
        ASSERT_TRUE(other);
        ASSERT_NE(other, lock);
        EXPECT_THAT([&] { lock->Keep(folder); }, testing::ThrowsMessage<Error>(testing::HasSubstr(
                                                     "which this copy of the game owns by another path")));
        EXPECT_FALSE(AnotherProcessCanTake(folder));
    });
}

} // namespace
} // namespace engine
