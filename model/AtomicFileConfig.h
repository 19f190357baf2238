#pragma once

#include <wx/fileconf.h>

#include <memory>
#include <string>

namespace detail {
// Keeps the library's log quiet while the base class reads the file: its warnings would
// open a dialog under the start screen. The store reports problems itself.
struct QuietWhileReading {
    QuietWhileReading();
    bool loggingWasOn;
};
} // namespace detail

// The configuration store of the game: a wxFileConfig whose every change is on disk when
// the call returns. The file is replaced as a whole (temporary file in the same folder,
// synced, renamed over the old one, folder synced), so a crash or power cut leaves
// either the old or the new file, never a missing or half-written one.
//
// It never loses what is already in the file: a file that exists but cannot be read is
// never replaced (the game runs on from memory), bytes that are not UTF-8 are read
// leniently and written back exactly as they were, and a file the library would not write
// back as it was (lines it cannot read) is copied aside before anything replaces it. A write that
// fails stays pending and is tried again at the next write and at the end.
class AtomicFileConfig : private detail::QuietWhileReading, public wxFileConfig {
  public:
    // localFile: the per-user file (read and written); globalFile: the system-wide file,
    // read only, may be empty.
    AtomicFileConfig(const wxString& appName, const wxString& localFile,
                     const wxString& globalFile = wxString());
    ~AtomicFileConfig() override;

    bool Flush(bool currentOnly = false) override;

    bool RenameEntry(const wxString& oldName, const wxString& newName) override;
    bool RenameGroup(const wxString& oldName, const wxString& newName) override;
    bool DeleteEntry(const wxString& key, bool groupIfEmptyAlso = true) override;
    bool DeleteGroup(const wxString& key) override;
    bool DeleteAll() override;

    const wxString& localFile() const { return localFile_; }

    // Several changes that must reach the disk together (the statistics of a win and the
    // saved game after it): between BeginUpdate and the matching EndUpdate nothing is
    // written; EndUpdate writes them all in one replacement of the file.
    void BeginUpdate() { ++depth_; }
    bool EndUpdate();

    // The file exists but could not be read: it is never replaced. Empty when it was read.
    const std::string& readProblem() const { return readProblem_; }
    // Where a copy of the original was kept when the library could not read all of it;
    // else empty.
    const std::string& keptAside() const { return keptAside_; }
    // Changes that are not on disk yet (a write failed, or the file is never replaced).
    bool hasUnsavedChanges() const { return pending_; }
    // Why the last write failed; empty when the last write succeeded.
    const std::string& writeProblem() const { return writeProblem_; }

  protected:
    bool DoWriteString(const wxString& key, const wxString& value) override;
    bool DoWriteLong(const wxString& key, long value) override;
    bool DoWriteBinary(const wxString& key, const wxMemoryBuffer& buf) override;

  private:
    template <typename Change> bool Persist(Change change);
    bool WriteFileAtomically(const std::string& path, const std::string& contents);
    void ExamineLocalFile();
    std::string Contents();

    wxString localFile_;
    bool pending_ = false;
    int depth_ = 0;
    // The file held bytes that are not UTF-8: write them back as they were.
    bool rawBytes_ = false;
    std::string readProblem_;
    std::string keptAside_;
    std::string writeProblem_;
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

// Opens the game's store in the XDG per-user layout (~/.config/DravoAppPromo5.conf or
// under $XDG_CONFIG_HOME), creating the folder when missing, with the system-wide
// file consulted for reads. Needs the wx application object (its traits) to exist.
std::unique_ptr<AtomicFileConfig> OpenConfigStore();
