#!/usr/bin/env bash
# The "3 x 3" tournament button starts a same-level series at its BASIC game; won games
# move the series on to HIDDEN, FIXED and ZEN without any statistics, and winning the last
# game records the series once under its own name and starts it again from BASIC. The game
# card names the game of the series on the board ("GAME 2 OF 4"), the win screen still the
# one just won.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

tour_line() { gs_saved_tokens | tail -n 6 | tr '\n' ' '; }
# The player's groups that hold values (the file also lists their empty parent groups).
stat_groups()
{
    awk -v p="[$SS_NAME/" '/^\[/ { g = (index($0, p) == 1) ? $0 : ""; next }
            g != "" && /=/ { print g; g = "" }' "$(gs_config)" 2>/dev/null | tr '\n' ' '
}

# Replaces the saved game with a 3 x 3 game of TYPE at game INDEX of a same-level series
# (TOTALS are its three running totals), whose board is GOAL with the top row turned one
# cell to the right: one row drag to the left wins it.
seed_tournament_game()
{
    local type=$1 index=$2 totals=$3 t rows goal board
    read -r -a t <<<"$GOAL"
    # Rows are written last row first: the top row is the last line.
    goal="${t[0]} ${t[1]} ${t[2]} \\n${t[3]} ${t[4]} ${t[5]} \\n${t[6]} ${t[7]} ${t[8]} \\n"
    board="${t[0]} ${t[1]} ${t[2]} \\n${t[3]} ${t[4]} ${t[5]} \\n${t[8]} ${t[6]} ${t[7]} \\n"
    local hidden=""
    # A HIDDEN game lists its N-1 covered cells: two in the middle row, away from the
    # top row that the winning move drags.
    [ "$type" = 4 ] && hidden="2\\n1 0\\n1 2\\n"
    rows="3\\n3\\n$goal\\n3\\n$board\\n3\\n$board\\n0\\n0\\n$type\\n${hidden}1\\nl $index $totals \\n"
    SEED=$rows awk -v group="[$SS_NAME]" '/^\[/ { inside = ($0 == group) }
            inside && /^OldGameData=/ { print "OldGameData=" ENVIRON["SEED"]; next } { print }' \
        "$(gs_config)" >"$E2E_WORK/seeded.conf"
    mv "$E2E_WORK/seeded.conf" "$(gs_config)"
}

# The darkest grey (0..1) of the series line on the game card in screenshot PICTURE.
series_ink()
{
    local x y w h
    read -r x y w h <<<"$(gs_region series: 3)"
    convert "$1" -crop "${w}x${h}+${x}+${y}" +repage -colorspace gray -format '%[fx:minima]' info:
}

# Continues the saved game, makes the winning move, checks the bonus card shows only then,
# and clicks it away to start the next game of the series; the series line names the game
# on the board, keeps it on the win screen and names the next one after.
win_saved_game()
{
    local mx my mw mh sx sy sw sh x0 y0 x1 x y i
    e2e_open_game game last
    gs_wait_faded
    read -r mx my mw mh <<<"$(gs_region menu: 3)"
    read -r sx sy sw sh <<<"$(gs_region series: 3)"
    gs_move 5 5
    sleep 0.5
    e2e_screenshot "$E2E_WORK/before.png"
    awk -v d="$(series_ink "$E2E_WORK/before.png")" 'BEGIN { exit !(d < 0.3) }' ||
        e2e_fail "no series line on the game card in game $1"
    read -r x0 y0 <<<"$(gs_cell 0 2 3)"
    read -r x1 _ <<<"$(gs_cell 0 1 3)"
    gs_drag "$x0" "$y0" "$x1" "$y0"
    gs_move 5 5
    sleep 1
    e2e_screenshot "$E2E_WORK/won.png"
    gs_changed "$E2E_WORK/before.png" "$E2E_WORK/won.png" "$mx" "$my" "$mw" "$mh" ||
        e2e_fail "no bonus card after the winning move of game $1"
    ! gs_changed "$E2E_WORK/before.png" "$E2E_WORK/won.png" "$sx" "$sy" "$sw" "$sh" ||
        e2e_fail "the win screen of game $1 names another game of the series"
    read -r x y <<<"$(gs_point menu: 3)"
    gs_click_at "$x" "$y"
    gs_move 5 5
    for i in $(seq 40); do
        sleep 0.25
        e2e_screenshot "$E2E_WORK/next.png"
        gs_changed "$E2E_WORK/won.png" "$E2E_WORK/next.png" "$sx" "$sy" "$sw" "$sh" && break
    done
    gs_changed "$E2E_WORK/won.png" "$E2E_WORK/next.png" "$sx" "$sy" "$sw" "$sh" ||
        e2e_fail "the series line still names game $1 after its win screen"
    ss_quit game
    [ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
}

# The tournament button starts the series at game 0: BASIC on 3 x 3, totals 0.
e2e_open_game game
gs_choose dv3:
ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
[ "$(gs_saved_field 0)" = 3 ] || e2e_fail "saved size $(gs_saved_field 0), not 3"
[ "$(gs_saved_type 3)" = 0 ] || e2e_fail "first game of the series has type $(gs_saved_type 3)"
[ "$(tour_line)" = "1 l 0 0 0 0 " ] || e2e_fail "tournament record '$(tour_line)' after the start"
GOAL=$(gs_saved_board 0 3)
read -r -a g <<<"$GOAL"
[ "${g[6]}" != "${g[7]}" ] && [ "${g[7]}" != "${g[8]}" ] && [ "${g[6]}" != "${g[8]}" ] ||
    e2e_fail "the goal's top row ($GOAL) has equal tiles: turning it would not unsolve it"

# Winning game 0 moves on to game 1, HIDDEN, and writes no statistics.
seed_tournament_game 0 0 "0 0 0"
win_saved_game 0
[ "$(gs_saved_type 3)" = 4 ] || e2e_fail "after BASIC came type $(gs_saved_type 3), not HIDDEN (4)"
read -r -a rec <<<"$(tour_line)"
[ "${rec[0]} ${rec[1]} ${rec[2]}" = "1 l 1" ] || e2e_fail "tournament record '$(tour_line)' after game 0"
[ -z "$(stat_groups)" ] || e2e_fail "statistics written before the series ended: $(stat_groups)"

# HIDDEN leads to FIXED, and FIXED to ZEN, still without statistics.
seed_tournament_game 4 1 "100 100 100"
win_saved_game 1
[ "$(gs_saved_type 3)" = 3 ] || e2e_fail "after HIDDEN came type $(gs_saved_type 3), not FIXED (3)"
read -r -a rec <<<"$(tour_line)"
[ "${rec[0]} ${rec[1]} ${rec[2]}" = "1 l 2" ] || e2e_fail "tournament record '$(tour_line)' after game 1"
seed_tournament_game 3 2 "200 200 200"
win_saved_game 2
[ "$(gs_saved_type 3)" = 5 ] || e2e_fail "after FIXED came type $(gs_saved_type 3), not ZEN (5)"
read -r -a rec <<<"$(tour_line)"
[ "${rec[0]} ${rec[1]} ${rec[2]}" = "1 l 3" ] || e2e_fail "tournament record '$(tour_line)' after game 2"
[ -z "$(stat_groups)" ] || e2e_fail "statistics written before the series ended: $(stat_groups)"

# Winning the last game, ZEN, records the series once and starts it again at BASIC with
# totals 0.
seed_tournament_game 5 3 "700 500 300"
win_saved_game 3
[ "$(stat_groups)" = "[$SS_NAME/TOURNAMENT/DV3] " ] ||
    e2e_fail "statistics groups after the series: '$(stat_groups)'"
grep -A5 "^\\[$SS_NAME/TOURNAMENT/DV3\\]" "$(gs_config)" | grep -q '^TotalWins=1$' ||
    e2e_fail "the series is not one win in the statistics"
# The recorded result carries the totals of the earlier games (one 3 x 3 win is far less).
best=$(grep -A5 "^\\[$SS_NAME/TOURNAMENT/DV3\\]" "$(gs_config)" | sed -n 's/^BestWin=//p' | head -n1)
[ "${best:-0}" -gt 1000 ] || e2e_fail "the series result $best lacks the earlier games' totals"
[ "$(gs_saved_type 3)" = 0 ] || e2e_fail "after the series came type $(gs_saved_type 3), not BASIC"
[ "$(tour_line)" = "1 l 0 0 0 0 " ] || e2e_fail "tournament record '$(tour_line)' after the series"
echo "PASS"
