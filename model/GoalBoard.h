#pragma once

#include "GameTypes.h"
#include "Matrix.h"

#include <vector>

// Board sizes the game operations accept.
bool IsBoardSize(unsigned n);
// Game type codes: BASIC, FIXED, HIDDEN, ZEN.
bool IsGameType(int type);

// The goal of size n: the raw goal pattern plus one, with the yin-yang (0) in the centre.
Matrix MakeGoalBoard(unsigned n);
// Path k holds the cells whose goal value is k+1, row by row.
std::vector<std::vector<Cell>> MakePaths(const Matrix& goal);
