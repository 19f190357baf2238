#include "IntroVideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/mathematics.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Frames larger than this are refused by the decoder: the intro is a few hundred pixels
// wide, and a damaged header must not make us allocate gigabytes.
constexpr std::int64_t kMaxPixels = 4096LL * 4096LL;

} // namespace

IntroVideoDecoder::IntroVideoDecoder(const std::string& path, MessageFn message, UploadFn upload)
    : IntroVideoStream(std::move(upload))
{
    const auto report = [&](const char* text) {
        if (message)
            message(text, kErrorCaption);
    };
    if (!OpenStream(path)) {
        // Without a stream there is no decoder to open either; one message says it all.
        report(kStreamError);
        return;
    }
    if (!OpenDecoder())
        report(kFrameError);
}

IntroVideoDecoder::~IntroVideoDecoder()
{
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

bool IntroVideoDecoder::OpenStream(const std::string& path)
{
    const AVInputFormat* avi = av_find_input_format("avi");
    if (avi == nullptr)
        return false;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "avi", 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The explicit protocol keeps a name with a colon in it from being read as a URL.
    const std::string url = "file:" + path;
    const int opened = avformat_open_input(&format_, url.c_str(), avi, &options);
    av_dict_free(&options);
    if (opened < 0) {
        format_ = nullptr;
        return false;
    }
    if (avformat_find_stream_info(format_, nullptr) < 0)
        return false;

    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        if (format_->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            streamIndex_ = static_cast<int>(i);
            break;
        }
    }
    if (streamIndex_ < 0)
        return false;

    const AVStream* stream = format_->streams[streamIndex_];
    sourceWidth_ = stream->codecpar->width;
    sourceHeight_ = stream->codecpar->height;

    std::int64_t durationMs = 0;
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        durationMs = av_rescale_q(stream->duration, stream->time_base, AVRational{1, 1000});
    else if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
        durationMs = av_rescale(format_->duration, 1000, AV_TIME_BASE);

    std::int64_t frames = stream->nb_frames;
    if (frames <= 0 && stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0)
        frames = av_rescale_q(durationMs, AVRational{1, 1000}, av_inv_q(stream->avg_frame_rate));
    frames = std::clamp<std::int64_t>(frames, 0, std::numeric_limits<long>::max());
    frameCount_ = static_cast<long>(frames);
    if (frameCount_ > 0)
        frameDuration_ = static_cast<long>(std::max<std::int64_t>(durationMs, 0) / frameCount_);
    return true;
}

bool IntroVideoDecoder::OpenDecoder()
{
    const AVCodecParameters* parameters = format_->streams[streamIndex_]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    if (decoder == nullptr)
        return false;
    AVCodecContext* context = avcodec_alloc_context3(decoder);
    if (context == nullptr)
        return false;
    if (avcodec_parameters_to_context(context, parameters) < 0) {
        avcodec_free_context(&context);
        return false;
    }
    // The intro is small: one decoding thread is plenty.
    context->thread_count = 1;
    context->max_pixels = kMaxPixels;
    if (avcodec_open2(context, decoder, nullptr) < 0) {
        avcodec_free_context(&context);
        return false;
    }
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (frame_ == nullptr || packet_ == nullptr) {
        avcodec_free_context(&context);
        return false;
    }
    codec_ = context;
    return true;
}

bool IntroVideoDecoder::NextFrame()
{
    if (!HasFrames() || nextFrame_ >= frameCount_)
        return false;
    if (DecodeOne())
        Convert();
    else
        frameCount_ = nextFrame_ + 1; // the stream ends here, whatever its header said
    ++nextFrame_;
    return HandOnPicture();
}

bool IntroVideoDecoder::DecodeOne()
{
    for (;;) {
        const int received = avcodec_receive_frame(codec_, frame_);
        if (received == 0)
            return true;
        if (received != AVERROR(EAGAIN) || drained_)
            return false;
        if (av_read_frame(format_, packet_) < 0) {
            // End of the file: flush the frames the decoder still holds.
            avcodec_send_packet(codec_, nullptr);
            drained_ = true;
            continue;
        }
        // A damaged packet is skipped; the next one may decode again.
        if (packet_->stream_index == streamIndex_)
            avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
    }
}

void IntroVideoDecoder::Convert()
{
    auto format = static_cast<AVPixelFormat>(frame_->format);
    if (frame_->width <= 0 || frame_->height <= 0 || format == AV_PIX_FMT_NONE)
        return;
    // The old JPEG formats are the plain ones at full range: named so, the scaler converts
    // them the same way without a warning for every frame.
    bool fullRange = frame_->color_range == AVCOL_RANGE_JPEG;
    static constexpr std::pair<AVPixelFormat, AVPixelFormat> kJpegFormats[] = {
        {AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_YUV420P},
        {AV_PIX_FMT_YUVJ422P, AV_PIX_FMT_YUV422P},
        {AV_PIX_FMT_YUVJ444P, AV_PIX_FMT_YUV444P},
        {AV_PIX_FMT_YUVJ440P, AV_PIX_FMT_YUV440P},
        {AV_PIX_FMT_YUVJ411P, AV_PIX_FMT_YUV411P}};
    for (const auto& [jpeg, plain] : kJpegFormats)
        if (format == jpeg) {
            format = plain;
            fullRange = true;
        }
    SwsContext* const previous = scaler_;
    scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height, format, kSize, kSize,
                                   AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (scaler_ == nullptr)
        return;
    if (scaler_ != previous || fullRange != scalerFullRange_) {
        const int* coefficients = sws_getCoefficients(SWS_CS_DEFAULT);
        sws_setColorspaceDetails(scaler_, coefficients, fullRange ? 1 : 0, coefficients, 1, 0,
                                 1 << 16, 1 << 16);
        scalerFullRange_ = fullRange;
    }
    std::uint8_t* target[4] = {picture_.data(), nullptr, nullptr, nullptr};
    int stride[4] = {kSize * 3, 0, 0, 0};
    if (sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, target, stride) <= 0)
        return;
    // The texture's row 0 is the bottom of the picture.
    const std::size_t row = static_cast<std::size_t>(kSize) * 3;
    for (int top = 0, bottom = kSize - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(picture_.begin() + top * row, picture_.begin() + (top + 1) * row,
                         picture_.begin() + bottom * row);
    converted_ = true;
}
