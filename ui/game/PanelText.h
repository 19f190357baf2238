#pragma once

#include <cstddef>
#include <map>
#include <string>

class PlayerStatistics;

// The texts of the status, statistics and bonus panels.
std::string MovesText(int moveCount);
// Points: the game type's multiplier times the progress count, truncated.
std::string ScoreText(const std::map<int, double>& typeMultiplier, int gameType, int progressCount);
std::string BonusText(int bonus);
// Which game of a series is on the board, "GAME 2 OF 4"; empty outside a series. A win
// moves the series on to its next game (or back to its first after the last) while its
// win screen still shows: there the text keeps the game just won.
std::string SeriesGameText(bool active, std::size_t current, std::size_t count, bool won,
                           bool finished);

// What the statistics card shows of a player's statistics of one kind of game
// ("DV5/BASIC/" or a tournament's own prefix). Entries never written read as 0.
struct StatisticsTexts {
    std::string gameName;
    std::string wins;
    std::string losses;
    std::string bestWin;
    std::string averageWin;

    static StatisticsTexts Read(const PlayerStatistics& statistics);
};
