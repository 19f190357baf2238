#include "PrivateDataFolder.h"

#include <wx/filename.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// A fresh folder's name: the stable name, "-" and six characters of mkdtemp.
bool IsFreshName(const std::string& name, const std::string& stableName)
{
    return name.size() == stableName.size() + 7 && name.starts_with(stableName + "-");
}

// Locks a folder for the run; -1 when it is held by another run (or cannot be opened).
int Hold(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

PrivateDataFolder::~PrivateDataFolder()
{
    Release();
}

void PrivateDataFolder::Release()
{
    if (fresh_.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(fresh_, ignored);
    ::close(holdFd_);
    fresh_.clear();
    holdFd_ = -1;
}

std::string PrivateDataFolder::Take(const std::string& tempFolder)
{
    RemoveLeftovers(tempFolder);
    const std::string found = Find(tempFolder);
    if (found.empty() || found == StableName(tempFolder) + "/")
        return found;
    fresh_ = WithoutTrailingSlashes(found);
    holdFd_ = Hold(fresh_);
    if (holdFd_ < 0) {
        fresh_.clear();
        return {};
    }
    return found;
}

int PrivateDataFolder::RemoveLeftovers(const std::string& tempFolder)
{
    if (tempFolder.empty())
        return 0;
    const std::string folder = WithoutTrailingSlashes(tempFolder);
    const std::string stableName = StableName(tempFolder).substr(folder.size() + 1);
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return 0;
    std::vector<std::string> candidates;
    while (const dirent* entry = ::readdir(dir))
        if (IsFreshName(entry->d_name, stableName))
            candidates.push_back(folder + "/" + entry->d_name);
    ::closedir(dir);

    int removed = 0;
    for (const std::string& path : candidates) {
        struct stat st {};
        // Ours only, and quiet for a minute: a run that has just made its folder has not
        // had the time to hold it yet.
        if (!IsPrivate(path) || ::lstat(path.c_str(), &st) != 0 ||
            st.st_mtime > std::time(nullptr) - 60)
            continue;
        const int fd = Hold(path);
        if (fd < 0)
            continue;
        std::error_code error;
        std::filesystem::remove_all(path, error);
        ::close(fd);
        removed += error ? 0 : 1;
    }
    return removed;
}

std::string PrivateDataFolder::SystemTempFolder()
{
    return wxFileName::GetTempDir().utf8_string();
}

std::string PrivateDataFolder::StableName(const std::string& tempFolder)
{
    return WithoutTrailingSlashes(tempFolder) + "/dravo-game-" + std::to_string(::getuid());
}

bool PrivateDataFolder::IsPrivate(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

std::string PrivateDataFolder::Find(const std::string& tempFolder)
{
    if (tempFolder.empty())
        return {};
    const std::string stable = StableName(tempFolder);
    if (::mkdir(stable.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    if (IsPrivate(stable))
        return stable + "/";

    // Something else stands under our name (a planted link, another user's folder):
    // leave it alone and take a fresh folder with an unpredictable name.
    std::string pattern = stable + "-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr)
        return {};
    const std::string fresh(buffer.data());
    return IsPrivate(fresh) ? fresh + "/" : std::string();
}
