/*
 * Checks WavReader::Decode against WAV files generated for each case, sound and damaged. Each test
 * writes bytes into a temporary folder, decodes them by path and looks either for an empty result
 * or for the expected format, frame count and samples. The expected samples come from three
 * places: the bytes the generator wrote, the upper bytes of its 24-bit samples, and libsndfile
 * reading the same file. Damage is made in two ways, through false sizes and cuts in the layout or
 * by editing the bytes of a finished file.
 */
#include "WavReader.h"
#include "TestAudioFiles.h"

#include <gtest/gtest.h>
#include <sndfile.h>

using namespace testaudio;

namespace {

// The RIFF header takes 12 bytes, the "fmt " chunk 8 + 16 and the "data" header 8, which makes 44.
// The extensible form adds 24 bytes to "fmt ": a 2-byte extension size and the 22 bytes it counts.
constexpr std::size_t headerSize = 44;           // RIFF + plain "fmt " + "data" headers
constexpr std::size_t extensibleHeaderSize = 68; // the same with the extensible "fmt "

// One row of the table below. With an empty format the other expectations are not looked at. The
// bytesPerSample field describes the decoded samples, not those in the file, so a 24-bit file
// still expects 2.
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

// Works on its own copy of the layout and returns it, so a table row can state a base layout and
// its one deviation in a single expression.
template <typename F> WavLayout With(WavLayout w, F change)
{
    change(w);
    return w;
}

} // namespace

TEST(WavReader, ChoosesTheBufferFormatAndKeepsWhatIsReallyInTheFile)
{
    // The frame counts follow from whole frames only. The first cut keeps 400 * 4 + 3 sample
    // bytes, and the last 3 do not fill a 4-byte stereo frame, so 400 frames remain. In the same
    // way a data size of 401 gives 100 frames with one byte left over. Data sizes beyond the end
    // of the file are expected to yield the samples that are there, and a wrong RIFF size to
    // change nothing, but a wrong "fmt " size must lead to refusal.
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
        // The same path serves every case; WriteFile truncates it, so a short file keeps no tail
        // of a longer one before it.
        const std::string path = dir / "case.wav";
        WriteFile(path, wav.file);

        const auto pcm = WavReader::Decode(path);
        // A refused file has no value to inspect, so the checks below are skipped and the loop
        // goes on.
        if (c.format[0] == '\0') {
            EXPECT_FALSE(pcm.has_value());
            continue;
        }
        // Has to be fatal, because the following lines dereference the result. It ends the whole
        // test, so later cases do not run after a failure here.
        ASSERT_TRUE(pcm.has_value());
        EXPECT_EQ(pcm->format, c.format);
        EXPECT_EQ(pcm->rate, c.layout.rate);
        EXPECT_EQ(pcm->channels, c.layout.channels);
        EXPECT_EQ(pcm->bytesPerSample, c.bytesPerSample);
        EXPECT_EQ(pcm->frames(), static_cast<std::size_t>(c.frames));
        // Catches a partial frame left at the end of the buffer, which a rounded-down frame count
        // alone could hide.
        EXPECT_EQ(pcm->bytes.size(),
                  static_cast<std::size_t>(c.frames) * c.layout.channels * c.bytesPerSample);
        if (c.sameBytes) {
            // Cut files decode to fewer bytes than were generated, so only the beginning is
            // compared. The size check keeps std::equal from reading past the end of the generated
            // samples.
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
    // Two bytes per decoded sample against three per written one: 2000 / 2 and 3000 / 3 both give
    // 1000.
    ASSERT_EQ(pcm->bytes.size() / 2, wide.samples.size() / 3);
    // Each 24-bit sample keeps its top 16 bits.
    for (std::size_t i = 0; i < pcm->bytes.size() / 2; ++i) {
        // The shift binds tighter than the or, so this joins low and high byte; the cast then
        // restores the sign, turning FE FF into -2.
        const int got = static_cast<std::int16_t>(pcm->bytes[2 * i] | pcm->bytes[2 * i + 1] << 8);
        // Offsets 1 and 2 skip the lowest of the three bytes. The value is therefore cut, not
        // rounded: 0x1234FF has to come out as 0x1234.
        const int want =
            static_cast<std::int16_t>(wide.samples[3 * i + 1] | wide.samples[3 * i + 2] << 8);
        ASSERT_EQ(got, want) << "sample " << i;
    }
}

TEST(WavReader, RefusesWhatIsNoWaveFile)
{
    TempFolder dir;
    // The inputs fail at different depths: no RIFF id, no bytes at all, a RIFF header whose kind
    // is not WAVE, and a valid sound file in another container.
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
    // A path that does not exist must give an empty result as well, not an exception.
    EXPECT_FALSE(WavReader::Decode(dir / "missing.wav").has_value());
}

namespace {

// The file with `chunk` (id, size field, body and its pad byte) put in at `at`.
Bytes InsertChunk(Bytes file, std::size_t at, const char* id, std::uint32_t size, Bytes body)
{
    Bytes chunk(id, id + 4);
    // The size field is written as given and not checked against the body, so a case can announce
    // a chunk far longer than what follows.
    for (int i = 0; i < 4; ++i)
        chunk.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    chunk.insert(chunk.end(), body.begin(), body.end());
    // The RIFF size at the front is not adjusted, so it stays smaller than the grown file
    // requires.
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
    return file;
}

// Overwrites two bytes in a copy, low byte first, and leaves the caller's file as it was. Both
// positions must lie inside the file.
Bytes Patch16(Bytes file, std::size_t at, std::uint16_t value)
{
    file[at] = static_cast<std::uint8_t>(value);
    file[at + 1] = static_cast<std::uint8_t>(value >> 8);
    return file;
}

// The 12-byte RIFF header and the 8-byte chunk header come before the fields, and 16 bytes of
// fields bring the "data" chunk to 36.
constexpr std::size_t fmtBody = 20;   // where the plain "fmt " chunk's fields begin
constexpr std::size_t dataChunk = 36; // where the plain "data" chunk begins

} // namespace

TEST(WavReader, WalksTheChunksAndRefusesDamagedHeaders)
{
    const Bytes mono = MakeWav(Plain(1, 16)).file;
    const Bytes ext = MakeWav(Ext(2, 16, 0x3)).file;
    // Keeps the RIFF header, then swaps the two chunks. Both stay intact and the total length is
    // unchanged, so only their order can be the reason for refusal.
    Bytes dataFirst(mono.begin(), mono.begin() + 12);
    dataFirst.insert(dataFirst.end(), mono.begin() + dataChunk, mono.end());
    dataFirst.insert(dataFirst.end(), mono.begin() + 12, mono.begin() + dataChunk);

    struct Case {
        const char* name;
        Bytes file;
        int frames; // -1 when the file must be refused
    };
    // Offsets from fmtBody pick the field to damage: 0 is the format tag, 2 the channel count, 12
    // the block size, 14 the bits per sample and 16 the extension size. The sub-format starts at
    // 24, so 24 replaces its format tag and 30 changes its seventh byte from 0x10 to 0x11.
    const std::vector<Case> cases = {
        {"an odd-sized chunk before the format, with its pad byte",
         InsertChunk(mono, 12, "LIST", 3, {'a', 'b', 'c', 0}), 1000},
        {"an unknown chunk between format and samples",
         InsertChunk(mono, dataChunk, "fact", 4, {1, 2, 3, 4}), 1000},
        {"an unknown chunk running past the end of the file",
         InsertChunk(mono, 12, "junk", 0xFFFFFFF0, {}), -1},
        {"samples before the format", dataFirst, -1},
        {"two format chunks",
         InsertChunk(mono, 12, "fmt ", 16, Bytes(mono.begin() + fmtBody, mono.begin() + dataChunk)),
         -1},
        {"no channels", Patch16(mono, fmtBody + 2, 0), -1},
        {"block size that is no frame", Patch16(mono, fmtBody + 12, 3), -1},
        {"12-bit samples", Patch16(mono, fmtBody + 14, 12), -1},
        {"compressed samples", Patch16(mono, fmtBody, 2), -1},
        {"extensible, extension too short", Patch16(ext, fmtBody + 16, 10), -1},
        {"extensible float samples", Patch16(ext, fmtBody + 24, 3), -1},
        {"extensible with a foreign sub-format", Patch16(ext, fmtBody + 30, 0x11), -1},
        {"no samples chunk", Bytes(mono.begin(), mono.begin() + dataChunk), -1},
        {"not WAVE", Patch16(mono, 8, 0x5858), -1},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(dir / "case.wav", c.file);
        const auto pcm = WavReader::Decode(dir / "case.wav");
        if (c.frames < 0) {
            EXPECT_FALSE(pcm.has_value());
            continue;
        }
        ASSERT_TRUE(pcm.has_value());
        EXPECT_EQ(pcm->frames(), static_cast<std::size_t>(c.frames));
        // The accepted rows are all built from the plain mono file, and the generator is
        // deterministic, so a fresh call gives their samples.
        const Bytes samples = MakeWav(Plain(1, 16)).samples;
        EXPECT_TRUE(std::equal(pcm->bytes.begin(), pcm->bytes.end(), samples.begin()));
    }
}

// Every kind of file the game plays comes out as libsndfile reads it, in 16 bits unless
// the buffer keeps 8.
TEST(WavReader, SamplesMatchLibsndfile)
{
    // The two-channel masks 0x31 and 0x60 are near misses of the rear pair 0x30. What counts as
    // rear is decided by libsndfile's channel map below, not by this list.
    const std::vector<WavLayout> layouts = {
        Plain(1, 8),      Plain(2, 16),     Plain(1, 24),      Plain(2, 32),
        Ext(4, 8, 0x33),  Ext(2, 16, 0x30), Ext(2, 8, 0x30),   Ext(6, 24, 0x3F),
        Ext(2, 16, 0x31), Ext(2, 16, 0x60), Ext(8, 32, 0x63F),
    };
    TempFolder dir;
    for (const WavLayout& layout : layouts) {
        SCOPED_TRACE(std::to_string(layout.channels) + " channels, " + std::to_string(layout.bits) +
                     " bits, mask " + std::to_string(layout.channelMask));
        WriteFile(dir / "file.wav", MakeWav(layout).file);
        const auto pcm = WavReader::Decode(dir / "file.wav");
        ASSERT_TRUE(pcm.has_value());

        // libsndfile expects the format field to be zero when a file is opened for reading, hence
        // the braces.
        SF_INFO info{};
        SNDFILE* file = sf_open((dir / "file.wav").c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr);
        std::vector<short> want(static_cast<std::size_t>(info.frames * info.channels));
        // The readf calls count frames rather than single values, so the buffer needs frames times
        // channels entries.
        EXPECT_EQ(sf_readf_short(file, want.data(), info.frames), info.frames);
        int map[2] = {0, 0};
        // The channel count is tested first because the map has room for two entries only; the
        // short circuit keeps the command from running on files with more channels.
        const bool rear = info.channels == 2 &&
                          sf_command(file, SFC_GET_CHANNEL_MAP_INFO, map, sizeof map) == SF_TRUE &&
                          map[0] == SF_CHANNEL_MAP_REAR_LEFT && map[1] == SF_CHANNEL_MAP_REAR_RIGHT;
        // Closed before the fatal checks below, which could otherwise leave the test with the
        // handle still open.
        sf_close(file);

        EXPECT_EQ(pcm->format == "AL_FORMAT_REAR16", rear);
        ASSERT_EQ(pcm->frames(), static_cast<std::size_t>(info.frames));
        for (std::size_t i = 0; i < want.size(); ++i) {
            // 8-bit output is moved from its centre at 128 and scaled to 16 bits, so 204 becomes
            // 76 * 256 = 19456. The choice depends on the decoded width, so 8-bit quad files that
            // were widened take the other branch.
            const int got =
                pcm->bytesPerSample == 1
                    ? (pcm->bytes[i] - 128) * 256
                    : static_cast<std::int16_t>(pcm->bytes[2 * i] | pcm->bytes[2 * i + 1] << 8);
            ASSERT_EQ(got, want[i]) << "sample " << i;
        }
    }
}
