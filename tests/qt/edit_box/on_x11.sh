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

source "$(dirname "$0")/../../x11_desktop.sh"
trap stop_desktop EXIT
trap 'exit 130' INT TERM

start_desktop 1024x768 || exit 1
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME KDE_SESSION_VERSION XDG_CURRENT_DESKTOP

# Under a session bus of its own, as on a desktop: the themes ask it for their settings.
dbus-run-session -- env QT_QPA_PLATFORM=xcb "${theme_env[@]}" "$@"
