/*
 * Finds the capture's top-level windows by class and title, then polls their state through
 * WaitUntil from a thread beside the capture's. WaitForOverlay finds the windows again on every
 * poll. The other waits reuse handles found earlier, so they assume those windows still exist.
 * Drags are posted straight to the overlay's board child and skip the system input queue.
 */
#include "tests/win/capture/capture_driver.h"

#include <tlhelp32.h>

#include <vector>

#include "tests/support/wait_until.h"

namespace qv::test {
namespace {

struct Search {
  CaptureWindows found;
};

// Every window returns TRUE so enumeration continues. A later window with the same title replaces
// an earlier one. Class names or titles longer than 63 characters are cut off and never match.
BOOL CALLBACK Visit(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  wchar_t cls[64] = {}, title[64] = {};
  GetClassNameW(window, cls, 64);
  GetWindowTextW(window, title, 64);
  if (std::wstring(cls) != L"PixfarrowLoadedWindow") return TRUE;
  const std::wstring t = title;
  if (t == L"CaptureWindow") s->found.capture = window;
  if (t == L"SelectionOverlay") s->found.overlay = window;
  if (t == L"CaptureGuide") s->found.guide = window;
  return TRUE;
}

}  // namespace

CaptureWindows FindCaptureWindows() {
  Search s;
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&s));
  // The board is a child of the overlay, so it is looked up only once the overlay has been found.
  if (s.found.overlay) s.found.topBoard = FindWindowExW(s.found.overlay, nullptr, nullptr, L"画板_上层");
  return s.found;
}

bool WaitForOverlay(CaptureWindows* found) {
  return WaitUntil([found] {
    *found = FindCaptureWindows();
    // Even when the wait fails, *found holds what the last poll saw. The caller uses that to close
    // the capture window.
    return found->overlay && found->topBoard && found->guide && IsWindowVisible(found->guide);
  });
}

LONG WindowWidth(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r.right - r.left;
}

int OverlayAlpha(HWND overlay) {
  BYTE alpha = 0;
  DWORD flags = 0;
  // Returns -1 when the call fails or the window uses only a colour key without a constant alpha.
  if (!GetLayeredWindowAttributes(overlay, nullptr, &alpha, &flags) || !(flags & LWA_ALPHA)) return -1;
  return alpha;
}

bool WaitForAnimations(const CaptureWindows& w) {
  // With a 1920-pixel screen and a 787-wide guide, the guide has moved once its left edge is below
  // 2707.
  const LONG startLeft = GetSystemMetrics(SM_CXSCREEN) + WindowWidth(w.guide);
  return WaitUntil([&] {
    RECT r{};
    return OverlayAlpha(w.overlay) > 0 && GetWindowRect(w.guide, &r) && r.left < startLeft;
  });
}

int RestingOverlayAlpha() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  // Only Wine's ntdll exports wine_get_version, so finding it selects the opaque resting value.
  return ntdll && GetProcAddress(ntdll, "wine_get_version") ? 255 : 120;
}

bool WaitForRest(const CaptureWindows& w, int restingAlpha) {
  return WaitUntil([&] {
    RECT r{};
    return OverlayAlpha(w.overlay) == restingAlpha && GetWindowRect(w.guide, &r) &&
           r.right <= GetSystemMetrics(SM_CXSCREEN);
  });
}

bool WaitForCaptureEnd(const CaptureWindows& w) {
  return WaitUntil([&] { return !IsWindow(w.capture); });
}

void PostDrag(HWND topBoard, const Drag& drag) {
  // Posting rather than sending keeps the driver thread from waiting on the capture's thread.
  // MAKELPARAM keeps the low 16 bits, so a point like (-30, 30) arrives as a negative x. Without
  // moves, the release comes at the press point.
  PostMessageW(topBoard, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(drag.from.x, drag.from.y));
  for (const POINT& p : drag.moves) PostMessageW(topBoard, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  if (drag.release) {
    const POINT end = drag.moves.empty() ? drag.from : drag.moves.back();
    PostMessageW(topBoard, WM_LBUTTONUP, 0, MAKELPARAM(end.x, end.y));
  }
}

std::wstring WindowText(HWND window) {
  // One extra slot holds the terminating null. If the text shrinks in between, the result stops at
  // the first null.
  std::vector<wchar_t> text(GetWindowTextLengthW(window) + 1);
  GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return text.data();
}

int ThreadsOfThisProcess() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  int count = 0;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  // The snapshot lists the threads of every process, so only those owned by this process are
  // counted.
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  CloseHandle(snapshot);
  return count;
}

}  // namespace qv::test
