#pragma once

#include "TextureName.h"

#include <map>
#include <string>
#include <vector>

// The pictures of the game choices, by the command id of their button.
class BadgeTextures {
  public:
    // (command id, file) in the order the names are generated and uploaded.
    static const std::vector<std::pair<int, std::string>>& Files();

    // Loads every badge picture of the root data folder, then uploads them in id order.
    // A missing picture shows "Problem loading '...'" and fails; a failed upload fails
    // without a further message. Runs in the GL context that will draw the badges.
    bool Load(const std::string& rootFolder);

    // An id without a badge is entered with texture 0 (nothing is drawn).
    TextureName& operator[](int id) { return names[id]; }

    std::map<int, TextureName> names;
};
