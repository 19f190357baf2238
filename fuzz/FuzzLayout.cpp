// Layout files: any bytes must give a map that the line reader, the file reader and a
// rewrite of the map all agree on, and fitting it to any screen must stay defined.
#include "FuzzCheck.h"
#include "LayoutFile.h"
#include "TempInputFile.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The lines as std::getline gives them: a last line without a line feed still counts.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string Folded(std::string key)
{
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

void CheckKey(const std::string& key, bool lowerCase)
{
    FUZZ_CHECK(!key.empty());
    for (char c : key) {
        FUZZ_CHECK(!IsBlank(c) && c != '#');
        FUZZ_CHECK(!lowerCase || !(c >= 'A' && c <= 'Z'));
    }
}

// Writing the map back in the file's own form must read as the same map.
void CheckRewrite(const LayoutMap& map, bool lowerCase)
{
    LayoutMap reread;
    for (const auto& [key, r] : map) {
        const std::string line = key + " " + std::to_string(r.y) + " " + std::to_string(r.x) + " " +
                                 std::to_string(r.height) + " " + std::to_string(r.width);
        ReadLayoutLine(line, lowerCase, reread);
    }
    FUZZ_CHECK(reread == map);
}

// Hit tests on rectangles of any size agree with exact arithmetic.
void CheckContains(const LayoutRect& r)
{
    const long long x = r.x;
    const long long y = r.y;
    const int points[][2] = {{0, 0},
                             {r.x, r.y},
                             {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
                             {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}};
    for (const auto& [px, py] : points) {
        const bool inside = px >= x && px < x + r.width && py >= y && py < y + r.height;
        FUZZ_CHECK(r.Contains(px, py) == inside);
    }
}

void CheckFit(const LayoutMap& map, int width, int height)
{
    LayoutMap windowed = map;
    FitLayoutToScreen(windowed, false, width, height);
    const LayoutRect background = windowed["background:"];
    // Only the background moves in a window, and it keeps its size; the design's place in
    // the window is added.
    for (const auto& [key, r] : windowed) {
        if (key == "background:" || key == CanvasKey)
            continue;
        FUZZ_CHECK(map.at(key) == r);
    }
    if (const auto it = map.find("background:"); it != map.end()) {
        FUZZ_CHECK(background.width == it->second.width);
        FUZZ_CHECK(background.height == it->second.height);
    }

    // A window grown or shrunk to fit stays defined at any size.
    for (const double scale : {0.5, 1.5, 2.0}) {
        LayoutMap scaled = map;
        FitLayoutToScreen(scaled, false, width, height, scale);
        for (const auto& [key, r] : scaled)
            CheckContains(r);
    }

    LayoutMap full = map;
    FitLayoutToScreen(full, true, width, height);
    FUZZ_CHECK(full.size() == windowed.size());
    for (const auto& [key, r] : full)
        CheckContains(r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TempInputFile file;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string& path = file.hold(data, size);
    const std::vector<std::string> lines = Lines(text);

    for (bool lowerCase : {false, true}) {
        LayoutMap map;
        for (const std::string& line : lines) {
            LayoutMap one;
            ReadLayoutLine(line, lowerCase, one);
            FUZZ_CHECK(one.size() <= 1);
            for (const auto& [key, r] : one) {
                CheckKey(key, lowerCase);
                // Folding the key changes nothing else.
                LayoutMap folded;
                ReadLayoutLine(line, !lowerCase, folded);
                FUZZ_CHECK(folded.size() == 1);
                FUZZ_CHECK(Folded(folded.begin()->first) == Folded(key));
                FUZZ_CHECK(folded.begin()->second == r);
            }
            ReadLayoutLine(line, lowerCase, map);
        }
        FUZZ_CHECK(map.size() <= lines.size());
        FUZZ_CHECK(ReadLayoutFile(path, lowerCase) == map);
        CheckRewrite(map, lowerCase);
        for (const auto& [key, r] : map)
            CheckContains(r);

        // A common screen, a degenerate one and one picked by the input.
        CheckFit(map, 1024, 738);
        CheckFit(map, 0, 0);
        const unsigned pick = size >= 2 ? data[0] * 256u + data[size - 1] : 1u;
        CheckFit(map, static_cast<int>(pick % 8192), static_cast<int>((pick * 7u) % 8192));
    }
    return 0;
}
