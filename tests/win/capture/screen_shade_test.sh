#!/usr/bin/env bash
# What the X screen shows during a capture's drag, read from outside Wine as the X server
# shows it (ImageMagick's import): over a light window (the WeChat stand-in), each point
# outside the selection between 0.40 and 0.66 of its light before the capture, as the frozen
# screen under an overlay of opacity 120 of 255 gives (135/255), whether a compositing
# manager composes the overlay's opacity or none does; inside the selection, the frozen
# screen seen through the pattern's dark pixels as well. The drag goes through the X server
# (xdotool). PROBE is qv_capture_shade_probe.exe; QV_WINE_SESSION names the tree's session.
#   screen_shade_test.sh TREE PROBE.exe
set -u
tree=$1 probe=$2
DISPLAY=$(cat "$tree/wine-session${QV_WINE_SESSION:+-$QV_WINE_SESSION}/display") || exit 1
export DISPLAY
work=$(mktemp -d)
mkfifo "$work/go"
exec 3<>"$work/go"
"$tree/wine-run" "$probe" <"$work/go" >"$work/out" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; exec 3>&-; rm -rf "$work"' EXIT

# shellcheck source=tests/win/capture/probe_lines.sh
. "$(dirname "$0")/probe_lines.sh"
probe_out=$work/out probe_pid=$pid

shot() { import -window root "$work/$1.png"; }
# Channel $4 (r, g or b) of point ($2, $3) of shot $1, 0 to 255.
level() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.$4+0.5)]" info:; }

fail() { echo "fail: $*"; tr -d '\r' <"$work/out"; exit 1; }

shown=$(await 'shown( [0-9]+,[0-9]+)+' 300) || fail "the probe did not show the stand-in"
read -r -a points <<<"${shown#shown }"
selection=$(await 'select [0-9]+ [0-9]+ [0-9]+ [0-9]+' 10) || fail "the probe named no selection"
read -r _ x1 y1 x2 y2 <<<"$selection"
shot before
echo go >&3
await 'ready 1' 300 >/dev/null || fail "the capture did not come to rest"

xdotool mousemove "$x1" "$y1" sleep 0.05 mousedown 1 sleep 0.05 mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) \
        sleep 0.05 mousemove "$x2" "$y2"
# The drag is on the screen once its pen shows on the selection's left edge: blue.
ey=$(((y1 + y2) / 2))
for ((i = 0; i < 50; i++)); do
  shot during
  [ $(($(level during "$x1" "$ey" b) - $(level during "$x1" "$ey" r))) -gt 60 ] && break
  sleep 0.1
done
status=0
[ "$i" -lt 50 ] || { echo "fail: the selection's pen did not show"; status=1; }

# Point ($1, $2) during the drag as a share of its light before; fails unless it was light
# and the share is 0.40 to 0.66. $3 names it.
check() {
  local before during ratio
  before=$(level before "$1" "$2" g)
  during=$(level during "$1" "$2" g)
  ratio=$(awk -v b="$before" -v d="$during" 'BEGIN { printf "%.2f", b ? d / b : 0 }')
  echo "$3 ($1,$2): $before before, $during during the drag: $ratio"
  [ "$before" -ge 200 ] || { echo "fail: $3 ($1,$2) was not light before the capture"; return 1; }
  awk -v r="$ratio" 'BEGIN { exit !(r >= 0.40 && r <= 0.66) }' \
    || { echo "fail: $3 ($1,$2) shows $ratio of its light, not 0.40 to 0.66"; return 1; }
}
for p in "${points[@]}"; do check "${p%,*}" "${p#*,}" point || status=1; done
# The pattern alternates light and dark pixels along a row: of two neighbours inside the
# selection, the darker one.
cx=$(((x1 + x2) / 2)) cy=$(((y1 + y2) / 2))
[ "$(level during "$cx" "$cy" g)" -le "$(level during $((cx + 1)) "$cy" g)" ] || cx=$((cx + 1))
check "$cx" "$cy" "inside the selection" || status=1
xdotool mouseup 1
await 'captured 1' 150 >/dev/null || status=1
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid" || status=1
tr -d '\r' <"$work/out" | grep -v -E '^(shown|select|ready|captured) '
exit "$status"
