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
    // whole, consistent saved game: a size the game does not know, matrices of another
    // size or with other tiles than a deal has, a goal that is not the goal, a missing or
    // extra token, hidden cells off the board, an unknown type or tournament.
    bool parse(const std::string& text);
};
