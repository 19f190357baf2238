#include "OggReader.h"
#include "TestAudioFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace testaudio;

namespace {

// The loudest sample, as a fraction of full scale.
double Peak(const PcmData& pcm)
{
    int peak = 0;
    for (std::size_t i = 0; i + 1 < pcm.bytes.size(); i += 2)
        peak = std::max(peak,
                        std::abs(static_cast<std::int16_t>(pcm.bytes[i] | pcm.bytes[i + 1] << 8)));
    return peak / 32768.0;
}

} // namespace

TEST(OggReader, DecodesMonoAndStereoAtTheirOwnRate)
{
    struct Case {
        int channels;
        int rate;
        int frames;
        const char* format;
    };
    TempFolder dir;
    for (const Case& c :
         {Case{1, 22050, 5000, "AL_FORMAT_MONO16"}, Case{2, 44100, 70000, "AL_FORMAT_STEREO16"}}) {
        SCOPED_TRACE(c.format);
        WriteFile(dir / "music.ogg", MakeOgg(c.channels, c.rate, c.frames));
        const auto pcm = OggReader::Decode(dir / "music.ogg");
        ASSERT_TRUE(pcm.has_value());
        EXPECT_EQ(pcm->format, c.format);
        EXPECT_EQ(pcm->rate, c.rate);
        EXPECT_EQ(pcm->channels, c.channels);
        EXPECT_EQ(pcm->bytesPerSample, 2);
        EXPECT_EQ(pcm->frames(), static_cast<std::size_t>(c.frames));
        EXPECT_EQ(pcm->bytes.size(), static_cast<std::size_t>(c.frames) * c.channels * 2);
        // The tone peaks at 0.6 of full scale; lossy coding leaves it close to that.
        EXPECT_NEAR(Peak(*pcm), 0.6, 0.1);
    }
}

TEST(OggReader, DamagedFilesGiveWhatCanBeDecodedOrNothing)
{
    TempFolder dir;
    constexpr std::size_t total = 40000;
    const Bytes whole = MakeOgg(2, 44100, total, true);
    const std::vector<std::size_t> pages = OggPageStarts(whole);
    ASSERT_GE(pages.size(), 5u); // two header pages and at least three of sound
    auto decodePart = [&](const char* name, Bytes bytes) {
        WriteFile(dir / name, bytes);
        return OggReader::Decode(dir / name);
    };

    // Cut inside the last page: everything before it still plays.
    const auto cut = decodePart("cut.ogg", Bytes(whole.begin(), whole.begin() + pages.back() + 30));
    ASSERT_TRUE(cut.has_value());
    EXPECT_GT(cut->frames(), 0u);
    EXPECT_LT(cut->frames(), total);
    EXPECT_EQ(cut->bytes.size(), cut->frames() * 4);

    // A scribbled page in the middle is skipped and decoding goes on after it.
    const auto before = decodePart("before.ogg", Bytes(whole.begin(), whole.begin() + pages[3]));
    ASSERT_TRUE(before.has_value());
    Bytes scribbled = whole;
    for (std::size_t i = pages[3] + 100; i < pages[3] + 400; ++i)
        scribbled[i] = static_cast<std::uint8_t>(i * 7);
    const auto rest = decodePart("scribbled.ogg", scribbled);
    ASSERT_TRUE(rest.has_value());
    EXPECT_GT(rest->frames(), before->frames() + 5000);
    EXPECT_LE(rest->frames(), total);

    // Headers cut off, no Ogg at all, or no file: nothing.
    EXPECT_FALSE(decodePart("headers.ogg", Bytes(whole.begin(), whole.begin() + pages[2] - 10)));
    EXPECT_FALSE(decodePart("wave.ogg", MakeWav(WavLayout{}).file));
    EXPECT_FALSE(decodePart("empty.ogg", Bytes{}));
    EXPECT_FALSE(OggReader::Decode(dir / "missing.ogg").has_value());
}
