#include "PlayerStatistics.h"

#include <wx/confbase.h>
#include <wx/string.h>

#include <climits>
#include <utility>

namespace {

// A counter one up; a counter already at the largest value stays there.
long OneMore(long count)
{
    return count == LONG_MAX ? count : count + 1;
}

// (score + (games - 1) * average) / games without overflowing on damaged stored values.
long NewAverage(long score, long wins, long loses, long average)
{
    const __int128 games = static_cast<__int128>(wins) + loses;
    if (games <= 0)
        return average;
    const __int128 sum = static_cast<__int128>(score) + (games - 1) * average;
    const __int128 avg = sum / games;
    if (avg > LONG_MAX)
        return LONG_MAX;
    if (avg < LONG_MIN)
        return LONG_MIN;
    return static_cast<long>(avg);
}

} // namespace

PlayerStatistics::PlayerStatistics(wxConfigBase& config, std::string playerName, std::string prefix)
    : config_(config), key_(std::move(playerName) + "/" + prefix), prefix_(std::move(prefix))
{
}

long PlayerStatistics::Read(const std::string& name) const
{
    long value = 0;
    if (!config_.Read(wxString::FromUTF8(key_ + name), &value, 0L))
        return 0;
    return value;
}

void PlayerStatistics::Write(const std::string& name, long value)
{
    // A failed write stays pending in the store: it is tried again at the next write and
    // at exit, and the player is told at exit when it still fails.
    config_.Write(wxString::FromUTF8(key_ + name), value);
}

void PlayerStatistics::RecordWin(long score, bool atPar)
{
    const long wins = OneMore(Read("TotalWins"));
    Write("TotalWins", wins);
    if (score > Read("BestWin"))
        Write("BestWin", score);
    Write("AverageWin", NewAverage(score, wins, Read("TotalLoses"), Read("AverageWin")));
    if (atPar)
        Write("WinsAtPar", OneMore(Read("WinsAtPar")));
}

void PlayerStatistics::RecordLoss()
{
    const long loses = OneMore(Read("TotalLoses"));
    Write("TotalLoses", loses);
    // An abandoned game scores 0.
    Write("AverageWin", NewAverage(0, Read("TotalWins"), loses, Read("AverageWin")));
}

void PlayerStatistics::Reset()
{
    for (const char* name : {"TotalWins", "TotalLoses", "BestWin", "AverageWin", "WinsAtPar"})
        Write(name, 0);
}
