#pragma once

#include <map>
#include <string>

class wxConfigBase;

// The texts of the status, statistics and bonus panels.
std::string MovesText(int moveCount);
// Points: the game type's multiplier times the progress count, truncated.
std::string ScoreText(const std::map<int, double>& typeMultiplier, int gameType, int progressCount);
std::string BonusText(int bonus);

// What the statistics card shows for a player and a statistics key prefix
// ("DV5/BASIC/" or a tournament's own prefix). Entries never written read as 0.
struct StatisticsTexts {
    std::string gameName;
    std::string wins;
    std::string losses;
    std::string bestWin;
    std::string averageWin;

    static StatisticsTexts Read(const wxConfigBase& config, const std::string& playerName,
                                const std::string& prefix);
};
