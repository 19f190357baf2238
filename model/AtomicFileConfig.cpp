#include "AtomicFileConfig.h"

#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>

#include <cerrno>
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

} // namespace

AtomicFileConfig::AtomicFileConfig(const wxString& appName, const wxString& localFile,
                                   const wxString& globalFile)
    : wxFileConfig(appName, wxString(), localFile, globalFile,
                   wxCONFIG_USE_LOCAL_FILE | (globalFile.empty() ? 0 : wxCONFIG_USE_GLOBAL_FILE),
                   wxConvUTF8),
      localFile_(localFile)
{
    // The base class would rewrite the file in place on destruction.
    DisableAutoSave();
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
    return Flush() && done;
}

bool AtomicFileConfig::Flush(bool)
{
    if (!pending_ || localFile_.empty())
        return true;
    wxMemoryOutputStream out;
    if (!Save(out, wxConvUTF8))
        return false;
    std::string contents(out.GetSize(), '\0');
    if (!contents.empty())
        out.CopyTo(contents.data(), contents.size());
    if (!WriteFileAtomically(contents))
        return false;
    pending_ = false;
    return true;
}

bool AtomicFileConfig::WriteFileAtomically(const std::string& contents)
{
    const std::string path(localFile_.utf8_str());
    const std::string folder = FolderOf(path);
    std::string temp = path + ".XXXXXX";
    // mkstemp makes an unpredictable name, readable by the owner only.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, contents.data(), contents.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return false;
    ok = ::fsync(dirFd) == 0;
    ::close(dirFd);
    return ok;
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
