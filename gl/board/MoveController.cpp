#include "MoveController.h"

#include "BoardLogic.h"
#include "Game.h"

#include <algorithm>

MoveController::MoveController(int x, int y, BoardLogic& canvas) : canvas_(canvas)
{
    const Game& game = canvas_.game();
    n_ = std::max(1, static_cast<int>(game.boardSize));
    s_ = 2.0 / n_;
    const Cell yy = canvas_.YinYang();
    rowShift_ = n_ / 2 - yy.row;
    columnShift_ = n_ / 2 - yy.col;
    columnPaths_ = game.paths;
    width_ = std::max(1, canvas_.clientWidth);
    height_ = std::max(1, canvas_.clientHeight);
    cellHeight_ = std::max(1, height_ / n_);
    cellWidth_ = std::max(1, width_ / n_);
    const int row = y / cellHeight_;
    const int column = x / cellWidth_;
    pressCell_ = Cell{WrapIndex(n_ + row + n_ / 2 - yy.row, n_),
                      WrapIndex(n_ + column + n_ / 2 - yy.col, n_)};
    startPath_ = PathOf(pressCell_);
}

int MoveController::PathOf(Cell cell) const
{
    const auto& paths = canvas_.game().paths;
    for (std::size_t k = 0; k < paths.size(); ++k)
        if (std::find(paths[k].begin(), paths[k].end(), cell) != paths[k].end())
            return static_cast<int>(k);
    return -1;
}

void MoveController::Update(int y, int x)
{
    if (!prepared_) {
        if (canvas_.rowDrag)
            prepared_ = true;
        if (canvas_.columnDrag) {
            prepared_ = true;
            for (auto& path : columnPaths_)
                std::stable_sort(path.begin(), path.end(),
                                 [](const Cell& a, const Cell& b) { return a.col < b.col; });
        }
    }
    y = WrapIndex(y, height_);
    x = WrapIndex(x, width_);
    const Cell yy = canvas_.YinYang();
    const int row = y / cellHeight_;
    const int column = x / cellWidth_;
    currentPath_ = PathOf(Cell{WrapIndex(n_ + n_ / 2 + row - yy.row, n_),
                               WrapIndex(column + n_ + n_ / 2 - yy.col, n_)});
}
