/*
 * Finds the next entry for movement by keys, either by direction among rectangles or by cycling
 * through indices. Neither function keeps state: the caller passes the current index and stores
 * the result, which is -1 for an empty list.
 */
#include "KeyFocus.h"

#include <cstdlib>
#include <limits>

namespace key_focus {

int Step(std::span<const LayoutRect> entries, int current, int dx, int dy)
{
    const int count = static_cast<int>(entries.size());
    if (count == 0)
        return -1;
    if (current < 0 || current >= count)
        return 0;
    // Centres in doubled pixels: no halves lost.
    const auto centre = [](const LayoutRect& r) {
        return std::pair<long long, long long>{2LL * r.x + r.width, 2LL * r.y + r.height};
    };
    const auto [cx, cy] = centre(entries[static_cast<std::size_t>(current)]);
    int best = current;
    long long bestScore = std::numeric_limits<long long>::max();
    for (int i = 0; i < count; ++i) {
        if (i == current)
            continue;
        const auto [x, y] = centre(entries[static_cast<std::size_t>(i)]);
        // Positive only for centres lying in the direction of movement; dy is ignored when dx is
        // set.
        const long long ahead = dx != 0 ? (x - cx) * dx : (y - cy) * dy;
        const long long aside = dx != 0 ? std::llabs(y - cy) : std::llabs(x - cx);
        if (ahead <= 0)
            continue;
        // Sideways distance counts double: 100 ahead and 0 aside scores 100 and beats 60 ahead and
        // 30 aside, which scores 120. Ties keep the lower index.
        const long long score = ahead + 2 * aside;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

int Cycle(int count, int current, int step)
{
    if (count <= 0)
        return -1;
    if (current < 0 || current >= count)
        return step >= 0 ? 0 : count - 1;
    // The remainder of a negative number is negative in C++: with count 4, current 0 and step -1
    // it is -1, and adding 4 gives 3.
    return ((current + step) % count + count) % count;
}

} // namespace key_focus
