#pragma once

#include "SettingsText.h"

#include <wx/confbase.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class StoreLock;

// The configuration store of the game: a file in the format of the wx file configuration
// whose every change is on disk when the call returns (a large file: written behind, see
// Flush). The file is replaced as a whole (temporary file in the same folder as the real
// file, synced, renamed over it, folder synced), so a crash or power cut leaves either
// the old or the new file, never a missing or half-written one. A settings file that is a
// symbolic link stays one: its target is replaced.
//
// It never loses what is already in the file: a file that exists but cannot be read is
// never replaced (the game runs on from memory), and every line, whether the store can
// read it or not, is written back byte for byte unless a change touches it. A write that
// fails stays pending and is tried again at the next write and at the end.
//
// Several copies of the game may share the file. A write merges: under the store's write
// lock it reads the file again when someone else has replaced it since, and makes only
// this copy's own changes to it, so no copy erases what another wrote.
class AtomicFileConfig : public wxConfigBase {
  public:
    // localFile: the per-user file (read and written); globalFile: the system-wide file,
    // read only, may be empty; lock: serialises the writers of the file between copies of
    // the game (may be null: no other copy is expected).
    AtomicFileConfig(const wxString& appName, const wxString& localFile,
                     const wxString& globalFile = wxString(), StoreLock* lock = nullptr);
    ~AtomicFileConfig() override;

    void SetPath(const wxString& path) override;
    const wxString& GetPath() const override { return pathText_; }
    bool GetFirstGroup(wxString& name, long& index) const override;
    bool GetNextGroup(wxString& name, long& index) const override;
    bool GetFirstEntry(wxString& name, long& index) const override;
    bool GetNextEntry(wxString& name, long& index) const override;
    size_t GetNumberOfEntries(bool recursive = false) const override;
    size_t GetNumberOfGroups(bool recursive = false) const override;
    bool HasGroup(const wxString& name) const override;
    bool HasEntry(const wxString& name) const override;

    // Writes the pending changes. A file of up to kWriteBehindBytes is on disk when this
    // returns; a larger one is handed to a writer thread (a save then never holds up the
    // game for the time the disk takes), and FlushAndWait waits for it.
    bool Flush(bool currentOnly = false) override;
    bool FlushAndWait();
    static constexpr std::size_t kWriteBehindBytes = 1 << 20;

    bool RenameEntry(const wxString& oldName, const wxString& newName) override;
    bool RenameGroup(const wxString& oldName, const wxString& newName) override;
    bool DeleteEntry(const wxString& key, bool groupIfEmptyAlso = true) override;
    bool DeleteGroup(const wxString& key) override;
    bool DeleteAll() override;

    const wxString& localFile() const { return localFile_; }
    // The file that is written: the local file with its links followed.
    const std::string& realFile() const { return realFile_; }

    // Several changes that must reach the disk together (the statistics of a win and the
    // saved game after it): between BeginUpdate and the matching EndUpdate nothing is
    // written; EndUpdate writes them all in one replacement of the file. The outermost
    // BeginUpdate takes the write lock and first reads what another copy wrote, so the
    // counters read inside count on from the figures on disk.
    void BeginUpdate();
    bool EndUpdate();

    // The file exists but could not be read: it is never replaced. Empty when it was read.
    const std::string& readProblem() const { return readProblem_; }
    // Keeps a copy of something the game refused to use (label names what) in a file
    // beside the settings file; returns its path, empty when it could not be written.
    std::string KeepAside(const std::string& label, const std::string& bytes);
    // Changes that are not on disk yet (a write failed, or the file is never replaced).
    bool hasUnsavedChanges() const;
    // Why the last write failed; empty when the last write succeeded.
    std::string writeProblem() const;

  protected:
    bool DoReadString(const wxString& key, wxString* value) const override;
    bool DoReadLong(const wxString& key, long* value) const override;
    bool DoReadBinary(const wxString& key, wxMemoryBuffer* buf) const override;
    bool DoWriteString(const wxString& key, const wxString& value) override;
    bool DoWriteLong(const wxString& key, long value) override;
    bool DoWriteBinary(const wxString& key, const wxMemoryBuffer& buf) override;

  private:
    // One change this copy made, kept until it is on disk, to be made again on a file
    // another copy has written meanwhile.
    struct Change {
        enum Kind { Set, Remove, RemoveGroup, RenameEntry, RenameGroup, Clear } kind;
        std::string group, key, value;
    };
    // Identity of the file on disk: another writer's replacement changes it.
    struct FileId {
        bool exists = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t seconds = 0, nanoseconds = 0;
        bool operator==(const FileId&) const = default;
    };

    void Resolve(const wxString& key, std::string& group, std::string& name) const;
    bool Record(const struct Change& change);
    static void Apply(SettingsText& text, const struct Change& change);
    bool WriteRound();
    bool MergeIfReplaced();
    void WriterLoop();
    void WaitForWriter();
    bool WriteFileAtomically(const std::string& path, const std::string& contents, FileId* written,
                             std::string& problem);
    void ExamineLocalFile();
    static FileId Identify(const std::string& path);

    wxString localFile_;
    std::string realFile_;
    StoreLock* lock_;
    std::string group_; // the current path as a group ("" or "A/B")
    wxString pathText_; // the same as wx gives it ("" or "/A/B")
    mutable std::vector<wxString> listed_;

    // Shared with the writer thread.
    mutable std::mutex mutex_;
    SettingsText local_;
    SettingsText global_;
    std::vector<struct Change> journal_;
    bool pending_ = false;
    FileId synced_; // the file as this copy last read or wrote it
    std::size_t size_ = 0;
    std::string writeProblem_;

    // One write at a time, on whichever thread.
    std::mutex roundMutex_;
    std::thread writer_;
    std::condition_variable wake_, done_;
    std::uint64_t requested_ = 0, finished_ = 0;
    bool stopping_ = false;

    int depth_ = 0;
    std::string readProblem_;
};

// Groups the writes of its lifetime into one replacement of the file (nothing happens on
// a store that is not an AtomicFileConfig: each write there stands alone).
class StoreUpdate {
  public:
    explicit StoreUpdate(wxConfigBase& config);
    ~StoreUpdate();
    StoreUpdate(const StoreUpdate&) = delete;
    StoreUpdate& operator=(const StoreUpdate&) = delete;

  private:
    AtomicFileConfig* store_;
};

// The name of the game's settings: its per-user file and the system-wide one.
inline constexpr const char* kConfigAppName = "DravoAppPromo5";

// The per-user settings file in the XDG layout (~/.config/DravoAppPromo5.conf or under
// $XDG_CONFIG_HOME); creates its folder when missing. Needs the wx application object.
wxString SettingsFilePath();

// Opens the game's store on SettingsFilePath(), with the system-wide file consulted for
// reads; lock serialises its writers with other copies of the game (may be null).
std::unique_ptr<AtomicFileConfig> OpenConfigStore(StoreLock* lock = nullptr);
