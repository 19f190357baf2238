#pragma once

#include <string>

// The folder the running program really is in, without a trailing "/". It is found from
// the program's own image, so it is right also when the program was started through PATH
// or a symbolic link; argv0 is used only where that is not available.
class ExecutableFolder {
  public:
    static std::string Find(const std::string& argv0);
    // The folder part of a path ("." when it has none).
    static std::string FolderOf(const std::string& path);
};
