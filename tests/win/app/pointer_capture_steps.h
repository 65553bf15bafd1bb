#pragma once
// One capture of a running Quorvela as tests/win/capture/pointer_drag_test.sh drives it with
// the pointer: asks for a click on 截图 ("press N X Y"), says when the capture windows have
// come to rest ("ready N"), and once the drag's release has ended the capture (its windows
// gone, 目标图.bmp rewritten with the 10 x 10 selection) says "captured N".
#include <windows.h>

#include <string>

namespace qv::test {

// Empty once capture n has gone so; else what went wrong.
std::string SpeakOneCapture(int n, HWND captureButton, const std::wstring& targetPath);

}  // namespace qv::test
