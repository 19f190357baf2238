#pragma once

#include <mutex>
#include <string>

// The lock of one settings file, shared by every copy of the game that uses that file
// (whatever HOME they run with): a lock file beside the real settings file, or, when that
// folder cannot take one, in the user's runtime folder under a name made from the real
// path. It is an open-file-description lock of the kernel, so it goes with the process
// that holds it: a crash, a kill or a power cut leaves nothing that blocks the next start.
//
// Byte 0 of the file is held by the copy of the game that runs on the settings file for
// as long as it runs; byte 1 by whichever copy is writing the settings file at the moment.
class StoreLock {
  public:
    enum class State {
        Held,        // this copy is the only one on the settings file
        Busy,        // another running copy holds it
        Unavailable, // no lock file could be made or locked (problem() says why)
    };

    // realSettingsFile: the settings file with its links resolved (RealFilePath);
    // runtimeFolder: the user's runtime folder ($XDG_RUNTIME_DIR), may be empty.
    StoreLock(const std::string& realSettingsFile, const std::string& runtimeFolder);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    State state() const { return state_; }
    const std::string& problem() const { return problem_; }
    const std::string& path() const { return path_; }

    // Serialise the writers of the settings file between the copies of the game (they
    // nest; a lock that could not be made serialises nothing).
    void LockWrites();
    void UnlockWrites();

  private:
    bool TryFile(const std::string& path);

    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string path_;
    std::string problem_;
    std::mutex mutex_;
    int writers_ = 0;
};

// Holds the write lock for its lifetime; nothing without a lock.
class StoreWriteLock {
  public:
    explicit StoreWriteLock(StoreLock* lock) : lock_(lock)
    {
        if (lock_)
            lock_->LockWrites();
    }
    ~StoreWriteLock()
    {
        if (lock_)
            lock_->UnlockWrites();
    }
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;

  private:
    StoreLock* lock_;
};

// The file a path names once its symbolic links are followed (also a link to a file that
// does not exist yet), with its folder made absolute and real. A path that cannot be
// resolved comes back as it was.
std::string RealFilePath(const std::string& path);
