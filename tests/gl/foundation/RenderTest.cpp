#include "BadgeTextures.h"
#include "BitmapFont.h"
#include "BoardTextures.h"
#include "CommandIds.h"
#include "FakeAppServices.h"
#include "GlDraw.h"
#include "GlDynamicSlaveButton.h"
#include "GlMessage.h"
#include "GlSlaveWindow.h"
#include "GlTestCanvas.h"
#include "GlTestEnvironment.h"
#include "ImageFile.h"
#include "MasterWindow.h"
#include "PictureTable.h"
#include "ScreenScale.h"
#include "TextureSet.h"
#include "TextureUpload.h"

#include <wx/image.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Rgba = std::array<int, 4>;

struct Message {
    std::string text;
    std::string caption;
};

// A solid picture, with an alpha plane when alpha >= 0.
wxImage Solid(int w, int h, unsigned char r, unsigned char g, unsigned char b, int alpha = 255)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), r, g, b);
    if (alpha >= 0) {
        image.InitAlpha();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                image.SetAlpha(x, y, static_cast<unsigned char>(alpha));
        }
    }
    return image;
}

void Save(const wxImage& image, const std::string& path)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG)) << path;
}

// Level-0 texels of a texture, RGBA.
std::vector<unsigned char> Texels(TextureName texture, int w, int h)
{
    std::vector<unsigned char> texels(static_cast<std::size_t>(w * h * 4), 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
}

bool Near(const Rgba& a, const Rgba& b, int tolerance = 8)
{
    for (int i = 0; i < 3; ++i) {
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    }
    return true;
}

const Rgba black{0, 0, 0, 255};
const Rgba white{255, 255, 255, 255};

class Render : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(gltest::DisplayReady());
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxInitAllImageHandlers();
        ASSERT_TRUE(canvas.Ready()) << "the GL canvas did not come up";
        canvas.BeginUnitSquare();
        SetGlMessageFunction([this](const std::string& text, const std::string& caption) {
            messages.push_back({text, caption});
        });
        app.textureSet = &textures;
        app.tileImages = &tileImages;
    }
    void TearDown() override { SetGlMessageFunction({}); }

    std::string Root() const { return app.game->DataPath(true); }
    std::string SizeFolder() const { return app.game->DataPath(false); }

    FakeAppServices app;
    gltest::GlTestCanvas canvas{128, 64};
    TextureSet textures;
    std::vector<wxImage> tileImages;
    std::vector<Message> messages;
};

TEST_F(Render, UploadKeepsColourAlphaAndRowOrder)
{
    // Four bands of two rows, top band first, with distinct alphas.
    wxImage image(2, 8);
    image.InitAlpha();
    const unsigned char rows[4][4] = {
        {255, 0, 0, 255}, {0, 255, 0, 200}, {0, 0, 255, 100}, {255, 255, 0, 0}};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 2; ++x) {
            image.SetRGB(x, y, rows[y / 2][0], rows[y / 2][1], rows[y / 2][2]);
            image.SetAlpha(x, y, rows[y / 2][3]);
        }
    }
    TextureName name = 0;
    glGenTextures(1, &name);
    ASSERT_TRUE(UploadTexture(image, name, TextureFormat::RGBA));
    const std::vector<unsigned char> texels = Texels(name, 2, 8);
    for (int y = 0; y < 8; ++y) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(texels[(y * 2 + 1) * 4 + c], rows[y / 2][c]) << "row " << y << " byte " << c;
    }

    // The first stored row sits at t = 0, the bottom edge of a full quad: the bands
    // show bottom to top.
    DrawFullQuad(name, 1.0);
    EXPECT_TRUE(Near(canvas.Pixel(64, 8), Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(Near(canvas.Pixel(64, 24), Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(Near(canvas.Pixel(64, 40), Rgba{0, 0, 255, 255}));
    EXPECT_TRUE(Near(canvas.Pixel(64, 56), Rgba{255, 255, 0, 255}));

    // ALPHA takes the alpha plane alone.
    ASSERT_TRUE(UploadTexture(image, name, TextureFormat::ALPHA));
    std::vector<unsigned char> alpha(16, 1);
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    EXPECT_EQ(alpha[0], 255);
    EXPECT_EQ(alpha[8], 100);
    EXPECT_EQ(alpha[15], 0);
    EXPECT_TRUE(messages.empty());
    glDeleteTextures(1, &name);
}

TEST_F(Render, UploadFailuresAndTheirMessages)
{
    TextureName name = 0;
    glGenTextures(1, &name);
    const wxImage colourOnly = Solid(4, 4, 10, 20, 30, -1);
    EXPECT_FALSE(UploadTexture(colourOnly, name, TextureFormat::RGBA));
    EXPECT_FALSE(UploadTexture(colourOnly, name, TextureFormat::ALPHA));
    EXPECT_FALSE(UploadTexture(wxImage(), name, TextureFormat::RGB));
    EXPECT_TRUE(messages.empty()); // all silent
    EXPECT_TRUE(UploadTexture(colourOnly, name, TextureFormat::RGB));
    EXPECT_EQ(Texels(name, 4, 4)[1], 20);

    EXPECT_FALSE(UploadTexture(colourOnly, name, static_cast<TextureFormat>(7)));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "Texture Images are not OK, data: NULL,\n did you forget transparency?");
    EXPECT_EQ(messages[0].caption, "Message");
    glDeleteTextures(1, &name);
}

TEST_F(Render, LoadImageIgnoresLetterCaseAndMirrors)
{
    wxImage twoRows(1, 2);
    twoRows.SetRGB(0, 0, 255, 0, 0);
    twoRows.SetRGB(0, 1, 0, 0, 255);
    Save(twoRows, Root() + "redo1.PNG");
    const wxImage plain = LoadImage(Root(), "Redo1.png", false);
    ASSERT_TRUE(plain.IsOk());
    EXPECT_EQ(plain.GetRed(0, 0), 255);
    const wxImage mirrored = LoadImage(Root(), "Redo1.png", true);
    EXPECT_EQ(mirrored.GetRed(0, 0), 0);
    EXPECT_EQ(mirrored.GetBlue(0, 0), 255);

    // The PNG reader drops an alpha plane in which every pixel is opaque, so such a
    // picture cannot be uploaded as RGBA: RGBA game pictures need some transparency.
    Save(Solid(2, 2, 1, 2, 3, 255), Root() + "opaque.png");
    Save(Solid(2, 2, 1, 2, 3, 254), Root() + "translucent.png");
    EXPECT_FALSE(LoadImage(Root(), "opaque.png", false).HasAlpha());
    EXPECT_TRUE(LoadImage(Root(), "translucent.png", false).HasAlpha());

    std::ofstream(Root() + "broken.png") << "not a picture";
    EXPECT_FALSE(LoadImage(Root(), "broken.png", false).IsOk());
    EXPECT_FALSE(LoadImage(Root(), "missing.png", false).IsOk());
}

TEST_F(Render, PictureLargerThanTheDriverTakesIsRefusedBeforeDecoding)
{
    // The real driver's limit is known once a context has told it.
    GLint driverLargest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driverLargest);
    SetLargestPicture(driverLargest);
    EXPECT_EQ(LargestPicture(), driverLargest);

    // A header that promises a picture one pixel wider than that, and nothing after it:
    // refused from the header alone.
    const std::uint32_t side = static_cast<std::uint32_t>(driverLargest) + 1;
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int shift : {24, 16, 8, 0})
        header += static_cast<char>(side >> shift & 0xff);
    header += header.substr(16, 4);
    std::ofstream(Root() + "huge.png", std::ios::binary) << header;
    EXPECT_FALSE(LoadImage(Root(), "huge.png", false).IsOk());

    // With a limit of 8 an 8 x 8 picture loads and a 9 x 8 one does not.
    SetLargestPicture(8);
    Save(Solid(8, 8, 1, 2, 3, 128), Root() + "fits.png");
    Save(Solid(9, 8, 1, 2, 3, 128), Root() + "wide.png");
    EXPECT_TRUE(LoadImage(Root(), "fits.png", false).IsOk());
    EXPECT_FALSE(LoadImage(Root(), "wide.png", false).IsOk());
    SetLargestPicture(driverLargest);
}

TEST_F(Render, TileQuadFillsItsCellAndSkewsWhenTurned)
{
    // Cell of side 0.5 at (0.25, 0.25): pixels 32..95 across, 16..47 up.
    const auto drawCell = [this](double angle) {
        canvas.BeginUnitSquare();
        glTranslated(0.25, 0.25, 0.0);
        glColor3d(1.0, 1.0, 1.0);
        DrawTileQuad(0.5, angle);
    };
    drawCell(0.0);
    EXPECT_EQ(canvas.Pixel(33, 17), white);
    EXPECT_EQ(canvas.Pixel(94, 46), white);
    EXPECT_EQ(canvas.Pixel(33, 46), white);
    EXPECT_EQ(canvas.Pixel(31, 30), black);
    EXPECT_EQ(canvas.Pixel(96, 30), black);
    EXPECT_EQ(canvas.Pixel(60, 48), black);
    EXPECT_EQ(canvas.Pixel(60, 15), black);

    // At 90 degrees the left edge shrinks to 0.75 a, the right one grows to 1.25 a
    // (a / 8 = 4 pixels at each end).
    drawCell(90.0);
    EXPECT_EQ(canvas.Pixel(33, 18), black); // left end cut off
    EXPECT_EQ(canvas.Pixel(33, 45), black);
    EXPECT_EQ(canvas.Pixel(33, 30), white);
    EXPECT_EQ(canvas.Pixel(94, 14), white); // right end sticks out
    EXPECT_EQ(canvas.Pixel(94, 49), white);
}

TEST_F(Render, TextDrawsTheTintedGlyphFromTheMiddleOfItsCell)
{
    // Atlas of 8 x 8 cells of 8 pixels: only "A" (row 0, column 0) and "i" (row 7,
    // column 0) have ink, an opaque white bar over the middle half of the cell, as a
    // real glyph keeps clear of its neighbours.
    wxImage atlas = Solid(64, 64, 255, 255, 255, 0);
    for (int y = 0; y < 8; ++y) {
        for (int x = 2; x < 6; ++x) {
            atlas.SetAlpha(x, y, 255);
            atlas.SetAlpha(x, 56 + y, 255);
        }
    }
    Save(atlas, Root() + "font.png");

    // One text unit is 16 pixels; the text starts at pixel (16, 16).
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 8.0, 0.0, 4.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glTranslated(1.0, 1.0, 0.0);
    glColor3d(1.0, 0.0, 0.0);
    BitmapFont font;
    DrawText(font, "ABp"); // "p" is not in the atlas and shows the "i" cell
    EXPECT_TRUE(font.loaded);
    // Character i's visible middle half spans x = 1 + 0.5 i ... 1.5 + 0.5 i units.
    EXPECT_TRUE(Near(canvas.Pixel(20, 24), Rgba{255, 0, 0, 255})) << canvas.Pixel(20, 24)[0];
    EXPECT_TRUE(Near(canvas.Pixel(28, 24), black)) << canvas.Pixel(28, 24)[0];
    EXPECT_TRUE(Near(canvas.Pixel(36, 24), Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(Near(canvas.Pixel(20, 36), black)); // above the line
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Render, MissingFontIsReportedAndRetried)
{
    BitmapFont font;
    DrawText(font, "A");
    DrawText(font, "A");
    EXPECT_FALSE(font.loaded);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Problem loading 'font.png'");
    EXPECT_EQ(messages[0].caption, "Message");
}

// Fills its whole unit square with white.
class FillSlave : public GlSlaveWindow {
  public:
    using GlSlaveWindow::GlSlaveWindow;
    void Draw() override
    {
        glColor3d(1.0, 1.0, 1.0);
        glRectd(0.0, 0.0, 1.0, 1.0);
    }
};

TEST_F(Render, SlaveDrawsIntoItsOwnViewport)
{
    MasterWindow host;
    auto* slave = host.AddSlave<FillSlave>(ModeGame);
    slave->rect = LayoutRect{10, 20, 50, 30}; // viewport (10, 64 - 30 - 20 + 1 = 15, 50, 30)
    auto* hidden = host.AddSlave<FillSlave>(ModeHelp);
    hidden->rect = LayoutRect{100, 0, 20, 20};
    host.DrawSlaves();

    EXPECT_EQ(canvas.Pixel(10, 15), white);
    EXPECT_EQ(canvas.Pixel(59, 44), white);
    EXPECT_EQ(canvas.Pixel(9, 30), black);
    EXPECT_EQ(canvas.Pixel(60, 30), black);
    EXPECT_EQ(canvas.Pixel(30, 14), black);
    EXPECT_EQ(canvas.Pixel(30, 45), black);
    EXPECT_EQ(canvas.Pixel(110, 55), black); // mode not shown

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ((std::array<GLint, 4>{viewport[0], viewport[1], viewport[2], viewport[3]}),
              (std::array<GLint, 4>{0, 0, 128, 64}));
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
}

// Every picture of the texture set, the badges and two tiles, each in a colour of its own
// so that uploads can be told apart.
class TextureSetLoad : public Render {
  protected:
    void SetUp() override
    {
        Render::SetUp();
        int i = 1;
        auto make = [&](const std::string& folder, const std::string& file) {
            // Not fully opaque: the PNG reader drops an alpha plane that is all 255.
            Save(Solid(2, 2, static_cast<unsigned char>(i), 7, 9, 254), folder + file);
            colour[file] = i++;
        };
        for (const pictures::Picture& picture : pictures::kTable) {
            if (picture.group == 'A')
                make(SizeFolder(), std::string(picture.name));
            else if (picture.group == 'B')
                make(Root(), std::string(picture.name));
        }
        for (const auto& [id, file] : BadgeTextures::Files())
            make(Root(), file);
        tileImages = {Solid(2, 2, 201, 7, 9, 254), Solid(2, 2, 202, 7, 9, 254)};
        host.backgroundImage = std::make_shared<wxImage>(Solid(2, 2, 250, 7, 9, -1));
    }

    int RedOf(TextureName name) { return Texels(name, 2, 2)[0]; }

    MasterWindow host;
    std::map<std::string, int> colour;
};

TEST_F(TextureSetLoad, MissingPictureStopsBeforeAnyUpload)
{
    std::filesystem::remove(SizeFolder() + "mark2.png");
    EXPECT_FALSE(textures.Load(host));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Problem loading 'mark2.png'");
    EXPECT_TRUE(textures.firstLoad);
    EXPECT_NE(textures.Name("bar.png"), 0u);             // names are made ...
    EXPECT_FALSE(glIsTexture(textures.Name("bar.png"))); // ... but nothing is uploaded
    EXPECT_FALSE(glIsTexture(host.backgroundTexture));
}

TEST_F(TextureSetLoad, LoadsEverythingOnceAndReloadsOnlyTheSizeFolder)
{
    ASSERT_TRUE(textures.Load(host)) << (messages.empty() ? "" : messages[0].text);
    EXPECT_FALSE(textures.firstLoad);
    EXPECT_EQ(RedOf(host.backgroundTexture), 250);
    EXPECT_EQ(RedOf(host.yinYangTexture), colour["yyng.png"]);
    ASSERT_EQ(textures.tiles.size(), 3u);
    EXPECT_EQ(RedOf(textures.tiles[0]), colour["t1.png"]);
    EXPECT_EQ(RedOf(textures.tiles[2]), 202);
    EXPECT_EQ(RedOf(textures.Name("Redo1.png")), colour["Redo1.png"]);
    EXPECT_EQ(RedOf(textures.Name("hidden.png")), colour["hidden.png"]);
    EXPECT_EQ(app.badges.names.size(), 19u);
    // A badge is uploaded when it is first drawn, and only then.
    const auto widthOf = [](TextureName name) {
        GLint width = -1;
        glBindTexture(GL_TEXTURE_2D, name);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        return width;
    };
    EXPECT_EQ(widthOf(app.badges[10123]), 0);
    EXPECT_EQ(RedOf(app.badges.Drawn(10123)), colour["3f.png"]);
    EXPECT_EQ(RedOf(app.badges[10123]), colour["3f.png"]);
    EXPECT_EQ(widthOf(app.badges[10124]), 0);
    EXPECT_EQ(RedOf(textures.Name("stat.png")), colour["stat.png"]);

    // A later load (a new game) reads the size folder again, but not the root folder.
    const TextureName statName = textures.Name("stat.png");
    std::filesystem::remove(Root() + "stat.png");
    Save(Solid(2, 2, 99, 7, 9, 254), SizeFolder() + "bar.png");
    tileImages.push_back(Solid(2, 2, 203, 7, 9, 254));
    ASSERT_TRUE(textures.Load(host));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(textures.Name("stat.png"), statName);
    EXPECT_EQ(RedOf(statName), colour["stat.png"]);
    EXPECT_EQ(RedOf(textures.Name("bar.png")), 99);
    ASSERT_EQ(textures.tiles.size(), 4u);
    EXPECT_EQ(RedOf(textures.tiles[3]), 203);

    // The board's own copies come from the same decoded pictures.
    BoardTextures board;
    ASSERT_TRUE(board.Build());
    // The end-of-game pictures wait for a win: nothing is uploaded until they are drawn.
    for (const char* file : {"EQ0.png", "EQ1.png", "ZenEQ0.png", "ZenEQ1.png"}) {
        GLint width = -1;
        glBindTexture(GL_TEXTURE_2D, board.names.at(file));
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        EXPECT_EQ(width, 0) << file;
    }
    EXPECT_NE(board.Name("EQ1.png"), textures.Name("EQ1.png"));
    EXPECT_EQ(RedOf(board.Name("EQ1.png")), colour["EQ1.png"]);
    EXPECT_EQ(RedOf(board.Name("yyng.png")), colour["yyng.png"]);
    EXPECT_EQ(RedOf(board.tiles[1]), 201);
    board.Release();
    EXPECT_TRUE(board.tiles.empty());
}

// Once the back window has its textures, it drops the pictures only it draws and the
// end-of-game pictures: later loads keep those textures as they are, the board reads the
// end-of-game pictures again, and the background comes from the size folder again.
TEST_F(TextureSetLoad, ReleasedPicturesKeepTheirTexturesOrAreReadAgain)
{
    Save(Solid(2, 2, 55, 7, 9, 254), Root() + "stat-reset-confirm.png");
    ASSERT_TRUE(textures.Load(host)) << (messages.empty() ? "" : messages[0].text);
    // Dropped during the load already, each right after its upload or its check.
    for (const char* file : {"stat.png", "MatrixMenu.png", "undo0.png", "Redo1.png", "EQ1.png",
                             "stat-reset-confirm.png"})
        EXPECT_FALSE(textures.Image(file).IsOk()) << file;
    textures.ReleaseUploadedPictures();
    host.backgroundImage.reset();
    EXPECT_FALSE(textures.Image("stat.png").IsOk());
    EXPECT_FALSE(textures.Image("EQ1.png").IsOk());
    EXPECT_TRUE(textures.Image("cross.png").IsOk()) << "the board draws it too";
    EXPECT_TRUE(textures.Image("hintarrow.png").IsOk());
    EXPECT_EQ(RedOf(textures.Name("MatrixMenu.png")), colour["MatrixMenu.png"]);
    EXPECT_EQ(textures.Picture("EQ1.png").GetRed(0, 0), colour["EQ1.png"]);

    // The next load (a new game): nothing of the root folder is read, the background is.
    const TextureName statName = textures.Name("stat.png");
    const TextureName undoName = textures.Name("undo0.png");
    std::filesystem::remove(Root() + "stat.png");
    std::filesystem::remove(Root() + "undo0.png");
    Save(Solid(2, 2, 77, 7, 9, -1), SizeFolder() + "background.png");
    ASSERT_TRUE(textures.Load(host)) << (messages.empty() ? "" : messages[0].text);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(RedOf(statName), colour["stat.png"]);
    EXPECT_EQ(RedOf(undoName), colour["undo0.png"]);
    EXPECT_EQ(RedOf(textures.Name("stat-reset-confirm.png")), 55);
    EXPECT_EQ(RedOf(host.backgroundTexture), 77);

    // A released picture whose texture the driver no longer has is read again from its file
    // at the next load; one whose file is gone as well is reported.
    for (const TextureName lost : {textures.Name("MatrixMenu.png"), textures.Name("redo0.png")})
        glDeleteTextures(1, &lost);
    std::filesystem::remove(Root() + "redo0.png");
    EXPECT_FALSE(textures.Load(host));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Problem loading 'redo0.png'");
    EXPECT_EQ(RedOf(textures.Name("MatrixMenu.png")), colour["MatrixMenu.png"]);
    Save(Solid(2, 2, 66, 7, 9, 254), Root() + "redo0.png");
    messages.clear();
    ASSERT_TRUE(textures.Load(host)) << (messages.empty() ? "" : messages[0].text);
    EXPECT_EQ(RedOf(textures.Name("redo0.png")), 66);
    EXPECT_EQ(RedOf(statName), colour["stat.png"]) << "its texture stood: its file was not read";

    BoardTextures board;
    ASSERT_TRUE(board.Build());
    EXPECT_EQ(RedOf(board.Name("EQ1.png")), colour["EQ1.png"]);
    EXPECT_EQ(RedOf(board.Name("ZenEQ0.png")), colour["ZenEQ0.png"]);
    EXPECT_EQ(RedOf(board.Name("cross.png")), colour["cross.png"]);
    board.Release();

    // Without its background picture the load stops, and says which.
    std::filesystem::remove(SizeFolder() + "background.png");
    EXPECT_FALSE(textures.Load(host));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Problem loading 'background.png'");
}

// Width of a texture's level-0 image.
int TextureWidth(TextureName texture)
{
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
}

TEST_F(TextureSetLoad, MagnifiedWindowUploadsTheDoubleSizePicturesAndScaleOneTheUsualOnes)
{
    // The larger versions of a size-folder picture, a root picture and the background;
    // "hidden.png" has none.
    Save(Solid(4, 4, 111, 7, 9, 254), SizeFolder() + "bar@2x.png");
    Save(Solid(4, 4, 112, 7, 9, 254), Root() + "stat@2x.png");
    Save(Solid(4, 4, 113, 7, 9, -1), SizeFolder() + "background@2x.png");
    struct ScaleBack {
        ~ScaleBack() { SetPictureScale(1.0); }
    } scaleBack;

    SetPictureScale(2.0);
    ASSERT_TRUE(textures.Load(host)) << (messages.empty() ? "" : messages[0].text);
    EXPECT_EQ(TextureWidth(textures.Name("bar.png")), 4);
    EXPECT_EQ(Texels(textures.Name("bar.png"), 4, 4)[0], 111);
    EXPECT_EQ(TextureWidth(textures.Name("stat.png")), 4);
    EXPECT_EQ(Texels(textures.Name("stat.png"), 4, 4)[0], 112);
    EXPECT_EQ(TextureWidth(host.backgroundTexture), 4);
    EXPECT_EQ(Texels(host.backgroundTexture, 4, 4)[0], 113);
    EXPECT_EQ(TextureWidth(textures.Name("hidden.png")), 2); // no larger one: the usual one
    EXPECT_EQ(RedOf(textures.Name("hidden.png")), colour["hidden.png"]);

    // Back at scale 1 (the player chose a smaller window): the usual pictures again, the
    // root folder's too, though they are otherwise read once a run.
    SetPictureScale(1.0);
    ASSERT_TRUE(textures.Load(host)) << (messages.empty() ? "" : messages[0].text);
    EXPECT_EQ(TextureWidth(textures.Name("bar.png")), 2);
    EXPECT_EQ(RedOf(textures.Name("bar.png")), colour["bar.png"]);
    EXPECT_EQ(TextureWidth(textures.Name("stat.png")), 2);
    EXPECT_EQ(RedOf(textures.Name("stat.png")), colour["stat.png"]);
    EXPECT_EQ(RedOf(host.backgroundTexture), 250);
}

// A badge, an end-of-game picture (checked, not kept) and a picture dropped after its
// upload: each is reported when missing, and the load stops.
TEST_F(TextureSetLoad, MissingRootPictureIsReported)
{
    for (const char* file : {"7T.png", "EQ1.png", "stat.png"}) {
        SCOPED_TRACE(file);
        const std::string path = Root() + file;
        const std::string kept = path + ".kept";
        std::filesystem::rename(path, kept);
        messages.clear();
        EXPECT_FALSE(textures.Load(host));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, std::string("Problem loading '") + file + "'");
        EXPECT_TRUE(textures.firstLoad);
        std::filesystem::rename(kept, path);
    }
}

// A badge frame redraws only where the badge was shown and where it is now: drawn there
// over the last frame (with the back canvas's margin of two pixels), the picture is the
// one a whole drawing gives.
TEST_F(Render, BadgeFrameInItsChangedAreaMatchesAWholeDrawing)
{
    app.view.screenMode = ModeGame;
    MasterWindow host;
    auto* badge = host.AddSlave<GlDynamicSlaveButton>();
    badge->rect = LayoutRect{36, 4, 56, 56};
    TextureName texture = 0;
    glGenTextures(1, &texture);
    ASSERT_TRUE(UploadTexture(Solid(8, 8, 255, 255, 255), texture, TextureFormat::RGBA));
    app.badges.names[cmd::InitialGameChoice] = texture;
    const auto picture = [this] {
        std::vector<Rgba> pixels;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x)
                pixels.push_back(canvas.Pixel(x, y));
        return pixels;
    };
    struct Case {
        double flipA, turnA, flipB, turnB;
    };
    for (const Case c : {Case{0, 180, 60, 180}, Case{90, 180, 20, 200}, Case{30, 150, 0, 180},
                         Case{170, 180, 180, 180}, Case{45, 225, 80, 180}, Case{0, 90, 0, 180}}) {
        SCOPED_TRACE(testing::Message()
                     << c.flipA << "," << c.turnA << " -> " << c.flipB << "," << c.turnB);
        canvas.BeginUnitSquare();
        badge->flipFollower.reset(c.flipA);
        badge->turnFollower.reset(c.turnA);
        host.DrawSlaves();
        badge->MarkShown();
        badge->flipFollower.reset(c.flipB);
        badge->turnFollower.reset(c.turnB);
        const LayoutRect area = badge->ChangedArea();
        glEnable(GL_SCISSOR_TEST);
        const LayoutRect vp = screen_scale::DeviceViewport(area, 64, 1.0);
        glScissor(vp.x - 2, vp.y - 2, vp.width + 4, vp.height + 4);
        glClear(GL_COLOR_BUFFER_BIT);
        host.DrawSlaves();
        glDisable(GL_SCISSOR_TEST);
        const std::vector<Rgba> partly = picture();
        canvas.BeginUnitSquare();
        host.DrawSlaves();
        const std::vector<Rgba> whole = picture();
        EXPECT_TRUE(partly == whole);
        // The badge does show in both.
        EXPECT_NE(
            std::count_if(whole.begin(), whole.end(), [](const Rgba& p) { return Near(p, white); }),
            0);
    }
    glDeleteTextures(1, &texture);
}

} // namespace
