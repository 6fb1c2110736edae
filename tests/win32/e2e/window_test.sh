#!/usr/bin/env bash
# End-to-end run of quellmar.exe under wine, driven by xdotool through XTEST and read by probe.exe,
# which asks the window for its place, focus and box texts. Runs inside wine_session.sh:
#
#   window_test.sh WINE QUELLMAR_EXE PROBE_EXE WINDOWS_VERSION     (win7, win10)
#
# Checks: title, outer size 549 x 354 centred on the 1024 x 768 screen, the focus on the first box,
# Tab, Shift+Tab and Enter along both focus cycles (Enter never presses), Space on a button, the three
# calculators with ASCII and full-width digits, the clear buttons, page switches by a click on a tab
# and by Ctrl+Tab, a second independent window, and the ends: Esc, Alt+F4, the close box, the system
# menu's Close and the end of the session, each with status 0.
set -uo pipefail

wine=${1:?usage: window_test.sh WINE QUELLMAR_EXE PROBE_EXE WINDOWS_VERSION}
program=${2:?} probe_exe=${3:?} version=${4:?}

readonly screen_w=1024 screen_h=768 outer_w=549 outer_h=354
readonly frame_x=$(((screen_w - outer_w) / 2)) frame_y=$(((screen_h - outer_h) / 2))
readonly tab_x=9 tab_y=7  # the tab control in the client area
readonly wait_window_s=30 wait_exit_s=10

checks=0 failures=0
pass() { checks=$((checks + 1)); echo "PASS: $*"; }
fail() { checks=$((checks + 1)); failures=$((failures + 1)); echo "FAIL: $*"; }
expect() {  # expect WHAT ACTUAL EXPECTED
    if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: \"$2\", not \"$3\""; fi
}
die() {
    fail "$*"
    echo "e2e ($version): stopped early, $failures of $checks checks failed"
    exit 1
}

wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

"$wine" reg add 'HKCU\Software\Wine' /v Version /d "$version" /f >/dev/null 2>&1 ||
    die "cannot set the Windows version $version"

# --- the program and its window -------------------------------------------------------------------
app_pids=()
start_program() {
    "$wine" "$program" </dev/null >/dev/null 2>&1 &
    app_pids+=($!)
}
state=''
probe() { state=$("$wine" "$probe_exe" state 2>/dev/null | tr -d '\r'); }
field() { sed -n "s/^$1 //p" <<<"$state"; }
box() { sed -n "s/^box $1 \{0,1\}//p" <<<"$state"; }
window_count() { "$wine" "$probe_exe" count 2>/dev/null | tr -d '\r'; }
windows_shown() { [ "$(window_count)" = "$1" ]; }
x_windows() { xdotool search --onlyvisible --name '^Quellmar$' 2>/dev/null; }
x_window_shown() { [ -n "$(x_windows)" ]; }
# The X window of the one program running, once it is shown.
shown_x_window() {
    wait_for "$wait_window_s" x_window_shown || die "the window is not shown on the X screen"
    x_windows | head -1
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
activate() {  # activate X_WINDOW: makes it the active window and waits until it is
    xdotool windowactivate "$1" >/dev/null 2>&1
    wait_for 5 active_is "$1" || fail "window $1 could not be activated"
    sleep 0.3
}
# Waits for the program started last to end; its status in $status.
ended() {
    local pid=${app_pids[-1]}
    if wait_for "$wait_exit_s" eval "! kill -0 $pid 2>/dev/null"; then
        wait "$pid"
        status=$?
        unset 'app_pids[-1]'
        return 0
    fi
    return 1
}
check_end() {  # check_end HOW
    if ended; then expect "$1 ends the program with status 0" "$status" 0
    else fail "the program was still running ${wait_exit_s} s after $1"; fi
}
stop_programs() {
    local pid
    for pid in "${app_pids[@]}"; do kill "$pid" 2>/dev/null; done
}
trap stop_programs EXIT

start_program
wait_for "$wait_window_s" windows_shown 1 || die "no window of the program within ${wait_window_s} s"
window=$(shown_x_window)
activate "$window"
pass "the program shows a window"

probe
expect "title" "$(field title)" Quellmar
expect "outer rectangle (left top width height)" "$(field window)" "$frame_x $frame_y $outer_w $outer_h"
geometry=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')
expect "the window on the X screen" "$geometry" "${outer_w}x${outer_h}+${frame_x}+${frame_y}"
read -r client_w client_h <<<"$(field client)"
if ((client_w >= 543 && client_h >= 327)); then pass "client area ${client_w}x${client_h} holds the tab control"
else fail "client area ${client_w}x${client_h} is smaller than 543x327"; fi
read -r origin_x origin_y <<<"$(field origin)"
expect "the first page is shown" "$(field page)" 0
expect "the focus starts in 销售额收入编辑框1" "$(field focus)" 销售额收入编辑框1

keys() { xdotool key --delay 40 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 40 "$1"; sleep 0.3; }
# Full-width digits come as an input method gives them, as characters to the focused box: wine
# drops a key press whose X key has no Windows key code, which every key mapped to them has.
type_wide_text() { "$wine" "$probe_exe" type "$1"; sleep 0.3; }
focus_after() {  # focus_after WHAT EXPECTED KEY...
    local what=$1 expected=$2
    shift 2
    keys "$@"
    probe
    expect "$what" "$(field focus)" "$expected"
}
click_at() {  # click_at X Y, in the tab control's coordinates
    xdotool mousemove "$((origin_x + tab_x + $1))" "$((origin_y + tab_y + $2))" click 1
    sleep 0.4
}

# --- what a screen reader hears, asked from another process as it asks -------------------------------
accessible=$("$wine" "$probe_exe" accessible 2>/dev/null | tr -d '\r')
expect "every edit box and button is named and described as on Linux" \
    "$(sed -n 's/^named //p' <<<"$accessible")$(grep '^misnamed' <<<"$accessible")" 18
# ROLE_SYSTEM_PAGETABLIST 60, ROLE_SYSTEM_PAGETAB 37; the first tab is child 1 and selected
read -r role children selected <<<"$(sed -n 's/^tabs //p' <<<"$accessible")"
expect "the tab control is a page tab list with the first tab selected" "$role $selected" "60 1"
expect "its first page tab" "$(grep '^tab 1 ' <<<"$accessible" | cut -d' ' -f3,5-)" "37 毛利率计算"
expect "its second page tab" "$(grep '^tab 2 ' <<<"$accessible" | cut -d' ' -f3,5-)" "37 同比增长计算"

# --- first page: the focus cycle, the price calculator ----------------------------------------------
first_cycle=(销售额收入编辑框1 销售成本编辑框2 毛利率计算结果 毛利额编辑框3 毛利率编辑框4 清空按钮1
    商品成本编辑框5 商品毛利率编辑框6 售价计算结果1 销售价格编辑框7 销售价格编辑框8 清空按钮2)
cycle_ok=1
for ((i = 1; i <= ${#first_cycle[@]}; i++)); do
    keys Tab
    probe
    expected=${first_cycle[i % ${#first_cycle[@]}]}
    [ "$(field focus)" = "$expected" ] || { cycle_ok=0; fail "Tab $i reaches $(field focus), not $expected"; break; }
done
((cycle_ok)) && pass "Tab goes round the first page's cycle of 12 controls and back to 销售额收入编辑框1"
focus_after "Shift+Tab from 销售额收入编辑框1 goes to 清空按钮2" 清空按钮2 shift+Tab
focus_after "Enter on 清空按钮2 moves on to 销售额收入编辑框1" 销售额收入编辑框1 Return

# The example of the price calculator: cost 100 at a margin of 30 %.
for ((i = 0; i < 6; i++)); do keys Tab; done
probe
expect "six Tabs reach 商品成本编辑框5" "$(field focus)" 商品成本编辑框5
type_text 100
keys Return
type_text 30
keys Tab
probe
expect "typing reaches 商品成本编辑框5" "$(box 商品成本编辑框5)" 100
expect "Enter moves to 商品毛利率编辑框6 like Tab, and typing reaches it" "$(box 商品毛利率编辑框6)" 30
expect "the focus is on 售价计算结果1" "$(field focus)" 售价计算结果1
keys Return
probe
expect "Enter on 售价计算结果1 computes nothing" "$(box 销售价格编辑框7)" ""
expect "Enter on 售价计算结果1 moves on like Tab" "$(field focus)" 销售价格编辑框7
keys shift+Tab space
probe
expect "Space on 售价计算结果1 writes the selling price" "$(box 销售价格编辑框7)" 142.8571428571
expect "and the gross profit at that price" "$(box 销售价格编辑框8)" 42.8571428571

# --- the gross-margin calculator with full-width digits, and its clear button -----------------------
keys Tab Tab Tab Tab   # 售价计算结果1 -> 销售价格编辑框7 -> 销售价格编辑框8 -> 清空按钮2 -> 销售额收入编辑框1
probe
expect "Tab from 清空按钮2 goes round to 销售额收入编辑框1" "$(field focus)" 销售额收入编辑框1
type_wide_text '１００'
keys Tab
type_wide_text '７０'
probe
expect "full-width digits reach 销售额收入编辑框1" "$(box 销售额收入编辑框1)" '１００'
expect "and 销售成本编辑框2" "$(box 销售成本编辑框2)" '７０'
keys Tab space
probe
expect "毛利率计算结果 computes the gross profit from full-width digits" "$(box 毛利额编辑框3)" 30
expect "and the gross margin" "$(box 毛利率编辑框4)" 30
keys Tab Tab Tab space
probe
expect "Tab Tab Tab reaches 清空按钮1" "$(field focus)" 清空按钮1
cleared=$(for name in 销售额收入编辑框1 销售成本编辑框2 毛利额编辑框3 毛利率编辑框4; do box "$name"; done | tr -d '\n')
expect "清空按钮1 empties its four boxes" "$cleared" ""
expect "清空按钮1 leaves the price calculator alone" "$(box 销售价格编辑框7)" 142.8571428571

# --- the second page by the second tab's default action, and back by a click on the first ---------
"$wine" "$probe_exe" press-tab 2 >/dev/null 2>&1
sleep 0.5
probe
expect "the second page tab's default action shows the second page" "$(field page) $(field focus)" "1 清空按钮3"
click_at 100 10
probe
expect "a click on the first tab shows the first page again" "$(field page) $(field focus)" "0 销售额收入编辑框1"
keys Tab Tab Tab Tab Tab
probe
expect "five Tabs go on from there to 清空按钮1" "$(field focus)" 清空按钮1

# --- second page: by a click on its tab --------------------------------------------------------------
click_at 400 10
probe
expect "a click on the second tab shows the second page" "$(field page)" 1
expect "and puts the focus on 清空按钮3" "$(field focus)" 清空按钮3
second_cycle=(本期数编辑框1 上期数编辑框2 增长率计算结果1 增长率编辑框3 增长值编辑框4 清空按钮3)
cycle_ok=1
for ((i = 0; i < ${#second_cycle[@]}; i++)); do
    keys Tab
    probe
    [ "$(field focus)" = "${second_cycle[i]}" ] ||
        { cycle_ok=0; fail "Tab $((i + 1)) on the second page reaches $(field focus), not ${second_cycle[i]}"; break; }
done
((cycle_ok)) && pass "Tab goes round the second page's cycle of 6 controls"
keys Tab
type_text 120
keys Tab
type_text 100
keys Tab space
probe
expect "增长率计算结果1 computes the growth rate" "$(box 增长率编辑框3)" 20
expect "and the growth value" "$(box 增长值编辑框4)" 20
keys Tab Tab Tab space
probe
expect "the focus reached 清空按钮3" "$(field focus)" 清空按钮3
cleared=$(for name in 本期数编辑框1 上期数编辑框2 增长率编辑框3 增长值编辑框4; do box "$name"; done | tr -d '\n')
expect "清空按钮3 empties its four boxes" "$cleared" ""

# --- back by Ctrl+Tab, and the focus given back after another window was active ---------------------
keys ctrl+Tab
probe
expect "Ctrl+Tab shows the first page again" "$(field page)" 0
expect "with the focus on 销售额收入编辑框1" "$(field focus)" 销售额收入编辑框1
expect "the first page's boxes kept their texts" "$(box 销售价格编辑框8)" 42.8571428571
click_at 100 10
probe
expect "a click on the tab of the page shown changes nothing" "$(field page)$(field focus)" 0销售额收入编辑框1
keys Tab Tab

# --- a second, independent window ------------------------------------------------------------------
start_program
if wait_for "$wait_window_s" windows_shown 2; then
    pass "a second start opens a second window"
    two_x_windows() { (($(x_windows | wc -l) == 2)); }
    wait_for "$wait_window_s" two_x_windows || fail "the second window is not shown on the X screen"
    second=$(x_windows | grep -v -x "$window" | head -1)
    activate "$second"
    type_text 7
    probe
    expect "the second window starts empty and takes its own typing" "$(box 销售额收入编辑框1)$(box 销售价格编辑框7)" 7
    keys Escape
    check_end "Esc in the second window"
    expect "the first window is still there" "$(window_count)" 1
    activate "$window"
    probe
    expect "the focus is given back to 毛利率计算结果 when the window is active again" "$(field focus)" 毛利率计算结果
    expect "the first window kept its texts" "$(box 销售价格编辑框7)" 142.8571428571
else
    fail "no second window within ${wait_window_s} s"
fi

# --- the ends -------------------------------------------------------------------------------------
keys alt+F4
check_end "Alt+F4"

start_program
wait_for "$wait_window_s" windows_shown 1 || die "the program did not start again"
activate "$(shown_x_window)"
probe
read -r left top width _ <<<"$(field window)"
read -r origin_x origin_y <<<"$(field origin)"
# The close box: the caption's last button, in the caption bar above the client area.
xdotool mousemove "$((left + width - 12))" "$(((top + origin_y) / 2))" click 1
check_end "the close box"

start_program
wait_for "$wait_window_s" windows_shown 1 || die "the program did not start again"
activate "$(shown_x_window)"
keys alt+space
keys c
check_end "the system menu's Close (Alt+Space, C)"

start_program
wait_for "$wait_window_s" windows_shown 1 || die "the program did not start again"
"$wine" wineboot --end-session >/dev/null 2>&1
check_end "the end of the session"

start_program
wait_for "$wait_window_s" windows_shown 1 || die "the program did not start again"
activate "$(shown_x_window)"
keys Escape
check_end "Esc"

if ((failures)); then
    echo "e2e ($version): $failures of $checks checks failed"
    exit 1
fi
echo "e2e ($version): all $checks checks passed"
