#!/usr/bin/env bash
# Starts the real game under Xvfb, sees its login screen drawn, and leaves it through its exit popup.
# Usage: tools/smoke-test.sh [PROGRAM]
set -euo pipefail

if [[ -z ${SMOKE_TEST_DISPLAY:-} ]]; then
    SMOKE_TEST_DISPLAY=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1024x720x24" "$0" "$@"
fi

program=${1:-$(dirname "$0")/../build/release/bin/spincup}
scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$scratch"' EXIT

fail() {
    tail -n 20 "$scratch/log" >&2
    echo "smoke test: $1" >&2
    exit 1
}

# eventually DESCRIPTION COMMAND...: gives the command a minute to succeed.
eventually() {
    local deadline=$((SECONDS + 60))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "gave up waiting until $1"
        [[ $2 == has_ended ]] || ! has_ended || fail "the game ended before $1 (a warning of Qt's aborts it)"
        sleep 0.1
    done
}

# shows X Y CONDITION: whether the screen's pixel meets a condition on r, g and b.
shows() {
    [[ $(import -window root -crop "1x1+$1+$2" -format "%[fx:$3]" info:) == 1 ]]
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }

green='g > 1.3 * r && g > 1.5 * b'
blue='b > 1.5 * r && b > 0.5'
red='r > 2 * g && r > 0.6'

# The game's console shows its own log alone, so a warning of Qt's or of QML's is made to end it instead.
QT_FATAL_WARNINGS=1 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 ALSOFT_DRIVERS=null XDG_RUNTIME_DIR=$scratch XDG_CACHE_HOME=$scratch \
    "$program" --data-dir "$scratch/data" --size 1024x720 >"$scratch/log" 2>&1 &
game=$!

eventually "the social login's button is drawn" shows 640 262 "$blue"
eventually "the device login's button is drawn" shows 640 425 "$green"
xdotool mousemove 30 28 click 1
eventually "the exit offer has opened" shows 716 572 "$red"
xdotool mousemove 776 565 click 1
eventually "the game has ended" has_ended

wait "$game" || fail "the game ended with code $? (a warning of Qt's aborts it)"
game=
echo "smoke test: passed"
