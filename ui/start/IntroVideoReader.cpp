/*
 * Plays the intro through a child process. The constructor finds the decoder program, starts it on
 * one end of a socket pair, reads its header and asks for the first frame. NextFrame takes the
 * reply to the outstanding request and at once sends the next one, so decoding overlaps with
 * display; pending_ records that a reply is owed, and at most one is. Failure to open, the last
 * frame and destruction all lead to Stop, after which Request and ReadAll return false because
 * socket_ is -1.
 */
#include "IntroVideoReader.h"

#include "IntroVideoPipe.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <iostream>

extern char** environ;

namespace {

std::string& DecoderOverride()
{
    static std::string path;
    return path;
}

bool IsProgram(const std::string& path)
{
    return !path.empty() && access(path.c_str(), X_OK) == 0;
}

std::string OwnFolder()
{
    std::string buffer(PATH_MAX, '\0');
    // readlink adds no terminator and cuts a long path without an error, so a result that fills
    // the buffer counts as a failure.
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size())
        return {};
    buffer.resize(static_cast<std::size_t>(n));
    const auto slash = buffer.rfind('/');
    return slash == std::string::npos ? std::string() : buffer.substr(0, slash);
}

// Numbers from the helper may not fit a long or may be negative: -5 becomes 0, which reads as no
// frames.
long ToLong(std::int64_t value)
{
    return static_cast<long>(std::clamp<std::int64_t>(value, 0, LONG_MAX));
}

} // namespace

void IntroVideoReader::SetDecoderProgram(const std::string& path)
{
    DecoderOverride() = path;
}

// An override is returned without a check, so a wrong one shows up only as a stream error when the
// program is started.
std::string IntroVideoReader::DecoderProgram()
{
    if (!DecoderOverride().empty())
        return DecoderOverride();
    const std::string own = OwnFolder();
    if (!own.empty() && IsProgram(own + "/" + kDecoderName))
        return own + "/" + kDecoderName;
#ifdef DRAVO_HELPER_DIR
    const std::string installed = std::string(DRAVO_HELPER_DIR) + "/" + kDecoderName;
    if (IsProgram(installed))
        return installed;
#endif
    return {};
}

IntroVideoReader::IntroVideoReader(const std::string& path, MessageFn message, UploadFn upload)
    : IntroVideoStream(std::move(upload))
{
    const auto fail = [&](const char* text) {
        Stop();
        if (message)
            message(text, kErrorCaption);
    };
    const std::string program = DecoderProgram();
    if (program.empty()) {
        std::cerr << "The intro video decoder " << kDecoderName << " was not found.\n";
        fail(kStreamError);
        return;
    }
    intropipe::Header header;
    // The order matters: the header is read only from a started helper, and its other fields count
    // only once the magic matches.
    if (!Start(program, path) || !ReadAll(&header, sizeof header, kOpenTimeoutMs) ||
        header.magic != intropipe::kMagic || header.error == intropipe::kStreamFailed) {
        // Without a stream there is no decoder to open either; one message says it all.
        fail(kStreamError);
        return;
    }
    frameCount_ = ToLong(header.frameCount);
    frameDuration_ = ToLong(header.frameDuration);
    sourceWidth_ = header.sourceWidth;
    sourceHeight_ = header.sourceHeight;
    if (header.error != intropipe::kNoError) {
        fail(kFrameError);
        return;
    }
    opened_ = true;
    // The first frame is decoded while the start screen gets ready.
    if (frameCount_ > 0)
        Request();
    else
        Stop();
}

IntroVideoReader::~IntroVideoReader()
{
    Stop();
}

bool IntroVideoReader::Start(const std::string& program, const std::string& path)
{
    int ends[2];
    // Close-on-exec keeps the game's end out of the child; holding it, the helper would never see
    // the game close the socket. The copies made by dup2 lack the flag and survive.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The socket is the helper's standard input and output; no other file of ours goes along.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // File actions run in the order they were added, so this must follow the dup2 calls, which
    // still need ends[1].
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
    // Signals as a fresh program has them, whatever the toolkit set up in this thread.
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string programArg = program;
    std::string pathArg = path;
    char* argv[] = {programArg.data(), pathArg.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // With this copy left open, a helper that died would not show as end of stream, and reads
    // would run into their timeout.
    close(ends[1]);
    if (spawned != 0) {
        close(ends[0]);
        return false;
    }
    child_ = pid;
    socket_ = ends[0];
    return true;
}

void IntroVideoReader::Stop()
{
    if (socket_ >= 0) {
        close(socket_);
        socket_ = -1;
    }
    if (child_ > 0) {
        // Nothing of the helper's is worth waiting for; reaped at once, it leaves no zombie.
        kill(child_, SIGKILL);
        while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
        }
        // Resetting the number makes a second Stop harmless: the system may already have given it
        // to another process.
        child_ = -1;
    }
    pending_ = false;
}

bool IntroVideoReader::Request()
{
    if (socket_ < 0)
        return false;
    const char request = intropipe::kNextFrame;
    for (;;) {
        // MSG_NOSIGNAL turns a write to a helper that is gone into an error instead of a SIGPIPE
        // that could end the game.
        const ssize_t sent = send(socket_, &request, 1, MSG_NOSIGNAL);
        if (sent == 1) {
            pending_ = true;
            return true;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        return false;
    }
}

bool IntroVideoReader::ReadAll(void* data, std::size_t size, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    // One deadline covers the whole read, however many pieces arrive: with 1000 ms allowed and 400
    // used, the next poll waits at most 600.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    auto* bytes = static_cast<char*>(data);
    while (size > 0 && socket_ >= 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd wait{socket_, POLLIN, 0};
        const int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t got = recv(socket_, bytes, size, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return size == 0;
}

bool IntroVideoReader::NextFrame()
{
    if (!HasFrames() || nextFrame_ >= frameCount_)
        return false;
    intropipe::FrameReply reply;
    bool ok = (pending_ || Request()) && ReadAll(&reply, sizeof reply, kFrameTimeoutMs) &&
              reply.magic == intropipe::kMagic;
    pending_ = false;
    if (ok && reply.converted != 0) {
        // Read aside: a picture cut off halfway must not replace the last whole one.
        incoming_.resize(picture_.size());
        ok = ReadAll(incoming_.data(), incoming_.size(), kFrameTimeoutMs);
        if (ok) {
            // The swap also keeps the old buffer for the next picture.
            picture_.swap(incoming_);
            converted_ = true;
        }
    }
    // The count can shrink but not grow, nor fall below the frames taken. With nextFrame_ 9 and
    // frameCount_ 100, a reply of 10 gives 10, and so does a reply of 3; the increment below then
    // ends the video.
    if (ok)
        // The decoder says when the stream ended before its header's count.
        frameCount_ = std::max(nextFrame_ + 1, std::min(frameCount_, ToLong(reply.frameCount)));
    else
        frameCount_ = nextFrame_ + 1; // the helper broke off: the video ends here
    ++nextFrame_;
    // A failed send leaves pending_ false, so the next call tries the request again before
    // reading.
    if (nextFrame_ < frameCount_)
        Request(); // decoded while this frame shows
    else
        Stop();
    if (nextFrame_ >= frameCount_)
        incoming_ = {};
    return HandOnPicture();
}
