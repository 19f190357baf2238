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

// Mirrored pictures are flipped in place: the same pixels, colour and alpha, as wx's own
// flip gives, for odd and even heights, one row, and pictures with and without alpha.
TEST(PictureSource, MirroredPicturesMatchTheFlippedPicture)
{
    wxInitAllImageHandlers();
    TempFolder folder;
    struct Case {
        int width;
        int height;
        bool alpha;
    };
    const Case cases[] = {{3, 1, false}, {3, 2, false}, {2, 5, true}, {5, 4, true}, {1, 7, false}};
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) +
                                 (c.alpha ? "a" : "") + ".png";
        SCOPED_TRACE(name);
        wxImage picture(c.width, c.height);
        if (c.alpha)
            picture.InitAlpha();
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                picture.SetRGB(x, y, static_cast<unsigned char>(x * 40),
                               static_cast<unsigned char>(y * 30),
                               static_cast<unsigned char>(x + y * 7));
                if (c.alpha)
                    picture.SetAlpha(x, y, static_cast<unsigned char>(10 + y * 20 + x));
            }
        ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(folder / name), wxBITMAP_TYPE_PNG));

        const wxImage expected = LoadImage(folder.slash(), name, false).Mirror(false);
        const wxImage flipped = LoadImage(folder.slash(), name, true);
        ASSERT_TRUE(flipped.IsOk());
        ASSERT_EQ(flipped.GetWidth(), c.width);
        ASSERT_EQ(flipped.GetHeight(), c.height);
        ASSERT_EQ(flipped.HasAlpha(), c.alpha);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                EXPECT_EQ(flipped.GetRed(x, y), expected.GetRed(x, y)) << x << "," << y;
                EXPECT_EQ(flipped.GetGreen(x, y), expected.GetGreen(x, y)) << x << "," << y;
                EXPECT_EQ(flipped.GetBlue(x, y), expected.GetBlue(x, y)) << x << "," << y;
                if (c.alpha) {
                    EXPECT_EQ(flipped.GetAlpha(x, y), expected.GetAlpha(x, y)) << x << "," << y;
                }
            }
        // The top row of the file is the bottom row of the flipped picture.
        EXPECT_EQ(flipped.GetGreen(0, c.height - 1), 0);
    }
}

// The game screen's layout takes the background's size from the file's header, without
// decoding the picture.
TEST(PictureSource, PictureSizeComesFromThePngHeader)
{
    wxInitAllImageHandlers();
    TempFolder folder;
    Save(3, 10, folder / "Background.png"); // found whatever the letter case
    wxImage wide(7, 2);
    ASSERT_TRUE(wide.SaveFile(wxString::FromUTF8(folder / "wide.png"), wxBITMAP_TYPE_PNG));
    WriteFile(folder / "broken.png", "not a picture");
    WriteFile(folder / "short.png", "\x89PNG");
    struct Case {
        const char* file;
        bool found;
        int width;
        int height;
    };
    const Case cases[] = {{"background.png", true, 3, 3},
                          {"wide.png", true, 7, 2},
                          {"broken.png", false, -1, -1},
                          {"short.png", false, -1, -1},
                          {"missing.png", false, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        int width = -1;
        int height = -1;
        EXPECT_EQ(PictureSize(folder.slash(), c.file, width, height), c.found);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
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
