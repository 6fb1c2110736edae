#!/usr/bin/env bash
# Runs a Qt test on the real X11 platform, on a private desktop (tests/on_desktop.sh: Xvfb with openbox
# and a session bus of its own), with the xcb platform and the key scheme of a desktop.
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
unset QT_QPA_PLATFORMTHEME KDE_SESSION_VERSION XDG_CURRENT_DESKTOP
# Under a session bus of its own, as on a desktop: the themes ask it for their settings.
exec bash "$(dirname "$0")/../../on_desktop.sh" env QT_QPA_PLATFORM=xcb "${theme_env[@]}" "$@"
