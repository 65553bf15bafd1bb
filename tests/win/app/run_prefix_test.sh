#!/usr/bin/env bash
# tools/run --prefix as a Linux user whose WeChat runs under Wine starts it: the WeChat
# stand-in runs in the session's prefix (QV_WINE_SESSION, one with Wine's default settings
# under a window manager), and Quorvela is started in that prefix with the Wine on PATH and
# the C.UTF-8 locale. A capture started by a click on 截图 ends on the drag's release,
# 发送 reaches the stand-in as Enter, and the prefix's X11 driver settings are the same
# afterwards. 目标图.bmp beside the built program is put back as it was.
#   run_prefix_test.sh TREE SOURCE_ROOT PROBE.exe STANDIN.exe
set -u
tree=$1 root=$2 probe=$3 standin=$4
session=${QV_WINE_SESSION:?names the session}
prefix=$tree/wine-$session
DISPLAY=$(cat "$tree/wine-session-$session/display") || exit 1
export DISPLAY
# The tree's Wine on PATH, as the user's is.
# shellcheck source=tools/wine-select
. "$root/tools/wine-select"
unset WINEARCH

work=$(mktemp -d)
target=$tree/dist/Quorvela/目标图.bmp
[ ! -f "$target" ] || cp -p "$target" "$work/target.bmp"
restore() {
  rm -f "$target"
  [ ! -f "$work/target.bmp" ] || cp -p "$work/target.bmp" "$target"
}
x11_settings() { WINEPREFIX=$prefix WINEDEBUG=-all wine reg query 'HKCU\Software\Wine\X11 Driver' 2>&1 | tr -d '\r'; }
before=$(x11_settings)

QV_SKIP_EXIT_CODE= "$tree/wine-run" "$standin" --record "Z:$work/record.txt" >/dev/null 2>&1 &
standin_pid=$!
for _ in $(seq 1 300); do grep -q '^ready' "$work/record.txt" 2>/dev/null && break; sleep 0.1; done
cleanup() {
  kill "$standin_pid" 2>/dev/null
  [ -z "${run_pid:-}" ] || kill "$run_pid" 2>/dev/null
  restore
  rm -rf "$work"
}
trap cleanup EXIT
grep -q '^ready' "$work/record.txt" 2>/dev/null || { echo "fail: the stand-in did not start"; exit 1; }

LC_ALL=C.UTF-8 "$root/tools/run" --prefix "$prefix" >"$work/run.log" 2>&1 &
run_pid=$!

status=0
"$root/tests/win/capture/pointer_drag_test.sh" "$tree" xdotool "$probe" 1 || status=1
# Enter as the library posts it: a key-down of VK_RETURN.
if ! grep -Eq '^msg [0-9]+ 0100 0000000d ' "$work/record.txt"; then
  echo "fail: no Enter reached the stand-in"; status=1
fi
for _ in $(seq 1 300); do kill -0 "$run_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$run_pid" 2>/dev/null; then
  echo "fail: tools/run did not end with the program"; status=1
  kill "$run_pid"
  wait "$run_pid" 2>/dev/null
elif ! wait "$run_pid"; then
  echo "fail: tools/run ended with an error"; status=1
fi
run_pid=
after=$(x11_settings)
if [ "$before" != "$after" ]; then
  echo "fail: the prefix's X11 driver settings changed"
  printf 'before:\n%s\nafter:\n%s\n' "$before" "$after"
  status=1
fi
[ "$status" = 0 ] || { echo "tools/run said:"; cat "$work/run.log"; }
exit "$status"
