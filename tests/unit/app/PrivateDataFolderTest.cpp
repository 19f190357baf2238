#include "PrivateDataFolder.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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
    void ExpectFreshFolderInstead()
    {
        const std::string found = PrivateDataFolder::Find(temp.str());
        ASSERT_FALSE(found.empty());
        EXPECT_NE(found, stable + "/");
        EXPECT_EQ(found.back(), '/');
        EXPECT_EQ(fs::path(found).parent_path().parent_path(), temp.path());
        EXPECT_TRUE(PrivateDataFolder::IsPrivate(found));
        EXPECT_EQ(ModeOf(found), 0700u);
    }

    TempFolder temp;
    std::string stable = PrivateDataFolder::StableName(temp.str());
};

TEST_F(OccupiedName, PlantedSymbolicLinkIsRefused)
{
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
