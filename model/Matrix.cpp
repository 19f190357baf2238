/*
 * Stores a square grid of codes, slides its lines around the torus, lays out the goal pattern and
 * turns the grid into text and back. Positions given to at and the line given to a rotation go
 * through wrap, so they may lie outside the board. The grid needs at least one cell by then, since
 * wrap divides by the side.
 */
#include "Matrix.h"

#include <istream>
#include <ostream>

Matrix::Matrix(unsigned n) : size_(n), rows_(n, std::vector<std::int32_t>(n, 0)) {}

int Matrix::wrap(int index) const
{
    const int n = static_cast<int>(size_);
    int i = index % n;
    return i < 0 ? i + n : i;
}

int& Matrix::at(int row, int column) { return rows_[wrap(row)][wrap(column)]; }

int Matrix::at(int row, int column) const { return rows_[wrap(row)][wrap(column)]; }

// Each step saves the last cell, moves the others from the far end so that none is overwritten
// before it is read, and puts the saved one in front. With side 5, -2 becomes 3 steps, while -7
// becomes -2 and does nothing.
void Matrix::rotateRow(int n, int row)
{
    const int side = static_cast<int>(size_);
    if (n < 0)
        n += side;
    if (n <= 0)
        return;
    auto& cells = rows_[wrap(row)];
    for (int step = 0; step < n; ++step) {
        const int last = cells[side - 1];
        for (int c = side - 1; c >= 1; --c)
            cells[c] = cells[c - 1];
        cells[0] = last;
    }
}

void Matrix::rotateColumn(int n, int column)
{
    const int side = static_cast<int>(size_);
    if (n < 0)
        n += side;
    if (n <= 0)
        return;
    const int c = wrap(column);
    for (int step = 0; step < n; ++step) {
        const int last = rows_[side - 1][c];
        for (int r = side - 1; r >= 1; --r)
            rows_[r][c] = rows_[r - 1][c];
        rows_[0][c] = last;
    }
}

void Matrix::rotateAllRows(int n)
{
    for (unsigned r = 0; r < size_; ++r)
        rotateRow(n, static_cast<int>(r));
}

void Matrix::rotateAllColumns(int n)
{
    for (unsigned c = 0; c < size_; ++c)
        rotateColumn(n, static_cast<int>(c));
}

bool Matrix::equals(const Matrix& other) const
{
    return size_ == other.size_ && rows_ == other.rows_;
}

void Matrix::findZero(int& row, int& column) const
{
    for (unsigned r = 0; r < size_; ++r)
        for (unsigned c = 0; c < size_; ++c)
            if (rows_[r][c] == 0) {
                row = static_cast<int>(r);
                column = static_cast<int>(c);
                return;
            }
}

void Matrix::toHubFrame(int& row, int& column) const
{
    const int n = static_cast<int>(size_);
    const int h = n / 2;
    int zr = 0;
    int zc = 0;
    findZero(zr, zc);
    // With side 5 and the 0 at (4, 1), position (0, 0) becomes (3, 1): the row is 5+0+2-4 = 3, the
    // column 5+0+2-1 = 6, which wraps to 1.
    row = wrap(n + row + h - zr);
    column = wrap(n + column + h - zc);
}

void Matrix::fillGoalPattern()
{
    const int n = static_cast<int>(size_);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            rows_[i][j] = ((i + 1) * (j + 1)) % n;
    for (int j = 0; j < n - 1; ++j)
        rows_[n - 1][j] = n;

    std::vector<std::vector<std::int32_t>> q(size_, std::vector<std::int32_t>(size_, 0));
    for (int i = 0; i < n - 1; ++i)
        for (int j = 0; j < n - 1; ++j) {
            // Trades value and row: q[j][d] is the factor that, times j+1, leaves d+1 modulo n.
            // For n = 5, 3*2 leaves 1, so q[1][0] is 3. This needs a prime n; otherwise different
            // factors can land on the same cell.
            const int d = wrap(rows_[i][j] - 1);
            q[j][d] = i + 1;
        }
    rows_ = std::move(q);
    // The new grid's last row is still 0 here. Its corner stays 0, so that the 0 line is a whole
    // column.
    for (int j = 0; j < n - 1; ++j)
        rows_[n - 1][j] = n;

    // Shifting every row and then every column down by N/2 puts the 0 line in the centre.
    const int h = n / 2;
    std::vector<std::vector<std::int32_t>> shifted(size_, std::vector<std::int32_t>(size_, 0));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            shifted[i][j] = rows_[(i + h) % n][(j + h) % n];
    rows_ = std::move(shifted);
}

void Matrix::writeText(std::ostream& out) const
{
    for (int r = static_cast<int>(size_) - 1; r >= 0; --r) {
        for (unsigned c = 0; c < size_; ++c)
            out << rows_[r][c] << ' ';
        out << '\n';
    }
}

void Matrix::readText(std::istream& in)
{
    unsigned n = 0;
    in >> n;
    if (!in)
        n = 0;
    *this = Matrix(n);
    // writeText writes no size, so one has to stand in front of its output for this to read it
    // back.
    for (int r = static_cast<int>(n) - 1; r >= 0; --r)
        for (unsigned c = 0; c < n; ++c)
            in >> rows_[r][c];
}
