#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hint {

// The solvers' developer trace. Nothing in the game reads it; tests do, and a developer
// can mirror it to standard error by setting DRAVO_HINT_TRACE=1.
class TraceLog {
  public:
    // The one log of the program, created on first use.
    static TraceLog& instance();

    void append(std::string_view text);
    const std::string& text() const { return text_; }
    void clear() { text_.clear(); }

    void setMirror(bool on) { mirror_ = on; }
    bool mirror() const { return mirror_; }
    // Off: append does nothing (for bulk runs that never read the trace).
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const;
    // The calling thread traces nothing from now on: the planner's workers make hints of
    // their own that the player never sees, and the log is the game thread's alone.
    static void muteThisThread();

    // The oldest half is dropped once the text grows past this, so that a long session
    // cannot grow it without bound.
    static constexpr std::size_t Limit = 4u << 20;

  private:
    TraceLog();
    std::string text_;
    bool mirror_ = false;
    bool enabled_ = true;
};

inline void trace(std::string_view text)
{
    TraceLog::instance().append(text);
}

} // namespace hint
