#pragma once

#include "GameTypes.h"
#include "Matrix.h"

#include <string>
#include <vector>

// A saved game read from its text value, checked before anything of it is used.
struct SavedGameRecord {
    unsigned boardSize = 3;
    Matrix goalBoard{1};
    Matrix board{1};
    Matrix startBoard{1};
    int elapsedSeconds = 0;
    int moveCount = 0;
    int gameType = TypeBasic;
    std::vector<Cell> hiddenCells;
    bool tournamentActive = false;
    char kindLetter = 'd';
    unsigned current = 0;
    int basicTotal = 0;
    int movesTotal = 0;
    int timeTotal = 0;

    // Fills the record from the text. False (record unspecified) when the text is not a
    // whole, consistent saved game: a size the game has no pictures for, matrices of
    // another size or with other tiles than a deal has, a goal that is not the goal, a
    // missing or extra token, counters beyond what the game shows (kMostMoves,
    // kMostSeconds) or negative, hidden cells other than a deal makes (N-1 different cells
    // on the board, not the yin-yang's place), an unknown type or tournament, or a
    // tournament whose game at `current` (or, on the win screen, the one before it) is
    // not the saved game.
    bool parse(const std::string& text);
    // The text parse reads back: the hidden cells only in a HIDDEN game, the series'
    // record only when tournamentActive.
    std::string text() const;
};
