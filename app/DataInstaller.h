#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MessageSink;

// One data file and the byte length it has in the shipped data set.
struct ExpectedFileLength {
    std::string_view name; // relative to the root data folder
    std::uintmax_t length = 0;
};

// Unpacks the game-data archive into the root data folder and checks the files.
class DataInstaller {
  public:
    // The bytes free for us in a folder; none when that cannot be told.
    using FreeSpace = std::function<std::optional<std::uintmax_t>(const std::string& folder)>;
    static std::optional<std::uintmax_t> SystemFreeSpace(const std::string& folder);

    explicit DataInstaller(MessageSink& messages, FreeSpace freeSpace = SystemFreeSpace)
        : messages_(messages), freeSpace_(std::move(freeSpace))
    {
    }

    // Unpacks archivePath into dataFolder (which ends with a separator). When archivePath
    // is a folder it becomes the data folder instead and nothing is unpacked. Problems
    // are shown through the message sink; the result is false then. The room the data
    // needs is checked before anything is written; a write that fails all the same, or a
    // damaged entry, takes back every file this unpack wrote.
    bool InstallData(const std::string& archivePath, std::string& dataFolder);
    // Whether the last InstallData stopped without unpacking the data: too little room,
    // a failed write or a damaged archive. Nothing of it is left; the game cannot run on it.
    bool UnpackFailed() const { return unpackFailed_; }

    // The double-size pictures ("NAME@2x.png") that only a magnified window reads:
    // InstallData leaves them in the archive, and this puts them beside the others, into
    // the folders InstallData made. Quiet: without them the usual pictures serve. Nothing
    // to do when the data folder is a folder given in place of the archive.
    bool InstallDoubleSizePictures(const std::string& archivePath, const std::string& dataFolder);
    static bool IsDoubleSizePicture(std::string_view fileName);

    // False when a listed file exists with another length than listed; that file and
    // both lengths are written as one line to err. Missing files are accepted.
    static bool CheckDataSizes(const std::string& dataFolder,
                               std::span<const ExpectedFileLength> files, std::ostream& err);

    // Whether an archive entry name is one we may unpack: at most one folder level
    // ("HELP" allows two), no ".", ".." or empty parts, no backslashes, no drive letters.
    static bool IsSafeEntryName(std::string_view name);

  private:
    bool ProblemWriting(const std::string& folder);
    bool SizeFolderMissing(int size);
    bool DamagedEntry(const std::string& archivePath, const std::string& what);
    bool WriteFailed(const std::string& folder);
    bool TakeBack(const std::string& message);
    bool MakeOurFolder(const std::string& path);

    MessageSink& messages_;
    FreeSpace freeSpace_;
    bool unpackFailed_ = false;
    std::vector<std::string> written_;     // by the unpack under way
    std::vector<std::string> madeFolders_; // by the unpack under way
};
