/*
 * Keeps the running totals of a series and moves through its games. A win enters the totals
 * through AddWin; Advance then steps on, or wipes position and totals after the last game, so
 * Result has to be read before that.
 */
#include "Tournament.h"

#include "Game.h"

#include <algorithm>
#include <climits>

void Tournament::AddWin(double basic, double moves, double time)
{
    // Fractions are dropped at each win, not carried over: 0.6 added twice leaves 0.
    basicTotal = TruncToInt(basicTotal + basic);
    movesTotal = TruncToInt(movesTotal + moves);
    timeTotal = TruncToInt(timeTotal + time);
}

long Tournament::Result() const
{
    // Summed in 64 bits, since three totals of 2147483647 make 6442450941, too much for an int.
    const long long sum = static_cast<long long>(timeTotal) + movesTotal + basicTotal;
    return static_cast<long>(std::clamp<long long>(sum, LONG_MIN, LONG_MAX));
}

void Tournament::Advance()
{
    try {
        if (AtLastGame())
            throw TourEnded{};
        ++current;
    } catch (const TourEnded&) {
        current = 0;
        basicTotal = 0;
        movesTotal = 0;
        timeTotal = 0;
    }
}

SameLevelTournament::SameLevelTournament(unsigned size)
{
    kindLetter = 'l';
    games = {{size, TypeBasic}, {size, TypeHidden}, {size, TypeFixed}, {size, TypeZen}};
}

std::string SameLevelTournament::statisticsPrefix() const
{
    return "TOURNAMENT/DV" + std::to_string(games.front().first) + "/";
}

SameDifficultyTournament::SameDifficultyTournament(int gameType)
{
    kindLetter = 'd';
    games = {{3u, gameType}, {5u, gameType}, {7u, gameType}};
}

std::string SameDifficultyTournament::statisticsPrefix() const
{
    return "TOURNAMENT/" + GameTypeName(games.front().second) + "/";
}
