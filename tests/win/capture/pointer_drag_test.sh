#!/usr/bin/env bash
# Captures driven by the real pointer through the X server (xdotool), the way a user drags:
# down at (20, 20), away, up at (10, 10), COUNT times in one process. For capture N the probe
# may ask for a click that starts it ("press N X Y"); it says "ready N" when the capture
# windows are at rest and "captured N" once the release has ended the capture.
#   pointer_drag_test.sh TREE PROBE.exe COUNT [PROBE ARGS...]
set -u
tree=$1 probe=$2 count=$3
shift 3
DISPLAY=$(cat "$tree/wine-session/display") || exit 1
export DISPLAY
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$tree/wine-run" "$probe" "$@" >"$out" 2>&1 &
pid=$!

# The first line of the probe that matches $1 (an extended regex), waiting up to $2 tenths
# of a second for it; fails when the probe ends or the time runs out first.
await() {
  local i line
  for ((i = 0; i < $2; i++)); do
    line=$(tr -d '\r' <"$out" | grep -E -m1 -x -e "$1") && { echo "$line"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

status=0
for ((n = 1; n <= count; n++)); do
  if ! next=$(await "(press $n [0-9]+ [0-9]+|ready $n)" 300); then
    echo "fail: capture $n did not come"; status=1; break
  fi
  if [[ $next == press* ]]; then
    read -r _ _ x y <<<"$next"
    xdotool mousemove "$x" "$y" sleep 0.05 click 1
    if ! await "ready $n" 300 >/dev/null; then echo "fail: the click did not start capture $n"; status=1; break; fi
  fi
  xdotool mousemove 20 20 sleep 0.05 mousedown 1 sleep 0.05 mousemove 25 28 sleep 0.05 \
          mousemove 10 10 sleep 0.05 mouseup 1
  if ! await "captured $n" 150 >/dev/null; then
    echo "fail: the release did not end capture $n"; status=1; break
  fi
done
for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then kill "$pid"; status=1; fi
wait "$pid"; rc=$?
cat "$out"
[ "$status" = 0 ] && exit "$rc"
exit 1
