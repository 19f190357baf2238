// The sound effects' reader: any file is either refused or gives whole frames in a buffer
// format that fits its channels, never more samples than the file holds.
#include "FuzzCheck.h"
#include "TempInputFile.h"
#include "WavReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TempInputFile input;
    const auto pcm = WavReader::Decode(input.hold(data, size));
    if (!pcm)
        return 0;
    FUZZ_CHECK(pcm->channels >= 1 && pcm->rate >= 1);
    FUZZ_CHECK(pcm->bytesPerSample == 1 || pcm->bytesPerSample == 2);
    FUZZ_CHECK(pcm->bytesPerSample == 2 || pcm->channels <= 2);
    FUZZ_CHECK(!pcm->format.empty());
    const std::size_t frameSize = static_cast<std::size_t>(pcm->channels) * pcm->bytesPerSample;
    FUZZ_CHECK(pcm->bytes.size() % frameSize == 0);
    // Samples are at least one byte each in the file and never grow by more than two.
    FUZZ_CHECK(pcm->bytes.size() <= 2 * size);
    return 0;
}
