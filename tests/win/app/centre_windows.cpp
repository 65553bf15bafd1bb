/*
 * Finds the control centre of another process's form by control ids and acts on it from outside.
 * settledPage waits for the page to finish sliding in, and centreControl reaches a control through
 * the group that the design table puts it in. The click, text and tool tip helpers then work on
 * the handles these return. gaugeRingAtATenth reads one screen pixel, so the chart must be shown
 * and uncovered.
 */
#include "tests/win/app/centre_windows.h"

#include <commctrl.h>

#include "app/core/control_centre/control_centre_design.h"
#include "common/win/kernel_owners.h"
#include "tests/support/process_threads.h"
#include "tests/support/wait_until.h"
#include "tests/win/app/child_program.h"
#include "tests/win/app/session_dpi.h"

namespace qv::test {

namespace {

// The threads that the program's start-up left beside its window's own have ended.
bool otherThreadsEnded(HWND form) {
  DWORD processId = 0;
  const DWORD formThread = GetWindowThreadProcessId(form, &processId);
  std::vector<qv::win::UniqueKernelHandle> others;
  // The form's own thread is skipped, and threads that can no longer be opened are left out of the
  // wait.
  for (const DWORD id : ThreadIdsOf(processId)) {
    if (id == formThread) continue;
    if (HANDLE thread = OpenThread(SYNCHRONIZE, FALSE, id)) others.emplace_back(thread);
  }
  return AllEnded(others);
}

}  // namespace

HWND settledPage(HWND form, int panelId) {
  HWND page = GetDlgItem(GetDlgItem(form, panelId), kPageId);
  if (!page) return nullptr;
  // The slide runs on a thread of its own, which may not have moved the page yet when
  // start-up is over: a page at 0 means at rest only once that thread has ended.
  otherThreadsEnded(form);
  WaitUntil([page] { return childRectInParent(GetParent(page), kPageId).left == 0; });
  return page;
}

HWND centreControl(HWND page, int id) {
  const auto design = quorvela::findDesign(quorvela::control_centre::kControls, id);
  // An id missing from the design table gives nullptr; a parentId of 0 means the control sits
  // directly on the page.
  if (!design) return nullptr;
  HWND parent = design->parentId ? GetDlgItem(page, design->parentId) : page;
  return GetDlgItem(parent, id);
}

namespace {

LPARAM centreOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  // Client coordinates, as mouse messages take them: a 100 x 30 client area gives (50, 15).
  return MAKELPARAM(client.right / 2, client.bottom / 2);
}

}  // namespace

void sendClick(HWND control) {
  SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, centreOf(control));
  SendMessageW(control, WM_LBUTTONUP, 0, centreOf(control));
}

void postClick(HWND control) {
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, centreOf(control));
  PostMessageW(control, WM_LBUTTONUP, 0, centreOf(control));
}

std::wstring controlText(HWND window) {
  wchar_t text[8192] = {};
  // Text longer than 8191 characters is cut, leaving room for the terminating zero.
  SendMessageW(window, WM_GETTEXT, 8192, reinterpret_cast<LPARAM>(text));
  return text;
}

namespace {

// A tool record and room for its text, lent in the other process.
struct LentTool {
  TTTOOLINFOW tool;
  wchar_t text[256];
};

}  // namespace

std::wstring toolTipText(HWND control) {
  DWORD processId = 0;
  GetWindowThreadProcessId(control, &processId);
  const std::vector<HWND> tips = topLevelWindowsOf(
      processId, [](HWND window) { return _wcsicmp(className(window).c_str(), TOOLTIPS_CLASSW) == 0; });
  const qv::win::UniqueKernelHandle process(
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId));
  if (!process) return {};
  // TTM_ENUMTOOLSW is handled in the tip's process, so the record and its text buffer must live in
  // that process's memory; lpszText is pointed at the lent buffer's address there before the
  // record is written in.
  auto* lent =
      static_cast<LentTool*>(VirtualAllocEx(process.get(), nullptr, sizeof(LentTool), MEM_COMMIT, PAGE_READWRITE));
  if (!lent) return {};
  std::wstring text;
  for (HWND tip : tips) {
    const auto count = static_cast<int>(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0));
    // Stops at the first tool that belongs to the control; once text is found, later tips run no
    // tools at all.
    for (int i = 0; i < count && text.empty(); ++i) {
      LentTool asked{};
      asked.tool.cbSize = sizeof asked.tool;
      asked.tool.lpszText = lent->text;
      SIZE_T moved = 0;
      if (!WriteProcessMemory(process.get(), lent, &asked, sizeof asked, &moved)) continue;
      if (!SendMessageW(tip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&lent->tool))) continue;
      LentTool got{};
      if (!ReadProcessMemory(process.get(), lent, &got, sizeof got, &moved)) continue;
      // With TTF_IDISHWND the tool's uId holds the window it is for; otherwise hwnd does.
      const bool ofControl = (got.tool.uFlags & TTF_IDISHWND) ? reinterpret_cast<HWND>(got.tool.uId) == control
                                                              : got.tool.hwnd == control;
      // Forces a terminating zero in case the read text filled the buffer.
      got.text[255] = 0;
      if (ofControl) text = got.text;
    }
  }
  VirtualFreeEx(process.get(), lent, 0, MEM_RELEASE);
  return text;
}

GaugeRing gaugeRingAtATenth(HWND page) {
  // The ring's centre lies at (154.5, 138.24) with a radius of 107.5; a tenth of the scale is
  // at 198 degrees, counter-clockwise from three o'clock.
  POINT ring{52, 171};
  ClientToScreen(centreControl(page, quorvela::control_centre::kSpeedGaugeChart), &ring);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, ring.x, ring.y);
  ReleaseDC(nullptr, screen);
  if (colour == RGB(0xC1, 0x23, 0x2B)) return GaugeRing::kProgress;
  if (colour == RGB(0xE6, 0xEB, 0xF8)) return GaugeRing::kTrack;
  return GaugeRing::kOther;
}

std::vector<std::wstring> textLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  std::wstring line;
  for (wchar_t c : text) {
    if (c == L'\r' || c == L'\n') {
      // Empty lines are dropped, so a CR LF pair splits only once: "a\r\n\r\nb" gives the two
      // lines a and b.
      if (!line.empty()) lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace qv::test
