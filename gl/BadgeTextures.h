#pragma once

#include "TextureName.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The pictures of the game choices, by the command id of their button.
class BadgeTextures {
  public:
    // (command id, file) in the order the names are generated and uploaded.
    static const std::vector<std::pair<int, std::string>>& Files();

    // Checks that every badge picture of the root data folder can be read and gives each
    // its texture name, in id order. A picture that cannot be read shows
    // "Problem loading '...'" and fails. Runs in the GL context that will draw the badges.
    // The pictures are uploaded one by one as they are first drawn: one shows at a time.
    bool Load(const std::string& rootFolder);

    // An id without a badge is entered with texture 0 (nothing is drawn).
    TextureName& operator[](int id) { return names[id]; }
    // The same for drawing it now: uploads the badge's picture the first time (the GL
    // context of the load must be current).
    TextureName Drawn(int id)
    {
        if (uploadFirstTime_)
            uploadFirstTime_(id);
        return names[id];
    }

    std::map<int, TextureName> names;

  private:
    // Set by the load (which the GL part of the program has): uploads a badge not drawn yet.
    std::function<void(int id)> uploadFirstTime_;
};
