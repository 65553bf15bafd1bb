#!/usr/bin/env bash
# tools/build on a small project of its own: a first configure that fails is reported and,
# once its cause is gone, the next tools/build configures again and builds; one that fails
# in a configured tree is reported too and the tree builds once it is mended; a configured
# tree is not configured again.
#   build_configure_test.sh tools/build
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools"
cp "$1" "$work/tools/build"
cat >"$work/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(fixture LANGUAGES NONE)
file(APPEND ${CMAKE_BINARY_DIR}/configured "once\n")
if(EXISTS ${CMAKE_SOURCE_DIR}/broken)
  message(FATAL_ERROR "the fixture's configure fails")
endif()
add_custom_target(product ALL COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/product)
EOF
tree=$work/build/native
status=0
fail() { echo "fail: $*"; status=1; }

# Runs tools/build; $1 says whether it must succeed (ok) or fail (error).
build() {
  local out rc
  out=$("$work/tools/build" native 2>&1); rc=$?
  if [ "$1" = ok ] && [ $rc != 0 ]; then fail "$2: tools/build failed: $out"; return 1; fi
  if [ "$1" = error ] && [ $rc = 0 ]; then fail "$2: tools/build succeeded: $out"; return 1; fi
  return 0
}
configures() { wc -l <"$tree/configured"; }

# A first configure that fails, as before tools/setup: the tree is left half-made.
touch "$work/broken"
build error "first configure fails"
[ -f "$tree/CMakeCache.txt" ] || fail "the failed configure left no cache, so this case shows nothing"
rm "$work/broken"
build ok "after a failed first configure" && { [ -f "$tree/product" ] || fail "no product after a failed first configure"; }

# Configured: the next build does not configure again.
before=$(configures)
build ok "configured tree"
[ "$(configures)" = "$before" ] || fail "a configured tree was configured again"

# A change that breaks the configure of a configured tree, then its mend.
rm -f "$tree/product"
echo '# changed' >>"$work/CMakeLists.txt"
touch "$work/broken"
build error "configure fails in a configured tree"
rm "$work/broken"
build ok "after a failed configure in a configured tree" \
  && { [ -f "$tree/product" ] || fail "no product after a failed configure in a configured tree"; }
exit $status
