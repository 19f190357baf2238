#include "AtomicFileConfig.h"

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// UTF-8 that maps each byte that is not UTF-8 to a private character and back, so such a
// byte survives a read and a write unchanged.
const wxMBConv& Lenient()
{
    static const wxMBConvUTF8 conv(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return conv;
}

bool IsUtf8(const std::string& bytes)
{
    return bytes.empty() ||
           wxConvUTF8.ToWChar(nullptr, 0, bytes.data(), bytes.size()) != wxCONV_FAILED;
}

// The text as the store writes it back: lines end with a line feed.
std::string AsWritten(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size() + 1);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    return text;
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

} // namespace

detail::QuietWhileReading::QuietWhileReading() : loggingWasOn(wxLog::EnableLogging(false)) {}

AtomicFileConfig::AtomicFileConfig(const wxString& appName, const wxString& localFile,
                                   const wxString& globalFile)
    : wxFileConfig(appName, wxString(), localFile, globalFile,
                   wxCONFIG_USE_LOCAL_FILE | (globalFile.empty() ? 0 : wxCONFIG_USE_GLOBAL_FILE),
                   Lenient()),
      localFile_(localFile)
{
    wxLog::EnableLogging(loggingWasOn);
    // The base class would rewrite the file in place on destruction.
    DisableAutoSave();
    ExamineLocalFile();
}

void AtomicFileConfig::ExamineLocalFile()
{
    const std::string path(localFile_.utf8_str());
    if (path.empty())
        return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            readProblem_ = ErrorText(errno);
        return;
    }
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        readProblem_ = ErrorText(errno);
    } else if (!S_ISREG(st.st_mode)) {
        readProblem_ = "it is not a regular file";
    } else {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                readProblem_ = ErrorText(errno);
                break;
            }
            if (n == 0)
                break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (!readProblem_.empty())
        return;
    rawBytes_ = !IsUtf8(bytes);
    // What the library could not read as it is (it would write it back otherwise, or
    // not at all) is still the player's data: keep a copy under another name before the
    // first write replaces the file.
    if (!bytes.empty() && Contents() != AsWritten(bytes)) {
        const std::string aside =
            path + ".damaged-" + wxDateTime::Now().Format("%Y%m%d-%H%M%S").utf8_string();
        if (WriteFileAtomically(aside, bytes))
            keptAside_ = aside;
        else
            readProblem_ = "it could not be read, nor kept aside: " + writeProblem_;
    }
}

std::string AtomicFileConfig::Contents()
{
    wxMemoryOutputStream out;
    if (!Save(out, rawBytes_ ? Lenient() : static_cast<const wxMBConv&>(wxConvUTF8)))
        return {};
    std::string contents(out.GetSize(), '\0');
    if (!contents.empty())
        out.CopyTo(contents.data(), contents.size());
    return contents;
}

AtomicFileConfig::~AtomicFileConfig()
{
    Flush();
}

template <typename Change> bool AtomicFileConfig::Persist(Change change)
{
    ++depth_;
    const bool changed = change();
    --depth_;
    if (changed)
        pending_ = true;
    // A write may run through other write hooks: save once, at the outermost one.
    if (depth_ > 0)
        return changed;
    return Flush() && changed;
}

bool AtomicFileConfig::DoWriteString(const wxString& key, const wxString& value)
{
    return Persist([&] { return wxFileConfig::DoWriteString(key, value); });
}

bool AtomicFileConfig::DoWriteLong(const wxString& key, long value)
{
    return Persist([&] { return wxFileConfig::DoWriteLong(key, value); });
}

bool AtomicFileConfig::DoWriteBinary(const wxString& key, const wxMemoryBuffer& buf)
{
    return Persist([&] { return wxFileConfig::DoWriteBinary(key, buf); });
}

bool AtomicFileConfig::RenameEntry(const wxString& oldName, const wxString& newName)
{
    return Persist([&] { return wxFileConfig::RenameEntry(oldName, newName); });
}

bool AtomicFileConfig::RenameGroup(const wxString& oldName, const wxString& newName)
{
    return Persist([&] { return wxFileConfig::RenameGroup(oldName, newName); });
}

bool AtomicFileConfig::DeleteEntry(const wxString& key, bool groupIfEmptyAlso)
{
    return Persist([&] { return wxFileConfig::DeleteEntry(key, groupIfEmptyAlso); });
}

bool AtomicFileConfig::DeleteGroup(const wxString& key)
{
    return Persist([&] { return wxFileConfig::DeleteGroup(key); });
}

bool AtomicFileConfig::DeleteAll()
{
    // The base class removes the file; an empty file is the same store and keeps the
    // replace-as-a-whole rule.
    ++depth_;
    const bool done = wxFileConfig::DeleteAll();
    --depth_;
    pending_ = true;
    return (depth_ > 0 || Flush()) && done;
}

bool AtomicFileConfig::EndUpdate()
{
    if (depth_ > 0)
        --depth_;
    return depth_ > 0 || Flush();
}

bool AtomicFileConfig::Flush(bool)
{
    if (!pending_ || localFile_.empty())
        return true;
    // A file we could not read is never replaced: its contents would be lost.
    if (!readProblem_.empty())
        return false;
    const std::string contents = Contents();
    if (!WriteFileAtomically(std::string(localFile_.utf8_str()), contents))
        return false;
    pending_ = false;
    return true;
}

bool AtomicFileConfig::WriteFileAtomically(const std::string& path, const std::string& contents)
{
    const std::string folder = FolderOf(path);
    std::string temp = path + ".XXXXXX";
    // mkstemp makes an unpredictable name, readable by the owner only.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        writeProblem_ = ErrorText(errno);
        return false;
    }
    int error = 0;
    if (!WriteAll(fd, contents.data(), contents.size()) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        writeProblem_ = ErrorText(error);
        ::unlink(temp.c_str());
        return false;
    }
    writeProblem_.clear();
    // The rename itself is durable only once the folder is synced.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return true;
    ::fsync(dirFd);
    ::close(dirFd);
    return true;
}

StoreUpdate::StoreUpdate(wxConfigBase& config) : store_(dynamic_cast<AtomicFileConfig*>(&config))
{
    if (store_)
        store_->BeginUpdate();
}

StoreUpdate::~StoreUpdate()
{
    if (store_)
        store_->EndUpdate();
}

std::unique_ptr<AtomicFileConfig> OpenConfigStore()
{
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    const wxString local = wxFileConfig::GetLocalFileName(kConfigAppName);
    const wxString global = wxFileConfig::GetGlobalFileName(kConfigAppName);
    // wx does not create ~/.config itself.
    const wxFileName localName(local);
    if (!localName.DirExists())
        wxFileName::Mkdir(localName.GetPath(), 0700, wxPATH_MKDIR_FULL);
    return std::make_unique<AtomicFileConfig>(kConfigAppName, local, global);
}
