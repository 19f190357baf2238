#include "DataInstaller.h"

#include "MessageSink.h"

#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::array<int, 3> kSizes{3, 5, 7};

std::vector<std::string> SplitName(std::string_view name)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = name.find('/', start);
        parts.emplace_back(name.substr(start, slash - start));
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool HasDot(const std::string& fileName)
{
    return fileName.find('.') != std::string::npos;
}

std::string SizeFolderName(int size)
{
    return "DV" + std::to_string(size);
}

bool IsRealDirectory(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates a folder of ours; an existing real folder is fine, anything else is not.
bool MakeFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) == 0)
        return true;
    return errno == EEXIST && IsRealDirectory(path);
}

enum class Copied { Ok, WriteFailed, Damaged };

// Copies the current entry's data to path. Whatever stood there before is replaced, not
// written through: a symbolic link in its place is removed, not followed. An entry that
// cannot be read to its end (damaged data, a wrong checksum) is Damaged, never a short file.
Copied CopyEntry(wxZipInputStream& zip, const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return Copied::WriteFailed;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return Copied::WriteFailed;
    bool ok = true;
    bool damaged = false;
    std::array<char, 65536> buffer{};
    while (ok) {
        zip.Read(buffer.data(), buffer.size());
        const std::size_t got = zip.LastRead();
        if (got == 0) {
            damaged = zip.GetLastError() != wxSTREAM_EOF;
            break;
        }
        for (std::size_t done = 0; done < got;) {
            const ssize_t n = ::write(fd, buffer.data() + done, got - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = false;
                break;
            }
            done += static_cast<std::size_t>(n);
        }
    }
    ok = ::close(fd) == 0 && ok;
    if (damaged || !ok)
        ::unlink(path.c_str()); // never a short copy that passes for the file
    if (damaged)
        return Copied::Damaged;
    return ok ? Copied::Ok : Copied::WriteFailed;
}

// Calls visit for every entry of the archive whose name is safe, with the name's parts.
// An archive that cannot be opened has no entries.
void ForEachEntry(const std::string& archivePath,
                  const std::function<bool(wxZipInputStream&, const wxZipEntry&,
                                           const std::vector<std::string>&)>& visit)
{
    wxFFileInputStream file(wxString::FromUTF8(archivePath));
    if (!file.IsOk())
        return;
    wxZipInputStream zip(file);
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()}) {
        const std::string name = entry->GetInternalName().utf8_string();
        if (!DataInstaller::IsSafeEntryName(name))
            continue;
        if (!visit(zip, *entry, SplitName(name)))
            return;
    }
}

// A zip archive ends with the record of its list of files (in its last 64 KiB and a
// bit). An archive cut short has lost it, and would pass for one with fewer files.
bool HasListOfFiles(const std::string& archivePath)
{
    const int fd = ::open(archivePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true; // not there at all: reported as missing size folders
    struct stat st {};
    std::string tail;
    if (::fstat(fd, &st) == 0) {
        const off_t size = std::min<off_t>(st.st_size, 65557);
        tail.resize(static_cast<std::size_t>(size));
        if (::pread(fd, tail.data(), tail.size(), st.st_size - size) != size)
            tail.clear();
    }
    ::close(fd);
    return tail.find(std::string("PK\x05\x06", 4)) != std::string::npos;
}

// Bytes a file takes on the disk beyond its data, at most: the last block it fills in part.
constexpr std::uintmax_t kBlockSlack = 4096;

std::uintmax_t ExistingFileSize(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return static_cast<std::uintmax_t>(st.st_size);
}

std::string Kilobytes(std::uintmax_t bytes)
{
    return std::to_string((bytes + 1023) / 1024) + " KB";
}

} // namespace

std::optional<std::uintmax_t> DataInstaller::SystemFreeSpace(const std::string& folder)
{
    struct statvfs st {};
    if (::statvfs(folder.c_str(), &st) != 0)
        return std::nullopt;
    return static_cast<std::uintmax_t>(st.f_bavail) * st.f_frsize;
}

bool DataInstaller::IsSafeEntryName(std::string_view name)
{
    if (name.empty() || name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos)
        return false;
    const std::vector<std::string> parts = SplitName(name);
    for (const std::string& part : parts)
        if (part.empty() || part == "." || part == "..")
            return false;
    if (parts.size() <= 2)
        return true;
    return parts.size() == 3 && EqualsNoCase(parts[0], "HELP");
}

bool DataInstaller::IsDoubleSizePicture(std::string_view fileName)
{
    const std::size_t at = fileName.rfind("@2x.");
    return at != std::string_view::npos && fileName.find('/', at) == std::string_view::npos;
}

bool DataInstaller::InstallDoubleSizePictures(const std::string& archivePath,
                                              const std::string& dataFolder)
{
    struct stat st {};
    if (::stat(archivePath.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return true;
    wxLogNull quiet;
    bool ok = true;
    ForEachEntry(archivePath, [&](wxZipInputStream& zip, const wxZipEntry& entry,
                                  const std::vector<std::string>& parts) {
        if (entry.IsDir() || !IsDoubleSizePicture(parts.back()))
            return true;
        std::string folder = dataFolder;
        if (parts.size() == 2) {
            // only into the size folders InstallData made
            if (std::none_of(kSizes.begin(), kSizes.end(),
                             [&](int n) { return parts[0] == SizeFolderName(n); }))
                return true;
            folder += parts[0] + "/";
        } else if (parts.size() == 3) {
            folder += parts[0];
            if (!MakeFolder(folder) || !MakeFolder(folder + "/" + parts[1]))
                return ok = false;
            folder += "/" + parts[1] + "/";
        }
        ok = CopyEntry(zip, folder + parts.back()) == Copied::Ok && ok;
        return true;
    });
    return ok;
}

bool DataInstaller::ProblemWriting(const std::string& folder)
{
    messages_.ShowMessage("Problem writing to folder: '" + folder + "'\n Aborting (sorry).... ");
    return false;
}

bool DataInstaller::TakeBack(const std::string& message)
{
    // A half unpacked data set would pass for the game data: take back what was written.
    for (auto it = written_.rbegin(); it != written_.rend(); ++it)
        ::unlink(it->c_str());
    for (auto it = madeFolders_.rbegin(); it != madeFolders_.rend(); ++it)
        ::rmdir(it->c_str());
    written_.clear();
    madeFolders_.clear();
    unpackFailed_ = true;
    messages_.ShowMessage(message);
    return false;
}

bool DataInstaller::DamagedEntry(const std::string& archivePath, const std::string& what)
{
    return TakeBack("The game data '" + archivePath + "' is damaged: " + what +
                    " cannot be read.\nAborting.");
}

bool DataInstaller::WriteFailed(const std::string& folder)
{
    return TakeBack("Problem writing to folder: '" + folder + "'\n Aborting (sorry).... ");
}

bool DataInstaller::MakeOurFolder(const std::string& path)
{
    const bool existed = IsRealDirectory(path);
    if (!MakeFolder(path))
        return false;
    if (!existed)
        madeFolders_.push_back(path);
    return true;
}

bool DataInstaller::SizeFolderMissing(int size)
{
    messages_.ShowMessage(SizeFolderName(size) + " missing\nAborting.");
    return false;
}

bool DataInstaller::InstallData(const std::string& archivePath, std::string& dataFolder)
{
    unpackFailed_ = false;
    written_.clear();
    madeFolders_.clear();
    // A folder in place of the archive is used as it is (a developer's unpacked data).
    struct stat st {};
    if (::stat(archivePath.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        dataFolder = archivePath + "/";
        return true;
    }
    if (!IsRealDirectory(dataFolder) || ::access(dataFolder.c_str(), W_OK) != 0)
        return ProblemWriting(dataFolder);
    // The zip reader logs a damaged entry in a dialog of its own; we say it once, below.
    wxLogNull quiet;
    std::string damaged; // what could not be read
    auto copy = [&](wxZipInputStream& zip, const std::string& path, const std::string& entry) {
        const Copied result = CopyEntry(zip, path);
        if (result == Copied::Damaged)
            damaged = "'" + entry + "'";
        if (result == Copied::Ok)
            written_.push_back(path);
        return result == Copied::Ok;
    };
    // Where an entry goes, empty when it stays packed: shared files at the top level, help
    // pages, and the files of the size folders.
    auto target = [&](const wxZipEntry& entry, const std::vector<std::string>& parts) {
        if (entry.IsDir() || !HasDot(parts.back()) || IsDoubleSizePicture(parts.back()))
            return std::string();
        if (parts.size() == 1 || parts.size() == 3)
            return dataFolder + entry.GetInternalName().utf8_string();
        for (int size : kSizes)
            if (parts[0] == SizeFolderName(size))
                return dataFolder + entry.GetInternalName().utf8_string();
        return std::string();
    };

    if (!HasListOfFiles(archivePath))
        return DamagedEntry(archivePath, "its list of files");

    // Room for everything before the first byte is written: a disk that fills up on the
    // way would leave a data set cut short. Files of an earlier run are replaced, so the
    // room they take counts as free.
    std::uintmax_t needed = 0;
    ForEachEntry(archivePath, [&](wxZipInputStream&, const wxZipEntry& entry,
                                  const std::vector<std::string>& parts) {
        const std::string path = target(entry, parts);
        if (!path.empty()) {
            const auto size =
                static_cast<std::uintmax_t>(std::max<wxFileOffset>(entry.GetSize(), 0));
            needed += size + kBlockSlack - std::min(size + kBlockSlack, ExistingFileSize(path));
        }
        return true;
    });
    const std::optional<std::uintmax_t> free = freeSpace_(dataFolder);
    if (free && *free < needed) {
        unpackFailed_ = true;
        messages_.ShowMessage("Problem writing to folder: '" + dataFolder +
                              "'\n The game data needs " + Kilobytes(needed) + ", only " +
                              Kilobytes(*free) + " are free.\n Aborting (sorry).... ");
        return false;
    }

    // First pass: the shared files at the top level and the help pages, and what the
    // size folders hold.
    std::array<bool, 3> folderPresent{};
    std::array<bool, 3> folderHasFile{};
    bool writeFailed = false;
    ForEachEntry(archivePath, [&](wxZipInputStream& zip, const wxZipEntry& entry,
                                  const std::vector<std::string>& parts) {
        for (std::size_t i = 0; i < kSizes.size(); ++i) {
            if (parts[0] != SizeFolderName(kSizes[i]) || (parts.size() == 1 && !entry.IsDir()))
                continue;
            folderPresent[i] = true;
            if (parts.size() == 2 && !entry.IsDir() && HasDot(parts[1]))
                folderHasFile[i] = true;
        }
        if (entry.IsDir() || !HasDot(parts.back()) || IsDoubleSizePicture(parts.back()))
            return true;
        const std::string name = entry.GetInternalName().utf8_string();
        if (parts.size() == 1) {
            writeFailed = !copy(zip, dataFolder + parts[0], name);
        } else if (parts.size() == 3) {
            const std::string helpFolder = dataFolder + parts[0];
            const std::string setFolder = helpFolder + "/" + parts[1];
            writeFailed = !MakeOurFolder(helpFolder) || !MakeOurFolder(setFolder) ||
                          !copy(zip, setFolder + "/" + parts[2], name);
        }
        return !writeFailed && damaged.empty();
    });
    if (!damaged.empty())
        return DamagedEntry(archivePath, damaged);
    if (writeFailed)
        return WriteFailed(dataFolder);

    for (std::size_t i = 0; i < kSizes.size(); ++i)
        if (!folderPresent[i])
            return SizeFolderMissing(kSizes[i]);

    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        const std::string name = SizeFolderName(kSizes[i]);
        const std::string folder = dataFolder + name + "/";
        if (!MakeOurFolder(dataFolder + name))
            return WriteFailed(dataFolder);
        if (!folderHasFile[i])
            return SizeFolderMissing(kSizes[i]);
        ForEachEntry(archivePath, [&](wxZipInputStream& zip, const wxZipEntry& entry,
                                      const std::vector<std::string>& parts) {
            if (parts.size() == 2 && parts[0] == name && !entry.IsDir() && HasDot(parts[1]) &&
                !IsDoubleSizePicture(parts[1]))
                writeFailed = !copy(zip, folder + parts[1], entry.GetInternalName().utf8_string());
            return !writeFailed && damaged.empty();
        });
        if (!damaged.empty())
            return DamagedEntry(archivePath, damaged);
        if (writeFailed)
            return WriteFailed(dataFolder);
    }
    written_.clear();
    madeFolders_.clear();
    return true;
}

bool DataInstaller::CheckDataSizes(const std::string& dataFolder,
                                   std::span<const ExpectedFileLength> files, std::ostream& err)
{
    for (const ExpectedFileLength& file : files) {
        const std::string path = dataFolder + std::string(file.name);
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0)
            continue;
        const auto actual = static_cast<std::uintmax_t>(st.st_size);
        if (actual != file.length) {
            err << "Dravo Game: data file '" << path << "' is " << actual
                << " bytes long, expected " << file.length << " bytes\n";
            return false;
        }
    }
    return true;
}
