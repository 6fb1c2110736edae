#!/usr/bin/env bash
# Runs a command on a private X screen (Xvfb, 1024x768x24, with openbox) in the environment of a test
# prefix made by make_prefix.sh, then ends whatever it started there: the prefix's wine processes and
# the X server, by pid.
#
#   wine_session.sh PREFIX WINEARCH COMMAND [ARGUMENT...]
#
# The command's exit status is the script's. DISPLAY, WINEPREFIX and the rest of wine_env.sh are set
# for it.
set -uo pipefail

prefix=${1:?usage: wine_session.sh PREFIX WINEARCH COMMAND...}
arch=${2:?usage: wine_session.sh PREFIX WINEARCH COMMAND...}
shift 2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_env.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/quellmar-wine.XXXXXX")
xvfb_pid='' openbox_pid=''
stop() {
    WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null
    local pid
    for pid in "$openbox_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 10 grep -qs '^[0-9]' "$work/display" || { echo "Xvfb did not start: $(tail -3 "$work/xvfb.log")"; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"

mkdir -p "$work/config"
XDG_CONFIG_HOME="$work/config" openbox </dev/null >"$work/openbox.log" 2>&1 &
openbox_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 wm_running || { echo "openbox did not start: $(tail -3 "$work/openbox.log")"; exit 1; }

wine_env "$prefix" "$arch"
"$@"
