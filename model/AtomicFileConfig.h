#pragma once

#include <wx/fileconf.h>

#include <memory>
#include <string>

// The configuration store of the game: a wxFileConfig whose every change is on disk when
// the call returns. The file is replaced as a whole (temporary file in the same folder,
// synced, renamed over the old one, folder synced), so a crash or power cut leaves
// either the old or the new file, never a missing or half-written one.
class AtomicFileConfig : public wxFileConfig {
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

  protected:
    bool DoWriteString(const wxString& key, const wxString& value) override;
    bool DoWriteLong(const wxString& key, long value) override;
    bool DoWriteBinary(const wxString& key, const wxMemoryBuffer& buf) override;

  private:
    template <typename Change> bool Persist(Change change);
    bool WriteFileAtomically(const std::string& contents);

    wxString localFile_;
    bool pending_ = false;
    int depth_ = 0;
};

// The name of the game's settings: its per-user file and the system-wide one.
inline constexpr const char* kConfigAppName = "DravoAppPromo5";

// Opens the game's store in the XDG per-user layout (~/.config/DravoAppPromo5.conf or
// under $XDG_CONFIG_HOME), creating the folder when missing, with the system-wide
// file consulted for reads. Needs the wx application object (its traits) to exist.
std::unique_ptr<AtomicFileConfig> OpenConfigStore();
