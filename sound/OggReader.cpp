/*
 * Turns an Ogg Vorbis file into 16-bit PCM through libvorbisfile, with C stdio supplying the
 * bytes. Open checks the header and hands out a stream; Read then appends decoded bytes to the
 * caller's vector. Once ended_ is set, Read yields nothing until Rewind succeeds.
 * OggReader::Decode runs such a stream to its end to get a whole file in memory.
 */
#include "OggReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

size_t ReadFile(void* ptr, size_t size, size_t count, void* file)
{
    return std::fread(ptr, size, count, static_cast<std::FILE*>(file));
}

int SeekFile(void* file, ogg_int64_t offset, int whence)
{
    if (file == nullptr)
        return -1;
    return std::fseek(static_cast<std::FILE*>(file), static_cast<long>(offset), whence);
}

long TellFile(void* file)
{
    return std::ftell(static_cast<std::FILE*>(file));
}

// A damaged stream can report errors without end; give up after this many in a row.
constexpr int maxErrorsInARow = 256;

} // namespace

struct OggStream::State {
    std::unique_ptr<std::FILE, FileCloser> file;
    OggVorbis_File stream{};
    bool open = false;
    ~State()
    {
        // This body runs before the members are destroyed, so the decoder is cleared while its
        // file is still open.
        if (open)
            ov_clear(&stream);
    }
};

std::unique_ptr<OggStream> OggStream::Open(const std::string& path)
{
    auto state = std::make_unique<State>();
    state->file.reset(std::fopen(path.c_str(), "rb"));
    if (!state->file)
        return nullptr;
    // The file stays ours: the stream gets no close callback.
    const ov_callbacks callbacks{ReadFile, SeekFile, nullptr, TellFile};
    // On failure open stays false, so the destructor skips ov_clear and only the file is closed.
    if (ov_open_callbacks(state->file.get(), &state->stream, nullptr, 0, callbacks) < 0)
        return nullptr;
    state->open = true;
    const vorbis_info* info = ov_info(&state->stream, -1);
    if (info == nullptr || info->channels <= 0 || info->rate <= 0)
        return nullptr;
    std::unique_ptr<OggStream> result(new OggStream);
    result->channels_ = info->channels;
    result->rate_ = static_cast<int>(info->rate);
    result->state_ = std::move(state);
    return result;
}

OggStream::~OggStream() = default;

const char* OggStream::format() const
{
    return channels_ == 1 ? "AL_FORMAT_MONO16" : "AL_FORMAT_STEREO16";
}

std::size_t OggStream::Read(std::vector<std::uint8_t>& out, std::size_t maxBytes)
{
    const std::size_t start = out.size();
    maxBytes -= maxBytes % frameBytes();
    // Grown first so that the decoder writes straight into it, then cut to what arrived: 100 bytes
    // held, 32768 asked for and 4000 decoded leave 4100.
    out.resize(start + maxBytes);
    std::size_t got = 0;
    int errorsInARow = 0;
    while (!ended_ && got < maxBytes) {
        int link = 0;
        auto* at = reinterpret_cast<char*>(out.data() + start + got);
        const int want = static_cast<int>(std::min<std::size_t>(maxBytes - got, 32768));
        // Asks for little-endian, 2-byte, signed samples. One call may return less than wanted,
        // hence the loop.
        const long n = ov_read(&state_->stream, at, want, 0, 2, 1, &link);
        if (n == 0) {
            ended_ = true;
            break;
        }
        if (n < 0) {
            // A negative result is a gap or damaged data, which a further call may get past.
            if (++errorsInARow >= maxErrorsInARow)
                ended_ = true;
            continue;
        }
        errorsInARow = 0;
        // A chained file whose next part has another channel count would scramble the
        // frames; keep what came before it.
        const vorbis_info* linkInfo = ov_info(&state_->stream, link);
        if (linkInfo == nullptr || linkInfo->channels != channels_) {
            ended_ = true;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    // Whole frames only: OpenAL refuses anything else.
    got -= got % frameBytes();
    out.resize(start + got);
    return got;
}

bool OggStream::Rewind()
{
    ended_ = ov_pcm_seek(&state_->stream, 0) != 0;
    return !ended_;
}

std::optional<PcmData> OggReader::Decode(const std::string& path)
{
    const auto stream = OggStream::Open(path);
    if (!stream)
        return std::nullopt;
    PcmData pcm;
    pcm.channels = stream->channels();
    pcm.rate = stream->rate();
    pcm.format = stream->format();
    pcm.bytesPerSample = 2;
    // Each pass appends up to 32768 bytes. A stream that opens but holds no samples gives empty
    // bytes, not nullopt.
    while (stream->Read(pcm.bytes, 32768) > 0) {
    }
    return pcm;
}
