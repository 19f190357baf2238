/*
 * Builds small zip archives with wxWidgets, unpacks them through DataInstaller into temporary
 * folders and checks the files left on disk and the messages shown. The InstallDataTest fixture
 * holds the archive path, the data folder and the recorded messages; a test changes any of these
 * and then calls Install. The failure tests tell two kinds apart: a missing size folder leaves
 * what was already unpacked, while a damaged entry or a failed write takes everything back. Two
 * further tests call the static checks for entry names and file lengths without an archive.
 */
#include "DataInstaller.h"
#include "MessageSink.h"
#include "TempFolder.h"

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Keeps the messages in the order shown, so a test can demand an exact list, and an empty one
// after success.
struct RecordedMessages : MessageSink {
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Entries of a test archive: a name ending in "/" is a folder, anything else a file whose
// contents are its own name (so every file can be recognised after unpacking).
void WriteArchive(const fs::path& path, const std::vector<std::string>& names)
{
    // The file stream must be declared first: the zip stream writes through it and has to be
    // destroyed before it.
    wxFFileOutputStream out(path.string());
    wxZipOutputStream zip(out);
    for (const std::string& name : names) {
        // Names must not be empty, since back() needs a last character.
        if (name.back() == '/') {
            zip.PutNextDirEntry(name);
            continue;
        }
        auto entry = std::make_unique<wxZipEntry>();
        entry->SetName(wxString::FromUTF8(name), wxPATH_UNIX);
        // The zip stream takes ownership of the entry, hence release(). A failed ASSERT only
        // leaves this helper; the calling test carries on.
        ASSERT_TRUE(zip.PutNextEntry(entry.release()));
        zip.Write(name.data(), name.size());
    }
    // Close writes the archive's list of entries at its end; without it the file could not be read
    // back as a whole.
    ASSERT_TRUE(zip.Close());
}

// DV3 and HELP have folder entries of their own, but DV5, DV7 and the folders below HELP appear
// only inside file names, so the installer has to create those from the names. README, DV5/notes
// and Extra/other.png are there to be left out.
const std::vector<std::string> kGoodArchive = {
    "4-3.wav",
    "START.png",
    "README",
    "DV3/",
    "DV3/1.png",
    "DV3/boje.dat",
    "DV5/1.png",
    "DV5/notes",
    "DV7/yyng.png",
    "HELP/",
    "HELP/GeneralHelp/Help1.png",
    "HELP/ContextHelp/Exit.png",
    "Extra/other.png",
};

// The archive lives in work and the unpacked files in data, so an empty data folder proves that
// nothing was installed. The paths are initialised from these two folders and must stay declared
// after them.
class InstallDataTest : public testing::Test {
  protected:
    bool Install(const std::vector<std::string>& names)
    {
        WriteArchive(archive, names);
        return Install();
    }
    // Takes whatever stands at the archive path, which may be nothing or a folder. Each call uses
    // a new installer, so no state passes from one to the next except through dataFolder and
    // messages.
    bool Install()
    {
        DataInstaller installer(messages);
        return installer.InstallData(archive.string(), dataFolder);
    }
    fs::path Data(const std::string& name) const { return data.path() / name; }

    TempFolder work;
    TempFolder data;
    fs::path archive = work.path() / "default.cst";
    // Handed to InstallData, which may change it: it ends up naming the archive path itself when
    // that is a folder. It carries a closing slash because file names are appended directly.
    std::string dataFolder = data.slash();
    RecordedMessages messages;
};

} // namespace

TEST_F(InstallDataTest, UnpacksSharedFilesSizeFoldersAndHelpPages)
{
    ASSERT_TRUE(Install(kGoodArchive));
    EXPECT_TRUE(messages.shown.empty());
    // With a real archive the folder stays the one that was asked for.
    EXPECT_EQ(dataFolder, data.slash());
    for (const char* name :
         {"4-3.wav", "START.png", "DV3/1.png", "DV3/boje.dat", "DV5/1.png", "DV7/yyng.png",
          "HELP/GeneralHelp/Help1.png", "HELP/ContextHelp/Exit.png"})
        EXPECT_EQ(ReadFile(Data(name)), name) << name;
    // Names without a dot and folders other than the size and help folders stay packed.
    EXPECT_FALSE(fs::exists(Data("README")));
    EXPECT_FALSE(fs::exists(Data("DV5/notes")));
    EXPECT_FALSE(fs::exists(Data("Extra")));
}

TEST_F(InstallDataTest, DoubleSizePicturesStayPackedUntilAMagnifiedWindowAsks)
{
    const std::vector<std::string> doubled = {"START@2x.png", "DV3/1@2x.png",
                                              "HELP/GeneralHelp/Help1@2x.png"};
    std::vector<std::string> names = kGoodArchive;
    names.insert(names.end(), doubled.begin(), doubled.end());
    // These two lie in folders the game does not use and must stay packed in both steps.
    names.insert(names.end(), {"Extra/other@2x.png", "DV9/x@2x.png"});
    ASSERT_TRUE(Install(names));
    for (const std::string& name : doubled)
        EXPECT_FALSE(fs::exists(Data(name))) << name;
    EXPECT_EQ(ReadFile(Data("DV3/1.png")), "DV3/1.png");

    // A new installer does the second step, so it must manage with the archive and the folder
    // alone and cannot count on anything remembered from the first.
    ASSERT_TRUE(DataInstaller(messages).InstallDoubleSizePictures(archive.string(), dataFolder));
    for (const std::string& name : doubled)
        EXPECT_EQ(ReadFile(Data(name)), name) << name;
    // Only into the folders the game has.
    EXPECT_FALSE(fs::exists(Data("Extra")));
    EXPECT_FALSE(fs::exists(Data("DV9")));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InstallDataTest, ReplacesFilesOfAnEarlierRun)
{
    // The old text is 30 bytes and the new one 7: writing over it without cutting the file first
    // would leave 23 old bytes at the end, and the comparison below would fail.
    WriteFile(Data("4-3.wav"), "an older and longer sound file");
    ASSERT_TRUE(Install(kGoodArchive));
    EXPECT_EQ(ReadFile(Data("4-3.wav")), "4-3.wav");
}

TEST_F(InstallDataTest, MissingSizeFolderIsReportedAfterTheSharedFiles)
{
    // DV7 is the only size folder left out. Shared files and help pages are unpacked before the
    // size folders are looked for, so they are on disk when the installer gives up, and this kind
    // of failure does not remove them.
    EXPECT_FALSE(Install({"4-3.wav", "DV3/1.png", "DV5/1.png", "HELP/GeneralHelp/Help1.png"}));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"DV7 missing\nAborting."});
    EXPECT_TRUE(fs::exists(Data("4-3.wav")));
    EXPECT_TRUE(fs::exists(Data("HELP/GeneralHelp/Help1.png")));
    // All three folders are looked for before any is unpacked.
    EXPECT_FALSE(fs::exists(Data("DV3")));
}

TEST_F(InstallDataTest, SizeFolderWithoutFilesStopsAtThatFolder)
{
    // DV5 has a folder entry, so it passes the first look, but its only file has no dot in its
    // name and stays packed. With nothing unpacked from it the folder counts as missing. The size
    // folders go in the order DV3, DV5, DV7: the first is complete, the second made but empty, the
    // third never reached.
    EXPECT_FALSE(Install({"DV3/1.png", "DV5/", "DV5/readme", "DV7/1.png"}));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"DV5 missing\nAborting."});
    EXPECT_TRUE(fs::exists(Data("DV3/1.png")));
    EXPECT_TRUE(fs::is_directory(Data("DV5")));
    EXPECT_FALSE(fs::exists(Data("DV7")));
}

TEST_F(InstallDataTest, ArchiveThatCannotBeReadHasNoSizeFolders)
{
    // No archive was written, so there is no file at the path at all. The message is the one for a
    // missing size folder and names DV3 because that is looked for first.
    EXPECT_FALSE(Install());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"DV3 missing\nAborting."});
}

TEST_F(InstallDataTest, FolderInPlaceOfTheArchiveIsUsedAsItIs)
{
    archive = work.path() / "unpacked";
    fs::create_directory(archive);
    EXPECT_TRUE(Install());
    // The installer switches the caller to the unpacked folder, closing slash included, and copies
    // nothing.
    EXPECT_EQ(dataFolder, archive.string() + "/");
    EXPECT_TRUE(fs::is_empty(data.path()));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(InstallDataTest, FolderThatCannotBeWrittenIsReported)
{
    // Only the parent exists. The installer is expected to report this folder, not to create it.
    dataFolder = (work.path() / "gone").string() + "/";
    EXPECT_FALSE(Install(kGoodArchive));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Problem writing to folder: '" + dataFolder +
                                                       "'\n Aborting (sorry).... "});
}

TEST_F(InstallDataTest, HostileEntryNamesAreSkipped)
{
    // The data folder sits one level down so that an escape upwards lands where we look.
    fs::create_directory(data.path() / "root");
    dataFolder = (data.path() / "root").string() + "/";
    std::vector<std::string> names = kGoodArchive;
    // Some of these would climb out of the data folder, such as "../up.png", which would land
    // beside root. Others, like "DV3/../sideways.png", would end up inside it and are refused all
    // the same, because the name is judged and not the place it leads to. One bad name skips that
    // entry only; the install still succeeds.
    for (const char* hostile :
         {"../up.png", "DV3/../../up2.png", "DV3/../sideways.png", "DV3/deep/er.png",
          "HELP/a/b/c.png", "C:drive.png", "DV5\\back.png", "..", "HELP/../up3.png"})
        names.emplace_back(hostile);
    ASSERT_TRUE(Install(names)) << (messages.shown.empty() ? "" : messages.shown[0]);
    EXPECT_TRUE(messages.shown.empty());
    // The search starts one level above root, so an escaped file would show up as "up.png" without
    // the "root/" in front. The list is sorted because a folder is read in no fixed order.
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(data.path()))
        if (entry.is_regular_file())
            found.push_back(fs::relative(entry.path(), data.path()).string());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "root/4-3.wav", "root/DV3/1.png", "root/DV3/boje.dat", "root/DV5/1.png",
                         "root/DV7/yyng.png", "root/HELP/ContextHelp/Exit.png",
                         "root/HELP/GeneralHelp/Help1.png", "root/START.png"}));
}

TEST_F(InstallDataTest, LinkPlantedInTheDataFolderIsNotFollowed)
{
    const fs::path victim = work.path() / "victim.txt";
    WriteFile(victim, "keep me");
    // The link carries the name of a file in the archive, so opening that name for writing would
    // overwrite the victim. The link itself has to be replaced by a regular file.
    fs::create_symlink(victim, Data("START.png"));
    ASSERT_TRUE(Install(kGoodArchive));
    EXPECT_EQ(ReadFile(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(Data("START.png")));
    EXPECT_EQ(ReadFile(Data("START.png")), "START.png");
}

TEST(EntryNames, OnlyPlainNamesOneFolderDeepOrHelpPagesAreSafe)
{
    // One folder is allowed, and a second only below HELP, in either case of letters:
    // "HELP/Set/a.png" passes, "DV5/x/a.png" does not. Empty parts, "." and "..", backslashes and
    // drive letters are refused wherever they stand.
    const std::pair<const char*, bool> cases[] = {
        {"a.png", true},
        {"DV5/a.png", true},
        {"HELP/Set/a.png", true},
        {"help/Set/a.png", true},
        {"DV5/x/a.png", false},
        {"HELP/a/b/c.png", false},
        {"../a.png", false},
        {"./a.png", false},
        {"DV5/../a.png", false},
        {"..", false},
        {".", false},
        {"", false},
        {"/a.png", false},
        {"DV5//a.png", false},
        {"C:a.png", false},
        {"C:/a.png", false},
        {"DV5\\a.png", false},
        {"a\\..\\b.png", false},
    };
    for (const auto& [name, safe] : cases)
        EXPECT_EQ(DataInstaller::IsSafeEntryName(name), safe) << name;
}

TEST(CheckDataSizes, WrongLengthStopsWithOneLineNamingTheFile)
{
    TempFolder data;
    WriteFile(data.path() / "a.png", "12345");
    fs::create_directory(data.path() / "DV5");
    WriteFile(data.path() / "DV5" / "b.dat", "123");
    // A file that is absent is no mismatch: missing.wav is listed with 99 bytes and the check
    // still passes.
    const ExpectedFileLength right[] = {{"a.png", 5}, {"missing.wav", 99}, {"DV5/b.dat", 3}};
    // Two entries are wrong here: DV5/b.dat has 3 bytes and not 4, and a.png has 5 and not 6.
    // Checking stops at the first, so a.png must not appear in the text.
    const ExpectedFileLength wrong[] = {
        {"a.png", 5}, {"missing.wav", 99}, {"DV5/b.dat", 4}, {"a.png", 6}};

    std::ostringstream quiet;
    EXPECT_TRUE(DataInstaller::CheckDataSizes(data.slash(), right, quiet));
    EXPECT_EQ(quiet.str(), "");

    std::ostringstream err;
    EXPECT_FALSE(DataInstaller::CheckDataSizes(data.slash(), wrong, err));
    // Only the first mismatch is reported, on one line with the path and both lengths.
    EXPECT_EQ(err.str(), "Dravo Game: data file '" + data.slash() +
                             "DV5/b.dat' is 3 bytes long, expected 4 bytes\n");
}

namespace {

// A good archive whose files are stored uncompressed with recognisable contents, so a
// byte of one file's data can be found and damaged.
std::string StoredArchiveBytes(const fs::path& path, const std::vector<std::string>& names)
{
    {
        // The inner block destroys both streams, and so finishes the file, before ReadFile looks
        // at it.
        wxFFileOutputStream out(path.string());
        wxZipOutputStream zip(out);
        for (const std::string& name : names) {
            auto entry = std::make_unique<wxZipEntry>();
            entry->SetName(wxString::FromUTF8(name), wxPATH_UNIX);
            // Stored data appears in the archive as it is, which lets the caller find an entry by
            // searching for its text.
            entry->SetMethod(wxZIP_METHOD_STORE);
            // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns
            // nothing.
            EXPECT_TRUE(zip.PutNextEntry(entry.release()));
            const std::string data = "<data of " + name + ">" + std::string(5000, '.');
            zip.Write(data.data(), data.size());
        }
        EXPECT_TRUE(zip.Close());
    }
    return ReadFile(path);
}

} // namespace

// Declared ahead of its definition because the next test already uses it in a failure message.
std::vector<std::string> FilesIn(const fs::path& folder);

TEST_F(InstallDataTest, DamagedEntryFailsTheUnpackAndIsNamedOnce)
{
    const std::vector<std::string> names = {"4-3.wav", "DV3/1.png", "DV5/1.png", "DV7/1.png",
                                            "HELP/GeneralHelp/Help1.png"};
    struct Case {
        std::string entry;
        bool cutShort;     // the archive ends inside the entry; else one byte of it is changed
        std::string named; // what the message says cannot be read
    };
    // A cut archive has lost its list of files (at its end) with the entry.
    for (const Case& c :
         {Case{"4-3.wav", false, "'4-3.wav'"}, Case{"DV5/1.png", false, "'DV5/1.png'"},
          Case{"HELP/GeneralHelp/Help1.png", false, "'HELP/GeneralHelp/Help1.png'"},
          Case{"DV3/1.png", true, "its list of files"}}) {
        SCOPED_TRACE(c.entry + (c.cutShort ? " cut short" : " changed"));
        TempFolder fresh;
        dataFolder = fresh.slash();
        messages.shown.clear();
        // Built anew for each case, since the previous one left its damaged bytes at the same
        // path.
        std::string bytes = StoredArchiveBytes(archive, names);
        // The marker is searched for, not the bare name, because the name also stands in the
        // archive's own headers.
        const auto at = bytes.find("<data of " + c.entry + ">");
        ASSERT_NE(at, std::string::npos);
        // Both offsets fall among the dots, as the longest marker here is 36 bytes. Cutting at 100
        // drops the rest of the entry, all later ones and the list at the end. Changing byte 200
        // from '.' to '!' keeps every length the same, so only the entry's checksum can give it
        // away.
        if (c.cutShort)
            bytes.resize(at + 100);
        else
            bytes[at + 200] = '!';
        WriteFile(archive, bytes);

        EXPECT_FALSE(Install());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].find(archive.string()), std::string::npos) << messages.shown[0];
        EXPECT_NE(messages.shown[0].find(": " + c.named + " cannot be read"), std::string::npos)
            << messages.shown[0];
        // No short or wrong copy is left to be taken for the real file, nor the rest of a
        // data set that stopped half way.
        EXPECT_FALSE(fs::exists(fresh.path() / c.entry));
        // Stricter than the line above: entries unpacked before the damaged one, and the folders
        // made for them, must be gone too.
        EXPECT_TRUE(fs::is_empty(fresh.path())) << FilesIn(fresh.path()).front();
    }
}

namespace {

// An archive of the given files and contents.
void WriteArchiveOf(const fs::path& path,
                    const std::vector<std::pair<std::string, std::string>>& files)
{
    wxFFileOutputStream out(path.string());
    wxZipOutputStream zip(out);
    for (const auto& [name, data] : files) {
        auto entry = std::make_unique<wxZipEntry>();
        entry->SetName(wxString::FromUTF8(name), wxPATH_UNIX);
        ASSERT_TRUE(zip.PutNextEntry(entry.release()));
        zip.Write(data.data(), data.size());
    }
    ASSERT_TRUE(zip.Close());
}

// Five files of 3000 bytes and one of 40000. Runs of a single letter pack very small, so the
// installer must reckon with the unpacked lengths and not with the size of the archive.
const std::vector<std::pair<std::string, std::string>> kSizedArchive = {
    {"4-3.wav", std::string(3000, 'w')},
    {"HELP/GeneralHelp/Help1.png", std::string(3000, 'h')},
    {"DV3/1.png", std::string(3000, '3')},
    {"DV5/1.png", std::string(3000, '5')},
    {"DV5/background.png", std::string(40000, 'b')}, // the largest, and late
    {"DV7/1.png", std::string(3000, '7')},
};

} // namespace

// Every file below folder, as paths relative to it.
std::vector<std::string> FilesIn(const fs::path& folder)
{
    std::vector<std::string> out;
    // The order is whatever the file system gives, so callers use only the number of files or
    // whether there are any.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!entry.is_directory())
            out.push_back(fs::relative(entry.path(), folder).string());
    return out;
}

TEST_F(InstallDataTest, TooLittleRoomIsToldBeforeAnythingIsWritten)
{
    WriteArchiveOf(archive, kSizedArchive);
    // The files hold 55 000 bytes; each may take up to a block more on the disk.
    struct Case {
        std::uintmax_t free;
        bool earlierRun; // the data folder holds the files of an earlier run
        bool installs;
    };
    // 54000 bytes are too few for the 55000 of a first install, yet enough over an earlier run,
    // because the files being replaced give their room back. 200000 covers the files and the
    // rounding up to blocks.
    for (const Case& c : {Case{1000, false, false}, Case{54000, false, false},
                          Case{200000, false, true}, Case{54000, true, true}}) {
        SCOPED_TRACE(std::to_string(c.free) + (c.earlierRun ? " over an earlier run" : ""));
        TempFolder fresh;
        dataFolder = fresh.slash();
        if (c.earlierRun) {
            ASSERT_TRUE(DataInstaller(messages).InstallData(archive.string(), dataFolder));
        }
        messages.shown.clear();
        // The second argument answers the question of how much room is free, so the test needs no
        // full disk. It must be asked about the folder being installed to.
        DataInstaller installer(messages, [&](const std::string& folder) {
            EXPECT_EQ(folder, dataFolder);
            return std::optional<std::uintmax_t>(c.free);
        });
        EXPECT_EQ(installer.InstallData(archive.string(), dataFolder), c.installs);
        EXPECT_EQ(installer.UnpackFailed(), !c.installs);
        if (c.installs) {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_EQ(FilesIn(fresh.path()).size(), kSizedArchive.size());
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].rfind("Problem writing to folder: '" + dataFolder + "'", 0), 0u)
            << messages.shown[0];
        EXPECT_NE(messages.shown[0].find(" KB are free."), std::string::npos) << messages.shown[0];
        EXPECT_TRUE(fs::is_empty(fresh.path()));
    }
}

TEST_F(InstallDataTest, WriteThatFailsTakesBackEveryFileOfTheUnpack)
{
    WriteArchiveOf(archive, kSizedArchive);
    // A disk that fills up after the room was checked (another program wrote to it): a file
    // size limit makes the large picture's write fail as on a full disk (EFBIG, not a signal).
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // 10000 lies between the small files and the 40000 of the background picture, so several files
    // are written before one fails. Only the soft limit is lowered; keeping the hard one lets the
    // test raise it again without privileges.
    const rlimit limit{10000, saved.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    DataInstaller installer(messages);
    const bool installed = installer.InstallData(archive.string(), dataFolder);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and signal apply to the whole process, so both are put back before the checks, the
    // limit first: with the signal active again, a write past the limit would end the program.
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(installed);
    EXPECT_TRUE(installer.UnpackFailed());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Problem writing to folder: '" + dataFolder +
                                                       "'\n Aborting (sorry).... "});
    // Neither the files written before it nor a short copy of it, nor the folders made.
    EXPECT_EQ(FilesIn(data.path()), std::vector<std::string>{});
    // FilesIn leaves folders out, so this is the check that catches an empty one left behind.
    EXPECT_TRUE(fs::is_empty(data.path()));
}
