/*
 * Edits and explains a player name one key at a time: both methods repeat the same letter, digit
 * and length tests, so a change to one must be made in the other.
 */
#include "NameEntry.h"

bool NameEntry::ApplyKey(std::string& name, int keyCode)
{
    if (keyCode == kBackspace) {
        if (name.empty())
            return false;
        name.pop_back();
        return true;
    }
    const bool letter = keyCode >= 'A' && keyCode <= 'Z';
    const bool digit = keyCode >= '0' && keyCode <= '9';
    if (!(letter || digit) || name.size() >= kMaxLength)
        return false;
    name.push_back(static_cast<char>(keyCode));
    return true;
}

std::string NameEntry::RefusedKeyNotice(const std::string& name, int keyCode, int character)
{
    const bool letter = keyCode >= 'A' && keyCode <= 'Z';
    const bool digit = keyCode >= '0' && keyCode <= '9';
    // A letter or digit can fail only on length; the 8 in the text does not follow kMaxLength by
    // itself.
    if (letter || digit)
        return name.size() >= kMaxLength ? "8 CHARACTERS AT MOST" : "";
    // Control characters (Backspace, Tab, Enter, Esc, Delete) type nothing.
    if (character < 32 || character == 127)
        return {};
    return "ONLY LETTERS A-Z AND DIGITS";
}
