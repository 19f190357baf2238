/*
 * Checks how PrivateDataFolder finds a folder only the current user can enter. Normally this is
 * one stable name per user, the same on every run; when something else occupies that name, a fresh
 * folder beside it is used instead. The OccupiedName tests each put a different obstacle there and
 * then call ExpectFreshFolderInstead. The last test follows a fresh folder through its life: held
 * during a run, removed with it, or cleared by a later run after a crash.
 */
#include "PrivateDataFolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Uses lstat, so a link reports on itself and not on its target.
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

} // namespace

TEST(PrivateDataFolder, SameFolderOfOursOnEveryRun)
{
    TempFolder temp;
    const std::string stable = temp.str() + "/dravo-game-" + std::to_string(::getuid());
    EXPECT_EQ(PrivateDataFolder::StableName(temp.slash()), stable);

    const std::string first = PrivateDataFolder::Find(temp.slash());
    EXPECT_EQ(first, stable + "/");
    EXPECT_EQ(ModeOf(stable), 0700u);
    // Now the folder already exists and is taken again; the path is the same with or without a
    // closing slash.
    EXPECT_EQ(PrivateDataFolder::Find(temp.str()), first);
}

TEST(PrivateDataFolder, NoTemporaryFolderGivesNone)
{
    TempFolder temp;
    EXPECT_EQ(PrivateDataFolder::Find(""), "");
    EXPECT_EQ(PrivateDataFolder::Find(temp.str() + "/does-not-exist"), "");
}

// Whatever stands under the stable name without being a private folder of ours is left
// alone, and a fresh private folder is used instead.
class OccupiedName : public testing::Test {
  protected:
    // Call it once the stable name is occupied.
    void ExpectFreshFolderInstead()
    {
        const std::string found = PrivateDataFolder::Find(temp.str());
        ASSERT_FALSE(found.empty());
        EXPECT_NE(found, stable + "/");
        EXPECT_EQ(found.back(), '/');
        // The path ends in a slash, so the first parent_path only strips that; the second gives
        // the folder around it.
        EXPECT_EQ(fs::path(found).parent_path().parent_path(), temp.path());
        EXPECT_TRUE(PrivateDataFolder::IsPrivate(found));
        EXPECT_EQ(ModeOf(found), 0700u);
    }

    TempFolder temp;
    std::string stable = PrivateDataFolder::StableName(temp.str());
};

TEST_F(OccupiedName, PlantedSymbolicLinkIsRefused)
{
    // The target is ours and has mode 0700, so it would pass if the link were followed; the link
    // alone must be the reason to refuse.
    TempFolder elsewhere;
    ::chmod(elsewhere.str().c_str(), 0700);
    fs::create_directory_symlink(elsewhere.path(), stable);
    ExpectFreshFolderInstead();
    EXPECT_TRUE(fs::is_symlink(stable));
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
}

TEST_F(OccupiedName, FolderOthersCanEnterIsRefused)
{
    fs::create_directory(stable);
    ::chmod(stable.c_str(), 0755);
    ExpectFreshFolderInstead();
    // The folder is not quietly tightened to 0700 either.
    EXPECT_EQ(ModeOf(stable), 0755u);
}

TEST_F(OccupiedName, PlainFileIsRefused)
{
    WriteFile(stable, "not a folder");
    ExpectFreshFolderInstead();
}

TEST_F(OccupiedName, SomeoneElsesFolderIsRefused)
{
    fs::create_directory(stable);
    ::chmod(stable.c_str(), 0700);
    if (::getuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    ASSERT_EQ(::chown(stable.c_str(), 65534, 65534), 0);
    ExpectFreshFolderInstead();
}

namespace {

// Call this last: adding a file to a folder renews its modification time.
void MakeOld(const std::string& path)
{
    const timespec times[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

} // namespace

TEST_F(OccupiedName, FreshFolderGoesWithTheRunAndLeftoversWithTheNextRun)
{
    // Occupies the stable name, so that Take has to make a fresh folder.
    fs::create_directory_symlink("/", stable);
    std::string first;
    {
        PrivateDataFolder run;
        first = run.Take(temp.str());
        ASSERT_FALSE(first.empty());
        EXPECT_NE(first, stable + "/");
        WriteFile(first + "data.png", "x");
        // Old enough to look like a leftover, so only the first run's hold protects it.
        MakeOld(first);
        // A second start meanwhile leaves the folder the first run holds.
        PrivateDataFolder other;
        const std::string second = other.Take(temp.str());
        EXPECT_NE(second, first);
        EXPECT_TRUE(fs::exists(first + "data.png"));
    }
    EXPECT_FALSE(fs::exists(first)) << "the fresh folder outlived its run";

    // What crashed runs leave, and what only looks like it.
    auto make = [&](const std::string& suffix, mode_t mode, bool old) {
        const std::string path = stable + suffix;
        fs::create_directory(path);
        WriteFile(path + "/data.png", "x");
        ::chmod(path.c_str(), mode);
        if (old)
            MakeOld(path);
        return path;
    };
    const std::string crashed = make("-Ab3xYz", 0700, true);
    const std::string justMade = make("-Qq9Rr1", 0700, false);
    const std::string open = make("-Open01", 0755, true);
    const std::string otherName = make("-longer-name", 0700, true);
    // Differs from the crashed folder only in the lock taken below.
    const std::string held = make("-Held01", 0700, true);
    const int holdFd = ::open(held.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(holdFd, LOCK_EX), 0);
    const std::string linked = stable + "-Link01";
    fs::create_directory_symlink(crashed, linked);

    // Only the first folder meets every condition: mode 0700, old, not locked, a six-character
    // ending and no link.
    EXPECT_EQ(PrivateDataFolder::RemoveLeftovers(temp.str()), 1);
    EXPECT_FALSE(fs::exists(crashed));
    for (const std::string& kept : {justMade, open, otherName, held})
        EXPECT_TRUE(fs::exists(kept + "/data.png")) << kept;
    // Its target is gone by now, so exists() would say no; the link itself must remain.
    EXPECT_TRUE(fs::is_symlink(linked));
    ::close(holdFd);
}
