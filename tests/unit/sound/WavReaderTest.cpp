#include "WavReader.h"
#include "TestAudioFiles.h"

#include <gtest/gtest.h>

using namespace testaudio;

namespace {

constexpr std::size_t headerSize = 44;           // RIFF + plain "fmt " + "data" headers
constexpr std::size_t extensibleHeaderSize = 68; // the same with the extensible "fmt "

struct WavCase {
    const char* name;
    WavLayout layout;
    const char* format;     // "" when the file must be refused
    int frames = 0;         // frames that must come out
    bool sameBytes = false; // the samples come out exactly as written
    int bytesPerSample = 2;
};

WavLayout Ext(int channels, int bits, std::uint32_t mask)
{
    WavLayout w;
    w.channels = channels;
    w.bits = bits;
    w.extensible = true;
    w.channelMask = mask;
    return w;
}

WavLayout Plain(int channels, int bits)
{
    WavLayout w;
    w.channels = channels;
    w.bits = bits;
    return w;
}

template <typename F> WavLayout With(WavLayout w, F change)
{
    change(w);
    return w;
}

} // namespace

TEST(WavReader, ChoosesTheBufferFormatAndKeepsWhatIsReallyInTheFile)
{
    const std::vector<WavCase> cases = {
        {"mono 8-bit", Plain(1, 8), "AL_FORMAT_MONO8", 1000, true, 1},
        {"mono 16-bit", Plain(1, 16), "AL_FORMAT_MONO16", 1000, true},
        {"stereo 8-bit", Plain(2, 8), "AL_FORMAT_STEREO8", 1000, true, 1},
        {"stereo 16-bit", Plain(2, 16), "AL_FORMAT_STEREO16", 1000, true},
        {"stereo 24-bit is played in 16 bits", Plain(2, 24), "AL_FORMAT_STEREO16", 1000},
        {"extensible mono", Ext(1, 16, 0x4), "AL_FORMAT_MONO16", 1000, true},
        {"extensible stereo 8-bit", Ext(2, 8, 0x3), "AL_FORMAT_STEREO8", 1000, true, 1},
        {"extensible rear pair", Ext(2, 16, 0x30), "AL_FORMAT_REAR16", 1000, true},
        {"extensible quad", Ext(4, 16, 0x33), "AL_FORMAT_QUAD16", 1000, true},
        {"extensible 5.1", Ext(6, 16, 0x3F), "AL_FORMAT_51CHN16", 1000, true},
        {"extensible 6.1", Ext(7, 16, 0x13F), "AL_FORMAT_61CHN16", 1000, true},
        {"extensible 7.1", Ext(8, 16, 0x63F), "AL_FORMAT_71CHN16", 1000, true},
        {"extensible quad 8-bit widens to 16", Ext(4, 8, 0x33), "AL_FORMAT_QUAD16", 1000},
        {"plain format with four channels", Plain(4, 16), ""},
        {"extensible with three channels", Ext(3, 16, 0x7), ""},
        {"float samples", With(Plain(1, 32), [](WavLayout& w) { w.formatTag = 3; }), ""},
        {"cut in the middle of a frame",
         With(Plain(2, 16), [](WavLayout& w) { w.cutTo = headerSize + 400 * 4 + 3; }),
         "AL_FORMAT_STEREO16", 400, true},
        {"extensible cut short",
         With(Ext(6, 16, 0x3F), [](WavLayout& w) { w.cutTo = extensibleHeaderSize + 12 * 250; }),
         "AL_FORMAT_51CHN16", 250, true},
        {"data size beyond the end of the file",
         With(Plain(1, 16), [](WavLayout& w) { w.dataSize = 0x7FFFFFF0; }), "AL_FORMAT_MONO16",
         1000, true},
        {"data size beyond the end, 8-bit",
         With(Plain(1, 8), [](WavLayout& w) { w.dataSize = 0xFFFFFFFF; }), "AL_FORMAT_MONO8", 1000,
         true, 1},
        {"data size shorter than the samples",
         With(Plain(1, 16), [](WavLayout& w) { w.dataSize = 200; }), "AL_FORMAT_MONO16", 100, true},
        {"data size splits a frame", With(Plain(2, 16), [](WavLayout& w) { w.dataSize = 401; }),
         "AL_FORMAT_STEREO16", 100, true},
        {"fmt size beyond the end of the file",
         With(Plain(1, 16), [](WavLayout& w) { w.fmtSize = 0x7FFFFFF0; }), ""},
        {"fmt size too small for its fields",
         With(Plain(1, 16), [](WavLayout& w) { w.fmtSize = 6; }), ""},
        {"RIFF size far too large",
         With(Plain(1, 16), [](WavLayout& w) { w.riffSize = 0xFFFFFFF0; }), "AL_FORMAT_MONO16",
         1000, true},
        {"RIFF size too small", With(Plain(1, 16), [](WavLayout& w) { w.riffSize = 8; }),
         "AL_FORMAT_MONO16", 1000, true},
        {"no samples at all", With(Plain(1, 16), [](WavLayout& w) { w.frames = 0; }),
         "AL_FORMAT_MONO16", 0},
        {"cut inside the header", With(Plain(1, 16), [](WavLayout& w) { w.cutTo = 30; }), ""},
    };

    TempFolder dir;
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WavFile wav = MakeWav(c.layout);
        const std::string path = dir / "case.wav";
        WriteFile(path, wav.file);

        const auto pcm = WavReader::Decode(path);
        if (c.format[0] == '\0') {
            EXPECT_FALSE(pcm.has_value());
            continue;
        }
        ASSERT_TRUE(pcm.has_value());
        EXPECT_EQ(pcm->format, c.format);
        EXPECT_EQ(pcm->rate, c.layout.rate);
        EXPECT_EQ(pcm->channels, c.layout.channels);
        EXPECT_EQ(pcm->bytesPerSample, c.bytesPerSample);
        EXPECT_EQ(pcm->frames(), static_cast<std::size_t>(c.frames));
        EXPECT_EQ(pcm->bytes.size(),
                  static_cast<std::size_t>(c.frames) * c.layout.channels * c.bytesPerSample);
        if (c.sameBytes) {
            ASSERT_LE(pcm->bytes.size(), wav.samples.size());
            EXPECT_TRUE(std::equal(pcm->bytes.begin(), pcm->bytes.end(), wav.samples.begin()));
        }
    }
}

TEST(WavReader, WiderSamplesAreScaledToSixteenBits)
{
    TempFolder dir;
    const WavFile wide = MakeWav(Plain(1, 24));
    WriteFile(dir / "wide.wav", wide.file);
    const auto pcm = WavReader::Decode(dir / "wide.wav");
    ASSERT_TRUE(pcm.has_value());
    ASSERT_EQ(pcm->bytes.size() / 2, wide.samples.size() / 3);
    // Each 24-bit sample keeps its top 16 bits.
    for (std::size_t i = 0; i < pcm->bytes.size() / 2; ++i) {
        const int got = static_cast<std::int16_t>(pcm->bytes[2 * i] | pcm->bytes[2 * i + 1] << 8);
        const int want =
            static_cast<std::int16_t>(wide.samples[3 * i + 1] | wide.samples[3 * i + 2] << 8);
        ASSERT_EQ(got, want) << "sample " << i;
    }
}

TEST(WavReader, RefusesWhatIsNoWaveFile)
{
    TempFolder dir;
    const std::vector<std::pair<const char*, Bytes>> files = {
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'}},
        {"empty", Bytes{}},
        {"RIFF of another kind", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}},
        {"Ogg Vorbis", MakeOgg(1, 22050, 2000)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        WriteFile(dir / "file.wav", bytes);
        EXPECT_FALSE(WavReader::Decode(dir / "file.wav").has_value());
    }
    EXPECT_FALSE(WavReader::Decode(dir / "missing.wav").has_value());
}
