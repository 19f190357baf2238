#include "Shortest.h"

#include "FdIo.h"
#include "GameTypes.h"
#include "GoalBoard.h"
#include "Hint.h"
#include "OstaleStaze.h"
#include "PathModel.h"
#include "PrvaStaza.h"
#include "ZadnjaStaza.h"
#include "ZenOstaleStaze.h"
#include "ZenPrvaStaza.h"
#include "ZenZadnjaStaza.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <numeric>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace hint::shortest {

namespace {

using Clock = std::chrono::steady_clock;

// A normalised board (the yin-yang on the centre cell), row-major.
struct Board {
    std::array<std::uint8_t, MaxSide * MaxSide> cell{};
    bool operator==(const Board&) const = default;
};

// One move as the search makes it on a normalised board. A shift of the yin-yang's own
// row (column) keeps the yin-yang in the centre by sliding every other row the other
// way; a shear is a path move (every row slides by `amount` times its distance from the
// yin-yang's row); the exchange is free.
enum class Op : std::uint8_t { Row, Column, RowShear, ColumnShear, Exchange };

struct Step {
    Op op = Op::Row;
    std::int8_t line = 0;
    std::int8_t amount = 0;
};

int Mod(int v, int n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

// The geometry of one side: paths and the lines off the yin-yang's row and column.
struct Geometry {
    int n = 0;
    int c = 0;
    std::vector<std::vector<int>> paths;              // path k, cells as indices
    std::vector<std::vector<std::vector<int>>> lines; // direction, line, cells

    explicit Geometry(int side) : n(side), c(side / 2)
    {
        for (int k = 0; k <= n; ++k) {
            std::vector<int> cells;
            for (int x = 1; x < n; ++x)
                cells.push_back(k < n ? Mod(c + x, n) * n + Mod(c + k * x, n)
                                      : c * n + Mod(c + x, n));
            paths.push_back(cells);
        }
        // Directions 0 ... n-1: lines y = t*x + b (centred); direction n: the rows.
        for (int t = 0; t <= n; ++t) {
            std::vector<std::vector<int>> family;
            for (int b = 0; b < n; ++b) {
                std::vector<int> cells;
                for (int x = 0; x < n; ++x) {
                    const int dx = t < n ? x : b;
                    const int dy = t < n ? Mod(t * x + b, n) : x;
                    cells.push_back(Mod(c + dx, n) * n + Mod(c + dy, n));
                }
                family.push_back(cells);
            }
            lines.push_back(family);
        }
    }
};

const Geometry& GeometryOf(int n)
{
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<Geometry>> cache;
    std::lock_guard lock(mutex);
    auto& g = cache[n];
    if (!g)
        g = std::make_unique<Geometry>(n);
    return *g;
}

Board FromMatrix(const Matrix& normalised)
{
    Board b;
    const int n = static_cast<int>(normalised.size());
    for (int r = 0; r < n; ++r)
        for (int col = 0; col < n; ++col)
            b.cell[static_cast<std::size_t>(r * n + col)] =
                static_cast<std::uint8_t>(normalised.at(r, col));
    return b;
}

void RotateRow(Board& b, int n, int row, int amount)
{
    amount = Mod(amount, n);
    if (amount == 0)
        return;
    std::uint8_t* p = &b.cell[static_cast<std::size_t>(row * n)];
    std::rotate(p, p + (n - amount), p + n);
}

void RotateColumn(Board& b, int n, int col, int amount)
{
    amount = Mod(amount, n);
    if (amount == 0)
        return;
    std::array<std::uint8_t, MaxSide> tmp{};
    for (int r = 0; r < n; ++r)
        tmp[static_cast<std::size_t>(Mod(r + amount, n))] =
            b.cell[static_cast<std::size_t>(r * n + col)];
    for (int r = 0; r < n; ++r)
        b.cell[static_cast<std::size_t>(r * n + col)] = tmp[static_cast<std::size_t>(r)];
}

void Exchange(Board& b, int n)
{
    const int c = n / 2;
    for (int k = 1; k < n; ++k)
        std::swap(b.cell[static_cast<std::size_t>(c * n + Mod(c - k, n))],
                  b.cell[static_cast<std::size_t>(Mod(c + k, n) * n + c)]);
}

void Apply(Board& b, int n, const Step& s)
{
    const int c = n / 2;
    switch (s.op) {
    case Op::Row:
        if (s.line == c) {
            for (int r = 0; r < n; ++r)
                if (r != c)
                    RotateRow(b, n, r, -s.amount);
        } else {
            RotateRow(b, n, s.line, s.amount);
        }
        return;
    case Op::Column:
        if (s.line == c) {
            for (int col = 0; col < n; ++col)
                if (col != c)
                    RotateColumn(b, n, col, -s.amount);
        } else {
            RotateColumn(b, n, s.line, s.amount);
        }
        return;
    case Op::RowShear:
        for (int r = 0; r < n; ++r)
            RotateRow(b, n, r, s.amount * (r - c));
        return;
    case Op::ColumnShear:
        for (int col = 0; col < n; ++col)
            RotateColumn(b, n, col, s.amount * (col - c));
        return;
    case Op::Exchange:
        Exchange(b, n);
        return;
    }
}

bool Mono(const Board& b, const std::vector<int>& cells)
{
    const std::uint8_t v = b.cell[static_cast<std::size_t>(cells.front())];
    return std::all_of(cells.begin(), cells.end(),
                       [&](int i) { return b.cell[static_cast<std::size_t>(i)] == v; });
}

bool SolvedBoard(const Board& b, const Geometry& g)
{
    return std::all_of(g.paths.begin(), g.paths.end(),
                       [&](const std::vector<int>& p) { return Mono(b, p); });
}

// The moves the rules allow on this board: FIXED keeps the yin-yang's lines; a path
// move needs a path of one code to drag (the yin-yang's row for columns, any other path
// for rows).
void StepsOf(const Board& b, const Geometry& g, bool fixedRules, std::vector<Step>& out)
{
    out.clear();
    const int n = g.n;
    for (Op op : {Op::Row, Op::Column})
        for (int line = 0; line < n; ++line) {
            if (fixedRules && line == g.c)
                continue;
            for (int a = 1; a < n; ++a)
                out.push_back(
                    Step{op, static_cast<std::int8_t>(line), static_cast<std::int8_t>(a)});
        }
    bool rowPath = false;
    bool columnPath = false;
    for (int k = 0; k <= n; ++k)
        if (Mono(b, g.paths[static_cast<std::size_t>(k)])) {
            rowPath = rowPath || k < n;
            columnPath = columnPath || k > 0;
        }
    for (int a = 1; a < n; ++a) {
        if (rowPath)
            out.push_back(Step{Op::RowShear, 0, static_cast<std::int8_t>(a)});
        if (columnPath)
            out.push_back(Step{Op::ColumnShear, 0, static_cast<std::int8_t>(a)});
    }
}

int Bound(const Board& b, const Geometry& g)
{
    const int n = g.n;
    const int colours = n + 1;
    int best = 0;
    std::array<int, MaxSide> mono{};
    std::array<int, MaxSide> dist{};
    for (const auto& family : g.lines) {
        // counts[line][code]
        std::array<std::array<std::uint8_t, MaxSide + 2>, MaxSide> counts{};
        std::array<int, MaxSide> size{};
        std::array<int, MaxSide> distinct{};
        const int lineCount = static_cast<int>(family.size());
        for (int l = 0; l < lineCount; ++l) {
            const auto& cells = family[static_cast<std::size_t>(l)];
            size[static_cast<std::size_t>(l)] = static_cast<int>(cells.size());
            for (int i : cells) {
                auto& k = counts[static_cast<std::size_t>(l)][b.cell[static_cast<std::size_t>(i)]];
                if (k++ == 0)
                    ++distinct[static_cast<std::size_t>(l)];
            }
        }
        int direction = 1 << 20;
        for (int a = 1; a <= colours; ++a) {
            int max1 = -1;
            int max1Line = -1;
            int max2 = 0;
            for (int l = 0; l < lineCount; ++l) {
                const auto li = static_cast<std::size_t>(l);
                const int cnt = counts[li][static_cast<std::size_t>(a)];
                const int yinYang = counts[li][0];
                // The line that ends through the yin-yang holds it and N-1 tiles of
                // one code; every other line holds one tile of each other code.
                mono[li] = size[li] - cnt - yinYang;
                dist[li] = size[li] - (distinct[li] - yinYang - (cnt > 0 ? 1 : 0));
                if (dist[li] > max1) {
                    max2 = std::max(max2, max1);
                    max1 = dist[li];
                    max1Line = l;
                } else {
                    max2 = std::max(max2, dist[li]);
                }
            }
            for (int l = 0; l < lineCount; ++l) {
                const int other = l == max1Line ? max2 : max1;
                direction = std::min(direction, std::max(mono[static_cast<std::size_t>(l)], other));
            }
        }
        best = std::max(best, direction);
    }
    return best;
}

// --- canonical keys: the board up to renaming codes (it is normalised already) -------

constexpr int KeyWords = 3;
using Key = std::array<std::uint64_t, KeyWords>;

Key KeyOf(const Board& b, int n)
{
    std::array<std::uint8_t, MaxSide + 2> rename{};
    std::uint8_t next = 1;
    Key key{};
    const int c = n / 2;
    const int cells = n * n;
    if (n <= 5) {
        // Base n+1 digits; the first cell is always the first code and is left out.
        std::uint64_t v = 0;
        bool first = true;
        for (int i = 0; i < cells; ++i) {
            if (i == c * n + c)
                continue;
            std::uint8_t& r = rename[b.cell[static_cast<std::size_t>(i)]];
            if (r == 0)
                r = next++;
            if (first) {
                first = false;
                continue;
            }
            v = v * static_cast<std::uint64_t>(n + 1) + (r - 1u);
        }
        key[0] = v;
        return key;
    }
    int bit = 0;
    for (int i = 0; i < cells; ++i) {
        if (i == c * n + c)
            continue;
        std::uint8_t& r = rename[b.cell[static_cast<std::size_t>(i)]];
        if (r == 0)
            r = next++;
        // 21 cells of 3 bits to a word: no cell straddles two words.
        key[static_cast<std::size_t>(bit / 21)] |= static_cast<std::uint64_t>(r - 1u)
                                                   << (3 * (bit % 21));
        ++bit;
    }
    return key;
}

Board BoardOf(const Key& key, int n)
{
    Board b;
    const int c = n / 2;
    const int cells = n * n;
    if (n <= 5) {
        std::uint64_t v = key[0];
        for (int i = cells - 1; i >= 0; --i) {
            if (i == c * n + c)
                continue;
            const bool first = i == (c == 0 ? 1 : 0);
            if (first) {
                b.cell[static_cast<std::size_t>(i)] = 1;
                continue;
            }
            b.cell[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(v % static_cast<std::uint64_t>(n + 1) + 1);
            v /= static_cast<std::uint64_t>(n + 1);
        }
        return b;
    }
    int bit = 0;
    for (int i = 0; i < cells; ++i) {
        if (i == c * n + c)
            continue;
        b.cell[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(
            ((key[static_cast<std::size_t>(bit / 21)] >> (3 * (bit % 21))) & 7u) + 1);
        ++bit;
    }
    return b;
}

std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

// Open addressing over the keys' words; a slot's depth 0xff marks it empty.
struct NearGoalTable::Impl {
    int n = 0;
    int words = 1;
    std::vector<std::uint64_t> keys;
    std::vector<std::uint8_t> depths;
    std::size_t mask = 0;
    std::size_t used = 0;
    // The sieve: a blocked Bloom filter holding every position one move beyond the table.
    // A position not in it is more than one move beyond; one in it may not be (about one
    // in fifty of the others), which only weakens the bound, never breaks it.
    std::vector<std::uint64_t> sieve; // blocks of eight words
    std::size_t sieveBlocks = 0;

    static std::uint64_t hashOf(const Key& k, int words)
    {
        std::uint64_t h = 0;
        for (int w = 0; w < words; ++w)
            h = Mix(h ^ k[static_cast<std::size_t>(w)]);
        return h;
    }
    std::uint64_t sieveHash(const Key& k) const
    {
        return Mix(hashOf(k, words) ^ 0x5bd1e9955bd1e995ULL);
    }
    std::size_t sieveBlock(std::uint64_t h) const
    {
        return static_cast<std::size_t>(((h >> 32) * static_cast<std::uint64_t>(sieveBlocks)) >>
                                        32);
    }
    // The six bits of a key in its block.
    template <typename F> void sieveBits(std::uint64_t h, F f) const
    {
        const std::size_t block = sieveBlock(h);
        const std::uint64_t bits = Mix(h);
        for (int i = 0; i < 6; ++i) {
            const auto bit = static_cast<unsigned>((bits >> (9 * i)) & 511u);
            f(block * 8 + bit / 64, std::uint64_t{1} << (bit % 64));
        }
    }
    void sieveAdd(std::uint64_t h)
    {
        sieveBits(h, [&](std::size_t word, std::uint64_t bit) { sieve[word] |= bit; });
    }
    bool sieveHas(const Key& k) const
    {
        bool all = true;
        sieveBits(sieveHash(k), [&](std::size_t word, std::uint64_t bit) {
            all = all && (sieve[word] & bit) != 0;
        });
        return all;
    }
    // The exact distance when it is within the table's depth (else -1), and a lower bound
    // in any case: one more than the depth, or two where the sieve rules out one more.
    int bound(const Key& k, int depth, int& exact) const
    {
        exact = find(k);
        if (exact >= 0)
            return exact;
        return sieveBlocks > 0 && !sieveHas(k) ? depth + 2 : depth + 1;
    }

    void reset(std::size_t slots)
    {
        keys.assign(slots * static_cast<std::size_t>(words), 0);
        depths.assign(slots, 0xff);
        mask = slots - 1;
        used = 0;
    }
    std::size_t slotOf(const Key& k) const
    {
        return static_cast<std::size_t>(hashOf(k, words)) & mask;
    }
    bool same(std::size_t slot, const Key& k) const
    {
        for (int w = 0; w < words; ++w)
            if (keys[slot * static_cast<std::size_t>(words) + static_cast<std::size_t>(w)] !=
                k[static_cast<std::size_t>(w)])
                return false;
        return true;
    }
    int find(const Key& k) const
    {
        for (std::size_t s = slotOf(k);; s = (s + 1) & mask) {
            if (depths[s] == 0xff)
                return -1;
            if (same(s, k))
                return depths[s];
        }
    }
    bool insert(const Key& k, int depth)
    {
        if ((used + 1) * 10 > depths.size() * 7)
            grow();
        for (std::size_t s = slotOf(k);; s = (s + 1) & mask) {
            if (depths[s] == 0xff) {
                for (int w = 0; w < words; ++w)
                    keys[s * static_cast<std::size_t>(words) + static_cast<std::size_t>(w)] =
                        k[static_cast<std::size_t>(w)];
                depths[s] = static_cast<std::uint8_t>(depth);
                ++used;
                return true;
            }
            if (same(s, k))
                return false;
        }
    }
    Key keyAt(std::size_t slot) const
    {
        Key k{};
        for (int w = 0; w < words; ++w)
            k[static_cast<std::size_t>(w)] =
                keys[slot * static_cast<std::size_t>(words) + static_cast<std::size_t>(w)];
        return k;
    }
    void grow()
    {
        std::vector<std::uint64_t> oldKeys = std::move(keys);
        std::vector<std::uint8_t> oldDepths = std::move(depths);
        reset(oldDepths.size() * 2);
        for (std::size_t s = 0; s < oldDepths.size(); ++s) {
            if (oldDepths[s] == 0xff)
                continue;
            Key k{};
            for (int w = 0; w < words; ++w)
                k[static_cast<std::size_t>(w)] =
                    oldKeys[s * static_cast<std::size_t>(words) + static_cast<std::size_t>(w)];
            insert(k, oldDepths[s]);
        }
    }
};

int NearGoalTable::DepthFor(int n)
{
    // Sized so that a 7x7 game with a plan stays well inside its memory goal.
    switch (n) {
    case 3:
        return 12; // the whole 3x3 puzzle
    case 5:
        return 3; // about 0.3 million positions; one more move would be 21 million
    case 7:
        return 2;
    default:
        return 0;
    }
}

std::size_t NearGoalTable::SieveBytesFor(int n)
{
    // About ten bits for each of the positions one move beyond the table (21.4 million
    // on 5x5, a few million on 7x7).
    switch (n) {
    case 5:
        return std::size_t{24} << 20;
    case 7:
        return std::size_t{6} << 20;
    default:
        return 0;
    }
}

NearGoalTable::NearGoalTable(int n, bool fixedRules, const std::atomic<bool>* stop)
    : impl_(std::make_unique<Impl>())
{
    auto stopped = [&] {
        abandoned_ = abandoned_ || (stop != nullptr && stop->load(std::memory_order_relaxed));
        return abandoned_;
    };
    const auto begin = Clock::now();
    Impl& t = *impl_;
    t.n = n;
    t.words = n <= 5 ? 1 : KeyWords;
    t.reset(1024);
    depth_ = DepthFor(n);
    if (depth_ == 0)
        return;
    const Geometry& g = GeometryOf(n);
    const Matrix goal = MakeGoalBoard(static_cast<unsigned>(n));
    t.insert(KeyOf(FromMatrix(goal), n), 0);
    std::vector<Key> layer{KeyOf(FromMatrix(goal), n)};
    std::vector<Step> steps;
    for (int d = 1; d <= depth_ && !layer.empty(); ++d) {
        std::vector<Key> next;
        for (const Key& k : layer) {
            if (stopped())
                return;
            const Board b = BoardOf(k, n);
            StepsOf(b, g, fixedRules, steps);
            for (const Step& s : steps) {
                Board child = b;
                Apply(child, n, s);
                for (int x = 0; x < 2; ++x) {
                    const Key ck = KeyOf(child, n);
                    if (t.insert(ck, d))
                        next.push_back(ck);
                    Exchange(child, n);
                }
            }
        }
        layer = std::move(next);
    }
    count_ = t.used;
    // `layer` holds the positions at the table's depth: the sieve takes their children.
    const std::size_t sieveBytes = SieveBytesFor(n);
    if (sieveBytes > 0 && !layer.empty()) {
        t.sieveBlocks = sieveBytes / 64;
        t.sieve.assign(t.sieveBlocks * 8, 0);
        // A board's children at a time: their blocks are fetched while the keys of the
        // others are made, which is most of the time the sieve takes to build.
        std::vector<std::uint64_t> hashes;
        for (const Key& k : layer) {
            if (stopped())
                return;
            const Board b = BoardOf(k, n);
            StepsOf(b, g, fixedRules, steps);
            hashes.clear();
            for (const Step& s : steps) {
                Board child = b;
                Apply(child, n, s);
                for (int x = 0; x < 2; ++x) {
                    const std::uint64_t h = t.sieveHash(KeyOf(child, n));
                    __builtin_prefetch(&t.sieve[t.sieveBlock(h) * 8], 1);
                    hashes.push_back(h);
                    Exchange(child, n);
                }
            }
            for (std::uint64_t h : hashes)
                t.sieveAdd(h);
        }
    }
    buildSeconds_ = std::chrono::duration<double>(Clock::now() - begin).count();
}

NearGoalTable::~NearGoalTable() = default;

std::size_t NearGoalTable::bytes() const
{
    return impl_->keys.capacity() * sizeof(std::uint64_t) + impl_->depths.capacity() +
           impl_->sieve.capacity() * sizeof(std::uint64_t);
}

int NearGoalTable::lowerBound(const Matrix& normalised) const
{
    const int n = static_cast<int>(normalised.size());
    if (n != impl_->n || depth_ == 0)
        return 0;
    int exact = -1;
    return impl_->bound(KeyOf(FromMatrix(normalised), n), depth_, exact);
}

double NearGoalTable::sieveFill() const
{
    std::size_t set = 0;
    for (std::uint64_t w : impl_->sieve)
        set += static_cast<std::size_t>(__builtin_popcountll(w));
    return impl_->sieve.empty() ? 0.0 : static_cast<double>(set) / (64.0 * impl_->sieve.size());
}

int NearGoalTable::distance(const Matrix& normalised) const
{
    const int n = static_cast<int>(normalised.size());
    if (n != impl_->n || depth_ == 0)
        return -1;
    return impl_->find(KeyOf(FromMatrix(normalised), n));
}

NearGoalTable::NearGoalTable(std::unique_ptr<Impl> kept, int depth, double readSeconds)
    : impl_(std::move(kept)), depth_(depth), count_(impl_->used), buildSeconds_(readSeconds),
      readBack_(true)
{
}

// --- kept tables: built once, read back by later runs --------------------------------

namespace {

// A kept file: this header, then the keys, the depths and the sieve as they lie in memory
// (the files stay on the machine that wrote them).
struct KeptHeader {
    char magic[8];
    std::uint64_t fingerprint;
    std::uint64_t slots;
    std::uint64_t used;
    std::uint64_t sieveWords;
    std::uint64_t checksum;
};
static_assert(std::is_trivially_copyable_v<KeptHeader> && sizeof(KeptHeader) == 48);
constexpr char KeptMagic[8] = {'D', 'R', 'V', 'N', 'G', 'T', 'B', 'L'};
// Raised whenever what a table holds or how it lies in its file changes in a way the
// fingerprint below would not notice.
constexpr std::uint64_t KeptFormat = 1;

std::mutex keptMutex;
std::filesystem::path keptFolder;

std::filesystem::path KeptFolder()
{
    std::lock_guard lock(keptMutex);
    return keptFolder;
}

std::string KeptName(int n, bool fixedRules)
{
    return "near-goal-" + std::to_string(n) + (fixedRules ? "-fixed" : "-basic") + ".table";
}

// What the code that reads a table must agree on with the code that made it: the sizes,
// and how the boards next to the goal are keyed and hashed.
std::uint64_t Fingerprint(int n, bool fixedRules)
{
    NearGoalTable::Impl probe;
    probe.n = n;
    probe.words = n <= 5 ? 1 : KeyWords;
    std::uint64_t h = Mix(KeptFormat ^ static_cast<std::uint64_t>(n) << 8 ^
                          static_cast<std::uint64_t>(fixedRules) << 16 ^
                          static_cast<std::uint64_t>(NearGoalTable::DepthFor(n)) << 24 ^
                          static_cast<std::uint64_t>(probe.words) << 32);
    h = Mix(h ^ NearGoalTable::SieveBytesFor(n));
    const Board goal = FromMatrix(MakeGoalBoard(static_cast<unsigned>(n)));
    std::vector<Step> steps;
    StepsOf(goal, GeometryOf(n), fixedRules, steps);
    h = Mix(h ^ steps.size());
    for (const Step& s : steps) {
        Board child = goal;
        Apply(child, n, s);
        for (int x = 0; x < 2; ++x) {
            const Key k = KeyOf(child, n);
            h = Mix(h ^ NearGoalTable::Impl::hashOf(k, probe.words));
            h = Mix(h ^ probe.sieveHash(k));
            Exchange(child, n);
        }
    }
    return h;
}

std::uint64_t Checksum(const NearGoalTable::Impl& t)
{
    std::uint64_t h = 0x243f6a8885a308d3ULL;
    const auto add = [&h](const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= bytes; i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, p + i, 8);
            h = ((h ^ w) * 0x100000001b3ULL);
            h ^= h >> 29;
        }
        for (; i < bytes; ++i)
            h = (h ^ p[i]) * 0x100000001b3ULL;
        h = Mix(h ^ bytes);
    };
    add(t.keys.data(), t.keys.size() * sizeof(std::uint64_t));
    add(t.depths.data(), t.depths.size());
    add(t.sieve.data(), t.sieve.size() * sizeof(std::uint64_t));
    return h;
}

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The kept table of that side, or none when there is no whole file made by this code.
std::shared_ptr<const NearGoalTable> ReadKept(const std::filesystem::path& folder, int n,
                                              bool fixedRules)
{
    const auto begin = Clock::now();
    Fd file{::open((folder / KeptName(n, fixedRules)).c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat st {};
    KeptHeader header{};
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !fd_io::ReadAll(file.fd, &header, sizeof header) ||
        std::memcmp(header.magic, KeptMagic, sizeof KeptMagic) != 0 ||
        header.fingerprint != Fingerprint(n, fixedRules))
        return nullptr;
    auto t = std::make_unique<NearGoalTable::Impl>();
    t->n = n;
    t->words = n <= 5 ? 1 : KeyWords;
    const std::uint64_t words = static_cast<std::uint64_t>(t->words);
    const std::uint64_t sieveWords = NearGoalTable::SieveBytesFor(n) / 64 * 8;
    // Sizes that cannot come from a build are refused before anything is allocated.
    const bool sized = header.slots >= 1024 && header.slots <= (std::uint64_t{1} << 28) &&
                       (header.slots & (header.slots - 1)) == 0 && header.used > 0 &&
                       header.used * 10 <= header.slots * 7 && header.sieveWords == sieveWords;
    if (!sized || static_cast<std::uint64_t>(st.st_size) !=
                      sizeof header + header.slots * (words * 8 + 1) + header.sieveWords * 8)
        return nullptr;
    t->keys.resize(header.slots * words);
    t->depths.resize(header.slots);
    t->sieve.resize(header.sieveWords);
    if (!fd_io::ReadAll(file.fd, t->keys.data(), t->keys.size() * 8) ||
        !fd_io::ReadAll(file.fd, t->depths.data(), t->depths.size()) ||
        !fd_io::ReadAll(file.fd, t->sieve.data(), t->sieve.size() * 8) ||
        Checksum(*t) != header.checksum)
        return nullptr;
    const int depth = NearGoalTable::DepthFor(n);
    std::size_t used = 0;
    for (std::uint8_t d : t->depths)
        if (d != 0xff) {
            if (d > depth)
                return nullptr;
            ++used;
        }
    t->mask = header.slots - 1;
    t->used = used;
    t->sieveBlocks = header.sieveWords / 8;
    if (used != header.used ||
        t->find(KeyOf(FromMatrix(MakeGoalBoard(static_cast<unsigned>(n))), n)) != 0)
        return nullptr;
    return std::make_shared<const NearGoalTable>(
        std::move(t), depth, std::chrono::duration<double>(Clock::now() - begin).count());
}

// Writes the table to a fresh file beside its kept one and puts it in that one's place, so
// that a reader finds the old file whole or the new one whole. A cache: a failure only
// means the next run builds the table again.
void Keep(const std::filesystem::path& folder, int n, bool fixedRules, const NearGoalTable::Impl& t)
{
    // Made private to the player, as the cache's base folder should be.
    ::mkdir(folder.parent_path().c_str(), 0700);
    ::mkdir(folder.c_str(), 0700);
    const std::filesystem::path target = folder / KeptName(n, fixedRules);
    std::string temp = target.string() + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    KeptHeader header{};
    std::memcpy(header.magic, KeptMagic, sizeof KeptMagic);
    header.fingerprint = Fingerprint(n, fixedRules);
    header.slots = t.depths.size();
    header.used = t.used;
    header.sieveWords = t.sieve.size();
    header.checksum = Checksum(t);
    bool ok = fd_io::WriteAll(fd, &header, sizeof header) &&
              fd_io::WriteAll(fd, t.keys.data(), t.keys.size() * 8) &&
              fd_io::WriteAll(fd, t.depths.data(), t.depths.size()) &&
              fd_io::WriteAll(fd, t.sieve.data(), t.sieve.size() * 8);
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), target.c_str()) != 0)
        ::unlink(temp.c_str());
}

} // namespace

void NearGoalTable::KeepIn(std::filesystem::path folder)
{
    std::lock_guard lock(keptMutex);
    keptFolder = std::move(folder);
}

std::shared_ptr<const NearGoalTable> NearGoalTable::For(int n, bool fixedRules,
                                                        const std::atomic<bool>* stop)
{
    static std::timed_mutex mutex;
    static std::map<std::pair<int, bool>, std::shared_ptr<const NearGoalTable>> cache;
    // Another thread may be building a table for a planner that is not stopped (the par's
    // while the hint's is cancelled): a stopped caller leaves instead of waiting seconds for
    // that build to end.
    std::unique_lock lock(mutex, std::defer_lock);
    while (!lock.try_lock_for(std::chrono::milliseconds(5)))
        if (stop != nullptr && stop->load())
            return nullptr;
    auto& t = cache[{n, fixedRules}];
    if (!t) {
        if (stop != nullptr && stop->load())
            return nullptr;
        // One side's tables at a time: a game of another size lets the others go.
        for (auto it = cache.begin(); it != cache.end();)
            if (it->first.first != n && it->second)
                it = cache.erase(it);
            else
                ++it;
        const std::filesystem::path folder = KeptFolder();
        if (!folder.empty() && DepthFor(n) > 0)
            t = ReadKept(folder, n, fixedRules);
        if (!t) {
            auto built = std::make_shared<const NearGoalTable>(n, fixedRules, stop);
            if (built->abandoned())
                return nullptr;
            if (!folder.empty() && DepthFor(n) > 0)
                Keep(folder, n, fixedRules, built->impl());
            t = std::move(built);
        }
    }
    return t;
}

// --- zen: every position is a permutation of the codes over the paths ----------------

namespace {

struct ZenTable {
    int n = 0;
    // By the codes of the paths, three bits each.
    std::unordered_map<std::uint32_t, int> distance;
};

using Perm = std::vector<std::uint8_t>;

std::uint32_t ZenKey(const Perm& p)
{
    std::uint32_t k = 0;
    for (std::uint8_t v : p)
        k = k << 3 | (v & 7u);
    return k;
}

// What the zen moves do to the codes: a row move turns the slope t of paths 0 ... n-1
// into t + a; a column move turns the inverse slope of paths 1 ... n (the yin-yang's row
// counting as 0) into s + a; the exchange swaps the codes of paths 0 and n.
Perm ZenApply(const Perm& p, int n, const Step& s)
{
    Perm q = p;
    if (s.op == Op::Exchange) {
        std::swap(q[0], q[static_cast<std::size_t>(n)]);
        return q;
    }
    if (s.op == Op::RowShear) {
        for (int k = 0; k < n; ++k)
            q[static_cast<std::size_t>(Mod(k + s.amount, n))] = p[static_cast<std::size_t>(k)];
        return q;
    }
    // inverse slope of path k: k = n -> 0, else k^-1 mod n
    auto inverse = [n](int k) {
        for (int i = 1; i < n; ++i)
            if (Mod(i * k, n) == 1)
                return i;
        return 0;
    };
    auto pathOfInverse = [&](int s2) { return s2 == 0 ? n : inverse(s2); };
    for (int k = 1; k <= n; ++k) {
        const int inv = k == n ? 0 : inverse(k);
        q[static_cast<std::size_t>(pathOfInverse(Mod(inv + s.amount, n)))] =
            p[static_cast<std::size_t>(k)];
    }
    return q;
}

std::vector<Step> ZenSteps(int n)
{
    std::vector<Step> steps;
    for (int a = 1; a < n; ++a) {
        steps.push_back(Step{Op::RowShear, 0, static_cast<std::int8_t>(a)});
        steps.push_back(Step{Op::ColumnShear, 0, static_cast<std::int8_t>(a)});
    }
    return steps;
}

const ZenTable& ZenTableFor(int n)
{
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<ZenTable>> cache;
    std::lock_guard lock(mutex);
    auto& t = cache[n];
    if (t)
        return *t;
    t = std::make_unique<ZenTable>();
    t->n = n;
    Perm goal(static_cast<std::size_t>(n + 1));
    std::iota(goal.begin(), goal.end(), std::uint8_t{1});
    std::vector<Perm> layer{goal};
    t->distance[ZenKey(goal)] = 0;
    const Step swap{Op::Exchange, 0, 0};
    const Perm swapped = ZenApply(goal, n, swap);
    if (t->distance.emplace(ZenKey(swapped), 0).second)
        layer.push_back(swapped);
    const std::vector<Step> steps = ZenSteps(n);
    for (int d = 1; !layer.empty(); ++d) {
        std::vector<Perm> next;
        for (const Perm& p : layer)
            for (const Step& s : steps) {
                Perm q = ZenApply(p, n, s);
                for (int x = 0; x < 2; ++x) {
                    if (t->distance.emplace(ZenKey(q), d).second)
                        next.push_back(q);
                    q = ZenApply(q, n, swap);
                }
            }
        layer = std::move(next);
    }
    return *t;
}

Perm ZenPermOf(const Matrix& normalised, const Geometry& g)
{
    Perm p;
    const int n = g.n;
    for (const auto& path : g.paths)
        p.push_back(static_cast<std::uint8_t>(normalised.at(path.front() / n, path.front() % n)));
    return p;
}

// --- moves between the search and the board ------------------------------------------

// The game's move for a step of the search, on the board as it stands (yin-yang
// anywhere).
Move BoardMove(const Step& s, const Matrix& board, bool zen)
{
    const int n = static_cast<int>(board.size());
    const int c = n / 2;
    int r0 = c;
    int c0 = c;
    board.findZero(r0, c0);
    switch (s.op) {
    case Op::Row:
        return Move::Row(Mod(s.line + r0 - c, n), s.amount);
    case Op::Column:
        return Move::Column(Mod(s.line + c0 - c, n), s.amount);
    case Op::RowShear:
        if (zen)
            return Move::Zen(Cell{Mod(r0 + 1, n), c0}, Cell{Mod(r0 + 1, n), Mod(c0 + s.amount, n)});
        else {
            std::vector<int> amounts(static_cast<std::size_t>(n), 0);
            for (int r = 0; r < n; ++r)
                amounts[static_cast<std::size_t>(Mod(r + r0 - c, n))] = Mod(s.amount * (r - c), n);
            return Move::Path(true, std::move(amounts));
        }
    case Op::ColumnShear:
        if (zen)
            return Move::Zen(Cell{r0, Mod(c0 + 1, n)}, Cell{Mod(r0 + s.amount, n), Mod(c0 + 1, n)});
        else {
            std::vector<int> amounts(static_cast<std::size_t>(n), 0);
            for (int col = 0; col < n; ++col)
                amounts[static_cast<std::size_t>(Mod(col + c0 - c, n))] =
                    Mod(s.amount * (col - c), n);
            return Move::Path(false, std::move(amounts));
        }
    case Op::Exchange:
        return Move::Exchange();
    }
    return Move{};
}

std::vector<Move> BoardMoves(const std::vector<Step>& steps, Matrix board, bool zen)
{
    std::vector<Move> moves;
    for (const Step& s : steps) {
        Move m = BoardMove(s, board, zen);
        ApplyMove(board, m);
        moves.push_back(std::move(m));
    }
    return moves;
}

bool Counts(const Move& m)
{
    return m.kind != MoveKind::None && m.kind != MoveKind::WholeTorus &&
           m.kind != MoveKind::YinYangExchange;
}

// --- the search ------------------------------------------------------------------------

class Search {
  public:
    Search(const Geometry& g, const NearGoalTable* table, bool fixedRules, const Limits& limits)
        : g_(g), n_(g.n), table_(table), fixed_(fixedRules), limits_(limits),
          deadline_(ThreadCpuTime() + limits.budget)
    {
        depth_ = table_ ? table_->depth() : 0;
        buffers_.resize(MaxDepth);
    }

    bool stopped() const { return stopped_; }

    // The exact distance when the table knows it, else -1.
    int tableDistance(const Board& b) const
    {
        if (!table_ || depth_ == 0)
            return -1;
        return table_->impl().find(KeyOf(b, n_));
    }

    int h(const Board& b, int& exact) const
    {
        // The line bound does not hold with the exchange free (it swaps a whole row with
        // a whole column), so beyond the table all that is known is its depth and sieve.
        exact = -1;
        if (!table_ || depth_ == 0)
            return 0;
        return table_->impl().bound(KeyOf(b, n_), depth_, exact);
    }

    // Follows the table down to a solved board: d steps.
    void descend(Board b, int d, std::vector<Step>& out) const
    {
        std::vector<Step> steps;
        while (d > 0) {
            bool moved = false;
            for (int x = 0; x < 2 && !moved; ++x) {
                StepsOf(b, g_, fixed_, steps);
                for (const Step& s : steps) {
                    Board child = b;
                    Apply(child, n_, s);
                    if (tableDistance(child) == d - 1) {
                        if (x == 1)
                            out.push_back(Step{Op::Exchange, 0, 0});
                        out.push_back(s);
                        b = child;
                        moved = true;
                        break;
                    }
                }
                if (!moved)
                    Exchange(b, n_);
            }
            if (!moved)
                return; // cannot happen with an exact table
            --d;
        }
        if (!SolvedBoard(b, g_)) {
            Exchange(b, n_);
            if (SolvedBoard(b, g_))
                out.push_back(Step{Op::Exchange, 0, 0});
        }
    }

    // Iterative deepening from `bound` up to `limit` (exclusive). Returns the solution's
    // steps when it finds one, and the bound fully searched in `proved`.
    bool run(const Board& root, int limit, std::vector<Step>& solution, int& proved)
    {
        int exact = -1;
        int bound = h(root, exact);
        proved = bound;
        while (bound < limit) {
            path_.clear();
            const int next = dfs(root, 0, bound, Step{}, false);
            if (stopped_)
                return false;
            if (next < 0) {
                solution = path_;
                proved = bound;
                return true;
            }
            bound = next;
            proved = bound; // nothing shorter than bound exists
        }
        return false;
    }

  private:
    static constexpr int Found = -1;
    static constexpr int MaxDepth = 256;

    bool timeUp()
    {
        if ((++nodes_ & 1023) != 0)
            return stopped_;
        if ((limits_.stop && limits_.stop->load()) || ThreadCpuTime() > deadline_)
            stopped_ = true;
        return stopped_;
    }

    static bool pruned(const Step& prev, bool hasPrev, const Step& s)
    {
        if (!hasPrev || prev.op != s.op)
            return false;
        switch (s.op) {
        case Op::Row:
        case Op::Column:
            // Shifts of rows commute, and two shifts of one row are one.
            return s.line <= prev.line;
        case Op::RowShear:
        case Op::ColumnShear:
            return true;
        default:
            return false;
        }
    }

    int dfs(const Board& b, int g, int bound, Step prev, bool hasPrev)
    {
        if (timeUp() || g >= MaxDepth)
            return 1 << 20;
        int exact = -1;
        const int f = g + h(b, exact);
        if (exact >= 0 && f <= bound) {
            descend(b, exact, path_);
            return Found;
        }
        if (f > bound)
            return f;
        int next = 1 << 20;
        // One buffer per depth: the search allocates nothing once it runs.
        std::vector<Step>& steps = buffers_[static_cast<std::size_t>(g)];
        Board variant = b;
        for (int x = 0; x < 2; ++x) {
            if (x == 1) {
                Exchange(variant, n_);
                if (variant == b)
                    break;
                path_.push_back(Step{Op::Exchange, 0, 0});
            }
            StepsOf(variant, g_, fixed_, steps);
            for (const Step& s : steps) {
                if (x == 0 && pruned(prev, hasPrev, s))
                    continue;
                Board child = variant;
                Apply(child, n_, s);
                path_.push_back(s);
                const int r = dfs(child, g + 1, bound, s, true);
                if (r == Found)
                    return Found;
                path_.pop_back();
                next = std::min(next, r);
                if (stopped_)
                    return next;
            }
            if (x == 1)
                path_.pop_back();
        }
        return next;
    }

    const Geometry& g_;
    int n_;
    const NearGoalTable* table_;
    bool fixed_;
    Limits limits_;
    std::chrono::nanoseconds deadline_; // of the thread's processor time
    int depth_ = 0;
    bool stopped_ = false;
    std::uint64_t nodes_ = 0;
    std::vector<Step> path_;
    std::vector<std::vector<Step>> buffers_;
};

bool SolvesBoard(Matrix board, const std::vector<Move>& moves, int gameType)
{
    for (const Move& m : moves)
        ApplyMove(board, m);
    return gameType == TypeZen ? ZenSolved(board) : Solved(board);
}

Plan ZenPlan(const Matrix& board, std::vector<Move> known)
{
    Plan plan;
    const int n = static_cast<int>(board.size());
    const Geometry& g = GeometryOf(n);
    const ZenTable& table = ZenTableFor(n);
    Perm p = ZenPermOf(normalise(board), g);
    const auto it = table.distance.find(ZenKey(p));
    if (it == table.distance.end()) {
        plan.moves = std::move(known);
        plan.length = CountedMoves(plan.moves);
        return plan;
    }
    int d = it->second;
    std::vector<Step> steps;
    const Step swap{Op::Exchange, 0, 0};
    const std::vector<Step> all = ZenSteps(n);
    while (d > 0) {
        bool moved = false;
        for (int x = 0; x < 2 && !moved; ++x) {
            const Perm from = x == 0 ? p : ZenApply(p, n, swap);
            for (const Step& s : all) {
                const Perm q = ZenApply(from, n, s);
                const auto found = table.distance.find(ZenKey(q));
                if (found != table.distance.end() && found->second == d - 1) {
                    if (x == 1)
                        steps.push_back(swap);
                    steps.push_back(s);
                    p = q;
                    moved = true;
                    break;
                }
            }
        }
        if (!moved)
            break;
        --d;
    }
    Perm goal(static_cast<std::size_t>(n + 1));
    std::iota(goal.begin(), goal.end(), std::uint8_t{1});
    if (p != goal)
        steps.push_back(swap);
    plan.moves = BoardMoves(steps, board, true);
    plan.length = CountedMoves(plan.moves);
    plan.proven = true;
    plan.lowerBound = plan.length;
    plan.improved = true;
    return plan;
}

int StepCount(const std::vector<Step>& steps)
{
    return static_cast<int>(std::count_if(steps.begin(), steps.end(),
                                          [](const Step& s) { return s.op != Op::Exchange; }));
}

// A known solution as steps of the search, under the type's rules: in FIXED games a
// shift of the yin-yang's row becomes the shifts of every other row the other way.
// False when it holds moves the search does not make, or does not solve the board.
bool ToSteps(const Matrix& start, const std::vector<Move>& moves, bool fixedRules,
             const Geometry& g, std::vector<Step>& out)
{
    out.clear();
    const int n = g.n;
    const int c = g.c;
    Matrix b = start;
    auto shift = [&](Op op, int line, int amount) {
        amount = Mod(amount, n);
        if (amount == 0)
            return;
        if (fixedRules && line == c) {
            for (int other = 0; other < n; ++other)
                if (other != c)
                    out.push_back(Step{op, static_cast<std::int8_t>(other),
                                       static_cast<std::int8_t>(Mod(-amount, n))});
            return;
        }
        out.push_back(Step{op, static_cast<std::int8_t>(line), static_cast<std::int8_t>(amount)});
    };
    for (const Move& m : moves) {
        int r0 = c;
        int c0 = c;
        b.findZero(r0, c0);
        switch (m.kind) {
        case MoveKind::None:
        case MoveKind::WholeTorus:
            break;
        case MoveKind::RowShift:
            shift(Op::Row, Mod(m.index - r0 + c, n), m.amount);
            break;
        case MoveKind::ColumnShift:
            shift(Op::Column, Mod(m.index - c0 + c, n), m.amount);
            break;
        case MoveKind::YinYangExchange:
            out.push_back(Step{Op::Exchange, 0, 0});
            break;
        case MoveKind::PathMove: {
            // Only the path moves the search makes: every line by a multiple of its
            // distance from the yin-yang's line.
            const int centreLine = m.alongRows ? r0 : c0;
            const auto amountOf = [&](int line) {
                const auto i = static_cast<std::size_t>(Mod(line, n));
                return i < m.lineAmounts.size() ? m.lineAmounts[i] : 0;
            };
            const int a = Mod(amountOf(centreLine + 1), n);
            for (int d = 0; d < n; ++d)
                if (Mod(amountOf(centreLine + d) - a * d, n) != 0)
                    return false;
            if (a != 0)
                out.push_back(Step{m.alongRows ? Op::RowShear : Op::ColumnShear, 0,
                                   static_cast<std::int8_t>(a)});
            break;
        }
        default:
            return false;
        }
        ApplyMove(b, m);
    }
    Board check = FromMatrix(normalise(start));
    for (const Step& s : out)
        Apply(check, n, s);
    return SolvedBoard(check, g);
}

} // namespace

std::chrono::nanoseconds ThreadCpuTime()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

int LineBound(const Matrix& normalised)
{
    const int n = static_cast<int>(normalised.size());
    if (n > MaxSide || n < 3)
        return 0;
    return Bound(FromMatrix(normalised), GeometryOf(n));
}

bool Solved(const Matrix& board)
{
    const Matrix b = normalise(board);
    const int n = static_cast<int>(b.size());
    for (const CellList& path : pathsOf(MakeGoalBoard(static_cast<unsigned>(n))))
        for (const Cell& cell : path)
            if (b.at(cell.row, cell.col) != b.at(path.front().row, path.front().col))
                return false;
    return true;
}

bool ZenSolved(const Matrix& board)
{
    const Matrix b = normalise(board);
    const int n = static_cast<int>(b.size());
    const Matrix goal = MakeGoalBoard(static_cast<unsigned>(n));
    for (const CellList& path : pathsOf(goal))
        if (b.at(path.front().row, path.front().col) != goal.at(path.front().row, path.front().col))
            return false;
    return true;
}

int CountedMoves(const std::vector<Move>& moves)
{
    return static_cast<int>(std::count_if(moves.begin(), moves.end(), Counts));
}

std::vector<Move> Reversed(const std::vector<Move>& scramble, int n)
{
    std::vector<Move> out;
    for (auto it = scramble.rbegin(); it != scramble.rend(); ++it) {
        Move m = *it;
        if ((m.kind == MoveKind::RowShift || m.kind == MoveKind::ColumnShift) &&
            Mod(m.amount, n) == 0)
            continue;
        m.amount = Mod(-m.amount, n);
        out.push_back(m);
    }
    return out;
}

std::vector<Move> PathByPathPlan(const Matrix& start, const Matrix& goal, int gameType)
{
    std::vector<Move> moves;
    Matrix board = start;
    const int n = static_cast<int>(board.size());
    const std::vector<CellList> paths = pathsOf(normalise(goal));
    const Matrix normalGoal = normalise(goal);
    auto complete = [&](const Matrix& b) {
        const Matrix nb = normalise(b);
        std::vector<bool> flags;
        for (const CellList& p : paths) {
            bool done = true;
            for (const Cell& cell : p)
                done =
                    done &&
                    (gameType == TypeZen
                         ? nb.at(cell.row, cell.col) == normalGoal.at(p.front().row, p.front().col)
                         : nb.at(cell.row, cell.col) == nb.at(p.front().row, p.front().col));
            flags.push_back(done);
        }
        return flags;
    };
    // Each hint brings at least one path nearer; a bound keeps a fault from looping.
    for (int hintCount = 0; hintCount < 8 * n * n; ++hintCount) {
        const std::vector<bool> flags = complete(board);
        if (std::all_of(flags.begin(), flags.end(), [](bool f) { return f; }))
            break;
        const Position pos{board, goal, flags};
        const int count = n + 1;
        std::unique_ptr<Hint> hint;
        if (gameType == TypeZen) {
            if (!flags[0])
                hint = std::make_unique<ZenPrvaStaza>(pos);
            else if (!flags[static_cast<std::size_t>(n)])
                hint = std::make_unique<ZenZadnjaStaza>(pos);
            else
                hint = std::make_unique<ZenOstaleStaze>(pos);
        } else if (!flags[0]) {
            hint = std::make_unique<PrvaStaza>(pos);
        } else if (!flags[static_cast<std::size_t>(n)]) {
            hint = std::make_unique<ZadnjaStaza>(pos);
        } else {
            for (int i = 1; i < count / 2 && !hint; ++i)
                for (int k : {i, count - 1 - i})
                    if (!hint && !flags[static_cast<std::size_t>(k)])
                        hint = std::make_unique<OstaleStaze>(pos, k);
        }
        if (!hint || hint->moves().empty())
            break;
        for (const HintMove& hm : hint->moves()) {
            Move m = boardMove(hm, board, gameType);
            ApplyMove(board, m);
            moves.push_back(std::move(m));
        }
    }
    return moves;
}

Plan PlanShortest(const Matrix& board, int gameType, std::vector<Move> known, const Limits& limits)
{
    const int n = static_cast<int>(board.size());
    const bool zen = gameType == TypeZen;
    Plan plan;
    if (zen ? ZenSolved(board) : Solved(board)) {
        plan.proven = true;
        return plan;
    }
    if (known.empty() || !SolvesBoard(board, known, gameType)) {
        known = PathByPathPlan(board, MakeGoalBoard(static_cast<unsigned>(n)), gameType);
    }
    std::erase_if(known, [](const Move& m) { return m.kind == MoveKind::None; });
    if (n < 3 || n > MaxSide) {
        plan.moves = std::move(known);
        plan.length = CountedMoves(plan.moves);
        return plan;
    }
    if (zen)
        return ZenPlan(board, std::move(known));

    const bool fixedRules = gameType == TypeFixed;
    const Geometry& g = GeometryOf(n);
    std::vector<Step> steps;
    // One move from a win needs no table, which may take seconds to build: every move is
    // tried (after the exchange too), and one that wins is the shortest way.
    {
        Board variant = FromMatrix(normalise(board));
        for (int x = 0; x < 2; ++x) {
            if (x == 1)
                Exchange(variant, n);
            StepsOf(variant, g, fixedRules, steps);
            for (const Step& s : steps) {
                Board child = variant;
                Apply(child, n, s);
                if (!SolvedBoard(child, g))
                    continue;
                std::vector<Step> way;
                if (x == 1)
                    way.push_back(Step{Op::Exchange, 0, 0});
                way.push_back(s);
                plan.moves = BoardMoves(way, board, false);
                plan.length = CountedMoves(plan.moves);
                plan.proven = true;
                plan.lowerBound = plan.length;
                plan.improved = CountedMoves(known) > plan.length;
                return plan;
            }
        }
    }
    if (!ToSteps(board, known, fixedRules, g, steps))
        ToSteps(board, PathByPathPlan(board, MakeGoalBoard(static_cast<unsigned>(n)), gameType),
                fixedRules, g, steps);
    // None when the plan was stopped while the table was built: the search below then
    // stops at once and the plan stays the one known.
    const auto table = NearGoalTable::For(n, fixedRules, limits.stop);
    Search near(g, table.get(), fixedRules, limits);
    // The plan given may pass close to the goal earlier than it ends: cut it there.
    {
        Board b = FromMatrix(normalise(board));
        int used = 0;
        const int length = StepCount(steps);
        for (std::size_t i = 0; i <= steps.size(); ++i) {
            const int d = near.tableDistance(b);
            if (d >= 0 && used + d < length) {
                steps.resize(i);
                near.descend(b, d, steps);
                plan.improved = true;
                break;
            }
            if (i == steps.size())
                break;
            Apply(b, n, steps[i]);
            used += steps[i].op == Op::Exchange ? 0 : 1;
        }
    }
    const Board root = FromMatrix(normalise(board));
    // Where a search from the position cannot reach the end of the plan (7x7), or the
    // plan stands in for each slide of a locked line by N-1 slides (FIXED), a shorter way
    // is looked for from the boards the plan passes, the last first: short searches that
    // mend its end, while a share of the budget lasts.
    Limits rootLimits = limits;
    if (n == 7 || fixedRules) {
        const auto share = n == 7 ? limits.budget / 2 : limits.budget / 8;
        const auto end =
            ThreadCpuTime() + std::chrono::duration_cast<std::chrono::nanoseconds>(share);
        std::vector<Board> boards{root};
        auto replay = [&]() {
            boards.assign(1, root);
            for (const Step& st : steps) {
                Board next = boards.back();
                Apply(next, n, st);
                boards.push_back(next);
            }
        };
        replay();
        for (std::size_t i = steps.size(); i-- > 0;) {
            const int left = StepCount(
                std::vector<Step>(steps.begin() + static_cast<std::ptrdiff_t>(i), steps.end()));
            if (left < 2 || steps[i].op == Op::Exchange)
                continue;
            Limits window = limits;
            window.budget = end - ThreadCpuTime();
            if (window.budget <= Clock::duration::zero())
                break;
            Search mend(g, table.get(), fixedRules, window);
            std::vector<Step> shorter;
            int provedHere = 0;
            if (mend.run(boards[i], left, shorter, provedHere)) {
                steps.resize(i);
                steps.insert(steps.end(), shorter.begin(), shorter.end());
                replay();
                plan.improved = true;
            } else if (mend.stopped()) {
                break;
            }
        }
        rootLimits.budget = limits.budget - share;
    }
    plan.moves = BoardMoves(steps, board, false);
    plan.length = CountedMoves(plan.moves);

    std::vector<Step> solution;
    int proved = 0;
    Search search(g, table.get(), fixedRules, rootLimits);
    if (search.run(root, plan.length, solution, proved)) {
        plan.moves = BoardMoves(solution, board, false);
        plan.length = CountedMoves(plan.moves);
        plan.improved = true;
        plan.proven = true;
        plan.lowerBound = plan.length;
        return plan;
    }
    plan.lowerBound = std::min(proved, plan.length);
    plan.proven = !search.stopped() || proved >= plan.length;
    return plan;
}

} // namespace hint::shortest
