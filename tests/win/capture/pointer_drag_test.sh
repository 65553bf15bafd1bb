#!/usr/bin/env bash
# Captures driven by the pointer the way a user drags: down at (20, 20), away, up at
# (10, 10), COUNT times in one process. POINTER says how the input arrives: "xdotool", the
# real pointer through the X server, or the path of qv_send_pointer.exe, the system's input
# queue (SendInput). For capture N the probe may ask for a click that starts it
# ("press N X Y"); it says "ready N" when the capture windows are at rest and "captured N"
# once the release has ended the capture, which must come within kEndBound of the release.
# QV_WINE_SESSION names the tree's Wine session, as for tools/wine-run.
#   pointer_drag_test.sh TREE POINTER PROBE.exe COUNT [PROBE ARGS...]
set -u
tree=$1 pointer=$2 probe=$3 count=$4
shift 4
# Seconds from a release to the end of its capture: the windows go and JQMBT returns in a
# few tens of milliseconds; a window that waits for a window manager takes 2 s.
kEndBound=1.5
DISPLAY=$(cat "$tree/wine-session${QV_WINE_SESSION:+-$QV_WINE_SESSION}/display") || exit 1
export DISPLAY
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$tree/wine-run" "$probe" "$@" >"$out" 2>&1 &
pid=$!

click() {
  if [ "$pointer" = xdotool ]; then
    xdotool mousemove "$1" "$2" sleep 0.05 click 1
  else
    "$tree/wine-run" "$pointer" click "$1" "$2"
  fi
}

drag() {
  if [ "$pointer" = xdotool ]; then
    xdotool mousemove 20 20 sleep 0.05 mousedown 1 sleep 0.05 mousemove 25 28 sleep 0.05 \
            mousemove 10 10 sleep 0.05 mouseup 1
  else
    "$tree/wine-run" "$pointer" drag 20 20 25 28 10 10
  fi
}

# Under a window manager, the names of the windows it stacks, bottom to top, on one line.
managed_stack() {
  local ids id
  ids=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-f]*') || return 1
  for id in $ids; do
    xprop -id "$id" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p'
  done | paste -sd' ' -
}

# shellcheck source=tests/win/capture/probe_lines.sh
. "$(dirname "$0")/probe_lines.sh"
probe_out=$out probe_pid=$pid

status=0
for ((n = 1; n <= count; n++)); do
  if ! next=$(await "(press $n [0-9]+ [0-9]+|ready $n)" 300); then
    echo "fail: capture $n did not come"; status=1; break
  fi
  if [[ $next == press* ]]; then
    read -r _ _ x y <<<"$next"
    click "$x" "$y" || { echo "fail: the click for capture $n was not sent"; status=1; break; }
    if ! await "ready $n" 300 >/dev/null; then echo "fail: the click did not start capture $n"; status=1; break; fi
  fi
  # Above every other window, in their own order, as on Windows.
  if stack=$(managed_stack) && [[ $stack != *"CaptureWindow SelectionOverlay CaptureGuide" ]]; then
    echo "fail: capture $n stacked under a window manager (bottom to top): $stack"; status=1
  fi
  drag || { echo "fail: the drag of capture $n was not sent"; status=1; break; }
  released=$(date +%s.%N)
  if ! await "captured $n" 150 >/dev/null; then
    echo "fail: the release did not end capture $n"; status=1; break
  fi
  took=$(awk -v from="$released" -v to="$(date +%s.%N)" 'BEGIN { printf "%.3f", to - from }')
  echo "capture $n ended $took s after its release"
  if awk -v took="$took" -v bound="$kEndBound" 'BEGIN { exit !(took > bound) }'; then
    echo "fail: capture $n ended more than $kEndBound s after its release"; status=1
  fi
done
for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then kill "$pid"; status=1; fi
wait "$pid"; rc=$?
cat "$out"
[ "$status" = 0 ] && exit "$rc"
exit 1
