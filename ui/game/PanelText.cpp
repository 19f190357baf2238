/*
 * Turns the numbers of a game, a series and a player's record into the strings the panels show,
 * keeping nothing between calls.
 */
#include "PanelText.h"

#include "PlayerStatistics.h"

#include <cstdio>

std::string MovesText(int moveCount)
{
    return std::to_string(static_cast<unsigned>(moveCount));
}

std::string ScoreText(const std::map<int, double>& typeMultiplier, int gameType, int progressCount)
{
    // A game type without an entry counts with multiplier 0, so its score reads "0".
    const auto it = typeMultiplier.find(gameType);
    const double multiplier = it == typeMultiplier.end() ? 0.0 : it->second;
    const int value = static_cast<int>(multiplier * static_cast<unsigned>(progressCount));
    return std::to_string(value);
}

std::string BonusText(int bonus)
{
    return std::to_string(static_cast<unsigned>(bonus));
}

std::string SeriesGameText(bool active, std::size_t current, std::size_t count, bool won,
                           bool finished)
{
    if (!active || count == 0 || current >= count)
        return {};
    // After a win current already points at the next game: of 4 games, current 2 shows "GAME 2 OF
    // 4", and a finished series that wrapped to 0 shows game 4. A win with current 0 in an
    // unfinished series gives no text.
    std::size_t shown = current + 1;
    if (won)
        shown = finished && current == 0 ? count : current;
    if (shown == 0)
        return {};
    return "GAME " + std::to_string(shown) + " OF " + std::to_string(count);
}

StatisticsTexts StatisticsTexts::Read(const PlayerStatistics& statistics)
{
    auto number = [&](const char* name) { return std::to_string(statistics.Read(name)); };
    StatisticsTexts texts;
    texts.gameName = statistics.prefix();
    texts.wins = number("TotalWins");
    texts.losses = number("TotalLoses");
    texts.bestWin = number("BestWin");
    texts.averageWin = number("AverageWin");
    return texts;
}
