#pragma once

#include <filesystem>
#include <string>

// A fresh private folder for one test, removed with everything in it afterwards. In memory
// when the machine has /dev/shm: the configuration store syncs every write to disk.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // The folder with a trailing "/", as the data folder is written.
    std::string slash() const { return path_.string() + "/"; }
    // A file in the folder.
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string operator/(const std::string& name) const { return file(name); }

  private:
    std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);
