#include "HelpPager.h"

#include "DataFile.h"

#include <sys/stat.h>

void HelpPager::Open(const std::string& set)
{
    pageSet = set;
    page = 1;
    reloadPicture = true;
}

void HelpPager::Previous(const std::string& dataFolder)
{
    TurnTo(dataFolder, page - 1);
}

void HelpPager::Next(const std::string& dataFolder)
{
    TurnTo(dataFolder, page + 1);
}

std::string HelpPager::PagePicture(const std::string& dataFolder, const std::string& set, int page)
{
    return FindDataFile(dataFolder, "Help/" + set + "/help" + std::to_string(page) + ".png");
}

void HelpPager::TurnTo(const std::string& dataFolder, int newPage)
{
    struct stat st {};
    if (newPage < 1 || ::stat(PagePicture(dataFolder, pageSet, newPage).c_str(), &st) != 0 ||
        !S_ISREG(st.st_mode))
        return;
    page = newPage;
    reloadPicture = true;
}
