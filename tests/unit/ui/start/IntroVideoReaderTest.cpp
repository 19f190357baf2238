/*
 * Each test opens a video through the fixture, pulls frames with NextFrame until it returns false,
 * and checks what the reader's two callbacks recorded: messages shown and pictures uploaded. One
 * good AVI is made before the first test, and the damaged variants are byte-level copies of it
 * written to the same folder. Decoding runs in a separate helper process whose path is shared by
 * all readers, so it must be set before a reader is opened. The later tests follow that process by
 * its pid, through a normal end, an early drop and a kill.
 */
#include "IntroVideoReader.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

// Videos are made once per run with the ffmpeg command-line tool into a private folder.
class IntroVideoReaderTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        IntroVideoReader::SetDecoderProgram(DRAVO_TEST_INTRO_DECODER);
        // mkdtemp replaces the six X's in place, which is why the pattern is a modifiable string
        // and the folder is taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "dravo-video-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // 250 frames in 10 s; the top half red, the bottom half blue.
        MakeVideo("color=c=blue:s=64x48:r=25:d=10,drawbox=x=0:y=0:w=64:h=24:c=red:t=fill",
                  "-c:v mjpeg -q:v 2 -f avi", "intro.avi");
    }
    static void TearDownTestSuite()
    {
        IntroVideoReader::SetDecoderProgram({});
        fs::remove_all(folder_);
    }

    static void MakeVideo(const std::string& source, const std::string& output,
                          const std::string& name)
    {
        // The single quotes keep the shell from splitting the filter graph, so source and name
        // must not contain one themselves. The output options stay unquoted because they have to
        // split into separate arguments.
        const std::string command = "ffmpeg -nostdin -loglevel error -y -f lavfi -i '" + source +
                                    "' " + output + " '" + Path(name) + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    static std::string Path(const std::string& name) { return (folder_ / name).string(); }
    // A file that cannot be opened gives an empty vector, not an error.
    static std::vector<char> Bytes(const std::string& name)
    {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& name, const std::vector<char>& bytes)
    {
        std::ofstream out(Path(name), std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // Both callbacks capture the fixture, so the reader must not outlive the test that opened it.
    IntroVideoReader Open(const std::string& name)
    {
        return IntroVideoReader(
            Path(name),
            [this](const std::string& text, const std::string& caption) {
                messages.emplace_back(text, caption);
            },
            [this](const std::uint8_t*, int width, int height) {
                ++uploads;
                EXPECT_EQ(width, 512);
                EXPECT_EQ(height, 512);
            });
    }

    // Needs empty messages before the reader is opened. The list is compared last and as a whole,
    // so a second message raised by HasFrames or NextFrame would fail too.
    void ExpectUnusable(IntroVideoReader& reader, const char* message)
    {
        EXPECT_FALSE(reader.HasFrames());
        EXPECT_FALSE(reader.NextFrame());
        EXPECT_EQ(uploads, 0);
        EXPECT_EQ(messages, (Messages{{message, "Error"}}));
    }

    static inline fs::path folder_;
    // GoogleTest builds a new fixture object for each test, so these two start fresh, while the
    // folder is shared by the whole suite.
    Messages messages;
    int uploads = 0;
};

} // namespace

TEST_F(IntroVideoReaderTest, TwoHundredFiftyFramesInTenSeconds)
{
    auto reader = Open("intro.avi");
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(reader.HasFrames());
    EXPECT_EQ(reader.frameCount(), 250);
    // Milliseconds: 10 s over 250 frames is 40 each.
    EXPECT_EQ(reader.frameDuration(), 40);
    EXPECT_EQ(reader.sourceWidth(), 64);
    EXPECT_EQ(reader.sourceHeight(), 48);
    // The result tells whether more frames follow, not whether this call showed one: calls 1 to
    // 249 return true, and the 250th uploads its frame yet returns false.
    for (int call = 1; call < 250; ++call)
        ASSERT_TRUE(reader.NextFrame()) << "call " << call;
    EXPECT_FALSE(reader.NextFrame()); // the 250th call shows the last frame
    EXPECT_EQ(reader.nextFrameIndex(), 250);
    EXPECT_EQ(uploads, 250);
    EXPECT_FALSE(reader.NextFrame()); // after the end nothing more is uploaded
    EXPECT_EQ(uploads, 250);
}

TEST_F(IntroVideoReaderTest, FrameIsStretchedTo512WithTheBottomRowFirst)
{
    auto reader = Open("intro.avi");
    ASSERT_TRUE(reader.NextFrame());
    const auto& picture = reader.picture();
    ASSERT_EQ(picture.size(), 512u * 512u * 3u);
    const auto pixel = [&](int x, int row) {
        // Three bytes a pixel with no padding between rows: x 255 in row 5 starts at (5 * 512 +
        // 255) * 3 = 8445.
        const std::size_t at = (static_cast<std::size_t>(row) * 512 + x) * 3;
        return std::vector<int>{picture[at], picture[at + 1], picture[at + 2]};
    };
    // Row 0 is the bottom of the frame (blue), row 511 its top (red), corners included.
    for (int x : {0, 255, 511}) {
        // Red is byte 0 and blue byte 2. The limits are loose because the JPEG frames are lossy.
        const auto bottom = pixel(x, 5);
        EXPECT_LT(bottom[0], 40);
        EXPECT_GT(bottom[2], 200);
        const auto top = pixel(x, 506);
        EXPECT_GT(top[0], 200);
        EXPECT_LT(top[2], 40);
    }
}

TEST_F(IntroVideoReaderTest, MissingFileReportsTheStream)
{
    auto reader = Open("no-such-file.avi");
    ExpectUnusable(reader, "Failed To Open The AVI Stream");
}

TEST_F(IntroVideoReaderTest, GarbageReportsTheStream)
{
    std::vector<char> garbage(4096);
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919u) >> 3);
    Write("garbage.avi", garbage);
    auto reader = Open("garbage.avi");
    ExpectUnusable(reader, "Failed To Open The AVI Stream");
}

TEST_F(IntroVideoReaderTest, OtherContainersAreRefused)
{
    // A perfectly good video, but in Matroska: only AVI may be opened.
    MakeVideo("color=c=green:s=32x32:r=25:d=1", "-c:v mjpeg -f matroska", "matroska.avi");
    // The name ends in .avi, so the refusal has to come from the content.
    auto reader = Open("matroska.avi");
    ExpectUnusable(reader, "Failed To Open The AVI Stream");
}

TEST_F(IntroVideoReaderTest, SoundOnlyAviHasNoVideoStream)
{
    MakeVideo("sine=frequency=440:duration=1", "-c:a pcm_s16le -f avi", "sound.avi");
    auto reader = Open("sound.avi");
    ExpectUnusable(reader, "Failed To Open The AVI Stream");
}

TEST_F(IntroVideoReaderTest, UnknownCodecReportsTheFrameDecoder)
{
    // The same AVI with its codec tags replaced by one no decoder knows.
    auto bytes = Bytes("intro.avi");
    int replaced = 0;
    for (std::size_t i = 0; i + 4 <= bytes.size(); ++i) {
        if (std::string(&bytes[i], 4) == "MJPG") {
            // The new tag is as long as the old one, so sizes and offsets in the file stay valid
            // and only the codec lookup can fail.
            std::copy_n("QQQQ", 4, &bytes[i]);
            ++replaced;
        }
    }
    ASSERT_GT(replaced, 0);
    Write("unknown-codec.avi", bytes);
    auto reader = Open("unknown-codec.avi");
    ExpectUnusable(reader, "Failed To Open The AVI Frame");
}

TEST_F(IntroVideoReaderTest, CutShortVideoEndsAtItsLastRealFrame)
{
    auto bytes = Bytes("intro.avi");
    // The header at the front still describes the whole video, so the reader can learn the real
    // end only by running into it.
    bytes.resize(bytes.size() / 2);
    Write("cut.avi", bytes);
    auto reader = Open("cut.avi");
    ASSERT_TRUE(reader.HasFrames());
    // Starts at 1 to count the final call, which returns false and never reaches the loop body.
    int calls = 1;
    while (reader.NextFrame())
        ASSERT_LT(++calls, 250);
    EXPECT_GT(calls, 50);
    EXPECT_EQ(reader.nextFrameIndex(), reader.frameCount());
    EXPECT_FALSE(reader.NextFrame());
    EXPECT_TRUE(messages.empty());
}

// The helper process is gone, and reaped, once `pid` no longer runs for the reader.
void ExpectReaped(pid_t pid)
{
    // With 0 or -1, waitpid would ask about other children instead of this one.
    ASSERT_GT(pid, 0);
    errno = 0;
    // A running child would give 0 and an unreaped one its pid; -1 with ECHILD means it has
    // already been collected.
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1) << "the decoder was left unreaped";
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(IntroVideoReaderTest, TheDecoderRunsOnlyUntilTheLastFrame)
{
    pid_t pid = -1;
    {
        auto reader = Open("intro.avi");
        pid = reader.decoderProcess();
        ASSERT_GT(pid, 0);
        while (reader.NextFrame())
            EXPECT_EQ(reader.decoderProcess(), pid);
        // Checked while the reader is still alive, so the end of the video, not the destructor,
        // must have stopped the helper.
        EXPECT_EQ(reader.decoderProcess(), -1);
        ExpectReaped(pid);
    }
    // Dropped halfway, the reader ends its decoder too.
    {
        auto reader = Open("intro.avi");
        pid = reader.decoderProcess();
        ASSERT_TRUE(reader.NextFrame());
    }
    ExpectReaped(pid);
}

TEST_F(IntroVideoReaderTest, ADecoderThatDiesEndsTheVideoAtTheFrameShown)
{
    auto reader = Open("intro.avi");
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(reader.NextFrame());
    // A copy, since a reference could follow the reader's own buffer and compare it with itself.
    const auto before = reader.picture();
    const pid_t pid = reader.decoderProcess();
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    // The next frame was asked for while the tenth showed: where the socket's buffers are
    // large, the helper may have sent it whole before it died, and it still shows.
    int shownAfterTheKill = 0;
    while (reader.NextFrame())
        ASSERT_LE(++shownAfterTheKill, 1);
    // Ten calls before the kill plus the one that returns false make 11, or 12 if one more frame
    // got through. The frame count drops to match.
    EXPECT_EQ(reader.nextFrameIndex(), 11 + shownAfterTheKill);
    EXPECT_EQ(reader.frameCount(), 11 + shownAfterTheKill);
    // The source picture never changes, so this also holds when an eleventh frame arrives.
    EXPECT_EQ(reader.picture(), before) << "the last whole picture stays on screen";
    EXPECT_FALSE(reader.NextFrame());
    EXPECT_EQ(reader.decoderProcess(), -1);
    ExpectReaped(pid);
    EXPECT_TRUE(messages.empty());
}

TEST_F(IntroVideoReaderTest, WithoutAWorkingDecoderTheVideoCannotOpen)
{
    // No helper at all, and a program that exits without a word.
    for (const char* program : {"/no/such/folder/dravo-intro-decoder", "/bin/true"}) {
        SCOPED_TRACE(program);
        // Both rounds share one fixture, and the first round's message would spoil the second's
        // comparison.
        messages.clear();
        IntroVideoReader::SetDecoderProgram(program);
        auto reader = Open("intro.avi");
        // Put back at once, because later tests open their readers with the same shared path.
        IntroVideoReader::SetDecoderProgram(DRAVO_TEST_INTRO_DECODER);
        ExpectUnusable(reader, "Failed To Open The AVI Stream");
        EXPECT_EQ(reader.decoderProcess(), -1);
    }
}

TEST_F(IntroVideoReaderTest, DamagedFramesStillEndTheVideo)
{
    // Stretches of the file overwritten with noise, from its middle to near its end.
    for (const double from : {0.3, 0.6, 0.9}) {
        SCOPED_TRACE(from);
        // Read afresh each round, so the damage does not add up.
        auto bytes = Bytes("intro.avi");
        const auto at = static_cast<std::size_t>(static_cast<double>(bytes.size()) * from);
        // The noise covers at most 20000 bytes and stops at the end of the file, so the size never
        // changes.
        for (std::size_t i = at; i < std::min(bytes.size(), at + 20000); ++i)
            bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
        Write("damaged.avi", bytes);
        messages.clear();
        auto reader = Open("damaged.avi");
        ASSERT_TRUE(reader.HasFrames());
        int calls = 1;
        while (reader.NextFrame())
            ASSERT_LE(++calls, 250);
        // However many frames survive, the count must agree with where playback stopped.
        EXPECT_EQ(reader.nextFrameIndex(), reader.frameCount());
        EXPECT_GT(calls, 50);
        EXPECT_EQ(reader.decoderProcess(), -1);
        EXPECT_TRUE(messages.empty());
    }
}
