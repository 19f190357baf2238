#!/usr/bin/env bash
# The automated session that scripts/run.sh plays on a machine without a display: started
# with no DISPLAY, it ends with success, names a new private folder holding a picture of
# every step, and the hinted move it followed changed the board between the hint picture
# and the one after the move.
# shellcheck source=SCRIPTDIR/lib/harness.sh
source "$(dirname "$0")/lib/harness.sh"
# shellcheck source=SCRIPTDIR/lib/game_screen.sh
source "$(dirname "$0")/lib/game_screen.sh"
e2e_require_data

out=$(mktemp -d "${TMPDIR:-/tmp}/dravo-session-test-XXXXXX")
trap 'rm -rf "$out"' EXIT
env -u DISPLAY DRAVO_SCREENSHOT_DIR="$out/shots" \
    bash "$(dirname "$0")/../../scripts/headless-session.sh" "$DRAVO_GAME" "$DRAVO_GAME_DIR" \
    >"$out/session.out" 2>"$out/session.err"
status=$?
cat "$out/session.out"
# e2e_fail shows the session's output from here.
E2E_WORK=$out
[ "$status" = 0 ] || e2e_fail "the session ended with $status"

dir=$(sed -n 's/^screenshots: //p' "$out/session.out")
case $dir in
"$out/shots/session-"??????) ;;
*) e2e_fail "no new session folder named on standard output: '$dir'" ;;
esac
[ -d "$dir" ] || e2e_fail "the named folder $dir does not exist"
[ "$(stat -c %a "$dir")" = 700 ] || e2e_fail "the folder $dir is open to others"
for shot in 01-start-intro 02-name-typed 03-game 04-hint 05-after-move 06-closing; do
    [ -s "$dir/$shot.png" ] || e2e_fail "no screenshot $shot.png"
    [ "$(identify -format %m "$dir/$shot.png" 2>/dev/null)" = PNG ] ||
        e2e_fail "$shot.png is not a picture"
done

# The board's place in the pictures (of the game window) from the 5 x 5 layout.
TMPDIR=$out
mkdir -p "$(gs_data)"
unzip -q "$DRAVO_GAME_DIR/default.cst" DV5/prozori-shaped.dat -d "$(gs_data)" ||
    e2e_fail "no 5 x 5 layout in the game data"
read -r GS_W GS_H <<<"$(identify -format '%w %h' "$dir/04-hint.png")"
GS_X=0 GS_Y=0

# The hint's arrow fades in and out over the tiles of its line, so the middle of a cell
# says nothing. Its shaft leaves the four shoulders of a tile free and its head covers two
# at most: a tile whose colour changed shows in all four. A move changes two tiles at least.
moved_tiles()
{
    local n=5 fx fy fw fh cw ch r c x y b dx dy crops=()
    read -r fx fy fw fh <<<"$(gs_region frame: $n)"
    cw=$(((fw - 10) / n)) ch=$(((fh - 10) / n))
    b=$((cw * 8 / 100))
    for r in $(seq 0 $((n - 1))); do
        for c in $(seq 0 $((n - 1))); do
            x=$((fx + 5 + c * cw)) y=$((fy + 5 + r * ch))
            for dy in 20 72; do
                for dx in 20 72; do
                    crops+=("(" -clone 0 -crop "${b}x${b}+$((x + cw * dx / 100))+$((y + ch * dy / 100))" ")")
                done
            done
        done
    done
    paste -d ' ' \
        <(convert "$1" "${crops[@]}" -delete 0 -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]\n' info:) \
        <(convert "$2" "${crops[@]}" -delete 0 -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b]\n' info:) |
        awk 'function d(a, b) { return a > b ? a - b : b - a }
            { m = d($1, $4); if (d($2, $5) > m) m = d($2, $5); if (d($3, $6) > m) m = d($3, $6)
              shoulders += m > 0.1
              if (NR % 4 == 0) { moved += shoulders == 4; shoulders = 0 } }
            END { print moved + 0 }'
}
moved=$(moved_tiles "$dir/04-hint.png" "$dir/05-after-move.png")
echo "tiles changed by the hinted move: $moved"
((moved >= 2)) || e2e_fail "the board is the same before and after the hinted move"
echo "PASS"
