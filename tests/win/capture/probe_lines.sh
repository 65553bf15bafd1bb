# Sourced by the capture's test scripts, for what a probe says on its standard output.
# await REGEX TENTHS: the first line of the probe's output (the file $probe_out) that matches
# the extended regex, waiting up to TENTHS tenths of a second for it; fails when the probe
# (process $probe_pid) ends or the time runs out first.
await() {
  local i line
  for ((i = 0; i < $2 * 5; i++)); do
    line=$(tr -d '\r' <"$probe_out" | grep -E -m1 -x -e "$1") && { echo "$line"; return 0; }
    kill -0 "$probe_pid" 2>/dev/null || return 1
    sleep 0.02
  done
  return 1
}
