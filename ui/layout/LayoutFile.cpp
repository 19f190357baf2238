#include "LayoutFile.h"

#include "ScreenScale.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

namespace {

// Bytes of 127 and above are never whitespace, whatever the locale says.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads an optionally signed decimal integer at pos, after blanks. Stops at the first
// character that cannot continue it and leaves pos there, so "12abc" gives 12 and the
// next number then fails on "abc". A value out of range fails too.
bool ReadInt(const std::string& s, std::size_t& pos, int& value)
{
    while (pos < s.size() && IsBlank(s[pos]))
        ++pos;
    std::size_t p = pos;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
        negative = s[p] == '-';
        ++p;
    }
    if (p >= s.size() || !IsDigit(s[p]))
        return false;
    long long v = 0;
    while (p < s.size() && IsDigit(s[p])) {
        v = v * 10 + (s[p] - '0');
        if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return false;
        ++p;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    value = static_cast<int>(v);
    pos = p;
    return true;
}

// Product truncated toward zero, kept inside int so that absurd files cannot overflow.
int ScaleTruncated(int value, double factor)
{
    const double scaled = std::trunc(static_cast<double>(value) * factor);
    if (!(scaled >= std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (scaled > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return static_cast<int>(scaled);
}

} // namespace

void ReadLayoutLine(const std::string& rawLine, bool lowerCaseKeys, LayoutMap& map)
{
    std::string line = rawLine.substr(0, rawLine.find('#'));
    std::size_t end = line.size();
    while (end > 0 && IsBlank(line[end - 1]))
        --end;
    std::size_t begin = 0;
    while (begin < end && IsBlank(line[begin]))
        ++begin;
    if (begin == end)
        return;
    line = line.substr(begin, end - begin);

    std::size_t pos = 0;
    while (pos < line.size() && !IsBlank(line[pos]))
        ++pos;
    std::string key = line.substr(0, pos);
    if (lowerCaseKeys) {
        for (char& c : key) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
    }

    // The file gives top, left, height, width: the vertical position comes first.
    int values[4] = {0, 0, 0, 0};
    for (int& v : values) {
        if (!ReadInt(line, pos, v))
            break;
    }
    LayoutRect& rect = map[key];
    rect = LayoutRect{};
    rect.y = values[0];
    rect.x = values[1];
    rect.height = values[2];
    rect.width = values[3];
}

LayoutMap ReadLayoutFile(const std::string& path, bool lowerCaseKeys)
{
    LayoutMap map;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return map;
    std::string line;
    while (std::getline(in, line))
        ReadLayoutLine(line, lowerCaseKeys, map);
    return map;
}

void FitLayoutToScreen(LayoutMap& map, bool fullScreen, int workAreaWidth, int workAreaHeight,
                       double windowScale)
{
    if (!fullScreen)
        screen_scale::ScaleLayout(map, windowScale);
    LayoutRect& background = map["background:"];
    // In 64 bits: a file may give any size, and the halved difference always fits an int.
    background.x = static_cast<int>((static_cast<long long>(workAreaWidth) - background.width) / 2);
    background.y =
        static_cast<int>((static_cast<long long>(workAreaHeight) - background.height) / 2);
    LayoutRect canvas{0, 0, background.width, background.height};
    // Without a background size there is nothing to grow from: keep the window layout.
    if (!fullScreen || background.width == 0 || background.height == 0) {
        map[CanvasKey] = canvas;
        return;
    }
    // One factor for both axes: tiles stay square and circles round; the rest of the
    // screen shows the window's ground.
    const double k = std::min(static_cast<double>(workAreaWidth) / background.width,
                              static_cast<double>(workAreaHeight) / background.height);
    canvas.width = ScaleTruncated(background.width, k);
    canvas.height = ScaleTruncated(background.height, k);
    canvas.x = static_cast<int>((static_cast<long long>(workAreaWidth) - canvas.width) / 2);
    canvas.y = static_cast<int>((static_cast<long long>(workAreaHeight) - canvas.height) / 2);
    for (auto& [key, rect] : map) {
        rect.x = ScaleTruncated(rect.x, k);
        rect.y = ScaleTruncated(rect.y, k);
        rect.width = ScaleTruncated(rect.width, k);
        rect.height = ScaleTruncated(rect.height, k);
    }
    background = LayoutRect{0, 0, workAreaWidth, workAreaHeight};
    map[CanvasKey] = canvas;
}
