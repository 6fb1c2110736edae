#!/usr/bin/env bash
# Makes the installer of a Windows build with CPack and installs and uninstalls it silently under wine:
#
#   install_test.sh WINE BUILD_DIR WINDOWS_ARCH      (inside wine_session.sh; WINDOWS_ARCH win64 or win32)
#
# Checks: the installer's name, the program, the Start-menu shortcut and the installed-programs entry
# after /S, all of it in the user's own folders and registry; and nothing of it left after the
# uninstaller's /S. The zip holds the bare program.
set -uo pipefail

wine=${1:?usage: install_test.sh WINE BUILD_DIR WINDOWS_ARCH}
build=${2:?} arch=${3:?}
readonly uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quellmar'

checks=0 failures=0
pass() { checks=$((checks + 1)); echo "PASS: $*"; }
fail() { checks=$((checks + 1)); failures=$((failures + 1)); echo "FAIL: $*"; }
check() {  # check WHAT COMMAND...
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
wineserver_wait() { "$(dirname "$wine")/wineserver" -w; }
unix_path() { "$wine" winepath -u "$1" 2>/dev/null | tr -d '\r'; }
windows_folder() { "$wine" cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
has_key() { "$wine" reg query "$uninstall_key" /v "$1" >/dev/null 2>&1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/quellmar-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { echo "FAIL: cpack: $(tail -3 "$work/cpack.log")"; exit 1; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
installer=$work/quellmar-$version-$arch.exe
check "cpack makes quellmar-$version-$arch.exe" test -f "$installer"
check "and quellmar-$version-$arch.zip with the bare program" \
    cmp -s <(unzip -p "$work/quellmar-$version-$arch.zip" quellmar.exe) "$build/quellmar.exe"

"$wine" "$installer" /S
wineserver_wait
program_dir=$(unix_path "$(windows_folder LOCALAPPDATA)\\Programs\\Quellmar")
shortcut=$(unix_path "$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Quellmar.lnk")
check "/S installs quellmar.exe in the user's programs folder" cmp -s "$program_dir/quellmar.exe" "$build/quellmar.exe"
check "with an uninstaller beside it" test -f "$program_dir/Uninstall.exe"
check "and a shortcut in the user's Start menu" test -f "$shortcut"
check "the installed-programs list shows Quellmar (current user)" \
    grep -q 'DisplayName.*Quellmar' <("$wine" reg query "$uninstall_key" /v DisplayName 2>/dev/null)
check "with the command that removes it silently" has_key QuietUninstallString
all_users_key() { "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quellmar' >/dev/null 2>&1; }
check "nothing is written for all users" eval '! all_users_key'

"$wine" "$program_dir/Uninstall.exe" /S
wineserver_wait
check "the uninstaller's /S removes the program and its folder" test ! -e "$program_dir"
check "and the shortcut" test ! -e "$shortcut"
check "and the installed-programs entry" eval '! has_key DisplayName'

if ((failures)); then
    echo "install: $failures of $checks checks failed"
    exit 1
fi
echo "install: all $checks checks passed"
