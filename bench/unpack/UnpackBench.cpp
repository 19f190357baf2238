// Times what the game does with its data archive at start-up: find its private folder in
// the temporary folder, then unpack the archive into it. Every run gets a fresh temporary
// folder of its own, so every run unpacks everything. Prints each run and the median.
#include "DataInstaller.h"
#include "MessageSink.h"
#include "PrivateDataFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Each run times PrivateDataFolder::Find and DataInstaller::InstallData as one span, inside a
// temporary folder that main makes before and deletes after. The installer reports to a
// CollectedMessages, which keeps the texts, so main can count a run as failed when a message came
// even though InstallData returned true. The figures of a run gather in an Unpacked; the first
// failed run ends the program through Fail, before a median is printed.
class CollectedMessages : public MessageSink {
  public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

struct Unpacked {
    double ms = 0;
    long files = 0;
    std::uintmax_t bytes = 0;
};

int Fail(const std::string& why)
{
    std::fprintf(stderr, "dravo-unpack-bench: %s\n", why.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::string archive;
    int runs = 7;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (archive.empty() && arg.rfind("--", 0) != 0)
            archive = arg;
        else
            runs = 0;
    }
    // Zero runs also marks a bad command line: an unknown option, a second archive or a --runs
    // without a value sets it, and atoi gives 0 for text that is not a number.
    if (archive.empty() || runs < 1) {
        std::fprintf(stderr, "usage: dravo-unpack-bench ARCHIVE.cst [--runs K]\n");
        return 2;
    }
    if (!std::filesystem::is_regular_file(archive))
        return Fail("no archive " + archive);

    std::string base = std::filesystem::temp_directory_path().string() + "/dravo-unpack-XXXXXX";
    std::vector<Unpacked> results;
    for (int run = 0; run < runs; ++run) {
        // mkdtemp writes the folder's name over the X's in place, so each run needs its own
        // writable, null-terminated copy of base.
        std::vector<char> pattern(base.begin(), base.end());
        pattern.push_back('\0');
        if (::mkdtemp(pattern.data()) == nullptr)
            return Fail("cannot make a temporary folder");
        const std::filesystem::path temp(pattern.data());

        CollectedMessages messages;
        const auto start = std::chrono::steady_clock::now();
        std::string folder = PrivateDataFolder::Find(temp.string());
        // An empty folder name skips the installer, so no message is collected and the error text
        // below falls back to its own words.
        const bool ok = !folder.empty() && DataInstaller(messages).InstallData(archive, folder);
        const auto end = std::chrono::steady_clock::now();

        Unpacked result;
        result.ms = std::chrono::duration<double, std::milli>(end - start).count();
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp, error))
            if (entry.is_regular_file()) {
                ++result.files;
                result.bytes += entry.file_size();
            }
        // Deleting comes before the check of the result, so a failed run does not leave its files
        // behind.
        std::filesystem::remove_all(temp, error);
        if (!ok || !messages.messages.empty())
            return Fail("unpacking failed: " + (messages.messages.empty()
                                                    ? std::string("no private folder")
                                                    : messages.messages.front()));
        std::printf("run %d: %.1f ms, %ld files, %ju bytes\n", run + 1, result.ms, result.files,
                    result.bytes);
        results.push_back(result);
    }
    std::vector<double> times;
    for (const Unpacked& r : results)
        times.push_back(r.ms);
    std::sort(times.begin(), times.end());
    // Seven runs take the sorted time at index 3; four runs of 10, 12, 14 and 20 ms give (12 + 14)
    // / 2 = 13.
    const double median = times.size() % 2
                              ? times[times.size() / 2]
                              : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    std::printf("unpack median %.1f ms over %d runs (min %.1f, max %.1f), %ld files, %ju bytes\n",
                median, runs, times.front(), times.back(), results.front().files,
                results.front().bytes);
    return 0;
}
