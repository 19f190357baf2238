#pragma once

// A measuring hook for the moments between screens: when DRAVO_STARTUP_LOG names a file,
// each Mark appends "<milliseconds> <what>" to it. The milliseconds count from the exec of
// the program when the launcher put its CLOCK_MONOTONIC time in DRAVO_STARTUP_T0 (in
// nanoseconds), otherwise from the first mark. Off (one cached check) otherwise.
namespace startup_log {

// what: a short fixed name without spaces, e.g. "main", "first-swap".
void Mark(const char* what);
// Marks only the first time a given name is passed (the name's address is the key).
void MarkOnce(const char* what);

} // namespace startup_log
