#!/usr/bin/env bash
# The help pages turn forward and back from the sides of the help card, and stop at the
# last page.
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

ss_quit game
[ "${E2E_STATUS[game]}" = 0 ] || e2e_fail "the game ended with ${E2E_STATUS[game]}"
echo "PASS"
