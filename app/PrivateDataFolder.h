#pragma once

#include <string>

// The folder the game data is unpacked into: a folder of the current user inside the
// system's temporary folder, which nobody else can read, write or replace. The same
// folder is used on every run (the next start overwrites it), unless something that is
// not ours stands in its place; then a fresh folder is made instead. A fresh folder is
// held (locked) for the run and removed at its end; one left by a run that crashed is
// removed by the next run.
class PrivateDataFolder {
  public:
    PrivateDataFolder() = default;
    ~PrivateDataFolder();
    PrivateDataFolder(const PrivateDataFolder&) = delete;
    PrivateDataFolder& operator=(const PrivateDataFolder&) = delete;

    // The folder for this run (as Find), after removing the leftovers of crashed runs;
    // a fresh folder is held until this object goes, then removed.
    std::string Take(const std::string& tempFolder);

    // Removes the fresh folder of this run now (as at the end of the object); the usual
    // folder stays.
    void Release();
    // Removes the fresh folders of ours in tempFolder that no running game holds and that
    // have not changed for a minute. Returns how many went.
    static int RemoveLeftovers(const std::string& tempFolder);

    // The system's temporary folder ($TMPDIR, ..., /tmp), empty when there is none.
    static std::string SystemTempFolder();

    // The private folder inside tempFolder, with a trailing "/". Empty when tempFolder is
    // empty or no private folder can be had there.
    static std::string Find(const std::string& tempFolder);

    // The stable name used inside the temporary folder (without a trailing "/").
    static std::string StableName(const std::string& tempFolder);

    // A real folder (not a symbolic link) owned by the current user, with no access for
    // group or others.
    static bool IsPrivate(const std::string& path);

  private:
    std::string fresh_; // the fresh folder this run holds, without a trailing "/"
    int holdFd_ = -1;
};
