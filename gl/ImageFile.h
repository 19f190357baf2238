#pragma once

#include <wx/image.h>

#include <functional>
#include <string>
#include <vector>

// Decodes a picture of the game data (type detected from its contents, first image of
// the file), finding its name in folder without regard to letter case. mirror flips it
// top to bottom, so it shows upright with texture coordinate t = 0 at the bottom.
// Returns an invalid image when the file is missing, cannot be decoded, or is a PNG
// picture larger than the largest picture the GL driver takes (judged from its header,
// before decoding: a huge picture would take seconds and gigabytes to decode for nothing).
wxImage LoadImage(const std::string& folder, const std::string& fileName, bool mirror);

// The same for a screen that shows the pictures at pictureScale device pixels per pixel of
// the design (the desktop's scale times the window scale): above 1 it takes the picture's
// double-size version NAME@2x.png, and the usual picture when that one is missing or
// broken. At 1 it reads exactly what the plain load reads.
wxImage LoadImage(const std::string& folder, const std::string& fileName, bool mirror,
                  double pictureScale);

// Pictures wanted soon, decoded ahead on a helper thread: a later LoadImage of the same
// picture (same file, same mirroring, at a picture scale that takes that file) takes the
// decoded picture instead of decoding it again. One batch at a time; a new batch waits for
// the last one.
struct PictureRequest {
    std::string folder;
    std::string fileName;
    bool mirror = false;
    double pictureScale = 1.0;
};
void PrefetchImages(std::vector<PictureRequest> requests);
// Waits until the batch being decoded ahead is done (a load that needs its pictures now
// would only decode them a second time beside it).
void WaitForPrefetchedImages();
// Drops the pictures decoded ahead and not taken (a saved game of another size needs
// others); later batches are decoded again.
void DropPrefetchedImages();

// Width and height of a PNG picture of the game data from its header, without decoding it;
// false when the file is missing or no PNG file.
bool PictureSize(const std::string& folder, const std::string& fileName, int& width, int& height);
// Whether a screen at pictureScale takes the double-size pictures.
bool TakesDoubleSize(double pictureScale);
// "t1.png" -> "t1@2x.png", "Help/GeneralHelp/help1.png" -> "Help/GeneralHelp/help1@2x.png".
std::string DoubleSizeName(const std::string& fileName);

// The picture scale of the game's windows, set when they are laid out; 1 until then.
// The windows share one screen and one window scale, so one value serves them all.
// The first scale above 1 runs the double-size installer, once.
void SetPictureScale(double scale);
double PictureScale();
// What puts the double-size pictures in place: the game unpacks them from its archive
// only when a window is shown magnified.
void SetDoubleSizeInstaller(std::function<void()> install);

// The largest width or height of a picture, from GL_MAX_TEXTURE_SIZE once a GL context
// has told it; until then 16384.
void SetLargestPicture(int side);
int LargestPicture();
