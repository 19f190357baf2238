#pragma once

#include <cstddef>
#include <string>

// The rules of the player-name field of the start screen. Statistics and saved games are
// stored under the name, so it is kept to eight upper-case letters and digits.
class NameEntry {
  public:
    static constexpr std::size_t kMaxLength = 8;
    // The toolkit's key code of the backspace key.
    static constexpr int kBackspace = 8;

    // Applies one key press to `name`. Key codes of letters are the upper-case codes
    // whatever the shift state. Backspace removes the last character; a letter A..Z or a
    // digit 0..9 is appended while the name is shorter than eight characters; every other
    // key is ignored. Returns whether the name changed.
    static bool ApplyKey(std::string& name, int keyCode);

    // What to tell the player when a key typed into `name` (as it was before the key) is
    // not taken: a ninth character, or a character the names cannot hold (an accented
    // letter, a space, a sign; character is the key's Unicode character, 0 for none). Empty
    // when the key is taken or types nothing (Shift, arrows, Backspace on an empty name).
    // In capitals and digits: the game's lettering has no others.
    static std::string RefusedKeyNotice(const std::string& name, int keyCode, int character);
};
