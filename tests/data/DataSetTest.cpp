// Checks the built game data against everything the game opens: names, picture
// formats and orientation-independent content, layouts, colours, sounds, music,
// the intro video, the help book, and the tables compiled into the program.
#include <gtest/gtest.h>
#include <png.h>
#include <sndfile.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>
#include <wx/init.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DataTables.h"
#include "PictureTable.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Folds a copy of the name byte by byte. The lambda takes unsigned char because std::tolower is
// undefined for negative values, which a plain char above 127 can have.
std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Every file of a zip archive, by exact name.
std::map<std::string, Bytes> ReadZip(const std::string& path)
{
    // An archive that cannot be opened gives an empty map, so callers test empty() before they
    // rely on the contents.
    std::map<std::string, Bytes> files;
    wxFFileInputStream in(path);
    if (!in.IsOk())
        return files;
    wxZipInputStream zip(in);
    std::unique_ptr<wxZipEntry> entry;
    // The comma expression first hands the next entry to the unique_ptr, which frees the previous
    // one, and then tests the pointer. GetNextEntry returns null after the last entry, and that
    // ends the loop.
    while (entry.reset(zip.GetNextEntry()), entry) {
        if (entry->IsDir())
            continue;
        Bytes data;
        unsigned char buf[65536];
        while (true) {
            zip.Read(buf, sizeof buf);
            // Read may deliver less than the buffer holds, so LastRead tells how many bytes are
            // new. Zero marks the end of this entry, and appending just n bytes keeps leftovers of
            // the previous block out of the data.
            const size_t n = zip.LastRead();
            if (n == 0)
                break;
            data.insert(data.end(), buf, buf + n);
        }
        // The Unix form gives forward slashes on every platform, which names such as "DV3/1.png"
        // depend on. If an archive held the same name twice, the later entry would replace the
        // earlier one.
        files[entry->GetName(wxPATH_UNIX).ToStdString()] = std::move(data);
    }
    return files;
}

// A decoded picture with four bytes per pixel, red, green, blue and alpha, and no gaps between
// rows. A default one is 0 x 0 and has no bytes.
struct Picture {
    int width = 0, height = 0;
    bool hasAlpha = false;
    Bytes rgba; // top row first
    const unsigned char* At(int x, int y) const
    {
        // The caller keeps x and y inside the picture, as nothing is checked here. In a picture 10
        // wide, the pixel at x 3, y 2 starts at byte (2 * 10 + 3) * 4 = 92.
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

bool DecodePng(const Bytes& data, Picture& pic)
{
    png_image image;
    // libpng's simplified interface expects the structure zeroed and its version set before the
    // first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size()))
        return false;
    // This has to be read before the next statement replaces the file's own format with the
    // requested one. Afterwards it can no longer be told whether the file had an alpha channel.
    pic.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Asking for RGBA gives the same layout for every kind of PNG. A file without alpha comes out
    // with alpha 255 throughout, so Opaque() accepts it.
    image.format = PNG_FORMAT_RGBA;
    pic.width = static_cast<int>(image.width);
    pic.height = static_cast<int>(image.height);
    pic.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows from the top, which is the layout that At()
    // computes with.
    return png_image_finish_read(&image, nullptr, pic.rgba.data(), 0, nullptr) != 0;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Inside(const Rect& o) const
    {
        // Shared edges count as inside, so a rectangle lies inside itself.
        return x >= o.x && y >= o.y && x + w <= o.x + o.w && y + h <= o.y + o.h;
    }
    bool Overlaps(const Rect& o) const
    {
        // Rectangles that merely touch do not overlap: with x 0, w 10 against x 10, w 5, the test
        // 10 < 0 + 10 fails.
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

// The layout file format: key, then top, left, height, width; "#" starts a comment.
std::map<std::string, Rect> ParseLayout(const Bytes& data)
{
    // Keys are stored in lower case with their trailing colon, so lookups must use that form. A
    // key that occurs twice keeps its last rectangle.
    std::map<std::string, Rect> rects;
    std::istringstream in(std::string(data.begin(), data.end()));
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#' find returns npos, and substr then keeps the whole line. A line left blank
        // or holding just a comment yields no key and is skipped.
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string key;
        if (!(fields >> key))
            continue;
        Rect r;
        // The file gives top before left and height before width, hence the order y, x, h, w.
        // Numbers that are missing leave their fields at 0, so a line without a size is later
        // caught by Empty().
        fields >> r.y >> r.x >> r.h >> r.w;
        rects[Lower(key)] = r;
    }
    return rects;
}

struct Colour {
    int r, g, b;
};

std::vector<Colour> ParseColours(const Bytes& data)
{
    std::vector<Colour> out;
    std::istringstream in(std::string(data.begin(), data.end()));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream nums(line.substr(0, line.find('#')));
        int r, g, b;
        // A line may hold several colours, and an incomplete group of three at its end is dropped.
        // The mask keeps the low eight bits, so 300 would be read as 44.
        while (nums >> r >> g >> b)
            out.push_back({r & 255, g & 255, b & 255});
    }
    return out;
}

// The expected colours by board size n, with n + 2 entries each: 5, 7 and 9. The order matters,
// because entry k is the colour of tile k.png, for k from 1 to n + 1.
const std::map<int, std::vector<Colour>> kBuiltInColours = {
    {3, {{255, 255, 255}, {236, 204, 4}, {76, 116, 116}, {180, 180, 180}, {60, 108, 36}}},
    {5,
     {{255, 255, 255},
      {79, 127, 31},
      {238, 176, 41},
      {30, 43, 121},
      {75, 159, 223},
      {161, 78, 36},
      {30, 19, 15}}},
    {7,
     {{255, 255, 255},
      {106, 97, 150},
      {220, 199, 240},
      {231, 92, 33},
      {238, 17, 122},
      {254, 177, 1},
      {157, 141, 63},
      {72, 60, 38},
      {121, 206, 64}}},
};

// Reads the game archive once for the whole suite and shares it between the tests, which treat it
// as read-only. Tests reach a file through Find() when letter case is to be ignored, and through
// archive_ when the exact spelling counts.
class DataSetTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        // The wxWidgets streams in ReadZip need the library running, so this comes first. It is
        // paired with wxUninitialize in TearDownTestSuite.
        wxInitialize();
        archive_ =
            new std::map<std::string, Bytes>(ReadZip(std::string(DRAVO_GAME_DIR) + "/default.cst"));
        // Maps the lower-case name to the exact one. Names that differ in case alone would share a
        // key, and the last in the map's sorted order would win.
        for (const auto& [name, data] : *archive_)
            byLower_[Lower(name)] = name;
    }
    static void TearDownTestSuite()
    {
        // Pointers handed out by Find() point into this map and end with it.
        delete archive_;
        archive_ = nullptr;
        byLower_.clear();
        wxUninitialize();
    }

    // The game finds data files without regard to letter case.
    static const Bytes* Find(const std::string& name)
    {
        // Both sides of the comparison go through Lower(). The result is null for an unknown name,
        // and otherwise stays valid until the suite is torn down.
        auto it = byLower_.find(Lower(name));
        return it == byLower_.end() ? nullptr : &archive_->at(it->second);
    }

    static Picture Load(const std::string& name)
    {
        // The checks are EXPECT and not ASSERT because ASSERT returns without a value, which a
        // function returning a Picture does not allow. After a failure the caller goes on with a
        // picture that may be empty.
        Picture pic;
        const Bytes* data = Find(name);
        EXPECT_NE(data, nullptr) << name;
        if (data) {
            EXPECT_TRUE(DecodePng(*data, pic)) << name << " is not a PNG picture";
        }
        return pic;
    }

    static std::map<std::string, Bytes>* archive_;
    static std::map<std::string, std::string> byLower_;
};

std::map<std::string, Bytes>* DataSetTest::archive_ = nullptr;
std::map<std::string, std::string> DataSetTest::byLower_;

// The pictures of a size folder as the game asks for them: the table's size-folder
// pictures and the tiles 1.png ... (N+1).png.
std::vector<std::string> SizeFolderPictures(int n)
{
    // The names carry no folder; the caller puts "DV3/" or the like in front. For n = 3 the loop
    // below adds 1.png to 4.png after the table's own names.
    std::vector<std::string> names;
    for (const pictures::Picture& picture : pictures::kTable)
        if (picture.folder == pictures::Folder::Size)
            names.emplace_back(picture.name);
    for (int k = 1; k <= n + 1; ++k)
        names.push_back(std::to_string(k) + ".png");
    return names;
}

// Every picture of the table as the game asks for it (size folders and tiles once for
// every size), with its row.
std::vector<std::pair<std::string, const pictures::Picture*>> ListedPictures()
{
    // The row pointers refer to the entries of pictures::kTable themselves, not to copies, because
    // both the loop variable and the address taken are of the table's element.
    std::vector<std::pair<std::string, const pictures::Picture*>> out;
    for (const pictures::Picture& picture : pictures::kTable) {
        const std::string name(picture.name);
        if (picture.folder == pictures::Folder::Root) {
            out.emplace_back(name, &picture);
            continue;
        }
        // A row of the size folder gives three names. A row that is neither root nor size folder
        // stands for the numbered tiles: its own name is ignored and it gives 4 + 6 + 8 = 18
        // names.
        for (int n : {3, 5, 7}) {
            const std::string d = "DV" + std::to_string(n) + "/";
            if (picture.folder == pictures::Folder::Size)
                out.emplace_back(d + name, &picture);
            else
                for (int k = 1; k <= n + 1; ++k)
                    out.emplace_back(d + std::to_string(k) + ".png", &picture);
        }
    }
    return out;
}

std::string DoubleName(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return name.substr(0, dot) + "@2x" + name.substr(dot);
}

TEST_F(DataSetTest, EveryListedFileIsInTheArchiveSpeltAsListedWithItsTableLength)
{
    // Stops here with one clear message when the archive could not be read, before the loop looks
    // for any name in it.
    ASSERT_FALSE(archive_->empty()) << "default.cst missing or unreadable";
    // With the hints and the keys help over two pages each and the armed RESET.
    EXPECT_EQ(kDataFileLengthCount, 119u);
    for (size_t i = 0; i < kDataFileLengthCount; ++i) {
        const std::string name = kDataFileLengths[i].name;
        // Searches archive_ directly and not through Find(), because here the spelling must match
        // letter for letter. The ASSERT that follows is needed before the iterator is used for the
        // length.
        auto it = archive_->find(name);
        ASSERT_NE(it, archive_->end()) << name << " is not in the archive under exactly this name";
        EXPECT_EQ(static_cast<long>(it->second.size()), kDataFileLengths[i].length) << name;
    }
}

TEST_F(DataSetTest, EveryFileTheGameOpensIsFoundWithoutRegardToCase)
{
    // The names as the game asks for them, which often differ in case from the archive.
    // The names as the game asks for them, which often differ in case from the archive.
    std::vector<std::string> wanted = {
        "prozori-start.dat", "prozori-end.dat", "intro.avi", "music.ogg", "2-0.wav", "4-3.wav",
        "4-2.wav",           "6-2.wav",         "6-1.wav",   "5-3.wav",   "5-2.wav", "4-5.wav",
        "4-4.wav",           "7-1.wav",         "7-2.wav",   "7-3.wav"};
    // Adds the pictures of the root and of all three size folders, tiles included, under the names
    // that ListedPictures builds.
    for (const auto& [name, row] : ListedPictures())
        wanted.push_back(name);
    for (int n : {3, 5, 7}) {
        const std::string d = "DV" + std::to_string(n) + "/";
        for (const char* f : {"boje.dat", "prozori-shaped.dat"})
            wanted.push_back(d + f);
        // the tile loader reads 1.png, 2.png, ... until one is missing: no extra tile
        EXPECT_EQ(Find(d + std::to_string(n + 2) + ".png"), nullptr) << d << " has a tile too many";
    }
    // EXPECT lets the loop run on, so one run names every missing file.
    for (const auto& name : wanted)
        EXPECT_NE(Find(name), nullptr) << name;
}

bool Opaque(const Picture& pic)
{
    // Byte 3 is the alpha of the first pixel, and each step of 4 reaches the next one. An empty
    // picture passes, but Load() has by then recorded its own failure.
    for (size_t i = 3; i < pic.rgba.size(); i += 4)
        if (pic.rgba[i] != 255)
            return false;
    return true;
}

TEST_F(DataSetTest, PicturesHaveAlphaWhereUploadedAsRgbaAndAreOpaqueWhereDrawnAsRgb)
{
    for (const auto& [name, row] : ListedPictures()) {
        const Picture pic = Load(name);
        // For RGBA rows the channel merely has to exist. For the others the pixel values decide,
        // so a file that has an alpha channel filled with 255 passes too.
        if (row->format == pictures::Format::RGBA)
            EXPECT_TRUE(pic.hasAlpha) << name << " needs an alpha channel";
        else
            EXPECT_TRUE(Opaque(pic)) << name << " is drawn without alpha and must be opaque";
    }
}

// The larger pictures that magnified screens take: exactly twice the size, the same format,
// and the same picture (halved again, it matches the usual one closely); none where the
// table asks for none.
TEST_F(DataSetTest, DoubleSizePicturesAreTheirPictureDrawnAtTwiceTheSize)
{
    // Counts the rows that were really compared, so that the test cannot pass by finding no larger
    // picture to look at.
    int doubled = 0;
    for (const auto& [name, row] : ListedPictures()) {
        const std::string larger = DoubleName(name);
        if (!row->doubleSize) {
            EXPECT_EQ(Find(larger), nullptr) << larger << " is shipped but never read";
            continue;
        }
        ++doubled;
        const Picture usual = Load(name);
        const Picture big = Load(larger);
        // The sizes are asserted because the loops below index the larger picture at up to 2 * x +
        // 1 and 2 * y + 1, and At() checks no bounds.
        ASSERT_EQ(big.width, 2 * usual.width) << larger;
        ASSERT_EQ(big.height, 2 * usual.height) << larger;
        EXPECT_EQ(big.hasAlpha, usual.hasAlpha) << larger;
        if (row->format == pictures::Format::RGB) {
            EXPECT_TRUE(Opaque(big)) << larger;
        }
        // Each 2 x 2 block averaged against the usual pixel, alpha-weighted colour and alpha.
        double difference = 0;
        for (int y = 0; y < usual.height; ++y) {
            for (int x = 0; x < usual.width; ++x) {
                const unsigned char* p = usual.At(x, y);
                for (int c = 0; c < 4; ++c) {
                    double sum = 0;
                    for (int dy = 0; dy < 2; ++dy)
                        for (int dx = 0; dx < 2; ++dx) {
                            const unsigned char* q = big.At(2 * x + dx, 2 * y + dy);
                            // Colour is weighted by alpha so that the hidden colour of transparent
                            // pixels does not count. A value of 200 at alpha 51 contributes 200 *
                            // 51 / 255 = 40; alpha itself is added as it is.
                            sum += c == 3 ? q[3] : q[c] * q[3] / 255.0;
                        }
                    const double mine = c == 3 ? p[3] : p[c] * p[3] / 255.0;
                    difference += std::fabs(sum / 4 - mine);
                }
            }
        }
        // The average difference per channel value, on the scale of 0 to 255. A picture without
        // pixels gives 0 / 0, which is not a number, and the comparison below then fails as it
        // should.
        const double mean = difference / (usual.width * usual.height * 4.0);
        EXPECT_LT(mean, 2.0) << larger << " differs from " << name;
    }
    EXPECT_GT(doubled, 0);
}

TEST_F(DataSetTest, PictureSizesSuitTheirUse)
{
    const Picture welcome = Load("welcome.png");
    // video frames are written into this texture at 512 x 512
    EXPECT_GE(welcome.width, 512);
    EXPECT_GE(welcome.height, 512);
    for (const char* name : {"start.png", "exit.png"}) {
        const Picture pic = Load(name);
        EXPECT_GE(pic.width, 800) << name;
        EXPECT_GE(pic.height, 600) << name;
    }
    for (int n : {3, 5, 7}) {
        const std::string d = "DV" + std::to_string(n) + "/";
        // The reference for its folder: the square pictures of one size must all be as wide as
        // this one.
        const Picture t1 = Load(d + "t1.png");
        for (const auto& f : SizeFolderPictures(n)) {
            if (f == "bar.png" || f == "background.png")
                continue;
            // Equal width and height together with the common width mean that the cell pictures of
            // a folder have identical dimensions.
            const Picture pic = Load(d + f);
            EXPECT_EQ(pic.width, pic.height) << d << f << " is drawn on a square cell";
            EXPECT_EQ(pic.width, t1.width) << d << f;
        }
        const Picture bg = Load(d + "background.png");
        const auto layout = ParseLayout(*Find(d + "prozori-shaped.dat"));
        // One picture pixel corresponds to one layout unit. A missing key makes at() throw, which
        // the test framework reports as a failure.
        EXPECT_EQ(bg.width, layout.at("background:").w);
        EXPECT_EQ(bg.height, layout.at("background:").h);
    }
}

TEST_F(DataSetTest, FontAtlasHasWhiteGlyphsInTheMiddleHalfOfEveryCell)
{
    const Picture font = Load("font.png");
    // The atlas is a grid of 8 x 8 cells, so both sides must divide evenly for the cells to begin
    // on whole pixels.
    ASSERT_EQ(font.width % 8, 0);
    ASSERT_EQ(font.height % 8, 0);
    const int cw = font.width / 8, ch = font.height / 8;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            // For each cell: pixels that are visible, visible pixels outside the permitted area,
            // and solid pixels that are not white. With cells 32 wide, the permitted columns are 8
            // to 23.
            int inked = 0, outside = 0, coloured = 0;
            for (int y = row * ch; y < (row + 1) * ch; ++y) {
                for (int x = col * cw; x < (col + 1) * cw; ++x) {
                    const unsigned char* p = font.At(x, y);
                    // Pixels with alpha below 64 count as blank, so a faint fringe around a glyph
                    // is tolerated.
                    if (p[3] < 64)
                        continue;
                    ++inked;
                    const int cx = x - col * cw;
                    const int cy = y - row * ch;
                    // the pen advances half a cell, so ink outside the middle half overlaps
                    // neighbours; the cell edges must stay clear because the texture is filtered
                    // linearly
                    if (cx < cw / 4 || cx >= 3 * cw / 4 || cy < 1 || cy >= ch - 1)
                        ++outside;
                    // Whiteness is judged on nearly solid pixels alone; the softer edge pixels are
                    // left out of this count.
                    if (p[3] > 200 && (p[0] < 230 || p[1] < 230 || p[2] < 230))
                        ++coloured;
                }
            }
            // The last cell is the one that has to stay blank; the remaining 63 must each show
            // something.
            const bool space = row == 7 && col == 7;
            if (space) {
                EXPECT_EQ(inked, 0) << "the space cell must be empty";
            } else {
                // A glyph needs more than a two-hundredth of its cell: for 32 x 32 pixels, 1024 /
                // 200 gives 5, so at least 6 visible pixels.
                EXPECT_GT(inked, cw * ch / 200) << "cell " << row << "," << col << " has no glyph";
            }
            EXPECT_EQ(outside, 0) << "cell " << row << "," << col
                                  << " inks outside its middle half";
            EXPECT_EQ(coloured, 0) << "cell " << row << "," << col << " glyph is not white";
        }
    }
    // a spot check of the character order: row 4, column 4 holds the comma, which sits low
    int commaLow = 0, commaHigh = 0;
    // The conditional expression picks which counter is raised: rows in the upper half of the cell
    // go to commaHigh, the rest to commaLow.
    for (int y = 4 * ch; y < 5 * ch; ++y)
        for (int x = 4 * cw; x < 5 * cw; ++x)
            if (font.At(x, y)[3] > 64)
                (y - 4 * ch < ch / 2 ? commaHigh : commaLow)++;
    EXPECT_GT(commaLow, commaHigh) << "row 4, column 4 should hold the comma";
}

TEST_F(DataSetTest, EachTileCarriesItsColourAndADistinctSymbol)
{
    for (int n : {3, 5, 7}) {
        const std::string d = "DV" + std::to_string(n) + "/";
        const auto colours = ParseColours(*Find(d + "boje.dat"));
        // Size 3 needs five colours, indexes 0 to 4, of which 1 to 4 belong to the tiles. The
        // assertion keeps colours[k] below within the vector.
        ASSERT_EQ(colours.size(), static_cast<size_t>(n + 2));
        std::vector<std::vector<bool>> shapes;
        for (int k = 1; k <= n + 1; ++k) {
            const Picture tile = Load(d + std::to_string(k) + ".png");
            const int s = tile.width;
            // Tiles are stored transposed; this point is left of the symbol on screen, where the
            // shading of the face is neutral.
            const unsigned char* p = tile.At(s / 2, s * 17 / 100);
            const Colour& c = colours[k];
            // Each channel may be off by up to 6, which leaves room for slight shading of the
            // face.
            EXPECT_NEAR(p[0], c.r, 6) << d << k;
            EXPECT_NEAR(p[1], c.g, 6) << d << k;
            EXPECT_NEAR(p[2], c.b, 6) << d << k;
            EXPECT_EQ(p[3], 255) << d << k;
            // the symbol: face pixels that clearly differ from the face colour
            std::vector<bool> shape(static_cast<size_t>(s) * s);
            // Looks at the middle half in both directions, a quarter of the tile's area. The rest
            // of the mask stays false, so rim and shading near the edges cannot make two symbols
            // look different.
            for (int y = s / 4; y < 3 * s / 4; ++y)
                for (int x = s / 4; x < 3 * s / 4; ++x) {
                    const unsigned char* q = tile.At(x, y);
                    // The three channel differences are added up, so 40 + 30 + 25 = 95 marks a
                    // symbol pixel while a shade that is off by 20 in each channel does not.
                    shape[static_cast<size_t>(y) * s + x] =
                        std::abs(q[0] - c.r) + std::abs(q[1] - c.g) + std::abs(q[2] - c.b) > 90;
                }
            // Compares with the earlier tiles of the same folder, so each pair is looked at once.
            // Entry j belongs to tile j + 1.
            for (size_t j = 0; j < shapes.size(); ++j) {
                size_t differ = 0;
                for (size_t i = 0; i < shape.size(); ++i)
                    differ += shape[i] != shapes[j][i];
                // The two masks must differ in more than a fortieth of the examined quarter. For a
                // tile of 64 x 64 that is 4096 / 4 / 40 = 25, so at least 26 pixels.
                EXPECT_GT(differ, shape.size() / 4 / 40)
                    << d << k << ".png and " << j + 1 << ".png share a symbol";
            }
            shapes.push_back(shape);
        }
    }
}

TEST_F(DataSetTest, ColourFilesHoldTheBuiltInColours)
{
    for (const auto& [n, builtIn] : kBuiltInColours) {
        const Bytes* data = Find("DV" + std::to_string(n) + "/boje.dat");
        ASSERT_NE(data, nullptr);
        const auto colours = ParseColours(*data);
        // Asserted before the loop, which uses one index for both lists.
        ASSERT_EQ(colours.size(), builtIn.size()) << "size " << n;
        for (size_t i = 0; i < colours.size(); ++i) {
            EXPECT_EQ(colours[i].r, builtIn[i].r) << n << "/" << i;
            EXPECT_EQ(colours[i].g, builtIn[i].g) << n << "/" << i;
            EXPECT_EQ(colours[i].b, builtIn[i].b) << n << "/" << i;
        }
    }
}

TEST_F(DataSetTest, GameLayoutsPlaceEveryKeyInsideTheBackgroundWithoutClashes)
{
    // Entries of the game card. They are later required to lie inside "matrix_menu:" and clear of
    // one another.
    const std::vector<std::string> choices = {
        "dv3:",    "dv5:",    "dv7:",    "basic:",  "hiddenpath:", "fixedyy:", "zen:",
        "dv_3_b:", "dv_3_h:", "dv_3_y:", "dv_3_z:", "dv_5_b:",     "dv_5_h:",  "dv_5_y:",
        "dv_5_z:", "dv_7_b:", "dv_7_h:", "dv_7_y:", "dv_7_z:"};
    // These are compared pair by pair further down, and each of them against the large cards.
    const std::vector<std::string> always = {"start:",  "end:",  "bar:",  "time:", "moves:",
                                             "points:", "undo:", "redo:", "hint:", "game_badge:"};
    // Fields whose positions the file gives from the corner of another rectangle, here with the
    // name of that parent.
    const std::map<std::string, std::string> relative = {
        {"setup-sound:", "setup:"},        {"setup-full-screen:", "setup:"},
        {"setup-autohint:", "setup:"},     {"setup-music:", "setup:"},
        {"setup-scale:", "setup:"},        {"stat_reset:", "stat:"},
        {"stat_game_name:", "stat:"},      {"stat_average_win:", "stat:"},
        {"stat_best_win:", "stat:"},       {"stat_win_no:", "stat:"},
        {"stat_loss_no:", "stat:"},        {"bonus_basic:", "bonus:"},
        {"bonus_time:", "bonus:"},         {"bonus_moves:", "bonus:"},
        {"bonus_total:", "bonus:"},        {"hint_win_matrix:", "hint_win:"},
        {"hint_win_monitor:", "hint_win:"}};
    for (int n : {3, 5, 7}) {
        SCOPED_TRACE("DV" + std::to_string(n));
        const Bytes* data = Find("DV" + std::to_string(n) + "/prozori-shaped.dat");
        ASSERT_NE(data, nullptr);
        // A copy that may be changed, because the positions of the relative fields are rewritten
        // in place below.
        auto L = ParseLayout(*data);
        for (const auto& [key, parent] : relative) {
            ASSERT_TRUE(L.count(key)) << key;
            // With a parent at x 100, a field at x 20 moves to 120. No parent is itself in the
            // list of relative keys, so the order of the loop does not matter. A missing parent
            // would be added here as an empty rectangle, which the Empty() check below reports.
            L[key].x += L[parent].x;
            L[key].y += L[parent].y;
        }
        std::vector<std::string> keys = {"background:", "frame:",    "setup:", "stat:",
                                         "bonus:",      "hint_win:", "menu:",  "matrix_menu:"};
        keys.insert(keys.end(), choices.begin(), choices.end());
        keys.insert(keys.end(), always.begin(), always.end());
        // Taken as a copy, so it is not affected by later access to the map.
        const Rect bg = L["background:"];
        // the window must fit a 1280 x 720 screen
        EXPECT_LE(bg.w, 1280);
        EXPECT_LE(bg.h, 720);
        for (const auto& k : keys) {
            ASSERT_TRUE(L.count(k)) << k << " missing";
            EXPECT_FALSE(L[k].Empty()) << k;
            // The background is among the keys too, and it fits into a rectangle of its own size
            // at 0, 0 only when its own corner is there.
            EXPECT_TRUE(L[k].Inside(Rect{0, 0, bg.w, bg.h})) << k << " leaves the background";
        }
        for (const auto& [key, parent] : relative)
            EXPECT_TRUE(L[key].Inside(L[parent])) << key << " leaves " << parent;
        // Each option of the setup page has a box of its own.
        for (const auto& [a, pa] : relative)
            for (const auto& [b, pb] : relative)
                if (a < b && pa == "setup:" && pb == "setup:") {
                    // Ordering the names with a < b takes each pair once and leaves out the
                    // comparison of a field with itself.
                    EXPECT_FALSE(L[a].Overlaps(L[b])) << a << " " << b;
                }
        // The board is a window of its own on top of the panels: nothing may hide under it.
        for (const auto& k : keys) {
            if (k != "background:" && k != "frame:") {
                // "background:" contains the board and "frame:" is the board itself, so these two
                // are excluded.
                EXPECT_FALSE(L[k].Overlaps(L["frame:"])) << k << " under the board";
            }
        }
        // Panels shown in every mode must stay clear of each other and of the big cards.
        for (size_t i = 0; i < always.size(); ++i) {
            for (size_t j = i + 1; j < always.size(); ++j)
                EXPECT_FALSE(L[always[i]].Overlaps(L[always[j]])) << always[i] << " " << always[j];
            for (const char* big : {"stat:", "menu:", "hint_win:"})
                EXPECT_FALSE(L[always[i]].Overlaps(L[big])) << always[i] << " " << big;
        }
        // Pointing into the game card opens the choices from any mode: the cards must not touch it.
        for (const char* k : {"stat:", "setup:", "menu:", "hint_win:"})
            EXPECT_FALSE(L[k].Overlaps(L["matrix_menu:"])) << k;
        // The permanently shown panels again, except for "game_badge:", which has to lie inside
        // the game card.
        for (const char* k :
             {"start:", "end:", "bar:", "time:", "moves:", "points:", "undo:", "redo:", "hint:"})
            EXPECT_FALSE(L[k].Overlaps(L["matrix_menu:"])) << k;
        EXPECT_TRUE(L["game_badge:"].Inside(L["matrix_menu:"]));
        // The series line is on the game card, beside the badge.
        ASSERT_TRUE(L.count("series:"));
        EXPECT_TRUE(L["series:"].Inside(L["matrix_menu:"]));
        EXPECT_FALSE(L["series:"].Overlaps(L["game_badge:"]));
        // The statistics, help and setup cards cover the menu, so the pointer is still on them
        // after an entry is chosen; the bonus card sits on the menu and holds its fields.
        EXPECT_TRUE(L["menu:"].Inside(L["stat:"]));
        EXPECT_TRUE(L["menu:"].Inside(L["setup:"]));
        // The bonus card shares its top left corner with the menu; its size is free to differ.
        EXPECT_EQ(L["bonus:"].x, L["menu:"].x);
        EXPECT_EQ(L["bonus:"].y, L["menu:"].y);
        EXPECT_FALSE(L["menu:"].Overlaps(L["hint_win:"]));
        // Every game choice lies on the menu picture, apart from the others.
        for (size_t i = 0; i < choices.size(); ++i) {
            // Together with the loop below, this leaves no point of the card claimed by two
            // choices, while neighbours may still share an edge.
            EXPECT_TRUE(L[choices[i]].Inside(L["matrix_menu:"])) << choices[i];
            for (size_t j = i + 1; j < choices.size(); ++j)
                EXPECT_FALSE(L[choices[i]].Overlaps(L[choices[j]]))
                    << choices[i] << " " << choices[j];
        }
        // The lights stack N + 1 square cells: the panel must be at least one cell wide.
        for (const char* k : {"start:", "end:"})
            EXPECT_GE(L[k].w * (n + 1), L[k].h) << k;
        // The board has as many rows as columns, so its frame has to be square.
        EXPECT_EQ(L["frame:"].w, L["frame:"].h);
    }
}

TEST_F(DataSetTest, StartAndClosingLayoutsFitTheirScreens)
{
    // Each layout file with the keys it must contain. "size:" is no panel: its width and height
    // are those of the whole screen.
    const std::map<std::string, std::vector<std::string>> files = {
        {"prozori-start.dat",
         {"size:", "torus:", "new_game:", "last_game:", "name:", "name_message:", "message:"}},
        {"prozori-end.dat", {"size:", "torus:", "www:", "friend:", "credits:"}}};
    for (const auto& [file, keys] : files) {
        const Bytes* data = Find(file);
        ASSERT_NE(data, nullptr) << file;
        auto L = ParseLayout(*data);
        // Because "size:" is checked against this rectangle as well, its own corner has to be 0,
        // 0.
        const Rect screen{0, 0, L["size:"].w, L["size:"].h};
        EXPECT_LE(screen.w, 1280);
        EXPECT_LE(screen.h, 720);
        for (const auto& k : keys) {
            ASSERT_TRUE(L.count(k)) << file << " " << k;
            EXPECT_FALSE(L[k].Empty()) << file << " " << k;
            EXPECT_TRUE(L[k].Inside(screen)) << file << " " << k;
        }
        EXPECT_EQ(L["torus:"].w, L["torus:"].h) << "the logo turns in a square";
        // Each line of the start card has a place of its own.
        for (std::size_t i = 0; i < keys.size(); ++i)
            for (std::size_t j = i + 1; j < keys.size(); ++j)
                if (keys[i] != "size:" && keys[j] != "size:" && keys[i] != "torus:" &&
                    keys[j] != "torus:") {
                    // "size:" encloses all the others and so would clash with each of them.
                    // "torus:" is exempt too, so the turning logo may share space with the text.
                    EXPECT_FALSE(L[keys[i]].Overlaps(L[keys[j]])) << keys[i] << " " << keys[j];
                }
    }
    // the picture behind the screen has the screen's proportions
    const Picture start = Load("start.png");
    const auto L = ParseLayout(*Find("prozori-start.dat"));
    // The picture must match the layout's size exactly, pixel for unit, which is stricter than
    // equal proportions.
    EXPECT_EQ(start.width, L.at("size:").w);
    EXPECT_EQ(start.height, L.at("size:").h);
}

// libsndfile reads from memory through these.
struct MemoryFile {
    // Not owned: the bytes belong to the archive, which outlives the reader.
    const Bytes* data;
    sf_count_t pos = 0;
};
sf_count_t MemLength(void* u)
{
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(u)->data->size());
}
sf_count_t MemSeek(sf_count_t off, int whence, void* u)
{
    auto* m = static_cast<MemoryFile*>(u);
    const sf_count_t size = static_cast<sf_count_t>(m->data->size());
    // An offset counts from the start, the current position or the end, as with fseek. The clamp
    // below keeps the position within the data: with 100 bytes, -20 from the end gives 80 and 150
    // from the start gives 100.
    m->pos = whence == SEEK_SET ? off : whence == SEEK_CUR ? m->pos + off : size + off;
    m->pos = std::clamp<sf_count_t>(m->pos, 0, size);
    return m->pos;
}
sf_count_t MemRead(void* ptr, sf_count_t count, void* u)
{
    auto* m = static_cast<MemoryFile*>(u);
    // A read near the end is cut to what is left, and at the end gives 0. The count cannot turn
    // negative because MemSeek never lets pos pass the size.
    const sf_count_t n = std::min(count, static_cast<sf_count_t>(m->data->size()) - m->pos);
    std::memcpy(ptr, m->data->data() + m->pos, static_cast<size_t>(n));
    m->pos += n;
    return n;
}
sf_count_t MemWrite(const void*, sf_count_t, void*)
{
    // The sounds are opened for reading, so this just fills its place in the table of callbacks
    // and reports that nothing was written.
    return 0;
}
sf_count_t MemTell(void* u)
{
    return static_cast<MemoryFile*>(u)->pos;
}

TEST_F(DataSetTest, SoundEffectsAreShortSoftPcmThatLibsndfileReads)
{
    for (const char* name : {"2-0.wav", "4-2.wav", "4-3.wav", "4-4.wav", "4-5.wav", "5-2.wav",
                             "5-3.wav", "6-1.wav", "6-2.wav", "7-1.wav", "7-2.wav", "7-3.wav"}) {
        const Bytes* data = Find(name);
        ASSERT_NE(data, nullptr) << name;
        MemoryFile mem{data};
        // The order of the callbacks is fixed by SF_VIRTUAL_IO: length, seek, read, write, tell.
        // The library keeps a pointer to mem, so mem must live until sf_close.
        SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
        SF_INFO info{};
        SNDFILE* f = sf_open_virtual(&io, SFM_READ, &info, &mem);
        // With no handle to ask, passing null to sf_strerror gives the reason why the last open
        // failed.
        ASSERT_NE(f, nullptr) << name << ": " << sf_strerror(nullptr);
        // The format field combines the container and the sample encoding, and the two masks
        // separate them.
        EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV) << name;
        EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16) << name;
        EXPECT_LE(info.channels, 2) << name;
        // A frame holds one sample for each channel, so stereo does not double the length: 22050
        // frames at 44100 a second last 0.5 seconds.
        const double seconds = static_cast<double>(info.frames) / info.samplerate;
        EXPECT_GT(seconds, 0.01) << name;
        EXPECT_LT(seconds, 2.0) << name << " is not a short effect";
        std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
        // The count is in frames, which is why the vector has frames times channels elements. The
        // samples arrive scaled to the range -1 to 1, so the peak limits below are fractions of
        // full scale.
        sf_readf_float(f, samples.data(), info.frames);
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.05f) << name << " is silent";
        EXPECT_LT(peak, 0.8f) << name << " is too loud";
        sf_close(f);
    }
}

// The same idea as MemoryFile for libvorbisfile, whose callbacks follow fread, fseek and ftell.
// The bytes are not owned here either.
struct OggMemory {
    const Bytes* data;
    size_t pos = 0;
};
size_t OggRead(void* ptr, size_t size, size_t n, void* src)
{
    auto* m = static_cast<OggMemory*>(src);
    // The subtraction cannot wrap around, because OggSeek refuses positions beyond the data and a
    // read stops at its end.
    const size_t bytes = std::min(size * n, m->data->size() - m->pos);
    std::memcpy(ptr, m->data->data() + m->pos, bytes);
    m->pos += bytes;
    // Like fread, this reports whole items and not bytes, and an item size of 0 gives 0 without
    // dividing by it.
    return size ? bytes / size : 0;
}
int OggSeek(void* src, ogg_int64_t off, int whence)
{
    auto* m = static_cast<OggMemory*>(src);
    const long long size = static_cast<long long>(m->data->size());
    long long p = whence == SEEK_SET   ? off
                  : whence == SEEK_CUR ? static_cast<long long>(m->pos) + off
                                       : size + off;
    // Unlike MemSeek, a target outside the data is refused, and the position stays where it was.
    if (p < 0 || p > size)
        return -1;
    m->pos = static_cast<size_t>(p);
    return 0;
}
long OggTell(void* src)
{
    return static_cast<long>(static_cast<OggMemory*>(src)->pos);
}

TEST_F(DataSetTest, MusicIsAnOggVorbisLoopOfOneToTwoMinutes)
{
    const Bytes* data = Find("music.ogg");
    ASSERT_NE(data, nullptr);
    OggMemory mem{data};
    OggVorbis_File vf;
    // The null stands in the place of the close callback: ov_clear then closes nothing, which is
    // right for bytes that the archive owns.
    ov_callbacks cb{OggRead, OggSeek, nullptr, OggTell};
    ASSERT_EQ(ov_open_callbacks(&mem, &vf, nullptr, 0, cb), 0) << "not an Ogg Vorbis stream";
    const vorbis_info* info = ov_info(&vf, -1);
    EXPECT_TRUE(info->channels == 1 || info->channels == 2);
    // The link number -1 asks for the length of the whole stream, in seconds.
    const double seconds = ov_time_total(&vf, -1);
    EXPECT_GE(seconds, 60.0);
    EXPECT_LE(seconds, 120.0);
    // decode the opening: the loop starts softly but not silently
    char buf[32768];
    int section = 0;
    long peak = 0, total = 0;
    // The limit is 705600 bytes. At 44100 frames a second that is 4 seconds of stereo or 8 seconds
    // of mono.
    while (total < 44100L * 2 * 8) {
        // The arguments ask for little-endian, two-byte, signed samples, which is what the loop
        // below puts together. The result is a number of bytes, 0 at the end and negative on an
        // error, and it is often less than the buffer's size.
        const long got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (got <= 0)
            break;
        // The low byte is masked so that its sign does not spread into the high byte. Bytes 0x18
        // and 0xFC form 0xFC18, which is -1000 as a short and counts as 1000.
        for (long i = 0; i + 1 < got; i += 2)
            peak = std::max<long>(
                peak, std::labs(static_cast<short>((buf[i] & 0xff) | (buf[i + 1] << 8))));
        total += got;
    }
    EXPECT_GT(peak, 1000);
    ov_clear(&vf);
}

TEST_F(DataSetTest, IntroVideoOpensAndYieldsFramesForFiveToEightSeconds)
{
    const Bytes* data = Find("intro.avi");
    ASSERT_NE(data, nullptr);
    // The video is handed to libavformat by path, so it is copied to a temporary file. mkstemp
    // replaces the X characters in place, which needs a writable array and not a string literal.
    char path[] = "/tmp/dravo-intro-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, data->data(), data->size()), static_cast<ssize_t>(data->size()));
    close(fd);

    AVFormatContext* fmt = nullptr;
    ASSERT_EQ(avformat_open_input(&fmt, path, nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(fmt, nullptr), 0);
    EXPECT_STREQ(fmt->iformat->name, "avi");
    // Picks the video stream; a negative result means that the file has none.
    const int stream = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    ASSERT_GE(stream, 0);
    const AVCodecParameters* par = fmt->streams[stream]->codecpar;
    EXPECT_GE(par->width, 256);
    EXPECT_GE(par->height, 256);
    const AVCodec* codec = avcodec_find_decoder(par->codec_id);
    ASSERT_NE(codec, nullptr);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    // Copies size, codec data and the like from the stream into the decoder, which has to happen
    // before avcodec_open2.
    avcodec_parameters_to_context(ctx, par);
    ASSERT_EQ(avcodec_open2(ctx, codec, nullptr), 0);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int frames = 0;
    while (av_read_frame(fmt, pkt) >= 0) {
        // Packets of other streams are skipped. One packet may yield no frame or several, so the
        // decoder is emptied after each.
        if (pkt->stream_index == stream && avcodec_send_packet(ctx, pkt) == 0)
            while (avcodec_receive_frame(ctx, frame) == 0)
                ++frames;
        // Releases the packet's data on both paths, since av_read_frame fills the same packet
        // again.
        av_packet_unref(pkt);
    }
    // A null packet tells the decoder that the input has ended, and it then gives out frames it
    // was holding back. Without this the count could fall short of the container's own.
    avcodec_send_packet(ctx, nullptr);
    while (avcodec_receive_frame(ctx, frame) == 0)
        ++frames;
    const AVRational rate = fmt->streams[stream]->avg_frame_rate;
    // The rate is a fraction of frames per second: 150 frames at 25/1 last 150 * 1 / 25 = 6
    // seconds. An unknown rate gives 0 and fails the lower limit.
    const double seconds = rate.num ? frames * static_cast<double>(rate.den) / rate.num : 0;
    EXPECT_GE(seconds, 5.0);
    EXPECT_LE(seconds, 8.0);
    // The frames that were really decoded must equal the number the container declares.
    EXPECT_EQ(frames, fmt->streams[stream]->nb_frames);
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
    std::remove(path);
}

TEST_F(DataSetTest, HelpBookIsAZipWithAProjectWhoseFilesAllExist)
{
    // The book is an ordinary zip archive, so ReadZip serves here as well, and names are compared
    // with their exact spelling.
    const auto book = ReadZip(std::string(DRAVO_GAME_DIR) + "/dvn.htb");
    ASSERT_FALSE(book.empty()) << "dvn.htb missing or not a zip";
    const Bytes* hhp = nullptr;
    // The length test comes first so that the start given to substr cannot wrap around. The
    // pointer stays valid because book is not changed afterwards.
    for (const auto& [name, data] : book)
        if (name.size() > 4 && name.substr(name.size() - 4) == ".hhp")
            hhp = &data;
    ASSERT_NE(hhp, nullptr) << "no .hhp project";
    std::istringstream in(std::string(hhp->begin(), hhp->end()));
    std::string line, section;
    std::map<std::string, std::string> options;
    std::vector<std::string> files;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        // A line in brackets opens a section, and the lines after it belong to it until the next
        // such line. Sections other than the two below are passed over.
        if (line.front() == '[') {
            section = line;
            continue;
        }
        if (section == "[OPTIONS]") {
            // Splits at the first '=', so a value may contain further ones. Lines without any are
            // ignored.
            const auto eq = line.find('=');
            if (eq != std::string::npos)
                options[line.substr(0, eq)] = line.substr(eq + 1);
        } else if (section == "[FILES]") {
            files.push_back(line);
        }
    }
    // Checked first because options[key] would otherwise quietly add an empty value.
    for (const char* key : {"Contents file", "Index file", "Default topic", "Title"})
        ASSERT_TRUE(options.count(key)) << key;
    for (const char* key : {"Contents file", "Index file", "Default topic"})
        EXPECT_TRUE(book.count(options[key])) << options[key];
    EXPECT_GE(files.size(), 6u);
    for (const auto& f : files) {
        // The assertion has to come before at(), which throws for a name that the book does not
        // hold.
        ASSERT_TRUE(book.count(f)) << f;
        EXPECT_GT(book.at(f).size(), 400u) << f << " has hardly any text";
    }
    // every topic of the contents points at a page of the book
    const Bytes& hhc = book.at(options["Contents file"]);
    const std::string text(hhc.begin(), hhc.end());
    const std::string marker = "name=\"Local\" value=\"";
    int topics = 0;
    for (size_t pos = text.find(marker); pos != std::string::npos;
         pos = text.find(marker, pos + 1)) {
        const size_t start = pos + marker.size();
        // Takes the text between the marker and the next quotation mark: value="a.htm" gives
        // a.htm. The whole value must be the name of a file in the book, so one with an anchor
        // behind it would not be found.
        const std::string page = text.substr(start, text.find('"', start) - start);
        EXPECT_TRUE(book.count(page)) << page;
        ++topics;
    }
    EXPECT_GE(topics, 6);
}

TEST_F(DataSetTest, AboutPictureAndCompiledCreditsMatchTheirFiles)
{
    // This picture lies as a file of its own beside the archive, so neither Find() nor Load() can
    // reach it.
    FILE* f = std::fopen((std::string(DRAVO_GAME_DIR) + "/about.png").c_str(), "rb");
    ASSERT_NE(f, nullptr) << "about.png missing next to the game";
    Bytes data;
    unsigned char buf[65536];
    size_t n;
    // fread returns 0 at the end of the file, and a short last block adds just the bytes it holds.
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.insert(data.end(), buf, buf + n);
    std::fclose(f);
    Picture about;
    ASSERT_TRUE(DecodePng(data, about));
    EXPECT_EQ(about.width, 480);
    EXPECT_EQ(about.height, 640);

    const Picture credits = Load("Credits.png");
    // The comparison below takes its length from the picture alone, so the dimensions must agree
    // before it reads the compiled table.
    ASSERT_EQ(credits.width, kCreditsWidth);
    ASSERT_EQ(credits.height, kCreditsHeight);
    // Compares byte for byte, alpha included, so a changed Credits.png needs its compiled copy
    // made anew.
    EXPECT_TRUE(std::equal(credits.rgba.begin(), credits.rgba.end(), kCreditsRgba));
    size_t inked = 0;
    // Steps through the alpha bytes and counts pixels that are more than half opaque, because two
    // blank pictures would be equal as well.
    for (size_t i = 3; i < credits.rgba.size(); i += 4)
        inked += kCreditsRgba[i] > 128;
    EXPECT_GT(inked, 2000u) << "the credits are empty";
}

} // namespace
