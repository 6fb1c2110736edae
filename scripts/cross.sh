#!/usr/bin/env bash
# Builds the numeric core (quellmar_calc) and its GoogleTest suite for other CPUs and systems, and
# runs the whole suite on each:
#   i686-linux-gnu        32-bit x86 with x87 arithmetic, on this machine
#   arm-linux-gnueabihf   32-bit ARM (armhf), under qemu-user
#   aarch64-linux-gnu     64-bit ARM, under qemu-user
#   s390x-linux-gnu       big-endian 64-bit IBM Z, under qemu-user
#   mingw-w64-x86_64      64-bit Windows, under wine
#   mingw-w64-i686        32-bit Windows (x87 arithmetic), under wine
#
#   scripts/cross.sh              every target
#   scripts/cross.sh TARGET...    the targets named
#
# One CMake build per target in build-cross/TARGET/, with the toolchain file of that name in
# cmake/toolchains/ and GoogleTest built from Debian's sources; a target's suite starts as soon as
# it is built and runs beside the next build. Logs: build-cross/TARGET.build.log and .test.log.
# Prints one line per target and exits non-zero when any target fails.
#
# Installs what it needs with apt-get (with sudo when not root). The 32-bit wine comes from
# Debian's i386 architecture, which this adds; where it cannot be installed, the mingw-w64-i686
# target alone is skipped, with a line that says so.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=build-cross

all_targets=(i686-linux-gnu arm-linux-gnueabihf aarch64-linux-gnu s390x-linux-gnu mingw-w64-x86_64 mingw-w64-i686)
declare -A target_packages=(
  [i686-linux-gnu]=g++-i686-linux-gnu
  [arm-linux-gnueabihf]="g++-arm-linux-gnueabihf qemu-user"
  [aarch64-linux-gnu]="g++-aarch64-linux-gnu qemu-user"
  [s390x-linux-gnu]="g++-s390x-linux-gnu qemu-user"
  [mingw-w64-x86_64]="g++-mingw-w64-x86-64-posix wine64"
  [mingw-w64-i686]="g++-mingw-w64-i686-posix wine32:i386"
)
# The share of the random samples drawn (QUELLMAR_RANDOM_SAMPLES_PERCENT): armhf divides 64-bit
# integers in software, which qemu makes slow; the whole suite took two minutes there.
declare -A sample_percent=([arm-linux-gnueabihf]=10)

targets=("$@")
((${#targets[@]})) || targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
  [[ -v target_packages[$t] ]] || { echo "unknown target $t; the targets: ${all_targets[*]}" >&2; exit 2; }
done
mkdir -p "$out"

# ---- packages -------------------------------------------------------------------------------
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
apt_get() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" >>"$out/apt.log" 2>&1; }

missing=()
for p in cmake ninja-build googletest $(for t in "${targets[@]}"; do echo "${target_packages[$t]}"; done | tr ' ' '\n' | sort -u); do
  [ "$p" = wine32:i386 ] || installed "$p" || missing+=("$p")
done
want_wine32=false
if [[ " ${targets[*]} " == *" mingw-w64-i686 "* ]] && ! installed wine32:i386; then want_wine32=true; fi
skip_reason=
if ((${#missing[@]})) || $want_wine32; then
  echo "installing: ${missing[*]} $($want_wine32 && echo wine32:i386)"
  added_i386=false
  if $want_wine32 && ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
    added_i386=true
  fi
  if ! apt_get update -qq; then
    $added_i386 || { tail -n 20 "$out/apt.log" >&2; exit 1; }
    "${sudo[@]}" dpkg --remove-architecture i386
    apt_get update -qq || { tail -n 20 "$out/apt.log" >&2; exit 1; }
    skip_reason="Debian's i386 packages cannot be fetched here"
  fi
  if ((${#missing[@]})); then
    apt_get install -y -qq --no-install-recommends "${missing[@]}" || { tail -n 20 "$out/apt.log" >&2; exit 1; }
  fi
  if $want_wine32 && [ -z "$skip_reason" ]; then
    apt_get install -y -qq --no-install-recommends wine32:i386 || skip_reason="wine32:i386 cannot be installed here"
  fi
fi

# ---- build and run --------------------------------------------------------------------------
build() {
  local dir=$out/$1
  cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/$1.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQUELLMAR_SHELL=none -DQUELLMAR_BUILD_BENCH=OFF \
    -DQUELLMAR_GOOGLETEST_SOURCES=/usr/src/googletest -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST &&
    cmake --build "$dir" --target quellmar_calc_tests --parallel "$(nproc)"
}

# Runs a built target's suite once, through the emulator its toolchain chose, and writes its line.
run_suite() {
  local t=$1 build_seconds=$2 dir=$out/$1 start=$SECONDS status=0 emulator run=() exe
  emulator=$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$dir/CMakeCache.txt")
  [ -z "$emulator" ] || IFS=';' read -r -a run <<<"$emulator"
  exe=$dir/tests/calc/quellmar_calc_tests
  [ ! -f "$exe.exe" ] || exe=$exe.exe
  QUELLMAR_RANDOM_SAMPLES_PERCENT=${sample_percent[$t]:-100} "${run[@]}" "$exe" --gtest_brief=1 \
    >"$dir.test.log" 2>&1 || status=$?
  sed -i 's/\r$//' "$dir.test.log"  # Windows line ends
  local seconds=$((SECONDS - start)) total passed
  total=$(sed -n 's/^\[==========\] \([0-9]*\) tests\? from .* ran\..*/\1/p' "$dir.test.log")
  passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\./\1/p' "$dir.test.log")
  if ((status == 0)) && [ -n "$passed" ] && [ "$passed" = "$total" ]; then
    printf '%-20s %3s tests passed    built in %3s s, ran in %3s s\n' "$t" "$passed" "$build_seconds" "$seconds"
  else
    printf '%-20s FAILED: %s of %s tests passed, exit status %s; see %s\n' \
      "$t" "${passed:-0}" "${total:-?}" "$status" "$dir.test.log"
  fi >"$dir.result"
}

runs=()
for t in "${targets[@]}"; do
  rm -f "$out/$t.result"
  if [ "$t" = mingw-w64-i686 ] && [ -n "$skip_reason" ]; then
    printf '%-20s skipped: %s\n' "$t" "$skip_reason" >"$out/$t.result"
    continue
  fi
  start=$SECONDS
  if build "$t" >"$out/$t.build.log" 2>&1; then
    run_suite "$t" $((SECONDS - start)) &
    runs+=($!)
  else
    printf '%-20s FAILED to build; see %s\n' "$t" "$out/$t.build.log" >"$out/$t.result"
  fi
done
for pid in "${runs[@]}"; do wait "$pid" || true; done

passed=0 failed=0 skipped=0
for t in "${targets[@]}"; do
  line=$(cat "$out/$t.result")
  echo "$line"
  case "$line" in
    *" tests passed "*) passed=$((passed + 1)) ;;
    *" skipped: "*) skipped=$((skipped + 1)) ;;
    *) failed=$((failed + 1)) ;;
  esac
done
echo "cross: $passed passed, $failed failed$( ((skipped)) && echo ", $skipped skipped")"
((failed == 0))
