#!/usr/bin/env bash
# From the Enter on the start screen until the board is drawn, the game window never shows
# an all-black frame: it is looked at every 20 ms from outside. Twice: a fresh start and a
# start with the last game to load, whose board comes from the configuration file.
source "$(dirname "$0")/lib/opening.sh"
e2e_prepare
[ -x "${DRAVO_WINDOW_WATCH:-}" ] || e2e_fail "no window watcher (DRAVO_WINDOW_WATCH)"

watch_enter()
{
    local pid=$1 keys=$2 x y w h bw bh region out
    read -r x y w h <<<"$(gs_rect frame: 5)"
    read -r _ _ bw bh <<<"$(gs_rect background: 5)"
    [ -n "$h" ] && [ -n "$bh" ] || e2e_fail "no frame: or background: in the 5 x 5 layout"
    region=$(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v bw="$bw" -v bh="$bh" \
        'BEGIN { printf "%.4f,%.4f,%.4f,%.4f", x / bw, y / bh, w / bw, h / bh }')
    # A loaded machine may take long: the deadline is generous, the looks stay every 20 ms.
    out=$("$DRAVO_WINDOW_WATCH" --pid "$pid" --name "Dravo Game" --every 20 --timeout 45 \
        --region "$region" --save-dark "$E2E_WORK/dark.ppm" -- xdotool key "$keys") ||
        e2e_fail "the board was not drawn after $keys ($out)"
    echo "after $keys: $out" >&2
    read -r _ _ _ _ _ looks _ dark _ <<<"$out"
    ((looks > 0)) || e2e_fail "the game window was never seen ($out)"
    ((dark == 0)) || e2e_fail "the game window showed $dark all-black frames of $looks (first: $E2E_WORK/dark.ppm)"
}

for round in new last; do
    e2e_start "$round"
    pid=${E2E_PID[$round]}
    ss_name_entry "$pid"
    ss_wait_name_entry
    e2e_type "$SS_NAME"
    sleep 0.3
    if [ "$round" = new ]; then
        watch_enter "$pid" Return
        # A move, so that the next start has a game to load.
        GS_WID=$(e2e_wait_window "$pid" DravoGame 5) || e2e_fail "no game window"
        gs_geometry
        read -r x0 y0 <<<"$(gs_cell 1 1)"
        read -r x1 _ <<<"$(gs_cell 1 3)"
        gs_drag_until_saved "$x0" "$y0" "$x1" "$y0"
    else
        watch_enter "$pid" ctrl+Return
    fi
    e2e_stop "$round"
    [ "${E2E_STATUS[$round]}" = 0 ] || e2e_fail "$round ended with ${E2E_STATUS[$round]}"
done
moves=$(gs_saved_moves)
[ "${moves:-0}" -ge 1 ] 2>/dev/null || e2e_fail "the loaded game was not saved again at exit (moves: ${moves:-none})"
echo "PASS"
