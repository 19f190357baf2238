#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

// The square board of tile codes. Rows and columns wrap around (the board is a
// torus), so every index is taken modulo the side.
class Matrix {
public:
    explicit Matrix(unsigned n = 1);

    unsigned size() const { return size_; }

    int& at(int row, int column);
    int at(int row, int column) const;

    // Positive n moves the contents towards higher indices. Negative amounts get
    // one extra turn added; anything still not positive does nothing, so -N..-1
    // act like 0..N-1 and amounts below -N are ignored.
    void rotateRow(int n, int row);
    void rotateColumn(int n, int column);
    void rotateAllRows(int n);
    void rotateAllColumns(int n);

    bool equals(const Matrix& other) const;
    bool operator==(const Matrix& other) const { return equals(other); }

    // Leaves row and column untouched when no cell holds 0.
    void findZero(int& row, int& column) const;
    // Turns a position into coordinates in which the 0 cell sits in the centre.
    void toHubFrame(int& row, int& column) const;

    void fillGoalPattern();

    // Rows last to first, each cell followed by one blank; no size line.
    void writeText(std::ostream& out) const;
    // A size, then the rows as writeText writes them. Unreadable values stay 0.
    void readText(std::istream& in);

private:
    int wrap(int index) const;

    unsigned size_;
    std::vector<std::vector<std::int32_t>> rows_;
};
