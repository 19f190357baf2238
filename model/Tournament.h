#pragma once

#include <string>
#include <utility>
#include <vector>

// A fixed series of games whose bonuses add up to one result.
class Tournament {
public:
    // Thrown inside the completion check when the last game of the series is won.
    struct TourEnded {};

    virtual ~Tournament() = default;
    virtual std::string statisticsPrefix() const = 0;

    unsigned current = 0;
    std::vector<std::pair<unsigned, int>> games; // (size, game type)
    char kindLetter = 'd';
    int basicTotal = 0;
    int movesTotal = 0;
    int timeTotal = 0;
};

// One board size, the four game types: BASIC, HIDDEN, FIXED, ZEN.
class SameLevelTournament : public Tournament {
public:
    explicit SameLevelTournament(unsigned size);
    std::string statisticsPrefix() const override;
};

// One game type, the sizes 3, 5 and 7.
class SameDifficultyTournament : public Tournament {
public:
    explicit SameDifficultyTournament(int gameType);
    std::string statisticsPrefix() const override;
};
