#include "WavReader.h"

#include <sndfile.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct SndfileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

// Whether the channels of a two-channel extensible file are the rear pair.
bool IsRearPair(SNDFILE* file)
{
    int map[2] = {0, 0};
    if (sf_command(file, SFC_GET_CHANNEL_MAP_INFO, map, sizeof map) != SF_TRUE)
        return false;
    return map[0] == SF_CHANNEL_MAP_REAR_LEFT && map[1] == SF_CHANNEL_MAP_REAR_RIGHT;
}

} // namespace

std::string WavReader::FormatName(bool extensible, int channels, bool eightBit, bool rearPair)
{
    if (channels == 1)
        return eightBit ? "AL_FORMAT_MONO8" : "AL_FORMAT_MONO16";
    if (channels == 2 && extensible && rearPair)
        return "AL_FORMAT_REAR16";
    if (channels == 2)
        return eightBit ? "AL_FORMAT_STEREO8" : "AL_FORMAT_STEREO16";
    if (!extensible)
        return "";
    switch (channels) {
    case 4:
        return "AL_FORMAT_QUAD16";
    case 6:
        return "AL_FORMAT_51CHN16";
    case 7:
        return "AL_FORMAT_61CHN16";
    case 8:
        return "AL_FORMAT_71CHN16";
    default:
        return "";
    }
}

std::optional<PcmData> WavReader::Decode(const std::string& path)
{
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        return std::nullopt;

    const int major = info.format & SF_FORMAT_TYPEMASK;
    const int sub = info.format & SF_FORMAT_SUBMASK;
    if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX)
        return std::nullopt;
    const bool eightBitFile = sub == SF_FORMAT_PCM_U8 || sub == SF_FORMAT_PCM_S8;
    if (!eightBitFile && sub != SF_FORMAT_PCM_16 && sub != SF_FORMAT_PCM_24 &&
        sub != SF_FORMAT_PCM_32)
        return std::nullopt;
    if (info.channels <= 0 || info.samplerate <= 0)
        return std::nullopt;

    const bool extensible = major == SF_FORMAT_WAVEX;
    const bool rearPair = extensible && info.channels == 2 && IsRearPair(file.get());
    PcmData pcm;
    pcm.channels = info.channels;
    pcm.rate = info.samplerate;
    // Only mono and stereo have 8-bit buffer formats; wider samples are played in 16 bits.
    const bool eightBit = eightBitFile && info.channels <= 2 && !rearPair;
    pcm.format = FormatName(extensible, info.channels, eightBit, rearPair);
    if (pcm.format.empty())
        return std::nullopt;
    pcm.bytesPerSample = eightBit ? 1 : 2;

    // Read until the file runs out instead of trusting the frame count of the header: the
    // header of a damaged file may promise more than is there.
    constexpr sf_count_t chunkFrames = 4096;
    std::vector<short> chunk(static_cast<std::size_t>(chunkFrames) * info.channels);
    for (;;) {
        const sf_count_t got = sf_readf_short(file.get(), chunk.data(), chunkFrames);
        if (got <= 0)
            break;
        const std::size_t samples = static_cast<std::size_t>(got) * info.channels;
        if (eightBit) {
            // Unsigned 8-bit, as in the file: libsndfile scaled it up by 256.
            for (std::size_t i = 0; i < samples; ++i)
                pcm.bytes.push_back(static_cast<std::uint8_t>((chunk[i] >> 8) + 128));
        } else {
            const std::size_t at = pcm.bytes.size();
            pcm.bytes.resize(at + samples * sizeof(short));
            std::memcpy(pcm.bytes.data() + at, chunk.data(), samples * sizeof(short));
        }
        if (got < chunkFrames)
            break;
    }
    return pcm;
}
