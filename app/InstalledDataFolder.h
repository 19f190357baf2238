#pragma once

#include <string>

// The folder of the files that come with the game: the data archive, the help book and the
// About picture. An installed game has them in the folder compiled in at build time (for a
// Debian package /usr/share/games/dravo-game); a build that was not installed keeps them
// next to the executable.
class InstalledDataFolder {
  public:
    // The compiled-in folder when it exists, otherwise the folder of the executable.
    static std::string Find();
    static std::string Choose(const std::string& installed, const std::string& executableFolder);
    // The folder compiled in at build time.
    static const char* Installed();
};
