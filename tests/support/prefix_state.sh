#!/usr/bin/env bash
# The state of a Wine prefix that tools/run --prefix must leave as it found it, printed so
# that two can be compared: system.reg, user.reg and userdef.reg without what Wine rewrites
# whenever any program starts (key times, DriverDateData, the display adapters' and
# monitors' class names), the files two levels deep under drive_c/windows, and
# .update-timestamp.
#   prefix_state.sh DIR
set -u
dir=${1:?usage: prefix_state.sh DIR}
for reg in system.reg user.reg userdef.reg; do
  echo "== $reg"
  sed -E -e 's/^(\[.*\]) [0-9]+$/\1/' -e '/^#time=/d' -e '/^"DriverDateData"=/d' \
         -e '/^@="(Display adapters|Monitors)"$/d' "$dir/$reg" 2>&1
done
echo "== drive_c/windows"
(cd "$dir/drive_c/windows" 2>&1 && find . -maxdepth 2 | LC_ALL=C sort)
echo "== .update-timestamp"
cat "$dir/.update-timestamp" 2>&1
exit 0
