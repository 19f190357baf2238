#include "PrivateDataFolder.h"

#include <wx/filename.h>

#include <cerrno>
#include <cstdlib>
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

} // namespace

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
