#pragma once

#include <string>
#include <utility>
#include <vector>

// A fixed series of games whose bonuses add up to one result.
class Tournament {
  public:
    // Thrown and caught by Advance when the last game of the series has been won.
    struct TourEnded {};

    virtual ~Tournament() = default;
    virtual std::string statisticsPrefix() const = 0;

    // A won game of the series: its bonuses added to the totals, each sum truncated
    // toward zero into the int range.
    void AddWin(double basic, double moves, double time);
    // Whether the game being played is the last of the series.
    bool AtLastGame() const { return current + 1 >= games.size(); }
    // The series' result: the three totals together.
    long Result() const;
    // On to the next game; after the last one the series starts over at its first game
    // with zero totals, and stays active.
    void Advance();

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
