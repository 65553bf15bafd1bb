#!/usr/bin/env bash
# The zip for Windows users holds the two deliverables and nothing else planted beside them,
# with their contents, and 模块 stored as UTF-8 with the zip's UTF-8 flag, whatever the
# locale of the shell that builds it: none, C.UTF-8, en_US.UTF-8 (made here when the machine
# lacks it) and zh_CN.UTF-8. A missing deliverable packs no zip at all.
#   dist_zip_test.sh cmake/QvDistZip.cmake
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dist=$work/dist
deliverables=(Quorvela/Quorvela.exe Quorvela/模块/Pixfarrow.dll)
mkdir -p "$dist/Quorvela/模块"
printf 'MZ program' >"$dist/Quorvela/Quorvela.exe"
printf 'MZ library' >"$dist/Quorvela/模块/Pixfarrow.dll"
printf 'BM target' >"$dist/Quorvela/目标图.bmp"
printf 'planted' >"$dist/Quorvela/模块/planted.dll"

# The CRC-32 of a file, as a zip records it: gzip ends with the same checksum.
crc32() { gzip -c <"$1" | tail -c 8 | od -An -tu4 -N4 | tr -d ' '; }

# One line "FLAGS CRC SIZE NAME" per entry of the zip's central directory.
zip_entries() {
  local zip=$1 size tail_len e count cd_size cd_off p n name_len
  local -a b
  # A little-endian number of $2 bytes at offset $1 of b.
  le() { local v=0 i; for ((i = $2 - 1; i >= 0; i--)); do v=$((v * 256 + b[$1 + i])); done; echo "$v"; }
  bytes() { od -An -v -tu1 "$@" | tr -s ' ' '\n' | sed '/^$/d'; }
  size=$(stat -c %s "$zip")
  tail_len=$((size < 65557 ? size : 65557))  # the end record with the longest comment
  mapfile -t b < <(bytes -j $((size - tail_len)) "$zip")
  for ((e = ${#b[@]} - 22; e >= 0; e--)); do
    [ "${b[*]:e:4}" = "80 75 5 6" ] && break
  done
  [ "$e" -ge 0 ] || { echo "no end of central directory"; return 1; }
  count=$(le $((e + 10)) 2) cd_size=$(le $((e + 12)) 4) cd_off=$(le $((e + 16)) 4)
  mapfile -t b < <(bytes -j "$cd_off" -N "$cd_size" "$zip")
  p=0
  for ((n = 0; n < count; n++)); do
    [ "${b[*]:p:4}" = "80 75 1 2" ] || { echo "entry $n is not a central directory record"; return 1; }
    name_len=$(le $((p + 28)) 2)
    # shellcheck disable=SC2059
    name=$(printf "$(printf '\\%03o' "${b[@]:p+46:name_len}")")
    echo "$(le $((p + 8)) 2) $(le $((p + 16)) 4) $(le $((p + 24)) 4) $name"
    p=$((p + 46 + name_len + $(le $((p + 30)) 2) + $(le $((p + 32)) 2)))
  done
}

want=
for file in "${deliverables[@]}"; do
  flags=0
  [[ $file == *[![:ascii:]]* ]] && flags=2048
  want+="$flags $(crc32 "$dist/$file") $(stat -c %s "$dist/$file") $file"$'\n'
done
want=$(LC_ALL=C sort <<<"${want%$'\n'}")$'\n'

if ! locale -a 2>/dev/null | grep -qix 'en_US.utf-8\|en_US.utf8'; then
  mkdir -p "$work/locales"
  localedef -i en_US -f UTF-8 "$work/locales/en_US.UTF-8" 2>/dev/null \
    || echo "note: en_US.UTF-8 could not be made here, so that case runs as an unknown locale"
fi

status=0
zip=$dist/Quorvela.zip
for lang in "" C.UTF-8 en_US.UTF-8 zh_CN.UTF-8; do
  case=${lang:-no locale}
  env=(PATH="$PATH")
  [ -z "$lang" ] || env+=(LANG="$lang")
  [ ! -d "$work/locales/$lang" ] || env+=(LOCPATH="$work/locales")
  rm -f "$zip"
  if ! out=$(env -i "${env[@]}" cmake -DDIST="$dist" -DZIP="$zip" -P "$script" 2>&1); then
    echo "fail ($case): packing failed: $out"; status=1; continue
  fi
  # Flags other than the UTF-8 name (bit 11) say how the data is laid out: not ours to fix.
  got=$(zip_entries "$zip" | awk '{ $1 = int($1 / 2048) % 2 * 2048 } 1' | LC_ALL=C sort)$'\n'
  if [ "$got" != "$want" ]; then
    printf 'fail (%s): the zip holds (flags crc size name)\n%swant\n%s' "$case" "$got" "$want"
    status=1
  fi
done

# A missing deliverable: no zip, neither a partial one nor the one from before.
rm "$dist/Quorvela/模块/Pixfarrow.dll"
if env -i PATH="$PATH" cmake -DDIST="$dist" -DZIP="$zip" -P "$script" >/dev/null 2>&1; then
  echo "fail: packing without the library succeeded"; status=1
fi
if [ -e "$zip" ] || [ -e "$zip.part" ]; then echo "fail: a zip is left without the library"; status=1; fi
exit $status
