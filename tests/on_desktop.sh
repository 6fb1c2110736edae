#!/usr/bin/env bash
# Runs a command on a private desktop: an X screen of its own with openbox (tests/x11_desktop.sh) and a
# session bus of its own, as a program meets them on a desktop.
#
#   on_desktop.sh COMMAND [ARGUMENT...]
#
# DISPLAY, and private XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_RUNTIME_DIR, are set for the command; the
# command's status is this script's. Everything started here is ended by pid on exit.
set -uo pipefail

for tool in Xvfb openbox xprop dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "on_desktop.sh: needed tool missing: $tool" >&2; exit 1; }
done

source "$(dirname "$0")/x11_desktop.sh"
trap stop_desktop EXIT
trap 'exit 130' INT TERM

start_desktop 1024x768 || exit 1
unset QT_QPA_PLATFORM
dbus-run-session -- "$@"
