/*
 * Builds WAV and Ogg Vorbis files in memory from computed tones and writes byte buffers to disk.
 * Both builders take their samples from the same sine function, so equal arguments give equal
 * samples. MakeWav lays out its RIFF headers by hand, which lets a layout put false sizes in them,
 * while MakeOgg drives libvorbis and libogg and collects the finished pages.
 */
#include "TestAudioFiles.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace testaudio {

namespace {

// Low byte first, as RIFF stores numbers; bits above the sixteenth are dropped.
void Put16(Bytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(Bytes& b, std::uint32_t v)
{
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

// Copies exactly four characters and no terminator, so a shorter id needs its padding space, as in
// "fmt ".
void PutTag(Bytes& b, const char* tag)
{
    b.insert(b.end(), tag, tag + 4);
}

// Channel 0 sounds at 300 Hz and channel 1 at 410 Hz, so swapped channels give different samples.
// The peak of 0.6 keeps clear of clipping.
double Tone(int frame, int channel, int rate)
{
    constexpr double pi = 3.14159265358979323846;
    return 0.6 * std::sin(2 * pi * (300.0 + 110.0 * channel) * frame / rate);
}

} // namespace

WavFile MakeWav(const WavLayout& w)
{
    WavFile out;
    const int bytesPerSample = w.bits / 8;
    for (int f = 0; f < w.frames; ++f) {
        for (int c = 0; c < w.channels; ++c) {
            const double v = Tone(f, c, w.rate);
            if (w.formatTag == 3) {
                const float x = static_cast<float>(v);
                std::uint32_t u;
                static_assert(sizeof u == sizeof x);
                std::memcpy(&u, &x, sizeof u);
                Put32(out.samples, u);
            } else if (w.bits == 8) {
                // 8-bit WAV samples are unsigned with silence at 128, so the tone runs from 52 to
                // 204.
                out.samples.push_back(static_cast<std::uint8_t>(128 + std::lround(v * 127)));
            } else {
                const long full = std::lround(v * ((1L << (w.bits - 1)) - 1));
                // Going through unsigned keeps the two's complement bytes of negative values: -2
                // in 24 bits becomes FE FF FF.
                for (int i = 0; i < bytesPerSample; ++i)
                    out.samples.push_back(
                        static_cast<std::uint8_t>(static_cast<unsigned long>(full) >> (8 * i)));
            }
        }
    }

    Bytes fmt;
    Put16(fmt, w.extensible ? 0xFFFE : w.formatTag);
    Put16(fmt, w.channels);
    Put32(fmt, w.rate);
    Put32(fmt, w.rate * w.channels * bytesPerSample);
    Put16(fmt, w.channels * bytesPerSample);
    Put16(fmt, w.bits);
    if (w.extensible) {
        // The extension holds 22 bytes: 2 of valid bits, 4 of channel mask and 16 of sub-format,
        // whose first byte carries the real format tag.
        Put16(fmt, 22);
        Put16(fmt, w.bits);
        Put32(fmt, w.channelMask);
        // KSDATAFORMAT_SUBTYPE_PCM / _IEEE_FLOAT
        const std::uint8_t guid[16] = {static_cast<std::uint8_t>(w.formatTag),
                                       0,
                                       0,
                                       0,
                                       0,
                                       0,
                                       0x10,
                                       0,
                                       0x80,
                                       0,
                                       0,
                                       0xAA,
                                       0,
                                       0x38,
                                       0x9B,
                                       0x71};
        fmt.insert(fmt.end(), guid, guid + 16);
    }

    Bytes& b = out.file;
    PutTag(b, "RIFF");
    // Counts everything after the size field itself: 1000 frames of plain 16-bit mono give 4 + 8 +
    // 16 + 8 + 2000 = 2036 in a file of 2044 bytes.
    const std::uint32_t riffSize =
        static_cast<std::uint32_t>(4 + 8 + fmt.size() + 8 + out.samples.size());
    Put32(b, w.riffSize.value_or(riffSize));
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    // An override changes only the number written; the chunk body keeps its true length.
    Put32(b, w.fmtSize.value_or(static_cast<std::uint32_t>(fmt.size())));
    b.insert(b.end(), fmt.begin(), fmt.end());
    PutTag(b, "data");
    Put32(b, w.dataSize.value_or(static_cast<std::uint32_t>(out.samples.size())));
    b.insert(b.end(), out.samples.begin(), out.samples.end());
    // The comparison matters because resize would pad a shorter file with zeros. The samples
    // member stays whole even when the file is cut.
    if (w.cutTo && *w.cutTo < b.size())
        b.resize(*w.cutTo);
    return out;
}

Bytes MakeOgg(int channels, int rate, int frames, bool noisy)
{
    std::uint32_t seed = 12345;
    Bytes out;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.3f) != 0)
        throw std::runtime_error("vorbis encoder set-up failed");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 7);

    ogg_page page;
    auto writePage = [&] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing puts the three header packets on pages of their own, since Vorbis audio has to
    // begin on a fresh page.
    while (ogg_stream_flush(&os, &page) != 0)
        writePage();

    float** in = vorbis_analysis_buffer(&vd, frames);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) {
            float v = static_cast<float>(Tone(f, c, rate));
            if (noisy) {
                seed = seed * 1664525u + 1013904223u;
                // The top 24 bits of the seed scale to noise from -0.2 up to 0.2; with the tone
                // halved to 0.3 the sum stays within 0.5.
                v = v * 0.5f + static_cast<float>(seed >> 8) / 16777216.0f * 0.4f - 0.2f;
            }
            in[c][f] = v;
        }
    vorbis_analysis_wrote(&vd, frames);
    // A count of zero marks the end of the input, so the encoder releases its last blocks.
    vorbis_analysis_wrote(&vd, 0);

    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
            ogg_stream_packetin(&os, &packet);
            // pageout hands over a page only once enough data has gathered; the flush after the
            // loop writes the rest.
            while (ogg_stream_pageout(&os, &page) != 0)
                writePage();
        }
    }
    while (ogg_stream_flush(&os, &page) != 0)
        writePage();

    // Torn down in reverse order of set-up, because the block and the analysis state still refer
    // to the info.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::vector<std::size_t> OggPageStarts(const Bytes& file)
{
    std::vector<std::size_t> starts;
    // Adding 4 to the index rather than subtracting it from the size avoids unsigned wrap-around
    // on files under four bytes.
    for (std::size_t i = 0; i + 4 <= file.size(); ++i)
        if (file[i] == 'O' && file[i + 1] == 'g' && file[i + 2] == 'g' && file[i + 3] == 'S')
            starts.push_back(i);
    return starts;
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one check covers opening and
    // writing.
    if (!f)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace testaudio
