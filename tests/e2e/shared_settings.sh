#!/usr/bin/env bash
# Two copies of the game on one settings file (two HOMEs, one XDG_CONFIG_HOME, and no lock
# to keep the second away: its place is taken), two players each winning a game, then
# quitting in turn: both wins are counted and both saved games are the won ones, and what
# the game does not know in the file is kept. The settings file is a link into a dotfiles
# folder: the link stays and its target is what is written.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

config=$E2E_WORK/config
mkdir -m 700 "$config" "$E2E_WORK/dotfiles" "$E2E_WORK/home2"
export XDG_CONFIG_HOME=$config
gs_config() { echo "$config/DravoAppPromo5.conf"; }
target=$E2E_WORK/dotfiles/dravo.conf
ln -s ../dotfiles/dravo.conf "$(gs_config)"
# Where the lock file would go there is a folder: the game runs without the lock.
mkdir "$E2E_WORK/dotfiles/dravo.conf.lock"
printf 'Note=kept\n[ANA/DV5/BASIC]\nTotalWinsAtPar=3\n' >"$target"
SS_NAME=ANA gs_seed_one_move_from_win
SS_NAME=BOJ gs_seed_one_move_from_win

wins() { grep -A5 "^\\[$1/DV5/BASIC\\]" "$target" | sed -n 's/^TotalWins=//p'; }

# The winning move of the seeded game: the top row one cell to the left.
win_move()
{
    local x0 y0 x1
    read -r x0 y0 <<<"$(gs_cell 0 2)"
    read -r x1 _ <<<"$(gs_cell 0 1)"
    gs_drag "$x0" "$y0" "$x1" "$y0"
    gs_move 5 5
}

SS_NAME=ANA e2e_open_game ana last
win_move
HOME=$E2E_WORK/home2 SS_NAME=BOJ DRAVO_PAINT_LOG=$E2E_WORK/boj-paints.log e2e_open_game boj last
win_move
for name in ana boj; do
    grep -q '^Dravo Game: running without the lock' "$E2E_WORK/$name.err" ||
        e2e_fail "$name: no word of running without the lock"
done
for _ in $(seq 50); do
    [ "$(wins ANA)" = 1 ] && [ "$(wins BOJ)" = 1 ] && break
    sleep 0.1
done
ss_quit ana
ss_quit boj
[ "${E2E_STATUS[ana]}" = 0 ] && [ "${E2E_STATUS[boj]}" = 0 ] ||
    e2e_fail "the games ended with ${E2E_STATUS[ana]} and ${E2E_STATUS[boj]}"

[ -L "$(gs_config)" ] || e2e_fail "the settings link was replaced by a file"
[ "$(wins ANA)" = 1 ] || e2e_fail "ANA's win was lost (TotalWins=$(wins ANA))"
[ "$(wins BOJ)" = 1 ] || e2e_fail "BOJ's win was lost (TotalWins=$(wins BOJ))"
for player in ANA BOJ; do
    [ "$(SS_NAME=$player gs_saved_board 1 5)" = "$GS_SEED_GOAL" ] ||
        e2e_fail "$player's saved game is not the won one: $(SS_NAME=$player gs_saved_board 1 5)"
done
grep -qx 'Note=kept' "$target" && grep -qx 'TotalWinsAtPar=3' "$target" ||
    e2e_fail "lines the game does not know were lost"
# Nothing left beside the target but the lock's folder.
[ "$(ls -A "$E2E_WORK/dotfiles")" = "$(printf 'dravo.conf\ndravo.conf.lock')" ] ||
    e2e_fail "left in the dotfiles folder: $(ls -A "$E2E_WORK/dotfiles")"
echo "PASS"
