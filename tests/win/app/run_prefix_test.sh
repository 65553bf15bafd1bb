#!/usr/bin/env bash
# tools/run --prefix as a Linux user whose WeChat runs under Wine starts it: from a shell under
# C.UTF-8, in a prefix with Wine's default settings that last ran under zh_CN.UTF-8 and holds
# the font settings users make for WeChat, named by a path relative to where tools/run starts.
# The WeChat stand-in runs in that prefix under its locale; tools/run --no-build starts a copy
# of the built program in a folder of the test's own (no setup, no build, nothing written
# beside dist/). A capture started by a click on 截图 ends on the drag's release, 发送 reaches
# the stand-in as Enter, and the prefix's whole state (tests/support/prefix_state.sh) is as
# it was before.
#   run_prefix_test.sh TREE SOURCE_ROOT PROBE.exe STANDIN.exe
set -u
tree=$1 root=$2 probe=$3 standin=$4
session=${QV_WINE_SESSION:?names the session whose display it runs on}
# The tree's Wine on PATH, as the user's is.
# shellcheck source=tools/wine-select
. "$root/tools/wine-select"
unset WINEARCH

# The test's own tree for tools/wine-run and pointer_drag_test.sh: the session's display, and
# the prefix wine-SESSION in it, a copy of the tree's prefix with Wine's defaults (its DLL
# folders linked, so it lies beside it).
work=$(mktemp -d "$tree/run-prefix.XXXXXX")
prefix=$work/wine-$session
export WINEPREFIX=$prefix WINEDEBUG=-all
cleanup() {
  [ -z "${standin_pid:-}" ] || kill "$standin_pid" 2>/dev/null
  [ -z "${run_pid:-}" ] || kill "$run_pid" 2>/dev/null
  wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/wine-session-$session" "$prefix"
cp "$tree/wine-session-$session/display" "$work/wine-session-$session/" || exit 1
DISPLAY=$(cat "$work/wine-session-$session/display")
export DISPLAY
printf '#!/usr/bin/env bash\nexec "%s/tools/wine-run" --tree "%s" "$@"\n' "$root" "$work" >"$work/wine-run"
chmod +x "$work/wine-run"
[ -f "$tree/wine-base/system.reg" ] || { echo "fail: no prefix $tree/wine-base (the session makes it)"; exit 1; }
(cd "$tree/wine-base" && tar cf - --exclude=./drive_c/windows/system32 --exclude=./drive_c/windows/syswow64 .) \
  | (cd "$prefix" && tar xf -)
for d in system32 syswow64; do
  [ ! -d "$tree/wine-base/drive_c/windows/$d" ] || cp -al "$tree/wine-base/drive_c/windows/$d" "$prefix/drive_c/windows/"
done

# The WeChat stand-in in the prefix under zh_CN.UTF-8 (tools/wine-run's locale), recording
# into $1; ready once its window shows.
start_standin() {
  QV_SKIP_EXIT_CODE= "$work/wine-run" "$standin" --record "Z:$1" >/dev/null 2>&1 &
  standin_pid=$!
  for _ in $(seq 1 300); do grep -q '^ready' "$1" 2>/dev/null && break; sleep 0.1; done
  grep -q '^ready' "$1" 2>/dev/null || { echo "fail: the stand-in did not start"; exit 1; }
}

# The user's font settings for WeChat, made under zh_CN.UTF-8 (tools/wine-run's locale).
fl='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
fs='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
"$work/wine-run" reg add "$fl" /v Tahoma /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1
"$work/wine-run" reg add "$fs" /v "MS Shell Dlg" /t REG_SZ /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1
# WeChat has shown its window in the prefix before: a window's first start completes what
# Wine records of the display devices in a prefix that only wineboot has made.
start_standin "$work/first-record.txt"
kill "$standin_pid"
wait "$standin_pid" 2>/dev/null
standin_pid=
wineserver -w
grep -q '^"Tahoma"=str(7):"wqy-microhei.ttc,WenQuanYi Micro Hei' "$prefix/system.reg" \
  && grep -q '^"MS Shell Dlg"="WenQuanYi Micro Hei"' "$prefix/system.reg" \
  && grep -q '^"LocaleName"="zh-CN"' "$prefix/user.reg" && grep -q '^"Codepages"="936,936"' "$prefix/user.reg" \
  || { echo "fail: the prefix did not take the user's font settings under zh_CN.UTF-8"; exit 1; }
before=$("$root/tests/support/prefix_state.sh" "$prefix")

# The program as a user has it, in a checkout of the test's own.
program=$work/checkout/build/win/dist/Quorvela
mkdir -p "$program/模块"
cp -r "$root/tools" "$work/checkout/"
cp "$tree/dist/Quorvela/Quorvela.exe" "$program/"
cp "$tree/dist/Quorvela/模块/Pixfarrow.dll" "$program/模块/"

start_standin "$work/record.txt"

(cd "$work" && LC_ALL=C.UTF-8 checkout/tools/run --prefix "wine-$session" --no-build) >"$work/run.log" 2>&1 &
run_pid=$!

status=0
QV_WINE_SESSION=$session "$root/tests/win/capture/pointer_drag_test.sh" "$work" xdotool "$probe" 1 || status=1
# Enter as the library posts it: a key-down of VK_RETURN.
if ! grep -Eq '^msg [0-9]+ 0100 0000000d ' "$work/record.txt"; then
  echo "fail: no Enter reached the stand-in"; status=1
fi
# The probe closed the program, and tools/run ends with it.
if ! timeout 30 tail --pid="$run_pid" -f /dev/null; then
  echo "fail: tools/run did not end with the program"; status=1
  kill "$run_pid"
fi
wait "$run_pid" || { echo "fail: tools/run ended with an error"; status=1; }
run_pid=
[ -f "$program/目标图.bmp" ] || { echo "fail: no 目标图.bmp beside the program's copy"; status=1; }
kill "$standin_pid"
wait "$standin_pid" 2>/dev/null
standin_pid=
wineserver -w
after=$("$root/tests/support/prefix_state.sh" "$prefix")
if [ "$before" != "$after" ]; then
  echo "fail: the prefix changed:"
  diff <(echo "$before") <(echo "$after") | head -40
  status=1
fi
[ "$status" = 0 ] || { echo "tools/run said:"; cat "$work/run.log"; }
exit "$status"
