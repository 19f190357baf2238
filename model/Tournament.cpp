#include "Tournament.h"

#include "Game.h"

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
