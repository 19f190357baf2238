#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// A private file that holds the current input, for readers that take a path. Made once
// per process with an unpredictable name (in memory when the machine has /dev/shm) and
// unlinked at once: readers open it through /proc/self/fd, and nothing is left behind
// when the fuzzer ends the process without running destructors.
class TempInputFile {
  public:
    TempInputFile()
    {
        const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/dravo-fuzz-XXXXXX";
        fd_ = ::mkstemp(pattern.data());
        if (fd_ < 0) {
            std::perror("mkstemp");
            std::abort();
        }
        ::unlink(pattern.c_str());
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    ~TempInputFile() { ::close(fd_); }
    TempInputFile(const TempInputFile&) = delete;
    TempInputFile& operator=(const TempInputFile&) = delete;

    // Replaces the contents with the bytes; returns the path.
    const std::string& hold(const std::uint8_t* data, std::size_t size)
    {
        if (::ftruncate(fd_, 0) != 0)
            std::abort();
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
            if (n <= 0)
                std::abort();
            done += static_cast<std::size_t>(n);
        }
        return path_;
    }

  private:
    int fd_ = -1;
    std::string path_;
};
