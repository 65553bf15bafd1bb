#!/usr/bin/env bash
# The test command's last line: "all: N passed, N failed, N skipped" alone on it, the counts
# in that order, with the explanation on a line before.
#   test_closing_line_test.sh tools/test-closing-line
set -u
script=$1
status=0
for counts in "511 0 0" "7 2 3" "0 0 12"; do
  read -r passed skipped failed <<<"$counts"
  out=$("$script" "$passed" "$skipped" "$failed") || { echo "fail: exit $? for $counts"; status=1; continue; }
  last=$(tail -n 1 <<<"$out")
  want="all: $passed passed, $failed failed, $skipped skipped"
  if [ "$last" != "$want" ]; then echo "fail: last line '$last', want '$want'"; status=1; fi
  if ! grep -Eqx '[A-Za-z]+: [0-9]+ passed, [0-9]+ failed(, [0-9]+ skipped)?' <<<"$last"; then
    echo "fail: '$last' is not in the readers' form"; status=1
  fi
  if [ "$(wc -l <<<"$out")" -lt 2 ]; then echo "fail: no explanation before the counts"; status=1; fi
done
exit $status
