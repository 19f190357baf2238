#include "WavReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

// A wave file's channel-mask bits for the rear pair.
constexpr std::uint32_t kBackLeft = 0x10;
constexpr std::uint32_t kBackRight = 0x20;
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The sub-format of integer samples, after its first two bytes (the format number).
constexpr std::array<std::uint8_t, 14> kPcmGuidTail = {0, 0, 0,    0, 0x10, 0,    0x80,
                                                       0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};

std::uint16_t Le16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t Le32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

struct Format {
    bool extensible = false;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    bool rearPair = false;
};

// The fields of a "fmt " chunk, or false when they describe anything but integer samples
// of 8, 16, 24 or 32 bits.
bool ParseFormat(const std::vector<std::uint8_t>& chunk, Format& format)
{
    if (chunk.size() < 16)
        return false;
    const std::uint16_t tag = Le16(&chunk[0]);
    const std::uint16_t channels = Le16(&chunk[2]);
    const std::uint32_t rate = Le32(&chunk[4]);
    const std::uint16_t blockAlign = Le16(&chunk[12]);
    const std::uint16_t bits = Le16(&chunk[14]);
    if (channels == 0 || rate == 0 || rate > 0x7FFFFFFF)
        return false;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    if (blockAlign != channels * (bits / 8))
        return false;
    format.channels = channels;
    format.rate = static_cast<int>(rate);
    format.bits = bits;
    if (tag == kFormatPcm)
        return true;
    if (tag != kFormatExtensible || chunk.size() < 40 || Le16(&chunk[16]) < 22)
        return false;
    if (Le16(&chunk[24]) != kFormatPcm ||
        !std::equal(kPcmGuidTail.begin(), kPcmGuidTail.end(), chunk.begin() + 26))
        return false;
    format.extensible = true;
    // The mask's bits name the channels in order: the rear pair is a file whose first two
    // channels are back left and back right.
    const std::uint32_t mask = Le32(&chunk[20]);
    std::vector<std::uint32_t> positions;
    for (std::uint32_t bit = 1; bit != 0 && positions.size() < 2; bit <<= 1)
        if ((mask & bit) != 0)
            positions.push_back(bit);
    format.rearPair = channels == 2 && positions.size() == 2 && positions[0] == kBackLeft &&
                      positions[1] == kBackRight;
    return true;
}

// Appends one sample of the file as the buffer takes it: unsigned 8-bit as it is, all
// others as signed 16-bit (the top 16 bits of wider samples) in the machine's byte order.
void PutSample(const std::uint8_t* in, int bits, bool eightBit, std::vector<std::uint8_t>& out)
{
    if (eightBit) {
        out.push_back(in[0]);
        return;
    }
    std::int16_t value = 0;
    switch (bits) {
    case 8:
        value = static_cast<std::int16_t>((in[0] - 128) * 256);
        break;
    default: // 16, 24 and 32 bits: the two most significant bytes
        value = static_cast<std::int16_t>(Le16(in + bits / 8 - 2));
        break;
    }
    std::uint8_t bytes[2];
    std::memcpy(bytes, &value, sizeof bytes);
    out.insert(out.end(), bytes, bytes + 2);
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
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    if (end < 12)
        return std::nullopt;
    const std::uint64_t fileSize = static_cast<std::uint64_t>(end);
    file.seekg(0);

    std::uint8_t header[12];
    if (!file.read(reinterpret_cast<char*>(header), sizeof header) ||
        std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
        return std::nullopt;
    // The RIFF size is not trusted: the chunks run to the end of the file.

    std::optional<Format> format;
    std::uint64_t at = 12;
    while (at + 8 <= fileSize) {
        std::uint8_t chunkHeader[8];
        file.seekg(static_cast<std::streamoff>(at));
        if (!file.read(reinterpret_cast<char*>(chunkHeader), sizeof chunkHeader))
            return std::nullopt;
        const std::uint64_t size = Le32(chunkHeader + 4);
        const std::uint64_t body = at + 8;
        const std::uint64_t left = fileSize - body;

        if (std::memcmp(chunkHeader, "fmt ", 4) == 0) {
            // A format chunk is small; one that runs past the end of the file is damaged.
            if (format || size > left || size > 1024)
                return std::nullopt;
            std::vector<std::uint8_t> chunk(static_cast<std::size_t>(size));
            if (!file.read(reinterpret_cast<char*>(chunk.data()),
                           static_cast<std::streamsize>(chunk.size())))
                return std::nullopt;
            Format parsed;
            if (!ParseFormat(chunk, parsed))
                return std::nullopt;
            format = parsed;
        } else if (std::memcmp(chunkHeader, "data", 4) == 0) {
            if (!format)
                return std::nullopt;
            PcmData pcm;
            pcm.channels = format->channels;
            pcm.rate = format->rate;
            // Only mono and stereo have 8-bit buffer formats; wider samples are played in
            // 16 bits.
            const bool eightBit = format->bits == 8 && format->channels <= 2 && !format->rearPair;
            pcm.format =
                FormatName(format->extensible, format->channels, eightBit, format->rearPair);
            if (pcm.format.empty())
                return std::nullopt;
            pcm.bytesPerSample = eightBit ? 1 : 2;

            // Whole frames of what the chunk says it holds and the file really has.
            const std::size_t sampleSize = static_cast<std::size_t>(format->bits / 8);
            const std::size_t frameSize = sampleSize * static_cast<std::size_t>(format->channels);
            const std::uint64_t frames = std::min(size, left) / frameSize;
            pcm.bytes.reserve(static_cast<std::size_t>(frames) * format->channels *
                              pcm.bytesPerSample);
            constexpr std::size_t blockFrames = 4096;
            std::vector<std::uint8_t> block(blockFrames * frameSize);
            for (std::uint64_t done = 0; done < frames;) {
                const std::size_t now =
                    static_cast<std::size_t>(std::min<std::uint64_t>(blockFrames, frames - done));
                if (!file.read(reinterpret_cast<char*>(block.data()),
                               static_cast<std::streamsize>(now * frameSize)))
                    break;
                const std::size_t samples = now * static_cast<std::size_t>(format->channels);
                for (std::size_t i = 0; i < samples; ++i)
                    PutSample(&block[i * sampleSize], format->bits, eightBit, pcm.bytes);
                done += now;
            }
            return pcm;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
