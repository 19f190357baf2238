// The one table of keys against the three places that tell the player about them: the
// help's keys page, the README's keys section and the manual page's KEYS section. Every
// key of the table is named in each, and each names no key the table lacks.
#include "KeyTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string ReadSource(const std::string& path)
{
    std::ifstream in(std::string(DRAVO_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text from the line that begins with `from` up to the next line that begins with
// `next` (or the end).
std::string Section(const std::string& text, const std::string& from, const std::string& next)
{
    const auto start = text.find("\n" + from);
    if (start == std::string::npos)
        return {};
    const auto end = text.find("\n" + next, start + from.size() + 1);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool Names(const std::string& text, std::string_view key)
{
    if (key.empty())
        return false;
    // A whole name: not part of a longer one ("Ctrl+Z" in "Ctrl+Shift+Z", "Enter" in
    // "Ctrl+Enter", "End" in "Ends").
    const std::string k(key);
    for (auto at = text.find(k); at != std::string::npos; at = text.find(k, at + 1)) {
        const bool before = at == 0 || !(std::isalnum(static_cast<unsigned char>(text[at - 1])) ||
                                         text[at - 1] == '+');
        const auto after = at + k.size();
        const bool behind =
            after >= text.size() ||
            !(std::isalnum(static_cast<unsigned char>(text[after])) || text[after] == '+');
        if (before && behind)
            return true;
    }
    return false;
}

// Names in the text that can only be keys: with a modifier, function keys and the named
// keys of a keyboard.
std::set<std::string> KeyLikeNames(const std::string& text)
{
    static const std::regex key(
        R"((?:Ctrl|Shift|Alt|Super)\+[A-Za-z0-9]+(?:\+[A-Za-z0-9]+)?|\bF[0-9]{1,2}\b|)"
        R"(\b(?:Page Up|Page Down|PgUp|PgDn|Home|End|Space|Tab|Backspace|Delete|Insert|)"
        R"(Escape|Esc|Enter|Return|Arrows)\b)");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

bool InTable(const std::string& name)
{
    for (const auto& k : key_table::All())
        if (name == k.name || name == k.shortName)
            return true;
    return false;
}

} // namespace

TEST(KeyTable, TheHelpTheReadmeAndTheManualPageNameEveryKeyAndNoOther)
{
    struct Place {
        const char* name;
        std::string text;
        bool shortNames; // the help page may use the shorter names
    };
    const std::string readme = ReadSource("README.md");
    const std::string manual = ReadSource("docs/dravo-game.6");
    const std::string help = ReadSource("data/help/pages.py");
    const std::vector<Place> places = {
        {"README.md, Keys", Section(readme, "## Keys", "## "), false},
        {"dravo-game.6, KEYS", Section(manual, ".SH KEYS", ".SH "), false},
        {"the help's keys page", Section(help, "    (\"keys\", \"Keys\"", "    ], "), true},
    };
    for (const Place& place : places) {
        ASSERT_FALSE(place.text.empty()) << place.name << " not found";
        for (const auto& key : key_table::All())
            EXPECT_TRUE(Names(place.text, key.name) ||
                        (place.shortNames && Names(place.text, key.shortName)))
                << place.name << " does not name " << key.name;
        for (const std::string& name : KeyLikeNames(place.text))
            EXPECT_TRUE(InTable(name))
                << place.name << " names " << name << ", which the keys table lacks";
    }
}

TEST(KeyTable, NamesEachKeyOnce)
{
    std::set<std::string_view> seen;
    for (const auto& key : key_table::All()) {
        EXPECT_TRUE(seen.insert(key.name).second) << key.name;
        EXPECT_FALSE(key.does.empty()) << key.name;
    }
}
