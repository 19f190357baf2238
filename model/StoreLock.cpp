/*
 * Takes a kernel lock on byte 0 of a lock file at construction and keeps the descriptor open for
 * the object's life, trying the file beside the settings first and the runtime folder second. A
 * lock already held elsewhere counts as an answer, not as a failure, and leaves the descriptor
 * usable for write locks on byte 1. RealFilePath gives a file reached through links one spelling,
 * so that copies of the game meet at the same lock file.
 */
#include "StoreLock.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool LockByte(int fd, short type, off_t byte, bool wait)
{
    // Open-file-description locks need l_pid to be zero, which the empty braces provide.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0)
            return true;
        // A signal can interrupt the wait; only then is the call repeated. Other errors stay in
        // errno for TryFile to read.
        if (errno != EINTR)
            return false;
    }
}

// A private name for the real path: the runtime folder is the user's own, so a name that
// can be guessed harms nobody there.
std::string NameFor(const std::string& realFile)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : realFile) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return std::string("dravo-game-") + text + ".lock";
}

// The runtime folder serves only when it is the user's own and closed to others.
bool PrivateFolder(const std::string& folder)
{
    struct stat st {};
    return !folder.empty() && folder.front() == '/' && ::lstat(folder.c_str(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

StoreLock::StoreLock(const std::string& realSettingsFile, const std::string& runtimeFolder)
{
    if (TryFile(realSettingsFile + ".lock"))
        return;
    const std::string besideProblem = problem_;
    if (PrivateFolder(runtimeFolder) && TryFile(runtimeFolder + "/" + NameFor(realSettingsFile)))
        return;
    if (problem_ != besideProblem && !runtimeFolder.empty())
        problem_ = besideProblem + "; " + problem_;
}

bool StoreLock::TryFile(const std::string& path)
{
    // Never through a link, never someone else's file, readable by the owner only.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem_ = path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        problem_ = path + ": not a file of this user";
        ::close(fd);
        return false;
    }
    if (LockByte(fd, F_WRLCK, 0, false)) {
        state_ = State::Held;
    } else if (errno == EAGAIN || errno == EACCES) {
        // Another open description holds byte 0. This path still returns true, so the constructor
        // does not go on to take a free lock in the runtime folder.
        state_ = State::Busy;
    } else {
        problem_ = path + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    problem_.clear();
    return true;
}

StoreLock::~StoreLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void StoreLock::LockWrites()
{
    std::lock_guard<std::mutex> guard(mutex_);
    // Only the outermost call locks, waiting for another copy with mutex_ held; nested calls just
    // count.
    if (writers_++ == 0 && fd_ >= 0)
        LockByte(fd_, F_WRLCK, 1, true);
}

void StoreLock::UnlockWrites()
{
    std::lock_guard<std::mutex> guard(mutex_);
    if (writers_ > 0 && --writers_ == 0 && fd_ >= 0)
        LockByte(fd_, F_UNLCK, 1, false);
}

std::string RealFilePath(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), target, sizeof target - 1);
        // readlink fails on anything but a link, which is the usual way out; 40 hops bound a
        // circle of links.
        if (n < 0)
            break;
        target[n] = '\0';
        // A relative target counts from the link's own folder: /a/b pointing to c/d becomes
        // /a/c/d.
        current = target[0] == '/' ? std::string(target) : FolderOf(current) + "/" + target;
    }
    const auto slash = current.rfind('/');
    const std::string folder = FolderOf(current);
    const std::string name = slash == std::string::npos ? current : current.substr(slash + 1);
    char real[PATH_MAX];
    // Only the folder is resolved here, because realpath fails when the last name does not exist
    // yet.
    if (::realpath(folder.c_str(), real) == nullptr)
        return current;
    const std::string base(real);
    return (base == "/" ? "" : base) + "/" + name;
}
