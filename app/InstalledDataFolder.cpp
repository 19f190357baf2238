/*
 * Prefers the compiled-in folder if it is a directory at run time, else takes the executable's.
 */
#include "InstalledDataFolder.h"

#include "ExecutableFolder.h"

#include <sys/stat.h>

#ifndef DRAVO_DATA_DIR
#error "DRAVO_DATA_DIR must name the folder the game's data is installed in"
#endif

const char* InstalledDataFolder::Installed()
{
    return DRAVO_DATA_DIR;
}

std::string InstalledDataFolder::Choose(const std::string& installed,
                                        const std::string& executableFolder)
{
    struct stat st {};
    if (!installed.empty() && ::stat(installed.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return installed;
    return executableFolder;
}

std::string InstalledDataFolder::Find()
{
    // With an empty argv0, a failed /proc/self/exe lookup makes realpath fail too, and the result
    // is ".".
    return Choose(Installed(), ExecutableFolder::Find(""));
}
