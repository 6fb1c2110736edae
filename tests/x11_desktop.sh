# A private X screen for a test, sourced by the test's script: Xvfb on a display it finds free
# (-displayfd) and openbox with its stock configuration. Xvfb runs with -noreset: otherwise it resets
# when its last client ends, which the readiness check is, and a client that connects during that
# reset (openbox, under load) is refused with "Failed to open the display". The script calls start_desktop once and
# stop_desktop when it ends; everything is ended by pid.
#
#   desktop_work        a private folder for logs, configuration, cache and runtime; stop_desktop removes it
#   wait_for S CMD...   runs CMD until it succeeds, for at most S seconds; fails after that
#   start_desktop WxH   starts both; exports DISPLAY, and XDG_CONFIG_HOME, XDG_CACHE_HOME and
#                       XDG_RUNTIME_DIR as private folders, so no setting of the user's reaches the test.
#                       A display that takes no client (an X server outside this machine's view may
#                       hold its number) is left running, so that its number stays taken, and another
#                       one is started, three times at most. Fails, saying why, when none works.
#   stop_desktop        ends what start_desktop started and removes desktop_work

desktop_work=$(mktemp -d "${TMPDIR:-/tmp}/quellmar-desktop.XXXXXX")
desktop_pids=()

wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

desktop_takes_clients() { xprop -root _NET_SUPPORTED >/dev/null 2>&1; }
desktop_has_window_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_desktop() {
    local size=$1 attempt
    for attempt in 1 2 3; do
        : >"$desktop_work/display"
        Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$desktop_work/display" \
            </dev/null >>"$desktop_work/xvfb.log" 2>&1 &
        desktop_pids+=($!)
        if ! wait_for 10 grep -qs '^[0-9]' "$desktop_work/display"; then
            echo "Xvfb did not start: $(tail -3 "$desktop_work/xvfb.log")" >&2
            return 1
        fi
        export DISPLAY=":$(head -1 "$desktop_work/display")"
        wait_for 5 desktop_takes_clients && break
        echo "display $DISPLAY takes no client; trying another" >&2
        ((attempt < 3)) || { echo "no display took a client" >&2; return 1; }
    done
    unset WAYLAND_DISPLAY
    mkdir -p "$desktop_work/config" "$desktop_work/cache" "$desktop_work/runtime"
    chmod 700 "$desktop_work/runtime"
    export XDG_CONFIG_HOME="$desktop_work/config" XDG_CACHE_HOME="$desktop_work/cache"
    export XDG_RUNTIME_DIR="$desktop_work/runtime"
    openbox </dev/null >"$desktop_work/openbox.log" 2>&1 &
    desktop_pids+=($!)
    if ! wait_for 10 desktop_has_window_manager; then
        echo "openbox did not start: $(tail -3 "$desktop_work/openbox.log")" >&2
        return 1
    fi
}

stop_desktop() {
    local i
    for ((i = ${#desktop_pids[@]} - 1; i >= 0; i--)); do
        kill "${desktop_pids[i]}" 2>/dev/null && wait "${desktop_pids[i]}" 2>/dev/null
    done
    desktop_pids=()
    rm -rf "$desktop_work"
}
