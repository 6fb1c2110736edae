#!/usr/bin/env bash
# Makes, or brings up to date, the wine prefix in which the Windows program is tested:
#
#   make_prefix.sh PREFIX WINE WINEARCH      (WINE: wine's loader; WINEARCH: win64 or win32)
#
# The prefix is the same machine everywhere:
#   - a Chinese Windows (zh_CN, code page 936), through a locale compiled into the prefix;
#   - fonts pinned: wine's own fonts and AR PL UMing CN, which draws 宋体 (SimSun) by name; no other
#     font of this machine is seen (PREFIX/quellmar/fonts.conf);
#   - windows framed by wine as on Windows, not by the X window manager (test_prefix.reg);
#   - no .NET or browser add-ons, no debug messages, no crash dialog.
# Safe to run again, also from two tests at once.
set -euo pipefail

prefix=${1:?usage: make_prefix.sh PREFIX WINE WINEARCH}
wine=${2:?usage: make_prefix.sh PREFIX WINE WINEARCH}
arch=${3:?usage: make_prefix.sh PREFIX WINE WINEARCH}
here=$(cd "$(dirname "$0")" && pwd)
setup=$prefix/quellmar

mkdir -p "$setup"
exec 9>"$setup/lock"
flock 9
[ -f "$setup/ready" ] && exit 0

[ -d "$setup/locale/zh_CN.UTF-8" ] || {
    mkdir -p "$setup/locale"
    localedef -i zh_CN -f UTF-8 "$setup/locale/zh_CN.UTF-8" || [ -d "$setup/locale/zh_CN.UTF-8" ]
}
cat >"$setup/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/arphic</dir>
  <cachedir>$setup/fontconfig-cache</cachedir>
</fontconfig>
CONF

source "$here/wine_env.sh"
wine_env "$prefix" "$arch"
"$wine" wineboot --init >"$setup/wineboot.log" 2>&1

# Wine's own fonts (Tahoma, and Marlett for the caption buttons) in the prefix's font folder.
mkdir -p "$prefix/drive_c/windows/Fonts"
cp -n /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"

# UTF-16, so that 宋体 gets through whatever the code page.
{ printf '\xff\xfe'; sed 's/$/\r/' "$here/test_prefix.reg" | iconv -f UTF-8 -t UTF-16LE; } >"$setup/test_prefix.reg"
"$wine" regedit /S "$(windows_path "$setup/test_prefix.reg")"
"$(dirname "$wine")/wineserver" -w
touch "$setup/ready"
