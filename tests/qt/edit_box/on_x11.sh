#!/usr/bin/env bash
# Runs a Qt test on the real X11 platform: a private Xvfb (started with -displayfd, so it takes a free
# display) with openbox, and the xcb platform with the key scheme of a desktop.
#
#   on_x11.sh kde|gnome COMMAND [ARGS...]
#
# kde and gnome pick Qt's own KDE and GNOME platform themes (QT_QPA_PLATFORMTHEME; the KDE theme also
# needs KDE_SESSION_VERSION), whose key schemes are X11's with KDE's and GNOME's additions. The user's own
# settings are kept out: XDG_CONFIG_HOME and the cache are fresh folders, and the command has a session
# bus of its own. The command's status is this script's; everything started here is ended by pid on
# exit.
set -uo pipefail

theme=${1:?usage: on_x11.sh kde|gnome COMMAND [ARGS...]}
shift
case "$theme" in
  kde) theme_env=(QT_QPA_PLATFORMTHEME=kde KDE_SESSION_VERSION=5 XDG_CURRENT_DESKTOP=KDE) ;;
  gnome) theme_env=(QT_QPA_PLATFORMTHEME=gnome XDG_CURRENT_DESKTOP=GNOME) ;;
  *) echo "on_x11.sh: no such theme: $theme" >&2; exit 2 ;;
esac
for tool in Xvfb openbox xprop dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "on_x11.sh: needed tool missing: $tool" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quellmar-x11.XXXXXX")
xvfb_pid='' openbox_pid=''
stop() {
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
wait_for 10 grep -q '^[0-9]' "$work/display" || { echo "Xvfb did not start: $(tail -3 "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME KDE_SESSION_VERSION XDG_CURRENT_DESKTOP

mkdir -p "$work/config" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
openbox </dev/null >"$work/openbox.log" 2>&1 &
openbox_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 wm_running || { echo "openbox did not start: $(tail -3 "$work/openbox.log")" >&2; exit 1; }

# Under a session bus of its own, as on a desktop: the themes ask it for their settings.
dbus-run-session -- env QT_QPA_PLATFORM=xcb "${theme_env[@]}" "$@"
