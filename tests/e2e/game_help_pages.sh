#!/usr/bin/env bash
# The help pages turn forward and back from the sides of the help card, and stop at the
# last page. The keys turn them too: Home and End to the first and the last page (the
# keys), Left/Right and Page Up/Page Down one page; Escape closes the help.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare

e2e_open_game game
gs_wait_faded
pages=$(find "$(gs_data)" -ipath '*/help/generalhelp/help*.png' | wc -l)
[ "$pages" -ge 2 ] || e2e_fail "only $pages general help pages in the data"
read -r sx sy sw sh <<<"$(gs_region stat:)"
# The middle of the card: the page without its turning buttons.
px=$((sx + sw / 5 + 2))
pw=$((sw * 3 / 5 - 4))
read -r _ y <<<"$(gs_point stat:)"
prev_x=$((sx + sw / 10))
next_x=$((sx + sw * 9 / 10))

gs_menu 2
e2e_screenshot "$E2E_WORK/page1.png"
gs_click_at "$next_x" "$y"
e2e_screenshot "$E2E_WORK/page2.png"
gs_changed "$E2E_WORK/page1.png" "$E2E_WORK/page2.png" "$px" "$sy" "$pw" "$sh" ||
    e2e_fail "next did not turn the page"
gs_click_at "$prev_x" "$y"
e2e_screenshot "$E2E_WORK/back.png"
gs_changed "$E2E_WORK/page1.png" "$E2E_WORK/back.png" "$px" "$sy" "$pw" "$sh" &&
    e2e_fail "previous did not return to page 1"

# To the last page and once more: the page stays.
for _ in $(seq $((pages - 1))); do
    gs_click_at "$next_x" "$y"
done
e2e_screenshot "$E2E_WORK/last.png"
gs_click_at "$next_x" "$y"
e2e_screenshot "$E2E_WORK/beyond.png"
gs_changed "$E2E_WORK/last.png" "$E2E_WORK/beyond.png" "$px" "$sy" "$pw" "$sh" &&
    e2e_fail "next on the last page changed it"
gs_changed "$E2E_WORK/page1.png" "$E2E_WORK/last.png" "$px" "$sy" "$pw" "$sh" ||
    e2e_fail "the last page looks like the first"

# By keys, with the pointer resting on the card.
shot_after_key()
{
    e2e_key "$1"
    sleep 0.5
    e2e_screenshot "$E2E_WORK/$2.png"
}
same_page() { ! gs_changed "$E2E_WORK/$1.png" "$E2E_WORK/$2.png" "$px" "$sy" "$pw" "$sh"; }
shot_after_key Home k-home
same_page page1 k-home || e2e_fail "Home did not turn to the first page"
shot_after_key End k-end
same_page last k-end || e2e_fail "End did not turn to the last page"
shot_after_key Left k-left
same_page last k-left && e2e_fail "Left did not turn back a page"
shot_after_key Right k-right
same_page last k-right || e2e_fail "Right did not turn to the next page"
shot_after_key Prior k-prior
same_page k-left k-prior || e2e_fail "Page Up did not turn back a page"
shot_after_key Next k-next
same_page last k-next || e2e_fail "Page Down did not turn to the next page"
shot_after_key Home k-home2
for _ in $(seq $((pages - 1))); do
    e2e_key Right
done
sleep 0.5
e2e_screenshot "$E2E_WORK/k-walk.png"
same_page last k-walk || e2e_fail "Right from the first page did not reach the keys page"
shot_after_key Escape k-closed
gs_changed "$E2E_WORK/k-walk.png" "$E2E_WORK/k-closed.png" "$sx" "$sy" "$sw" "$sh" ||
    e2e_fail "Escape left the help open"

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
