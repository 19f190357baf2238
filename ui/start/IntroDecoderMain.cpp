// dravo-intro-decoder FILE: decodes the intro video for the game, which starts it with a
// socket as standard input and output (see IntroVideoPipe.h). Ends when the game closes its
// end of the socket.
#include "FdIo.h"
#include "IntroVideoDecoder.h"
#include "IntroVideoPipe.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <unistd.h>

extern "C" {
#include <libavutil/log.h>
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s VIDEO.avi (started by dravo-game)\n", argv[0]);
        return 2;
    }
    // A game that went away ends the decoder at its next write.
    std::signal(SIGPIPE, SIG_DFL);
    // The game's own messages say what went wrong; the libraries' notes on each frame of a
    // slightly odd file would only fill the player's terminal.
    av_log_set_level(AV_LOG_ERROR);

    intropipe::Header header;
    IntroVideoDecoder decoder(argv[1], [&](const std::string& text, const std::string&) {
        header.error = text == IntroVideoDecoder::kStreamError ? intropipe::kStreamFailed
                                                               : intropipe::kDecoderFailed;
    });
    header.frameCount = decoder.frameCount();
    header.frameDuration = decoder.frameDuration();
    header.sourceWidth = decoder.sourceWidth();
    header.sourceHeight = decoder.sourceHeight();
    if (!fd_io::WriteAll(STDOUT_FILENO, &header, sizeof header))
        return 1;

    for (char request = 0;;) {
        const ssize_t got = read(STDIN_FILENO, &request, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || request != intropipe::kNextFrame)
            return 0;
        decoder.NextFrame();
        // The latest picture, as long as one frame ever converted (a damaged frame keeps
        // the one before it on screen).
        intropipe::FrameReply reply;
        reply.converted = decoder.hasPicture() ? 1 : 0;
        reply.frameCount = decoder.frameCount();
        if (!fd_io::WriteAll(STDOUT_FILENO, &reply, sizeof reply))
            return 1;
        if (reply.converted != 0 &&
            !fd_io::WriteAll(STDOUT_FILENO, decoder.picture().data(), decoder.picture().size()))
            return 1;
    }
}
