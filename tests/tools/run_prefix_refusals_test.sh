#!/usr/bin/env bash
# tools/run --prefix refuses what would change a user's prefix before any Wine starts, each
# with a message of its own, and leaves the prefix's state as it was; where it can run, it
# picks the locale that the prefix last ran under. Stand-in Wines (loaders that are ELF
# headers alone, a wine.inf of a given date, the tree's Wine's locale.nls) and stand-in
# prefixes (the files Wine decides from), so that no Wine needs to start; and the tree's
# real Wine, with the machine's other real Wine where it has one (Debian's beside the WoW64
# Wine), on prefixes stamped as their Wine stamps them.
#   run_prefix_refusals_test.sh SOURCE_ROOT
set -u
root=$1
state=$root/tests/support/prefix_state.sh
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# The tree's Wine (tools/wine-select), whose locale.nls the stand-ins share.
tree_wine=$(
  # shellcheck source=tools/wine-select
  . "$root/tools/wine-select" 2>/dev/null && command -v wine
) || { echo "skip: the tree has no Wine (tools/setup without --build-only installs one)"; exit 77; }
layout() { "$root/tools/wine-layout" "$1" | sed -n "s/^$2 //p"; }
tree_data=$(layout "$tree_wine" data)
tree_time=$(stat -L -c %Y "$tree_data/wine.inf")
tree_arch=win32
[[ " $(layout "$tree_wine" loaders) " != *" wow64 "* ]] || tree_arch=win64

elf() { printf '\177ELF%b' "\\00$2" >"$1"; chmod +x "$1"; }
# make_wine NAME "LOADERS" TIME: a Wine in $work/NAME whose loaders are among wine32, wine64
# and wow64, with a wineserver that sleeps and a wine.inf dated TIME.
make_wine() {
  local w=$work/$1 loader
  mkdir -p "$w/bin" "$w/share/wine"
  for loader in $2; do
    case $loader in wine32) elf "$w/bin/wine" 1 ;; wow64) elf "$w/bin/wine" 2 ;; wine64) elf "$w/bin/wine64" 2 ;; esac
  done
  cp "$(command -v sleep)" "$w/bin/wineserver"
  : >"$w/share/wine/wine.inf"
  touch -d "@$3" "$w/share/wine/wine.inf"
  ln -s "$tree_data/nls" "$w/share/wine/nls"
}
# make_prefix DIR ARCH STAMP "LOCALE CODE_PAGES": the files Wine decides from; ARCH or STAMP
# "none" leaves them out, and so does an empty LOCALE.
make_prefix() {
  local p=$1 records
  read -ra records <<<"$4"
  mkdir -p "$p/drive_c/windows/system32"
  : >"$p/drive_c/windows/system32/kernel32.dll"
  { printf 'WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n'
    [ "$2" = none ] || printf '#arch=%s\n' "$2"; } >"$p/system.reg"
  { printf 'WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n'
    if [ "${#records[@]}" = 2 ]; then
      printf '[Control Panel\\\\International] 1700000000\n#time=1da0000000000000\n"Locale"="00000804"\n'
      printf '"LocaleName"="%s"\n"sCountry"="China"\n\n' "${records[0]}"
      printf '[Software\\\\Wine\\\\Fonts] 1700000000\n#time=1da0000000000000\n"Codepages"="%s"\n' "${records[1]}"
      printf '"LogPixels"=dword:00000060\n\n'
    fi; } >"$p/user.reg"
  printf 'WINE REGISTRY Version 2\n' >"$p/userdef.reg"
  [ "$3" = none ] || echo "$3" >"$p/.update-timestamp"
}

# A locale that this machine does not have, for the prefix that last ran under it.
missing=
for candidate in ja_JP:ja-JP:932,932 ru_RU:ru-RU:1251,866 de_DE:de-DE:1252,850; do
  locale -a | grep -qix "${candidate%%:*}.utf-\{0,1\}8" || { missing=$candidate; break; }
done

# The name of zh_CN.UTF-8 as locale -a lists it.
zh_cn='^zh_CN\.(utf8|UTF-8)$'
status=0
# check LABEL PREFIX WANT [ENV...] -- COMMAND...: runs COMMAND with ENV from the directory
# $work, and wants its output (stdout and stderr) to match the extended regex WANT and the
# prefix's state to stay as it was. A WANT that starts with "=" wants the output exactly.
check() {
  local label=$1 prefix=$2 want=$3 before after out
  shift 3
  local -a environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  before=$("$state" "$prefix") || { echo "fail: $label: no state of $prefix"; status=1; return; }
  out=$(cd "$work" && env "${environment[@]}" "$@" 2>&1)
  after=$("$state" "$prefix")
  if [[ $want == =* ]]; then
    [ "$out" = "${want#=}" ] || { echo "fail: $label: said '$out', want '${want#=}'"; status=1; }
  elif ! grep -Eq -e "$want" <<<"$out"; then
    echo "fail: $label: said '$out', want /$want/"; status=1
  fi
  [ "$before" = "$after" ] || { echo "fail: $label: the prefix changed"; diff <(echo "$before") <(echo "$after") | head -20; status=1; }
}
# Where tools/run is refused, no display is needed, and a stand-in loader cannot start.
refused() {
  local label=$1 prefix=$2 want=$3 wine=$4
  shift 4
  check "$label" "$prefix" "$want" DISPLAY=:999 LC_ALL=C.UTF-8 WINE="$wine" "$@" -- \
    "$root/tools/run" --prefix "$prefix" --no-build
}

make_wine old "wine32" 1600000000
make_wine new "wine32 wine64" 1700000000
make_wine wow "wow64" 1700000000
make_wine w32 "wine32" 1700000000
make_wine bare64 "wine64" 1700000000
p=$work/prefixes
make_prefix "$p/zh32" win32 1700000000 "zh-CN 936,936"
make_prefix "$p/zh64" win64 1700000000 "zh-CN 936,936"
make_prefix "$p/en32" win32 1700000000 "en-US 1252,437"
make_prefix "$p/disabled" win32 disable "zh-CN 936,936"
make_prefix "$p/unstamped" win32 none "zh-CN 936,936"
make_prefix "$p/noarch" none 1700000000 "zh-CN 936,936"
make_prefix "$p/norecords" win32 1700000000 ""
make_prefix "$p/mixed" win32 1700000000 "zh-CN 1252,437"
mkdir -p "$p/empty"

refused "not a prefix" "$p/empty" "is not a Wine prefix \(no system.reg" "$work/new/bin/wine"
refused "no such Wine" "$p/zh32" "no Wine to run it with" "$work/none/wine"
printf '#!/bin/sh\nexec "$HOME/wine/bin/wine" "$@"\n' >"$work/unclear-wine"; chmod +x "$work/unclear-wine"
refused "a script that names no loader" "$p/zh32" "cannot tell which Wine the script .*unclear-wine runs" "$work/unclear-wine"
refused "another Wine's update stamp" "$p/zh32" \
  "the Wine in $work/old/bin would update $p/zh32 for good: .* set WINE to the Wine that WeChat runs with" "$work/old/bin/wine"
refused "no update stamp" "$p/unstamped" "would update $p/unstamped for good" "$work/new/bin/wine"
refused "a 32-bit prefix, a WoW64 Wine" "$p/zh32" "is a 32-bit prefix, and the Wine in $work/wow/bin is a WoW64 Wine" "$work/wow/bin/wine"
refused "a 32-bit prefix, a 64-bit Wine" "$p/zh32" "is a 32-bit prefix, and the Wine in $work/bare64/bin has no 32-bit wine" "$work/bare64/bin/wine64"
refused "a 64-bit prefix, a 64-bit Wine alone" "$p/zh64" "cannot run 32-bit programs in the 64-bit prefix $p/zh64: .*install wine32:i386" "$work/bare64/bin/wine64"
refused "a 64-bit prefix, a 32-bit Wine" "$p/zh64" "is a 64-bit prefix, and the Wine in $work/w32/bin has no 64-bit wine64" "$work/w32/bin/wine"
refused "no arch" "$p/noarch" "cannot tell whether $p/noarch is a 32-bit or a 64-bit prefix" "$work/new/bin/wine"
refused "no locale record" "$p/norecords" "holds no record of the locale it last ran under" "$work/new/bin/wine"
refused "code pages of another locale" "$p/mixed" "last ran under the locale zh-CN \(code pages 1252,437\), and no UTF-8 locale" "$work/new/bin/wine"
if [ -n "$missing" ]; then
  IFS=: read -r unix name pages <<<"$missing"
  make_prefix "$p/missing" win32 1700000000 "$name $pages"
  refused "a locale not installed" "$p/missing" \
    "last ran under the locale $name \(code pages $pages\), .*install one such as $unix.UTF-8" "$work/new/bin/wine"
fi
# A wineserver that runs for the prefix: another Wine's is refused, the Wine's own is not.
server=$work/servers/server-$(stat -L -c '%d %i' "$p/zh32" | { read -r dev ino; printf '%x-%x' "$dev" "$ino"; })
mkdir -p "$server"
# start_server WINE: its stand-in wineserver, at work in the prefix's server directory.
start_server() {
  (cd "$server" && exec "$work/$1/bin/wineserver" 60) &
  pids+=($!)
  for _ in $(seq 1 100); do [ "$(readlink "/proc/${pids[-1]}/exe")" = "$work/$1/bin/wineserver" ] && return; sleep 0.02; done
}
start_server old
refused "another Wine's wineserver" "$p/zh32" \
  "a wineserver of another Wine runs for $p/zh32 \($work/old/bin/wineserver, process ${pids[-1]}\): .*WINE=$work/old/bin/wine" \
  "$work/new/bin/wine"
kill "${pids[-1]}"
start_server new
check "the Wine's own wineserver" "$p/zh32" "$zh_cn" LC_ALL=C.UTF-8 -- \
  "$root/tools/wine-prefix-check" "$p/zh32" "$work/new/bin/wine"
kill "${pids[-1]}"

# Where the caller's locale is the prefix's, it is kept (an empty line); else the prefix's.
check "the caller's locale" "$p/en32" "=" LC_ALL=C.UTF-8 -- "$root/tools/wine-prefix-check" "$p/en32" "$work/new/bin/wine"
check "the prefix's locale" "$p/zh32" "$zh_cn" LC_ALL=C.UTF-8 -- "$root/tools/wine-prefix-check" "$p/zh32" "$work/new/bin/wine"
check "the caller's, all its categories" "$p/zh32" "$zh_cn" LC_ALL= LANG=C.UTF-8 LC_MESSAGES=zh_CN.UTF-8 -- \
  "$root/tools/wine-prefix-check" "$p/zh32" "$work/new/bin/wine"
check "the caller's, a prefix that last ran so" "$p/mixed" "=" LC_ALL= LANG=C.UTF-8 LC_MESSAGES=zh_CN.UTF-8 -- \
  "$root/tools/wine-prefix-check" "$p/mixed" "$work/new/bin/wine"
check "an update stamp that says disable" "$p/disabled" "$zh_cn" LC_ALL=C.UTF-8 -- \
  "$root/tools/wine-prefix-check" "$p/disabled" "$work/old/bin/wine"

# The prefix as the user typed it: relative to where they are, and ~.
mkdir -p "$work/home"
ln -s ../prefixes/zh32 "$work/home/wechat"
check "a relative path" "$p/zh32" "the Wine in $work/old/bin would update $work/prefixes/zh32 for good" \
  DISPLAY=:999 WINE="$work/old/bin/wine" -- "$root/tools/run" --prefix prefixes/zh32 --no-build
check "~" "$p/zh32" "the Wine in $work/old/bin would update $work/home/wechat for good" \
  DISPLAY=:999 HOME="$work/home" WINE="$work/old/bin/wine" -- "$root/tools/run" --prefix "~/wechat" --no-build

# The real Wines: the tree's on a prefix stamped by it runs; another's is refused.
make_prefix "$p/tree" "$tree_arch" "$tree_time" "zh-CN 936,936"
check "the tree's Wine on its own prefix" "$p/tree" "$zh_cn" LC_ALL=C.UTF-8 PATH="$(dirname "$tree_wine"):$PATH" -- \
  "$root/tools/wine-prefix-check" "$p/tree" wine
other=
case $tree_arch in
  win32) other=$("$root/tools/wine-wow64" --check 2>/dev/null)/wine ;;
  win64) other=/usr/bin/wine ;;
esac
if [ -x "$other" ] && [ "$(layout "$other" data)" != "$tree_data" ]; then
  refused "another real Wine ($other)" "$p/tree" "the Wine in /.* would update $p/tree for good" "$other"
else
  echo "no second real Wine beside the tree's: its case stands in with stamps alone"
fi
[ "$status" = 0 ] && echo "ok"
exit "$status"
