// Pointer input through the system's input queue (SendInput), as a mouse gives it, for
// tests/win/capture/pointer_drag_test.sh: the window under the pointer gets it.
//   qv_send_pointer.exe click X Y
//   qv_send_pointer.exe drag X0 Y0 X1 Y1 [X Y ...]   down at the first point, moves through
//                                                   the others, up at the last
// Each input comes a moment after the one before, as a hand's do. Exit code 0 once sent.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "tests/support/wait_until.h"

namespace {

void Send(DWORD flags, POINT at) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &in, sizeof in);
  Sleep(50);
}

// Under Wine a late pointer event of the X server can put the cursor back after a move:
// the move is made again until the cursor stays where it went.
bool MoveTo(POINT at) {
  return qv::test::WaitUntil([at] {
    Send(0, at);
    POINT now{};
    GetCursorPos(&now);
    return now.x == at.x && now.y == at.y;
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<POINT> points;
  for (int i = 2; i + 1 < argc; i += 2) points.push_back({std::atol(argv[i]), std::atol(argv[i + 1])});
  const bool click = argc > 1 && std::strcmp(argv[1], "click") == 0 && points.size() == 1;
  const bool drag = argc > 1 && std::strcmp(argv[1], "drag") == 0 && points.size() >= 2;
  if (!click && !drag) return 2;
  if (!MoveTo(points.front())) return 1;
  Send(MOUSEEVENTF_LEFTDOWN, points.front());
  for (std::size_t i = 1; i < points.size(); ++i)
    if (!MoveTo(points[i])) return 1;
  Send(MOUSEEVENTF_LEFTUP, points.back());
  return 0;
}
