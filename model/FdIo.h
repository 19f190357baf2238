#pragma once

#include <cerrno>
#include <cstddef>
#include <unistd.h>

// Whole reads and writes on a file descriptor: a pipe or a signal may split them. Header
// only, so that the intro's decoder helper shares them without the model's library.
namespace fd_io {

// False at the end of the file or on an error before `bytes` were read.
inline bool ReadAll(int fd, void* data, std::size_t bytes)
{
    auto* p = static_cast<char*>(data);
    while (bytes > 0) {
        const ssize_t got = ::read(fd, p, bytes);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        p += got;
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

inline bool WriteAll(int fd, const void* data, std::size_t bytes)
{
    const auto* p = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t put = ::write(fd, p, bytes);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        p += put;
        bytes -= static_cast<std::size_t>(put);
    }
    return true;
}

} // namespace fd_io
