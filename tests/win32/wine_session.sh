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

source "$here/../x11_desktop.sh"
stop() {
    WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null
    stop_desktop
}
trap stop EXIT
trap 'exit 130' INT TERM

start_desktop 1024x768 || exit 1

wine_env "$prefix" "$arch"
"$@"
