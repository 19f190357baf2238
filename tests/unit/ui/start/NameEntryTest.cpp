#include "NameEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Key codes as the toolkit reports them on key down: letters always upper case.
std::string Type(std::string name, const std::vector<int>& keys)
{
    for (int key : keys)
        NameEntry::ApplyKey(name, key);
    return name;
}

} // namespace

TEST(NameEntry, KeyRules)
{
    struct Case {
        const char* what;
        std::string start;
        std::vector<int> keys;
        std::string expected;
    };
    const Case cases[] = {
        {"letters and a digit", "", {'A', 'B', '1'}, "AB1"},
        {"nine characters keep eight",
         "",
         {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'},
         "ABCDEFGH"},
        {"backspace on empty", "", {NameEntry::kBackspace}, ""},
        {"backspace removes the last", "AB1", {NameEntry::kBackspace}, "AB"},
        {"room again after backspace", "ABCDEFGH", {NameEntry::kBackspace, 'Z', 'Y'}, "ABCDEFGZ"},
        // Lower-case codes, space, punctuation, function and arrow keys are ignored.
        {"other keys",
         "A",
         {'a', 'z', ' ', '-', '_', '@', '[', '/', ':', 13, 27, 127, 340, 314},
         "A"},
        {"edges of the ranges", "", {'0', '9', 'Z', '@' + 1}, "09ZA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Type(c.start, c.keys), c.expected) << c.what;
}

TEST(NameEntry, TellsWhyAKeyIsNotTaken)
{
    const std::string tooLong = "8 CHARACTERS AT MOST";
    const std::string notAllowed = "ONLY LETTERS A-Z AND DIGITS";
    // (name before, key code, its character, notice)
    const struct {
        const char* name;
        int key;
        int character;
        std::string notice;
    } cases[] = {
        {"AB", 'C', 'c', ""},
        {"ABCDEFG", '7', '7', ""},
        {"ABCDEFGH", 'X', 'x', tooLong},
        {"ABCDEFGH", '1', '1', tooLong},
        {"AB", ' ', ' ', notAllowed},
        {"AB", '-', '-', notAllowed},
        {"", 0, 0xE9, notAllowed},     // é, with no key code of its own
        {"AB", 233, 0xE9, notAllowed}, // é, as a Latin-1 code
        {"ABCDEFGH", ' ', ' ', notAllowed},
        // Keys that type nothing: Backspace, Shift, an arrow, Enter, Esc, Delete.
        {"", NameEntry::kBackspace, 8, ""},
        {"AB", 306, 0, ""},
        {"AB", 314, 0, ""},
        {"AB", 13, 13, ""},
        {"AB", 27, 27, ""},
        {"AB", 127, 127, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameEntry::RefusedKeyNotice(c.name, c.key, c.character), c.notice)
            << c.name << " + " << c.key;
}

TEST(NameEntry, ReportsWhetherTheNameChanged)
{
    std::string name = "ABCDEFGH";
    EXPECT_FALSE(NameEntry::ApplyKey(name, 'X'));
    EXPECT_TRUE(NameEntry::ApplyKey(name, NameEntry::kBackspace));
    std::string empty;
    EXPECT_FALSE(NameEntry::ApplyKey(empty, NameEntry::kBackspace));
    EXPECT_FALSE(NameEntry::ApplyKey(empty, ' '));
    EXPECT_TRUE(NameEntry::ApplyKey(empty, '7'));
}
