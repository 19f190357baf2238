/*
 * Keeps the current page of a help set and turns it only to pages whose picture is a regular file.
 * Previous, Next, First and Last all go through TurnTo, which sets reloadPicture only when the
 * page changes; Open sets it without looking at the disk.
 */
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
    return PageExists(dataFolder, pageSet, page + step);
}

void HelpPager::First(const std::string& dataFolder)
{
    TurnTo(dataFolder, 1);
}

void HelpPager::Last(const std::string& dataFolder)
{
    // The pages are numbered without gaps; a bound keeps a strange data folder finite.
    int last = page;
    // The search starts at the current page: from page 3, with pictures up to 7, it stops at 7.
    while (last < 1000 && PageExists(dataFolder, pageSet, last + 1))
        ++last;
    TurnTo(dataFolder, last);
}

bool HelpPager::PageExists(const std::string& dataFolder, const std::string& set, int page)
{
    struct stat st {};
    // Page 0, asked for by Previous on page 1, is refused before the disk is touched.
    return page >= 1 && ::stat(PagePicture(dataFolder, set, page).c_str(), &st) == 0 &&
           S_ISREG(st.st_mode);
}

void HelpPager::TurnTo(const std::string& dataFolder, int newPage)
{
    if (newPage == page || !PageExists(dataFolder, pageSet, newPage))
        return;
    page = newPage;
    reloadPicture = true;
}
