#include "OggReader.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <memory>
#include <vector>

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

std::optional<PcmData> OggReader::Decode(const std::string& path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;

    // The file stays ours: the stream gets no close callback.
    const ov_callbacks callbacks{ReadFile, SeekFile, nullptr, TellFile};
    OggVorbis_File stream;
    if (ov_open_callbacks(file.get(), &stream, nullptr, 0, callbacks) < 0)
        return std::nullopt;

    PcmData pcm;
    const vorbis_info* info = ov_info(&stream, -1);
    if (info == nullptr || info->channels <= 0 || info->rate <= 0) {
        ov_clear(&stream);
        return std::nullopt;
    }
    pcm.channels = info->channels;
    pcm.rate = static_cast<int>(info->rate);
    pcm.format = info->channels == 1 ? "AL_FORMAT_MONO16" : "AL_FORMAT_STEREO16";
    pcm.bytesPerSample = 2;

    std::vector<char> block(32768);
    int errorsInARow = 0;
    for (;;) {
        int link = 0;
        const long got =
            ov_read(&stream, block.data(), static_cast<int>(block.size()), 0, 2, 1, &link);
        if (got == 0)
            break;
        if (got < 0) {
            if (++errorsInARow >= maxErrorsInARow)
                break;
            continue;
        }
        errorsInARow = 0;
        // A chained file whose next part has another channel count would scramble the
        // frames; keep what came before it.
        const vorbis_info* linkInfo = ov_info(&stream, link);
        if (linkInfo == nullptr || linkInfo->channels != pcm.channels)
            break;
        pcm.bytes.insert(pcm.bytes.end(), block.data(), block.data() + got);
    }
    ov_clear(&stream);
    // Keep whole frames only: OpenAL refuses anything else.
    pcm.bytes.resize(pcm.frames() * pcm.channels * pcm.bytesPerSample);
    return pcm;
}
