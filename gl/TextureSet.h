#pragma once

#include "TextureName.h"

#include <wx/image.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class BadgeTextures;
class MasterWindow;

// The application-wide pictures and their texture names in the back window's GL
// context. Group A pictures come from the size folder and are reloaded at every load;
// group B pictures come from the root folder and are loaded once per program run.
// Every picture is re-uploaded at every load, but for those released after their upload.
class TextureSet {
  public:
    // Runs in the back window's context: regenerates the group A names (and the back
    // window's background and yin-yang names), loads the pictures that are due, then
    // uploads. The first missing picture shows "Problem loading '<file>'" and stops
    // the load before anything is uploaded.
    bool Load(MasterWindow& backWindow, const std::vector<wxImage>& tileImages,
              BadgeTextures& badges, const std::string& rootFolder, const std::string& sizeFolder);
    // The same with the application's tile pictures, badges and data folders.
    bool Load(MasterWindow& backWindow);
    // Once a load has succeeded: drops the decoded group B pictures that only the back
    // window draws (the board builds its own textures from the others at every new game).
    // Their textures keep their names, so later loads leave them as they are.
    void ReleaseBackWindowPictures();

    // Texture name of a picture by its file name as listed ("bar.png", "Redo1.png", ...);
    // 0 when there is none. "t1.png" and the tiles are in tiles.
    TextureName Name(const std::string& file) const;
    // The decoded picture by file name; an invalid image when it was never loaded.
    const wxImage& Image(const std::string& file) const;

    // Entry 0 is the cell background "t1.png", entry k the tile of code k.
    std::vector<TextureName> tiles;
    std::map<std::string, TextureName> names;
    std::map<std::string, wxImage> images;
    // Set until the first load of the program run has succeeded.
    bool firstLoad = true;

  private:
    std::set<std::string> released_;
};
