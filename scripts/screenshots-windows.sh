#!/usr/bin/env bash
# Takes the screenshots of the Windows program's two pages under wine, beside the Linux ones:
#   scripts/screenshots-windows.sh [BUILD_DIR]     (default build-win64/, built by scripts/windows.sh)
# The program runs in the build's test prefix (a Chinese Windows 10 with the pinned fonts) on a
# private X screen; each page gets the README's worked example, typed and computed, and is saved with
# the frame wine draws as docs/screenshot-windows-page1.png and docs/screenshot-windows-page2.png.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build-win64}" && pwd)
wine=$(sed -n 's/^MINGW_WINE:FILEPATH=//p' "$build/CMakeCache.txt")
arch=$([[ $wine == *64 ]] && echo win64 || echo win32)
[ -f "$build/quellmar.exe" ] || { echo "no program in $build: build it first" >&2; exit 2; }
bash tests/win32/make_prefix.sh "$build/wine-desktop" "$wine" "$arch"
mkdir -p docs
export SHOTS_WINE=$wine SHOTS_PROGRAM=$build/quellmar.exe SHOTS_PROBE=$build/tests/win32/e2e/probe.exe
export SHOTS_DOCS=$PWD/docs
bash tests/win32/wine_session.sh "$build/wine-desktop" "$arch" bash -c '
  set -euo pipefail
  "$SHOTS_WINE" reg add "HKCU\\Software\\Wine" /v Version /d win10 /f >/dev/null 2>&1
  "$SHOTS_WINE" "$SHOTS_PROGRAM" & program=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^Quellmar$" 2>/dev/null | head -n1) && [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
  xdotool windowactivate "$window" 2>/dev/null || true
  sleep 1
  # Clicks at a point of the tab control, which lies at (9, 7) in the client area (the probe tells
  # where that is on the screen).
  read -r x y < <("$SHOTS_WINE" "$SHOTS_PROBE" state | tr -d "\r" | sed -n "s/^origin //p")
  click() { xdotool mousemove "$((x + 9 + $1))" "$((y + 7 + $2))" click 1; sleep 0.3; }
  type_text() { xdotool type --delay 40 "$1"; sleep 0.2; }
  shoot() { xdotool mousemove --window "$window" 540 348; sleep 0.5; import -window "$window" "$1"; }
  click 65 111;  type_text 100
  click 205 110; type_text 70
  click 298 105
  click 72 266;  type_text 100
  click 200 264; type_text 20
  click 295 257
  shoot "$SHOTS_DOCS/screenshot-windows-page1.png"
  click 390 10
  click 65 136;  type_text 120
  click 176 135; type_text 100
  click 377 130
  shoot "$SHOTS_DOCS/screenshot-windows-page2.png"
  xdotool key Escape
  wait "$program"
'
echo "wrote docs/screenshot-windows-page1.png and docs/screenshot-windows-page2.png"
