// Which file a picture is read from: the double-size version on a magnified screen, the
// usual one at scale 1 and whenever the larger one is missing or broken.
#include "ImageFile.h"
#include "TempFolder.h"

#include <wx/image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

void Save(int side, unsigned char red, const std::string& path)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    wxImage image(side, side);
    image.SetRGB(wxRect(0, 0, side, side), red, 7, 9);
    image.SetRGB(0, 0, red, 7, 1); // the top row tells a mirrored picture
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) << path;
}

TEST(PictureSource, DoubleSizeNameGoesBeforeTheExtensionOfTheFileItself)
{
    const std::pair<const char*, const char*> cases[] = {
        {"t1.png", "t1@2x.png"},
        {"Help/GeneralHelp/help1.png", "Help/GeneralHelp/help1@2x.png"},
        {"tour-bonus-total.png", "tour-bonus-total@2x.png"},
        {"odd.name/file", "odd.name/file@2x"},
    };
    for (const auto& [name, doubled] : cases)
        EXPECT_EQ(DoubleSizeName(name), doubled) << name;
}

TEST(PictureSource, MagnifiedScreensTakeTheDoubleSizeFileWhenItIsThere)
{
    wxInitAllImageHandlers();
    TempFolder folder;
    Save(2, 10, folder / "t1.png");
    Save(4, 20, folder / "t1@2x.png");
    Save(2, 30, folder / "bar.png"); // no larger version
    Save(2, 40, folder / "mark0.png");
    WriteFile(folder / "mark0@2x.png", "not a picture");
    Save(2, 50, folder / "Stat.png"); // the archive's spelling, asked for as "stat.png"
    Save(4, 60, folder / "Stat@2x.png");
    Save(2, 70, folder / "Help/GeneralHelp/Help1.png");
    Save(4, 80, folder / "Help/GeneralHelp/Help1@2x.png");

    struct Case {
        const char* file;
        double scale;
        int side;
        unsigned char red;
    };
    const Case cases[] = {
        {"t1.png", 1.0, 2, 10},
        {"t1.png", 0.8, 2, 10},
        {"t1.png", 1.5, 4, 20},
        {"t1.png", 2.0, 4, 20},
        {"bar.png", 2.0, 2, 30},
        {"mark0.png", 2.0, 2, 40},
        {"stat.png", 1.0, 2, 50},
        {"stat.png", 2.0, 4, 60},
        {"Help/GeneralHelp/help1.png", 2.0, 4, 80},
        {"Help/GeneralHelp/help1.png", 1.0, 2, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.scale));
        const wxImage image = LoadImage(folder.slash(), c.file, false, c.scale);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetWidth(), c.side);
        EXPECT_EQ(image.GetRed(1, 1), c.red);
    }
    // The larger picture is mirrored like the usual one.
    EXPECT_EQ(LoadImage(folder.slash(), "t1.png", true, 2.0).GetBlue(0, 3), 1);
    // Neither file there: no picture, as with the plain load.
    EXPECT_FALSE(LoadImage(folder.slash(), "missing.png", false, 2.0).IsOk());
}

TEST(PictureSource, ThePictureScaleIsOneUntilAWindowSetsIt)
{
    EXPECT_EQ(PictureScale(), 1.0);
    EXPECT_FALSE(TakesDoubleSize(PictureScale()));
    SetPictureScale(1.5);
    EXPECT_TRUE(TakesDoubleSize(PictureScale()));
    SetPictureScale(0.0); // a window not yet sized
    EXPECT_EQ(PictureScale(), 1.0);
}

} // namespace
