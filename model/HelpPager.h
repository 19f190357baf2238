#pragma once

#include <string>

// Which help page the help panel shows. The panel draws the picture of `page` from
// `pageSet` and reloads it when `reloadPicture` is set (clearing the flag).
class HelpPager {
  public:
    std::string pageSet = "GeneralHelp";
    int page = 1;
    bool reloadPicture = true;

    // Opens a page set at its first page.
    void Open(const std::string& set);
    // Turns to the neighbour page when its picture exists in the data; otherwise stays.
    void Previous(const std::string& dataFolder);
    void Next(const std::string& dataFolder);
    // Whether the page that far from the current one exists (-1 before, +1 after).
    bool HasPage(const std::string& dataFolder, int step) const;
    // Turns to the first page, or to the last one whose picture exists.
    void First(const std::string& dataFolder);
    void Last(const std::string& dataFolder);

    // The picture of a page: Help/<set>/help<page>.png in the data folder, found without
    // regard to letter case.
    static std::string PagePicture(const std::string& dataFolder, const std::string& set, int page);

  private:
    static bool PageExists(const std::string& dataFolder, const std::string& set, int page);
    void TurnTo(const std::string& dataFolder, int newPage);
};
