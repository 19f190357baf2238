// Plays through the real OpenAL library. OpenAL Soft reads its driver choice once per
// process, so every case runs in a child process of its own with its own environment: the
// "null" output (mixes and throws the sound away), the "wave" output (writes the mix to a
// WAV file) or a driver name that does not exist (no device at all).
#include "AudioDevice.h"
#include "OggSound.h"
#include "Sound.h"
#include "SoundBank.h"
#include "TestAudioFiles.h"

#include <AL/al.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

using namespace testaudio;

namespace {

struct ChildRun {
    int exitCode = -1; // -1 when the child did not exit normally (a crash)
    std::string output;
    std::map<std::string, std::string> facts;

    std::string fact(const std::string& key) const
    {
        const auto it = facts.find(key);
        return it == facts.end() ? "<not reported>" : it->second;
    }
};

// What the child found out, one "key=value" line on its standard output.
template <typename T> void Fact(const std::string& key, const T& value)
{
    std::ostringstream line;
    line << key << '=' << value << '\n';
    std::fputs(line.str().c_str(), stdout);
}

// Runs `body` in a child process with `env` set before its first OpenAL call.
ChildRun RunInChild(const TempFolder& dir, const std::map<std::string, std::string>& env,
                    const std::function<void()>& body)
{
    // The parent process never opens audio, so the child starts from a fresh library.
    EXPECT_FALSE(AudioDevice::IsOpen());
    const std::string outPath = dir / "child-stdout.txt";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        for (const auto& [key, value] : env)
            setenv(key.c_str(), value.c_str(), 1);
        const int fd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0)
            std::_Exit(90);
        close(fd);
        body();
        AudioDevice::Close();
        std::fflush(stdout);
        std::exit(0); // runs the exit handlers, and so the leak check of a sanitizer build
    }
    ChildRun run;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return run;
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    std::ifstream in(outPath);
    std::ostringstream all;
    all << in.rdbuf();
    run.output = all.str();
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (const auto eq = line.find('='); eq != std::string::npos)
            run.facts[line.substr(0, eq)] = line.substr(eq + 1);
    return run;
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

ALint BufferValue(ALuint buffer, ALenum what)
{
    ALint value = -1;
    alGetBufferi(buffer, what, &value);
    return value;
}

void Sleep(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Waits until `done` holds, for half a minute at most: the mixer and the device's thread run
// on their own and may fall far behind on a busy machine. Returns whether it came true.
bool WaitFor(const std::function<bool()>& done)
{
    for (int i = 0; i < 3000; ++i) {
        if (done())
            return true;
        Sleep(10);
    }
    return done();
}

// Frames and loudest sample of a WAV file, read with libsndfile; with `tailSeconds`, the
// loudest sample of its last stretch only.
std::pair<sf_count_t, double> Measure(const std::string& path, double tailSeconds = 0.0)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (f == nullptr)
        return {-1, 0.0};
    const sf_count_t tailStart =
        tailSeconds > 0.0
            ? std::max<sf_count_t>(0, info.frames -
                                          static_cast<sf_count_t>(tailSeconds * info.samplerate))
            : 0;
    std::vector<float> block(4096 * static_cast<std::size_t>(info.channels));
    sf_count_t frames = 0;
    double peak = 0.0;
    for (sf_count_t got; (got = sf_readf_float(f, block.data(), 4096)) > 0;) {
        for (sf_count_t i = std::max<sf_count_t>(0, tailStart - frames) * info.channels;
             i < got * info.channels; ++i)
            peak = std::max(peak, static_cast<double>(std::fabs(block[i])));
        frames += got;
    }
    sf_close(f);
    return {frames, peak};
}

} // namespace

// Each case has a folder of its own for its sound files, the child's output and the mix the
// wave writer writes, and runs its body in a child process with one of the outputs.
class OpenAlPlayback : public ::testing::Test {
  protected:
    // A tone of `frames` frames at `rate` as the WAV file `name`; its path.
    std::string Tone(const std::string& name, int rate, int frames)
    {
        WavLayout w;
        w.rate = rate;
        w.frames = frames;
        WriteFile(dir / name, MakeWav(w).file);
        return dir / name;
    }

    // The sound bank's files: every effect as a tone of `frames` frames at rateOf(slot),
    // and the music.
    void BankFiles(const std::function<int(int)>& rateOf, int frames, const Bytes& music)
    {
        for (int slot = 0; slot < SoundMusic; ++slot)
            Tone(SoundBank::fileNames[slot], rateOf(slot), frames);
        WriteFile(dir / "music.ogg", music);
    }

    // The null output mixes in real time and throws the sound away.
    ChildRun WithNullOutput(const std::function<void()>& body)
    {
        return RunInChild(dir, {{"ALSOFT_DRIVERS", "null"}}, body);
    }
    // The wave writer writes the mix to `mixFile`.
    ChildRun WithWaveWriter(const std::string& mixFile, const std::function<void()>& body)
    {
        const std::string conf = dir / "alsoft.conf";
        std::ofstream(conf) << "[wave]\nfile = " << mixFile << "\n";
        return RunInChild(dir, {{"ALSOFT_DRIVERS", "wave"}, {"ALSOFT_CONF", conf}}, body);
    }
    // A driver that does not exist: no device at all.
    ChildRun WithoutDevice(const std::function<void()>& body)
    {
        return RunInChild(dir, {{"ALSOFT_DRIVERS", "no-such-driver"}}, body);
    }

    TempFolder dir;
};

TEST_F(OpenAlPlayback, APlayedToneReachesTheWaveWriter)
{
    const std::string tone = Tone("tone.wav", 22050, 22050 / 10);
    const std::string out = dir / "out.wav";

    const ChildRun run = WithWaveWriter(out, [&] {
        Sound sound(tone);
        Fact("ready", sound.isAudioReady());
        sound.play();
        Fact("playing", sound.isPlaying());
        Fact("ended", WaitFor([&] { return !sound.isPlaying(); }));
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "\nOpened Wave File Writer Device\n"), 1u) << run.output;
    EXPECT_EQ(run.fact("ready"), "1");
    EXPECT_EQ(run.fact("playing"), "1");
    EXPECT_EQ(run.fact("ended"), "1");

    const auto [frames, peak] = Measure(out);
    EXPECT_GT(frames, 0);
    EXPECT_GT(peak, 0.2) << "the written mix is silent";
}

TEST_F(OpenAlPlayback, AStoppedSoundLeavesTheMixSilent)
{
    // The counterpart of the test above: once stopped, a sound adds nothing to the mix. The
    // mixer may run between play and stop on a loaded machine, so only the mix written well
    // after the stop is measured.
    // Two seconds long, so that a sound that went on playing would still fill the measured tail.
    const std::string tone = Tone("tone.wav", 22050, 22050 * 2);
    const std::string out = dir / "out.wav";

    const ChildRun run = WithWaveWriter(out, [&] {
        Sound sound(tone);
        sound.play();
        sound.stop();
        Fact("playingAfterStop", sound.isPlaying());
        Sleep(400);
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.fact("playingAfterStop"), "0");
    const auto [frames, peak] = Measure(out, 0.15);
    EXPECT_GT(frames, 0);
    EXPECT_LT(peak, 0.05);
}

TEST_F(OpenAlPlayback, UploadsEachFileInItsBufferFormat)
{
    struct Case {
        const char* name;
        WavLayout layout;
        int channels;
        int bits;
        int frames;
    };
    auto ext = [](int channels, int bits, std::uint32_t mask) {
        WavLayout w;
        w.channels = channels;
        w.bits = bits;
        w.extensible = true;
        w.channelMask = mask;
        w.rate = 32000;
        return w;
    };
    auto plain = [](int channels, int bits) {
        WavLayout w;
        w.channels = channels;
        w.bits = bits;
        w.rate = 11025;
        return w;
    };
    WavLayout cut = plain(2, 16);
    cut.cutTo = 44 + 4 * 300 + 2;
    WavLayout lying = plain(1, 8);
    lying.dataSize = 0xFFFFFF00;
    const std::vector<Case> cases = {
        {"mono8", plain(1, 8), 1, 8, 1000},
        {"mono16", plain(1, 16), 1, 16, 1000},
        {"stereo8", plain(2, 8), 2, 8, 1000},
        {"stereo16", plain(2, 16), 2, 16, 1000},
        {"stereo24", plain(2, 24), 2, 16, 1000},
        {"rear", ext(2, 16, 0x30), 2, 16, 1000},
        {"quad", ext(4, 16, 0x33), 4, 16, 1000},
        {"ch51", ext(6, 16, 0x3F), 6, 16, 1000},
        {"ch61", ext(7, 16, 0x13F), 7, 16, 1000},
        {"ch71", ext(8, 16, 0x63F), 8, 16, 1000},
        {"quad8", ext(4, 8, 0x33), 4, 16, 1000},
        {"cut", cut, 2, 16, 300},
        {"lying", lying, 1, 8, 1000},
    };
    for (const Case& c : cases)
        WriteFile(dir / (std::string(c.name) + ".wav"), MakeWav(c.layout).file);
    WriteFile(dir / "text.wav", Bytes{'n', 'o', 'p', 'e'});
    WriteFile(dir / "mono.ogg", MakeOgg(1, 22050, 3000));
    WriteFile(dir / "stereo.ogg", MakeOgg(2, 48000, 5000));

    auto describe = [](const std::string& name, const Sound& s) {
        Fact(name + ".channels", BufferValue(s.bufferName(), AL_CHANNELS));
        Fact(name + ".bits", BufferValue(s.bufferName(), AL_BITS));
        Fact(name + ".rate", BufferValue(s.bufferName(), AL_FREQUENCY));
        Fact(name + ".size", BufferValue(s.bufferName(), AL_SIZE));
        ALint attached = 0;
        alGetSourcei(s.sourceName(), AL_BUFFER, &attached);
        Fact(name + ".attached", attached == static_cast<ALint>(s.bufferName()));
    };
    const ChildRun run = WithNullOutput([&] {
        for (const Case& c : cases) {
            Sound s;
            Fact(std::string(c.name) + ".loadResult", s.load(dir / (std::string(c.name) + ".wav")));
            describe(c.name, s);
        }
        Sound text;
        Fact("text.loadResult", text.load(dir / "text.wav"));
        describe("text", text);
        for (const char* name : {"mono", "stereo"}) {
            OggSound music;
            Fact(std::string(name) + ".loadResult", music.load(dir / (std::string(name) + ".ogg")));
            describe(name, music);
        }
        // A sound can be loaded again, from another file.
        Sound reloaded(dir / "mono8.wav");
        Fact("reloaded.loadResult", reloaded.load(dir / "quad.wav"));
        describe("reloaded", reloaded);
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto expect = [&](const std::string& name, int channels, int bits, int rate, int frames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run.fact(name + ".loadResult"), "1");
        EXPECT_EQ(run.fact(name + ".channels"), std::to_string(channels));
        EXPECT_EQ(run.fact(name + ".bits"), std::to_string(bits));
        EXPECT_EQ(run.fact(name + ".rate"), std::to_string(rate));
        EXPECT_EQ(run.fact(name + ".size"), std::to_string(frames * channels * bits / 8));
        EXPECT_EQ(run.fact(name + ".attached"), "1");
    };
    for (const Case& c : cases)
        expect(c.name, c.channels, c.bits, c.layout.rate, c.frames);
    expect("mono", 1, 16, 22050, 3000);
    expect("stereo", 2, 16, 48000, 5000);
    expect("reloaded", 4, 16, 32000, 1000);
    // A file that is no WAV leaves the sound silent, and load still reports success.
    EXPECT_EQ(run.fact("text.loadResult"), "1");
    EXPECT_EQ(run.fact("text.size"), "0");
}

TEST_F(OpenAlPlayback, SoundBankLoadsEachSlotFromItsFileInLoadOrder)
{
    // Every effect file has its own sample rate, so a buffer tells which file it came from.
    auto rateOf = [](int slot) { return 8000 + 1000 * slot; };
    BankFiles(rateOf, 100, MakeOgg(2, 44100, 2000));

    const ChildRun run = WithNullOutput([&] {
        SoundBank bank;
        std::string order;
        bank.LoadAll([&](const std::string& name) {
            order += name + " ";
            return dir / name;
        });
        Fact("order", order);
        for (int slot = 0; slot < SoundSlotCount; ++slot) {
            const ALuint buffer = bank[static_cast<SoundSlot>(slot)].bufferName();
            Fact("rate" + std::to_string(slot), BufferValue(buffer, AL_FREQUENCY));
        }
        Fact("musicChannels", BufferValue(bank.music().bufferName(), AL_CHANNELS));
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.fact("order"), "4-3.wav 4-2.wav 4-5.wav 4-4.wav 5-3.wav 5-2.wav 6-2.wav "
                                 "6-1.wav 7-1.wav 7-2.wav 7-3.wav music.ogg ");
    const std::map<SoundSlot, const char*> expectedFile = {
        {SoundMove, "4-3.wav"},      {SoundPress, "4-2.wav"},       {SoundMenuClick, "6-2.wav"},
        {SoundMenuHover, "6-1.wav"}, {SoundButtonClick, "5-3.wav"}, {SoundButtonHover, "5-2.wav"},
        {SoundWin, "4-5.wav"},       {SoundPath, "4-4.wav"},        {SoundHintStart, "7-1.wav"},
        {SoundHintDone, "7-2.wav"},  {SoundHintAbort, "7-3.wav"},
    };
    for (const auto& [slot, file] : expectedFile) {
        SCOPED_TRACE(file);
        EXPECT_STREQ(SoundBank::fileNames[slot], file);
        EXPECT_EQ(run.fact("rate" + std::to_string(slot)), std::to_string(rateOf(slot)));
    }
    EXPECT_EQ(run.fact("rate11"), "44100");
    EXPECT_EQ(run.fact("musicChannels"), "2");
}

TEST_F(OpenAlPlayback, MusicLoopsOnlyWhileTheSettingIsOn)
{
    WriteFile(dir / "music.ogg", MakeOgg(1, 22050, 22050 / 20)); // a twentieth of a second

    const ChildRun run = WithNullOutput([&] {
        SoundBank bank;
        bank.LoadAll([&](const std::string& name) { return dir / name; });
        bank.SetMusic(true);
        Fact("started", bank.music().isPlaying());
        Fact("ended", WaitFor([&] { return !bank.music().isPlaying(); }));
        bank.KeepMusicAlive(false); // e.g. started by the end screen with the setting off
        Fact("leftStoppedWhenOff", bank.music().isPlaying());
        bank.KeepMusicAlive(true);
        Fact("restartedWhenOn", bank.music().isPlaying());
        bank.SetMusic(false);
        Fact("switchedOff", bank.music().isPlaying());
        bank.KeepMusicAlive(false);
        Fact("staysOff", bank.music().isPlaying());
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.fact("started"), "1");
    EXPECT_EQ(run.fact("ended"), "1");
    EXPECT_EQ(run.fact("leftStoppedWhenOff"), "0");
    EXPECT_EQ(run.fact("restartedWhenOn"), "1");
    EXPECT_EQ(run.fact("switchedOff"), "0");
    EXPECT_EQ(run.fact("staysOff"), "0");
}

TEST_F(OpenAlPlayback, PlayingASoundAgainStartsItOver)
{
    const std::string tone = Tone("long.wav", 22050, 22050);
    const ChildRun run = WithNullOutput([&] {
        Sound sound(tone);
        sound.play();
        ALint before = 0;
        WaitFor([&] {
            alGetSourcei(sound.sourceName(), AL_SAMPLE_OFFSET, &before);
            return before > 4000;
        });
        sound.play();
        ALint after = 0;
        alGetSourcei(sound.sourceName(), AL_SAMPLE_OFFSET, &after);
        Fact("before", before);
        Fact("after", after);
        Fact("playing", sound.isPlaying());
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(std::stoi(run.fact("before")), 4000);
    EXPECT_LT(std::stoi(run.fact("after")), 1000);
    EXPECT_EQ(run.fact("playing"), "1");
}

TEST_F(OpenAlPlayback, WithoutADeviceEverythingIsSilent)
{
    BankFiles([](int) { return 22050; }, 1000, MakeOgg(1, 22050, 2000));

    const ChildRun run = WithoutDevice([&] {
        SoundBank bank;
        bank.LoadAll([&](const std::string& name) { return dir / name; });
        bank[SoundMove].play();
        Fact("effectPlaying", bank[SoundMove].isPlaying());
        bank.SetMusic(true);
        bank.KeepMusicAlive(true);
        Fact("musicPlaying", bank.music().isPlaying());
        Sound key(dir / "4-3.wav");
        Fact("ready", key.isAudioReady());
        key.play();
        key.stop();
        Fact("done", 1);
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "Opened"), 0u) << run.output;
    EXPECT_EQ(run.fact("effectPlaying"), "0");
    EXPECT_EQ(run.fact("musicPlaying"), "0");
    EXPECT_EQ(run.fact("ready"), "0");
    EXPECT_EQ(run.fact("done"), "1");
}

TEST_F(OpenAlPlayback, OpeningIsTriedAgainUntilItWorksAndThenDoneOnce)
{
    // The wave writer lists its device but cannot open it while its folder is missing.
    const std::filesystem::path later = dir.path() / "later";

    const ChildRun run = WithWaveWriter((later / "out.wav").string(), [&] {
        {
            Sound first;
            Fact("firstReady", first.isAudioReady());
            first.play();
        }
        std::filesystem::create_directory(later);
        Sound second;
        Fact("secondReady", second.isAudioReady());
        Sound third;
        Fact("thirdReady", third.isAudioReady());
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.fact("firstReady"), "0");
    EXPECT_EQ(run.fact("secondReady"), "1");
    EXPECT_EQ(run.fact("thirdReady"), "1");
    EXPECT_EQ(Count(run.output, "\nOpened Wave File Writer Device\n"), 1u) << run.output;
}

TEST_F(OpenAlPlayback, DevicePausesWhenSilentAndASoundAfterThePauseIsPlayedAtOnceAndInFull)
{
    // The null output mixes in real time like a sound card, and can be paused.
    const int rate = 22050;
    const std::string tone = Tone("tone.wav", rate, rate / 2);
    const ChildRun run = WithNullOutput([&] {
        // The first sound opens the device, and the idle time counts from there. Taken before
        // it, the time until the pause is seen can only be longer than the device's own idle
        // time, however slow the machine (loading the sound may take a while).
        const auto beforeOpening = std::chrono::steady_clock::now();
        Sound sound(tone);
        Fact("canPause", AudioDevice::CanPause());
        // Nothing plays from the start: the device pauses after the idle time.
        Fact("pausedBeforeAnySound", WaitFor([] { return AudioDevice::IsPaused(); }));
        Fact("idleMs", std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - beforeOpening)
                           .count());
        // A sound started on the paused device runs it again at once and plays to its end.
        const auto started = std::chrono::steady_clock::now();
        sound.play();
        Fact("resumed", !AudioDevice::IsPaused());
        Fact("advancing", WaitFor([&] {
                 ALint offset = 0;
                 alGetSourcei(sound.sourceName(), AL_SAMPLE_OFFSET, &offset);
                 return offset > rate / 10;
             }));
        Fact("ended", WaitFor([&] { return !sound.isPlaying(); }));
        Fact("playedMs", std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - started)
                             .count());
        Fact("stillRunningRightAfter", !AudioDevice::IsPaused());
        Fact("pausedAgain", WaitFor([] { return AudioDevice::IsPaused(); }));
        // And once more: every pause is undone by the next sound.
        sound.play();
        Fact("resumedAgain", !AudioDevice::IsPaused() && sound.isPlaying());
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.fact("canPause"), "1");
    EXPECT_EQ(run.fact("pausedBeforeAnySound"), "1");
    EXPECT_GE(std::stoi(run.fact("idleMs")), AudioDevice::kIdleBeforePause.count());
    EXPECT_EQ(run.fact("resumed"), "1");
    EXPECT_EQ(run.fact("advancing"), "1");
    EXPECT_EQ(run.fact("ended"), "1");
    // Half a second of sound takes half a second: nothing of it was skipped.
    EXPECT_GE(std::stoi(run.fact("playedMs")), 450);
    EXPECT_EQ(run.fact("stillRunningRightAfter"), "1");
    EXPECT_EQ(run.fact("pausedAgain"), "1");
    EXPECT_EQ(run.fact("resumedAgain"), "1");
}

TEST_F(OpenAlPlayback, TheWaveWriterIsNeverPausedAndKeepsAWholeFile)
{
    // Sounds a long silence apart still land in one readable file with both tones in it.
    const std::string tone = Tone("tone.wav", 22050, 22050 / 10);
    const std::string out = dir / "out.wav";
    const ChildRun run = WithWaveWriter(out, [&] {
        Sound sound(tone);
        Fact("canPause", AudioDevice::CanPause());
        sound.play();
        WaitFor([&] { return !sound.isPlaying(); });
        Sleep(static_cast<int>(AudioDevice::kIdleBeforePause.count()) + 500);
        Fact("paused", AudioDevice::IsPaused());
        sound.play();
        WaitFor([&] { return !sound.isPlaying(); });
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.fact("canPause"), "0");
    EXPECT_EQ(run.fact("paused"), "0");
    const auto [frames, peak] = Measure(out);
    EXPECT_GT(frames, 44100 * 1.5);
    EXPECT_GT(peak, 0.2);
}

TEST_F(OpenAlPlayback, ALoopingSoundKeepsTheDeviceRunning)
{
    const std::string tone = Tone("tone.wav", 22050, 22050 / 20);
    const ChildRun run = WithNullOutput([&] {
        Sound sound(tone);
        alSourcei(sound.sourceName(), AL_LOOPING, AL_TRUE);
        sound.play();
        // Three idle times with the sound looping: the device never pauses.
        bool everPaused = false;
        for (int i = 0; i < 30; ++i) {
            everPaused = everPaused || AudioDevice::IsPaused();
            Sleep(static_cast<int>(AudioDevice::kIdleBeforePause.count() / 10));
        }
        Fact("everPaused", everPaused);
        ALint offset = 0;
        alGetSourcei(sound.sourceName(), AL_SAMPLE_OFFSET, &offset);
        Fact("advancing", WaitFor([&] {
                 ALint now = 0;
                 alGetSourcei(sound.sourceName(), AL_SAMPLE_OFFSET, &now);
                 return now != offset;
             }));
        sound.stop();
        Fact("pausedOnceStopped", WaitFor([] { return AudioDevice::IsPaused(); }));
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.fact("everPaused"), "0");
    EXPECT_EQ(run.fact("advancing"), "1");
    EXPECT_EQ(run.fact("pausedOnceStopped"), "1");
}

TEST_F(OpenAlPlayback, LongMusicStreamsThroughSmallBuffersPlaysWholeStopsAndStartsOver)
{
    // Four seconds of music: twice what the queued buffers hold.
    const int rate = 22050;
    const int seconds = 4;
    BankFiles([](int) { return rate; }, 100, MakeOgg(1, rate, rate * seconds));
    const std::string out = dir / "out.wav";
    const auto waitLong = [](const std::function<bool()>& done) {
        for (int i = 0; i < 100 * (seconds + 6) && !done(); ++i)
            Sleep(10);
        return done();
    };

    const ChildRun run = WithWaveWriter(out, [&] {
        SoundBank bank;
        bank.LoadAll([&](const std::string& name) { return dir / name; });
        Sound& music = bank.music();
        Fact("bufferBytes", BufferValue(music.bufferName(), AL_SIZE));
        bank.SetMusic(true);
        Sleep(seconds * 1000 / 2);
        Fact("playingHalfway", music.isPlaying());
        Fact("ended", waitLong([&] { return !music.isPlaying(); }));
        // Started again from the beginning by the loop, then switched off halfway.
        bank.KeepMusicAlive(true);
        Fact("restarted", music.isPlaying());
        Sleep(500);
        ALint offset = 0;
        alGetSourcei(music.sourceName(), AL_SAMPLE_OFFSET, &offset);
        Fact("offsetAfterRestart", offset);
        bank.SetMusic(false);
        Fact("stopped", !music.isPlaying());
        Sleep(500);
        Fact("stillStopped", !music.isPlaying());
    });
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const int maxBufferBytes = static_cast<int>(OggSound::kSecondsPerBuffer * rate) * 2;
    EXPECT_GT(std::stoi(run.fact("bufferBytes")), 0);
    EXPECT_LE(std::stoi(run.fact("bufferBytes")), maxBufferBytes);
    EXPECT_EQ(run.fact("playingHalfway"), "1");
    EXPECT_EQ(run.fact("ended"), "1");
    EXPECT_EQ(run.fact("restarted"), "1");
    // The restart began at the file's start: within its first buffers, not where it ended.
    EXPECT_LT(std::stoi(run.fact("offsetAfterRestart")), rate * 3 / 2);
    EXPECT_EQ(run.fact("stopped"), "1");
    EXPECT_EQ(run.fact("stillStopped"), "1");

    // The output holds the whole music once, without gaps, then the half second before the
    // switch-off: count its loud 20 ms windows.
    SF_INFO info{};
    SNDFILE* f = sf_open(out.c_str(), SFM_READ, &info);
    ASSERT_NE(f, nullptr);
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(f, samples.data(), info.frames);
    sf_close(f);
    const sf_count_t window = info.samplerate / 50;
    int loud = 0;
    for (sf_count_t w = 0; (w + 1) * window <= info.frames; ++w) {
        double sum = 0;
        for (sf_count_t i = w * window; i < (w + 1) * window; ++i) {
            const double v = samples[static_cast<std::size_t>(i * info.channels)];
            sum += v * v;
        }
        loud += std::sqrt(sum / static_cast<double>(window)) > 0.05 ? 1 : 0;
    }
    const double heard = loud / 50.0;
    EXPECT_NEAR(heard, seconds + 0.5, 0.3);
}
