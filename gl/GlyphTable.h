#pragma once

#include <map>

// Where each character sits in the 8 x 8 font atlas "font.png": the texture coordinates
// of its cell's lower-left corner (the atlas is uploaded mirrored, so t counts from the
// bottom). Shared by every BitmapFont.
class GlyphTable {
  public:
    struct Corner {
        float s = 0.0f;
        float t = 0.0f;
        bool operator==(const Corner&) const = default;
    };

    // Enters all 64 atlas characters; filling again gives the same values.
    static void Fill();
    // A character the atlas lacks is entered with (0, 0), the cell of "i".
    static Corner Lookup(char c);
    static bool Contains(char c);
    static void Clear();

  private:
    static std::map<char, Corner>& Table();
};
