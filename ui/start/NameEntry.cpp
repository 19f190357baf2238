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
