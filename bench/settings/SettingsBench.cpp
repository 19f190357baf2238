// The settings store with files of many players, side by side: opening it as start-up does
// (the store, the settings, the question whether the player has a saved game), the same
// file in the wx file store the game used before, and one save of the game in progress:
// how long the save holds up its caller (the window) and how long until it is on disk.
// Each size runs in a child process of its own, so its peak memory is its own.
//
//   dravo-settings-bench [--runs K] [--dir FOLDER] [--players N ...]
//   dravo-settings-bench --write N FILE      only writes a settings file of N players
#include "AtomicFileConfig.h"
#include "Game.h"
#include "GameDoubles.h"

#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Ms = std::chrono::duration<double, std::milli>;

double Since(std::chrono::steady_clock::time_point start)
{
    return Ms(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Every player as the game leaves one: a saved 5 x 5 game and the statistics of every size
// and type (13 groups of the file per player).
std::string SettingsOf(int players)
{
    const std::string goal = "5 3 1 4 2 \\n4 5 1 2 3 \\n6 6 0 6 6 \\n3 2 1 5 4 \\n2 4 1 3 5 \\n";
    std::string text = "MusicOn=1\nSoundsOn=1\n";
    char name[16];
    for (int i = 0; i < players; ++i) {
        std::snprintf(name, sizeof name, "P%06d", i);
        text += std::string("[") + name + "]\nOldGameData=5\\n5\\n" + goal + "\\n5\\n" + goal +
                "\\n5\\n" + goal + "\\n120\\n33\\n0\\n0\\n\n";
        for (const char* size : {"DV3", "DV5", "DV7"})
            for (const char* type : {"BASIC", "FIXED", "HIDDEN", "ZEN"})
                text += std::string("[") + name + "/" + size + "/" + type +
                        "]\nTotalWins=" + std::to_string(i % 50) +
                        "\nTotalLoses=3\nBestWin=1234\nAverageWin=567\n";
    }
    return text;
}

struct Figures {
    double open = 0, wxOpen = 0, saveBlocks = 0, saveOnDisk = 0;
    long rssKb = 0;
};

Figures Measure(int players, int runs, const std::string& folder)
{
    const std::string file = folder + "/settings-" + std::to_string(players) + ".conf";
    {
        std::ofstream out(file, std::ios::binary);
        out << SettingsOf(players);
    }
    std::vector<double> open, wxOpen, blocks, onDisk;
    // The player in the middle of the file.
    char player[16];
    std::snprintf(player, sizeof player, "P%06d", players / 2);
    for (int run = 0; run < runs; ++run) {
        auto start = std::chrono::steady_clock::now();
        {
            wxLogNull quiet;
            wxFileConfig old("DravoBench", wxString(), file, wxString(), wxCONFIG_USE_LOCAL_FILE);
            old.DisableAutoSave();
            long wins = 0;
            old.Read(wxString("/") + player + "/DV5/BASIC/TotalWins", &wins);
        }
        wxOpen.push_back(Since(start));

        start = std::chrono::steady_clock::now();
        AtomicFileConfig store("DravoBench", file);
        RecordingHost host;
        TestClock clock;
        ScriptedRandom random;
        Game game(host, clock, random, store);
        game.dataFolder = folder + "/";
        game.ReadSettings({}, folder);
        game.playerName = player;
        const bool saved = game.HasSavedGame();
        open.push_back(Since(start));
        if (!saved)
            std::fprintf(stderr, "no saved game of %s\n", player);

        game.LoadGame();
        game.PlayMove(Move::Row(1, 1));
        start = std::chrono::steady_clock::now();
        game.SaveGame();
        blocks.push_back(Since(start));
        store.FlushAndWait();
        onDisk.push_back(Since(start));
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return {Median(open), Median(wxOpen), Median(blocks), Median(onDisk), usage.ru_maxrss};
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    std::string folder = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
        } else if (arg == "--dir" && i + 1 < argc) {
            folder = argv[++i];
        } else if (arg == "--players") {
            while (i + 1 < argc && argv[i + 1][0] != '-')
                sizes.push_back(std::atoi(argv[++i]));
        } else if (arg == "--write" && i + 2 < argc) {
            std::ofstream out(argv[i + 2], std::ios::binary);
            out << SettingsOf(std::atoi(argv[i + 1]));
            return out ? 0 : 1;
        } else {
            std::fprintf(stderr, "usage: %s [--runs K] [--dir FOLDER] [--players N ...]\n",
                         argv[0]);
            return 2;
        }
    }
    if (sizes.empty())
        sizes = {1, 100, 10000};
    std::string work = folder + "/dravo-settings-bench-XXXXXX";
    if (::mkdtemp(work.data()) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    std::printf("players bytes open_ms wxfileconfig_open_ms save_blocks_ms save_on_disk_ms "
                "peak_rss_kb\n");
    std::fflush(stdout);
    int status = 0;
    for (const int players : sizes) {
        const pid_t child = ::fork();
        if (child == 0) {
            wxInitializer init;
            const Figures f = Measure(players, runs, work);
            std::printf("%d %zu %.1f %.1f %.1f %.1f %ld\n", players, SettingsOf(players).size(),
                        f.open, f.wxOpen, f.saveBlocks, f.saveOnDisk, f.rssKb);
            std::fflush(stdout);
            std::_Exit(0);
        }
        int childStatus = 0;
        ::waitpid(child, &childStatus, 0);
        if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0)
            status = 1;
    }
    std::string cleanup = "rm -rf '" + work + "'";
    [[maybe_unused]] const int ignored = std::system(cleanup.c_str());
    return status;
}
