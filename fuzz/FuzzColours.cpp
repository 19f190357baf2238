// Colour files: any bytes must append exactly the colours that a plain reading of the
// format gives (groups of three decimal integers per line, low 8 bits, comments removed),
// and a file written from the table must read back as the same table.
#include "ColourFile.h"
#include "FuzzCheck.h"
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

// The colours of one line: numbers are an optional sign and digits within the 64-bit
// range; reading stops at anything else.
void ExpectedColours(const std::string& line, ColourTable& table)
{
    std::vector<unsigned long long> group;
    std::size_t p = 0;
    for (;;) {
        while (p < line.size() && IsBlank(line[p]))
            ++p;
        bool negative = false;
        if (p < line.size() && (line[p] == '+' || line[p] == '-'))
            negative = line[p++] == '-';
        if (p >= line.size() || line[p] < '0' || line[p] > '9')
            return;
        unsigned long long magnitude = 0;
        bool tooBig = false;
        for (; p < line.size() && line[p] >= '0' && line[p] <= '9'; ++p) {
            const unsigned digit = static_cast<unsigned>(line[p] - '0');
            if (magnitude > (std::numeric_limits<unsigned long long>::max() - digit) / 10)
                tooBig = true;
            else
                magnitude = magnitude * 10 + digit;
        }
        const unsigned long long limit =
            static_cast<unsigned long long>(std::numeric_limits<long long>::max()) +
            (negative ? 1 : 0);
        if (tooBig || magnitude > limit)
            return;
        group.push_back(negative ? 0ULL - magnitude : magnitude);
        if (group.size() == 3) {
            table.push_back(Colour{static_cast<std::uint8_t>(group[0]),
                                   static_cast<std::uint8_t>(group[1]),
                                   static_cast<std::uint8_t>(group[2]), 255});
            group.clear();
        }
    }
}

ColourTable Expected(const std::string& text)
{
    ColourTable table;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        line = line.substr(0, line.find('#'));
        ExpectedColours(line, table);
        start = end + 1;
    }
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TempInputFile file;
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The reader only appends: what the table held before stays in front.
    const Colour before{1, 2, 3, 4};
    ColourTable table{before};
    FUZZ_CHECK(ReadColourFile(file.hold(data, size), table));
    FUZZ_CHECK(!table.empty() && table.front() == before);
    table.erase(table.begin());
    FUZZ_CHECK(table == Expected(text));

    std::string rewritten;
    for (const Colour& c : table)
        rewritten +=
            std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + "\n";
    ColourTable reread;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(rewritten.data());
    FUZZ_CHECK(ReadColourFile(file.hold(bytes, rewritten.size()), reread));
    FUZZ_CHECK(reread == table);
    return 0;
}
