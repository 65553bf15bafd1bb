#pragma once
// The lines a probe says to tests/win/capture/pointer_drag_test.sh, one per line on standard
// output, flushed at once: the script reads them while the probe runs.
#include <cstdio>

namespace qv::test {

// "WHAT N": "ready N" once capture n is at rest, "captured N" once its release ended it.
inline void SayToPointerScript(const char* what, int n) {
  std::printf("%s %d\n", what, n);
  std::fflush(stdout);
}

// "press N X Y": a click at the screen point (x, y) starts capture n.
inline void AskPointerScriptToPress(int n, long x, long y) {
  std::printf("press %d %ld %ld\n", n, x, y);
  std::fflush(stdout);
}

}  // namespace qv::test
