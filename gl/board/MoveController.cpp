/*
 * Finds which path the pressed cell and the cell under the pointer lie on, after turning board
 * cells into centred ones. The shifts are fixed at construction; Update refreshes the facts and
 * the current path but not the shifts.
 */
#include "MoveController.h"

#include <algorithm>
#include <utility>

MoveController::MoveController(const DragFacts& facts, std::vector<std::vector<Cell>> paths)
    : facts_(facts), paths_(std::move(paths))
{
    n_ = std::max(1, facts_.n);
    s_ = 2.0 / n_;
    // With n 5 and the yin-yang on row 4 the shift is -2, which brings row 4 to the centre row 2.
    rowShift_ = n_ / 2 - facts_.yinYang.row;
    columnShift_ = n_ / 2 - facts_.yinYang.col;
    columnPaths_ = paths_;
    pressCell_ = Centred(facts_.pressed);
    startPath_ = PathOf(pressCell_);
}

Cell MoveController::Centred(Cell onBoard) const
{
    return Cell{WrapIndex(onBoard.row + rowShift_, n_), WrapIndex(onBoard.col + columnShift_, n_)};
}

int MoveController::PathOf(Cell cell) const
{
    for (std::size_t k = 0; k < paths_.size(); ++k)
        if (std::find(paths_[k].begin(), paths_[k].end(), cell) != paths_[k].end())
            return static_cast<int>(k);
    return -1;
}

void MoveController::Update(const DragFacts& facts, Cell under)
{
    facts_ = facts;
    if (!prepared_) {
        if (facts_.alongRows)
            prepared_ = true;
        if (facts_.alongColumns) {
            // Sorted once per drag; cells of equal column keep their order.
            prepared_ = true;
            for (auto& path : columnPaths_)
                std::stable_sort(path.begin(), path.end(),
                                 [](const Cell& a, const Cell& b) { return a.col < b.col; });
        }
    }
    currentPath_ = PathOf(Centred(under));
}
