/*
 * Keeps a wx settings store as two parsed texts, the user's local_ and the fallback global_, and
 * saves the local one by replacing its file as a whole. Changes go through Record(), which applies
 * them in memory and adds them to journal_; Flush() then writes at once for a small file or wakes
 * a background thread for a large one. Before writing, a round checks whether the file was
 * replaced on disk and, if so, replays the journal on the new contents. mutex_ guards the texts,
 * the journal and the counters, while roundMutex_ lets one merge or write run at a time.
 */
#include "AtomicFileConfig.h"

#include "FdIo.h"

#include "StoreLock.h"

#include <utility>
#include <wx/base64.h>
#include <wx/datetime.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A bare file name gives ".", a file directly under the root gives "/", and "/a/b" gives "/a".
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

std::string Bytes(const wxString& text)
{
    if (text.empty())
        return {};
    const wxScopedCharBuffer buffer = text.mb_str(Lenient());
    return std::string(buffer.data(), buffer.length());
}

wxString Text(const std::string& bytes)
{
    return wxString(bytes.data(), Lenient(), bytes.size());
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

// The whole file, or why not.
bool ReadWhole(const std::string& path, std::string& bytes, std::string& problem, bool& missing,
               struct stat& st)
{
    missing = false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A file that does not exist counts as a success with missing set, so a caller has to test
        // both before it relies on bytes or st.
        missing = errno == ENOENT;
        if (!missing)
            problem = ErrorText(errno);
        return missing;
    }
    bool ok = true;
    if (::fstat(fd, &st) != 0) {
        problem = ErrorText(errno);
        ok = false;
    } else if (!S_ISREG(st.st_mode)) {
        problem = "it is not a regular file";
        ok = false;
    } else {
        bytes.clear();
        // The size only guides the allocation. The loop reads until read() returns 0, so a file
        // that grows meanwhile is still taken to its end.
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                problem = ErrorText(errno);
                ok = false;
                break;
            }
            if (n == 0)
                break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return ok;
}

} // namespace

AtomicFileConfig::AtomicFileConfig(const wxString& appName, const wxString& localFile,
                                   const wxString& globalFile, StoreLock* lock)
    : wxConfigBase(appName, wxString(), localFile, globalFile, wxCONFIG_USE_LOCAL_FILE),
      localFile_(localFile), realFile_(RealFilePath(localFile.utf8_string())), lock_(lock)
{
    ExamineLocalFile();
    // A global file that cannot be read just leaves global_ without entries, whereas a failure on
    // the local file is kept in readProblem_ and blocks later writes.
    if (!globalFile.empty()) {
        std::string bytes, problem;
        bool missing = false;
        struct stat st {};
        if (ReadWhole(globalFile.utf8_string(), bytes, problem, missing, st) && !missing)
            global_.Parse(std::move(bytes));
    }
}

void AtomicFileConfig::ExamineLocalFile()
{
    if (realFile_.empty())
        return;
    std::string bytes;
    bool missing = false;
    struct stat st {};
    // A missing file is no read problem: the store starts without entries and a later flush may
    // create the file.
    if (!ReadWhole(realFile_, bytes, readProblem_, missing, st) || missing)
        return;
    size_ = bytes.size();
    local_.Parse(std::move(bytes));
    synced_ = Identify(realFile_);
}

// Tells one state of the file from another. A replacement by rename brings another inode, and an
// edit in place shows in the size or the modification time. If stat fails, the id keeps its
// default values.
AtomicFileConfig::FileId AtomicFileConfig::Identify(const std::string& path)
{
    FileId id;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return id;
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = static_cast<std::uint64_t>(st.st_size);
    id.seconds = st.st_mtim.tv_sec;
    id.nanoseconds = st.st_mtim.tv_nsec;
    return id;
}

AtomicFileConfig::~AtomicFileConfig()
{
    FlushAndWait();
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // Set under mutex_, so the writer cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable())
        writer_.join();
}

// ---------------------------------------------------------------- paths and reading

void AtomicFileConfig::Resolve(const wxString& key, std::string& group, std::string& name) const
{
    const std::string bytes = Bytes(key);
    // In group "Game", the key "Size" stays in that group, "View/Zoom" gives the name "Zoom" in
    // "View" as resolved from "Game", and "/Zoom" gives "Zoom" at the top level. A key that ends
    // in a slash gives an empty name, which DoWriteString() refuses.
    const auto slash = bytes.rfind('/');
    if (slash == std::string::npos) {
        group = group_;
        name = bytes;
        return;
    }
    name = bytes.substr(slash + 1);
    const std::string path = bytes.substr(0, slash);
    group = SettingsText::Normalise(group_, slash == 0 ? std::string("/") : path);
}

void AtomicFileConfig::SetPath(const wxString& path)
{
    // An empty path is the top level, as in the wx store.
    group_ = path.empty() ? std::string() : SettingsText::Normalise(group_, Bytes(path));
    // The leading slash makes the text absolute, so the recursive counts can pass it back to
    // SetPath() to return here.
    pathText_ = group_.empty() ? wxString() : "/" + Text(group_);
}

bool AtomicFileConfig::DoReadString(const wxString& key, wxString* value) const
{
    std::string group, name;
    Resolve(key, group, name);
    std::lock_guard<std::mutex> guard(mutex_);
    // The user's own entry wins, and global_ is asked only when local_ has none. The lock is
    // needed for reading too, since the writer thread may swap in a merged local_.
    auto found = local_.Value(group, name);
    if (!found)
        found = global_.Value(group, name);
    if (!found)
        return false;
    *value = Text(SettingsText::UnescapeValue(*found));
    return true;
}

bool AtomicFileConfig::DoReadLong(const wxString& key, long* value) const
{
    wxString text;
    if (!DoReadString(key, &text))
        return false;
    text.Trim();
    // The whole text has to be a number: "12px" gives false, just as a missing entry does.
    return text.ToLong(value);
}

bool AtomicFileConfig::DoReadBinary(const wxString& key, wxMemoryBuffer* buf) const
{
    wxString text;
    if (!DoReadString(key, &text))
        return false;
    *buf = wxBase64Decode(text);
    return true;
}

bool AtomicFileConfig::HasEntry(const wxString& key) const
{
    std::string group, name;
    Resolve(key, group, name);
    std::lock_guard<std::mutex> guard(mutex_);
    return local_.Value(group, name) || global_.Value(group, name);
}

bool AtomicFileConfig::HasGroup(const wxString& key) const
{
    const std::string group = SettingsText::Normalise(group_, Bytes(key));
    std::lock_guard<std::mutex> guard(mutex_);
    return local_.HasGroup(group) || global_.HasGroup(group);
}

bool AtomicFileConfig::GetFirstGroup(wxString& name, long& index) const
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        std::set<wxString> seen;
        // The names are copied under the lock, and index is then a plain position in this list.
        // Local names come first, and a name found in both texts is listed once, compared without
        // regard to case. Groups and entries share the list, so starting another walk replaces the
        // names of one still in progress.
        listed_.clear();
        for (const SettingsText* text : {&local_, &global_})
            for (const auto& group : text->Subgroups(group_)) {
                const wxString shown = Text(group);
                if (seen.insert(shown.Lower()).second)
                    listed_.push_back(shown);
            }
    }
    index = 0;
    return GetNextGroup(name, index);
}

bool AtomicFileConfig::GetNextGroup(wxString& name, long& index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= listed_.size())
        return false;
    name = listed_[static_cast<std::size_t>(index++)];
    return true;
}

bool AtomicFileConfig::GetFirstEntry(wxString& name, long& index) const
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        std::set<wxString> seen;
        listed_.clear();
        for (const SettingsText* text : {&local_, &global_})
            for (const auto& key : text->Keys(group_)) {
                const wxString shown = Text(key);
                if (seen.insert(shown.Lower()).second)
                    listed_.push_back(shown);
            }
    }
    index = 0;
    return GetNextEntry(name, index);
}

bool AtomicFileConfig::GetNextEntry(wxString& name, long& index) const
{
    return GetNextGroup(name, index);
}

size_t AtomicFileConfig::GetNumberOfEntries(bool recursive) const
{
    wxString name;
    long index = 0;
    size_t count = 0;
    for (bool more = GetFirstEntry(name, index); more; more = GetNextEntry(name, index))
        ++count;
    if (recursive) {
        // All names are collected before going down, because the recursive calls refill listed_
        // under this walk.
        std::vector<wxString> groups;
        for (bool more = GetFirstGroup(name, index); more; more = GetNextGroup(name, index))
            groups.push_back(name);
        auto* self = const_cast<AtomicFileConfig*>(this);
        // The recursion moves the store's current path even though the method is const, so the
        // path is put back after each group. At the top level pathText_ is empty and "/" stands in
        // for it.
        const wxString here = pathText_;
        for (const auto& group : groups) {
            self->SetPath(group);
            count += GetNumberOfEntries(true);
            self->SetPath(here.empty() ? wxString("/") : here);
        }
    }
    return count;
}

size_t AtomicFileConfig::GetNumberOfGroups(bool recursive) const
{
    wxString name;
    long index = 0;
    std::vector<wxString> groups;
    for (bool more = GetFirstGroup(name, index); more; more = GetNextGroup(name, index))
        groups.push_back(name);
    // The direct groups are counted here and each of them adds its own: groups A and C with B
    // inside A give 2 + 1 = 3.
    size_t count = groups.size();
    if (recursive) {
        auto* self = const_cast<AtomicFileConfig*>(this);
        const wxString here = pathText_;
        for (const auto& group : groups) {
            self->SetPath(group);
            count += GetNumberOfGroups(true);
            self->SetPath(here.empty() ? wxString("/") : here);
        }
    }
    return count;
}

// ---------------------------------------------------------------- changes

void AtomicFileConfig::Apply(SettingsText& text, const struct Change& change)
{
    // The text is a parameter because a change is applied twice when a merge comes between: to
    // local_ when it is made, and to the freshly read text later. For the two renames, value
    // carries the new name.
    switch (change.kind) {
    case Change::Set:
        text.SetValue(change.group, change.key, change.value);
        break;
    case Change::Remove:
        text.Remove(change.group, change.key);
        break;
    case Change::RemoveGroup:
        text.RemoveGroup(change.group);
        break;
    case Change::RenameEntry:
        text.RenameEntry(change.group, change.key, change.value);
        break;
    case Change::RenameGroup:
        text.RenameGroup(change.group, change.value);
        break;
    case Change::Clear:
        text.Clear();
        break;
    }
}

// Makes a change in memory and notes it for the disk; writes at the outermost change.
bool AtomicFileConfig::Record(const struct Change& change)
{
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // Only local_ is compared, so a value equal to the global one is still written to the
        // user's file.
        if (change.kind == Change::Set && local_.Value(change.group, change.key) == change.value)
            return true; // nothing changes: nothing to write
        Apply(local_, change);
        // A merge throws local_ away and rebuilds it from the disk, so a change that is not in the
        // journal would be lost there.
        journal_.push_back(change);
        pending_ = true;
    }
    // Inside an update, true means only that the change is recorded; the outermost EndUpdate()
    // writes it.
    return depth_ > 0 || Flush();
}

bool AtomicFileConfig::DoWriteString(const wxString& key, const wxString& value)
{
    std::string group, name;
    Resolve(key, group, name);
    if (name.empty())
        return false;
    return Record({Change::Set, group, name, SettingsText::EscapeValue(Bytes(value))});
}

bool AtomicFileConfig::DoWriteLong(const wxString& key, long value)
{
    return DoWriteString(key, wxString::Format("%ld", value));
}

bool AtomicFileConfig::DoWriteBinary(const wxString& key, const wxMemoryBuffer& buf)
{
    return DoWriteString(key, wxBase64Encode(buf));
}

bool AtomicFileConfig::RenameEntry(const wxString& oldName, const wxString& newName)
{
    // Both names must be plain names in the current group, so a rename cannot move an entry
    // elsewhere.
    if (oldName.Contains("/") || newName.Contains("/"))
        return false;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // Only the user's text counts: an entry found in global_ alone cannot be renamed, and it
        // does not block the new name either.
        if (!local_.Value(group_, Bytes(oldName)) || local_.Value(group_, Bytes(newName)))
            return false;
    }
    return Record({Change::RenameEntry, group_, Bytes(oldName), Bytes(newName)});
}

bool AtomicFileConfig::RenameGroup(const wxString& oldName, const wxString& newName)
{
    const std::string from = SettingsText::Normalise(group_, Bytes(oldName));
    const std::string to = SettingsText::Normalise(group_, Bytes(newName));
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // An empty group is the top level, which has no name to change. An existing target is
        // refused, so two groups are never merged by a rename.
        if (from.empty() || !local_.HasGroup(from) || local_.HasGroup(to))
            return false;
    }
    return Record({Change::RenameGroup, from, {}, to});
}

bool AtomicFileConfig::DeleteEntry(const wxString& key, bool groupIfEmptyAlso)
{
    std::string group, name;
    Resolve(key, group, name);
    bool removeGroup = false;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!local_.Value(group, name))
            return false;
        // Decided while the entry is still there: one key and no subgroups means that the group
        // will be empty after the removal. The top level is left out.
        removeGroup = groupIfEmptyAlso && !group.empty() && local_.Keys(group).size() == 1 &&
                      local_.Subgroups(group).empty();
    }
    // Raising the depth keeps Record() from flushing between the two removals, so they reach the
    // disk in one write.
    ++depth_;
    bool done = Record({Change::Remove, group, name, {}});
    if (removeGroup)
        done = Record({Change::RemoveGroup, group, {}, {}}) && done;
    --depth_;
    return (depth_ > 0 || Flush()) && done;
}

bool AtomicFileConfig::DeleteGroup(const wxString& key)
{
    const std::string group = SettingsText::Normalise(group_, Bytes(key));
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!local_.HasGroup(group))
            return false;
    }
    return Record({Change::RemoveGroup, group, {}, {}});
}

bool AtomicFileConfig::DeleteAll()
{
    // An empty file is the same store and keeps the replace-as-a-whole rule.
    return Record({Change::Clear, {}, {}, {}});
}

void AtomicFileConfig::BeginUpdate()
{
    // Nested updates only count. The store lock and the merge belong to the outermost one.
    if (depth_++ > 0)
        return;
    // The counters read in the update count on from what another copy wrote.
    if (lock_)
        lock_->LockWrites();
    // The order is the store lock, then roundMutex_, then mutex_ inside the merge. WriteRound()
    // takes them in the same order; reversing two of them in one place could leave two threads
    // waiting for each other.
    std::lock_guard<std::mutex> round(roundMutex_);
    MergeIfReplaced();
}

bool AtomicFileConfig::EndUpdate()
{
    // A call without a matching BeginUpdate() does nothing. With two updates open, the first call
    // takes the depth from 2 to 1 and returns, and the second takes it to 0 and writes.
    if (depth_ == 0 || --depth_ > 0)
        return true;
    // Flushed before the unlock, so a small file is written while this copy still holds the store
    // lock.
    const bool done = Flush();
    if (lock_)
        lock_->UnlockWrites();
    return done;
}

// ---------------------------------------------------------------- writing

bool AtomicFileConfig::hasUnsavedChanges() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return pending_;
}

std::string AtomicFileConfig::writeProblem() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return writeProblem_;
}

bool AtomicFileConfig::Flush(bool)
{
    std::size_t size = 0;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!pending_ || realFile_.empty())
            return true;
        size = size_;
    }
    // A file we could not read is never replaced: its contents would be lost.
    if (!readProblem_.empty())
        return false;
    // size_ is the length last read or written, so the choice goes by the file on disk and not by
    // the text about to be written. The small case first waits for rounds already handed to the
    // writer.
    if (size <= kWriteBehindBytes) {
        WaitForWriter();
        return WriteRound();
    }
    std::lock_guard<std::mutex> guard(mutex_);
    if (!writer_.joinable())
        writer_ = std::thread([this] { WriterLoop(); });
    // From here true means requested, not written. A failure shows later through
    // hasUnsavedChanges() and writeProblem().
    ++requested_;
    wake_.notify_one();
    return true;
}

bool AtomicFileConfig::FlushAndWait()
{
    WaitForWriter();
    // No write is tried over a file that could not be read, so the answer is false as soon as a
    // change is pending.
    if (!readProblem_.empty())
        return !hasUnsavedChanges();
    // Whatever is still pending (a failed write behind) is tried once more, here.
    if (hasUnsavedChanges())
        WriteRound();
    return !hasUnsavedChanges();
}

void AtomicFileConfig::WaitForWriter()
{
    std::unique_lock<std::mutex> guard(mutex_);
    done_.wait(guard, [this] { return finished_ == requested_; });
}

void AtomicFileConfig::WriterLoop()
{
    std::unique_lock<std::mutex> guard(mutex_);
    for (;;) {
        wake_.wait(guard, [this] { return stopping_ || finished_ != requested_; });
        // Leaves only when no request is open, so rounds asked for before the stop are still
        // carried out.
        if (finished_ == requested_ && stopping_)
            return;
        // One round serves all requests made so far: with finished_ at 3 and requested_ at 6, it
        // ends with finished_ at 6. A request that comes during the round makes requested_ 7, and
        // the loop runs again, because its change may have missed the text already copied.
        const std::uint64_t target = requested_;
        // Released for the round, which locks mutex_ itself. Readers and new changes need not wait
        // for the disk write.
        guard.unlock();
        WriteRound();
        guard.lock();
        // Advances after a failed round as well, or the waiters would hang. The failed changes
        // stay pending.
        finished_ = target;
        done_.notify_all();
    }
}

// Another copy replaced the file since this one last read or wrote it: read it again and
// make this copy's unwritten changes on it. Called with roundMutex_ held.
bool AtomicFileConfig::MergeIfReplaced()
{
    std::lock_guard<std::mutex> guard(mutex_);
    const FileId now = Identify(realFile_);
    // A round stores the identity of the file it wrote in synced_, so this copy's own writes do
    // not cause another read.
    if (now == synced_ || !readProblem_.empty())
        return true;
    std::string bytes, problem;
    bool missing = false;
    struct stat st {};
    if (!ReadWhole(realFile_, bytes, problem, missing, st)) {
        writeProblem_ = "it could not be read again: " + problem;
        return false;
    }
    SettingsText fresh;
    fresh.Parse(std::move(bytes));
    // Replayed in the order the changes were made, so the other copy's values survive where this
    // one changed nothing: a file with A=2 and B=3 and a journal that sets A to 5 give A=5 and
    // B=3.
    for (const auto& change : journal_)
        Apply(fresh, change);
    local_ = std::move(fresh);
    synced_ = now;
    pending_ = pending_ || !journal_.empty();
    return true;
}

bool AtomicFileConfig::WriteRound()
{
    StoreWriteLock fileLock(lock_);
    std::lock_guard<std::mutex> round(roundMutex_);
    // Without a successful merge the write is given up, since it would overwrite what another copy
    // stored.
    if (!MergeIfReplaced())
        return false;
    std::string contents;
    std::size_t taken = 0;
    {
        std::lock_guard<std::mutex> guard(mutex_);
        if (!pending_)
            return true;
        // The text and the journal length are taken under one lock, so the first taken changes are
        // exactly those that contents already holds.
        contents = local_.Text();
        taken = journal_.size();
    }
    FileId written;
    std::string problem;
    const bool ok = WriteFileAtomically(realFile_, contents, &written, problem);
    std::lock_guard<std::mutex> guard(mutex_);
    // The journal and pending_ are left as they are, so a later flush tries the same changes
    // again.
    if (!ok) {
        writeProblem_ = problem;
        return false;
    }
    // Changes made during the disk write were added at the end: with 3 taken and 5 there now, the
    // first 3 go and 2 stay pending. roundMutex_ keeps another round from shortening the list in
    // between.
    journal_.erase(journal_.begin(), journal_.begin() + static_cast<std::ptrdiff_t>(taken));
    pending_ = !journal_.empty();
    synced_ = written;
    size_ = contents.size();
    writeProblem_.clear();
    return true;
}

bool AtomicFileConfig::WriteFileAtomically(const std::string& path, const std::string& contents,
                                           FileId* written, std::string& problem)
{
    const std::string folder = FolderOf(path);
    // The temporary file lies beside the target because rename() cannot cross file systems. Since
    // the rename swaps the name in one step, a reader finds either the old contents or the new,
    // never a part.
    std::string temp = path + ".XXXXXX";
    // mkstemp makes an unpredictable name, readable by the owner only.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        problem = ErrorText(errno);
        return false;
    }
    // Holds the first failure. Later steps run only while it is 0, except close(), which has to
    // run in either case.
    int error = 0;
    // Synced before the rename; otherwise a crash could leave the final name on a file whose data
    // never reached the disk.
    if (!fd_io::WriteAll(fd, contents.data(), contents.size()) || ::fsync(fd) != 0)
        error = errno;
    struct stat st {};
    // Asked of the open temporary file, because the rename keeps its inode, size and modification
    // time. A stat of path afterwards could already describe another copy's file, and the next
    // merge would then miss it.
    if (error == 0 && ::fstat(fd, &st) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        problem = ErrorText(error);
        ::unlink(temp.c_str());
        return false;
    }
    if (written != nullptr) {
        written->exists = true;
        written->device = st.st_dev;
        written->inode = st.st_ino;
        written->size = static_cast<std::uint64_t>(st.st_size);
        written->seconds = st.st_mtim.tv_sec;
        written->nanoseconds = st.st_mtim.tv_nsec;
    }
    // The rename itself is durable only once the folder is synced.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened does not turn the write
    // into a failure.
    if (dirFd < 0)
        return true;
    ::fsync(dirFd);
    ::close(dirFd);
    return true;
}

// Returns the path of the copy, or an empty string when none was made, either for want of a
// settings file or because the write failed.
std::string AtomicFileConfig::KeepAside(const std::string& label, const std::string& bytes)
{
    if (realFile_.empty())
        return {};
    std::string name = realFile_ + (label.empty() ? "" : "." + label) + ".damaged-" +
                       wxDateTime::Now().Format("%Y%m%d-%H%M%S").utf8_string();
    // Never over an earlier copy.
    const std::string base = name;
    struct stat st {};
    // lstat() also finds a dangling symbolic link, so such a name counts as taken. The names tried
    // are base, base-2, base-3 and so on.
    for (int i = 2; ::lstat(name.c_str(), &st) == 0; ++i)
        name = base + "-" + std::to_string(i);
    std::string problem;
    if (!WriteFileAtomically(name, bytes, nullptr, problem))
        return {};
    return name;
}

// ---------------------------------------------------------------- updates and opening

StoreUpdate::StoreUpdate(wxConfigBase& config) : store_(dynamic_cast<AtomicFileConfig*>(&config))
{
    if (store_)
        store_->BeginUpdate();
}

StoreUpdate::~StoreUpdate()
{
    // The answer of EndUpdate() is dropped here, so a caller that needs it asks
    // hasUnsavedChanges() afterwards.
    if (store_)
        store_->EndUpdate();
}

wxString SettingsFilePath()
{
    // Has to come before GetLocalFileName(), whose answer depends on the layout.
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    const wxString local = wxFileConfig::GetLocalFileName(kConfigAppName);
    // wx does not create ~/.config itself.
    const wxFileName localName(local);
    if (!localName.DirExists())
        wxFileName::Mkdir(localName.GetPath(), 0700, wxPATH_MKDIR_FULL);
    return local;
}

// The store keeps the lock's pointer and may use it as late as the last flush in its destructor,
// so the lock has to outlive the store.
std::unique_ptr<AtomicFileConfig> OpenConfigStore(StoreLock* lock)
{
    const wxString local = SettingsFilePath();
    const wxString global = wxFileConfig::GetGlobalFileName(kConfigAppName);
    return std::make_unique<AtomicFileConfig>(kConfigAppName, local, global, lock);
}
