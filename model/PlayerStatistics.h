#pragma once

#include <string>

class wxConfigBase;

// One player's statistics of one kind of game (a size and type, or a series) in the
// settings store, under "<player>/<prefix><name>". The only code that reads or writes them:
// the scoring, the statistics card and the reset all come through here.
class PlayerStatistics {
  public:
    PlayerStatistics(wxConfigBase& config, std::string playerName, std::string prefix);

    const std::string& prefix() const { return prefix_; }
    // The stored figure; 0 when it is missing or not a number.
    long Read(const std::string& name) const;
    // A win that scored `score`: one more win, a better best, the new average and, when the
    // game took no more moves than its par, one more win at par.
    void RecordWin(long score, bool atPar);
    // A game left before it was won: one more loss, which scores 0 in the average.
    void RecordLoss();
    // Every figure back to 0.
    void Reset();

  private:
    void Write(const std::string& name, long value);

    wxConfigBase& config_;
    std::string key_; // "<player>/<prefix>"
    std::string prefix_;
};
