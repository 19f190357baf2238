/*
 * Asks the kernel for the running image's path, resolves argv0 when that fails, and cuts off the
 * last component.
 */
#include "ExecutableFolder.h"

#include <climits>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

std::string ExecutableFolder::FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // For "/dravo" the slash is at 0, and substr(0, 0) would be empty.
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string ExecutableFolder::Find(const std::string& argv0)
{
    std::vector<char> buffer(PATH_MAX + 1);
    // readlink adds no terminating null, so n sets the length.
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n > 0)
        return FolderOf(std::string(buffer.data(), static_cast<std::size_t>(n)));
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(argv0.c_str(), nullptr),
                                                           &std::free);
    return FolderOf(real ? std::string(real.get()) : argv0);
}
