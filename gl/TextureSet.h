#pragma once

#include "TextureName.h"

#include <wx/image.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class BadgeTextures;
class MasterWindow;
namespace pictures {
struct Picture;
}

// The application-wide pictures and their texture names in the back window's GL
// context. Group A pictures come from the size folder and are reloaded at every load;
// group B pictures come from the root folder and are loaded once per program run.
// Every picture is re-uploaded at every load, but for those released after their upload.
class TextureSet {
  public:
    // Runs in the back window's context: regenerates the group A names (and the back
    // window's background and yin-yang names), loads the pictures that are due, then
    // uploads. The first missing picture shows "Problem loading '<file>'" and stops
    // the load before anything is uploaded. The pictures only the back window draws are
    // dropped as soon as they are uploaded, the end-of-game pictures once checked; a
    // dropped picture whose texture the driver lost is read again at its upload.
    bool Load(MasterWindow& backWindow, const std::vector<wxImage>& tileImages,
              BadgeTextures& badges, const std::string& rootFolder, const std::string& sizeFolder);
    // The same with the application's tile pictures, badges and data folders.
    bool Load(MasterWindow& backWindow);
    // Has the pictures of the first load decoded ahead on a helper thread (the start screen
    // calls it once its first frame is shown), and the tile pictures of a game of size
    // boardSize: the game screen then only uploads them. The four end-of-game pictures are
    // left out: the load checks them one at a time.
    static void Prefetch(const std::string& rootFolder, const std::string& sizeFolder,
                         int boardSize, double pictureScale);
    // Once a load has succeeded: drops the decoded group B pictures that only the back
    // window draws (their textures keep their names, so later loads leave them as they
    // are) and the large end-of-game pictures, which Picture reads again for the board.
    void ReleaseUploadedPictures();
    // A decoded picture by file name as Image gives it, or read again from the root folder
    // of the last load when it was released; an invalid image when there is none.
    wxImage Picture(const std::string& file) const;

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
    void DropOnceUploaded(const pictures::Picture& picture);

    std::set<std::string> released_; // the back window's, with their textures kept
    std::set<std::string> reread_;   // the board's, read again when it builds
    std::string rootFolder_;
    double rootScale_ = 1.0; // the picture scale the root folder's pictures were read at
};
