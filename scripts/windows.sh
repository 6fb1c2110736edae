#!/usr/bin/env bash
# Builds Quellmar for Windows with Debian's mingw-w64 and tests it under wine:
#
#   scripts/windows.sh build    quellmar.exe, the installer and the zip for 64-bit Windows in
#                               build-win64/ and for 32-bit Windows in build-win32/
#   scripts/windows.sh test     the same, then each build's CTest suite under wine: the numeric core's
#                               and the shell's tests, the Win32 glue on the real window, the
#                               end-to-end runs as Windows 7 and as Windows 10, the silent install
#
# Installs what it needs with apt-get (with sudo when not root). The 32-bit wine comes from Debian's
# i386 architecture, which this adds; where it cannot be installed, the 32-bit build is made but its
# tests are skipped, with one line that says so.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  build|test) ;;
  *) echo "usage: $0 build|test" >&2; exit 2 ;;
esac

# ---- packages --------------------------------------------------------------------------------------
packages=(
  cmake googletest g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix nsis
  qt6-base-dev                      # renders the application icon on this machine
  wine64 fonts-wine xvfb openbox xdotool x11-utils locales fonts-arphic-uming unzip
)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
apt_log=$(mktemp)
trap 'rm -f "$apt_log"' EXIT
apt_get() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" >>"$apt_log" 2>&1; }

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
wine32_missing=false
if [ "$mode" = test ] && ! installed wine32:i386; then wine32_missing=true; fi
no_wine32=
if ((${#missing[@]})) || $wine32_missing; then
  echo "installing: ${missing[*]} $($wine32_missing && echo wine32:i386)"
  if $wine32_missing && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
  fi
  apt_get update -qq || { tail -n 20 "$apt_log" >&2; exit 1; }
  if ((${#missing[@]})); then
    apt_get install -y -qq --no-install-recommends "${missing[@]}" || { tail -n 20 "$apt_log" >&2; exit 1; }
  fi
  if $wine32_missing; then
    apt_get install -y -qq --no-install-recommends wine32:i386 || no_wine32="wine32:i386 cannot be installed here"
  fi
fi

# ---- builds ----------------------------------------------------------------------------------------
build() {  # build FOLDER TOOLCHAIN
  cmake -S . -B "$1" -DCMAKE_TOOLCHAIN_FILE="cmake/toolchains/$2.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DQUELLMAR_GOOGLETEST_SOURCES=/usr/src/googletest >/dev/null
  cmake --build "$1" --parallel "$(nproc)"
  (cd "$1" && cpack >/dev/null)
  echo "$1: $(cd "$1" && ls quellmar.exe quellmar-*-win*.exe quellmar-*-win*.zip | tr '\n' ' ')"
}
build build-win64 mingw-w64-x86_64
build build-win32 mingw-w64-i686
[ "$mode" = build ] && exit 0

# ---- tests -----------------------------------------------------------------------------------------
ctest --test-dir build-win64 --output-on-failure --parallel "$(nproc)"
if [ -n "$no_wine32" ]; then
  echo "32-bit Windows tests skipped: $no_wine32"
else
  ctest --test-dir build-win32 --output-on-failure --parallel "$(nproc)"
fi
