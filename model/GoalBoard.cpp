/*
 * Builds the solved board for a size and sorts its cells into paths by code.
 */
#include "GoalBoard.h"

bool IsBoardSize(unsigned n)
{
    return n == 3 || n == 5 || n == 7 || n == 11 || n == 13;
}

bool IsGameType(int type)
{
    return type == TypeBasic || type == TypeFixed || type == TypeHidden || type == TypeZen;
}

Matrix MakeGoalBoard(unsigned n)
{
    Matrix goal(n);
    goal.fillGoalPattern();
    const int side = static_cast<int>(n);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c)
            goal.at(r, c) += 1;
    // The centre holds 1 after the loop above, so it is cleared last: size 3 gives 2 1 3, 4 0 4, 3
    // 1 2 from row 0 on.
    goal.at(side / 2, side / 2) = 0;
    return goal;
}

std::vector<std::vector<Cell>> MakePaths(const Matrix& goal)
{
    const int side = static_cast<int>(goal.size());
    std::vector<std::vector<Cell>> paths(goal.size() + 1);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) {
            const int v = goal.at(r, c);
            if (v >= 1 && v <= side + 1)
                paths[v - 1].push_back({r, c});
        }
    return paths;
}
