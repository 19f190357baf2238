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

bool HelpPager::HasPage(const std::string& dataFolder, int step) const
{
    const int other = page + step;
    struct stat st {};
    return other >= 1 && ::stat(PagePicture(dataFolder, pageSet, other).c_str(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

void HelpPager::TurnTo(const std::string& dataFolder, int newPage)
{
    if (!HasPage(dataFolder, newPage - page))
        return;
    page = newPage;
    reloadPicture = true;
}
