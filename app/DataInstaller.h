#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

class MessageSink;

// One data file and the byte length it has in the shipped data set.
struct ExpectedFileLength {
    std::string_view name; // relative to the root data folder
    std::uintmax_t length = 0;
};

// Unpacks the game-data archive into the root data folder and checks the files.
class DataInstaller {
  public:
    explicit DataInstaller(MessageSink& messages) : messages_(messages) {}

    // Unpacks archivePath into dataFolder (which ends with a separator). When archivePath
    // is a folder it becomes the data folder instead and nothing is unpacked. Problems
    // are shown through the message sink; the result is false then.
    bool InstallData(const std::string& archivePath, std::string& dataFolder);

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

    MessageSink& messages_;
};
