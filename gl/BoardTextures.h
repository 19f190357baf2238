#pragma once

#include "TextureName.h"

#include <wx/image.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class TextureSet;

// The board canvas's own copies of the pictures it draws, in its own GL context.
class BoardTextures {
  public:
    // Releases the previous names and uploads fresh copies of the pictures that the
    // texture set has decoded or reads again (its load must have run first). Stops at the first
    // failed upload and returns false; the board canvas reports that itself.
    bool Build(const TextureSet& set, const std::vector<wxImage>& tileImages);
    // The same with the application's texture set and tile pictures.
    bool Build();
    // Deletes every name (the board canvas's context must be current).
    void Release();

    // Texture name by file name: "mark0.png" ... "mark4.png", "hidden.png", "EQ0.png",
    // "EQ1.png", "ZenEQ0.png", "ZenEQ1.png", "hintarrow.png", "cross.png",
    // "hint-yy-double.png", "hint-yy-click.png" and the board's yin-yang "yyng.png".
    // The large end-of-game pictures show only after a win: each is uploaded the first time
    // its name is asked for (the board canvas's context must be current then).
    TextureName Name(const std::string& file);

    // Entry 0 is the cell background "t1.png", entry k the tile of code k.
    std::vector<TextureName> tiles;
    std::map<std::string, TextureName> names;

  private:
    const TextureSet* set_ = nullptr;   // of the last build, for the pictures still to come
    std::set<std::string> notUploaded_; // end-of-game pictures not asked for yet
};
