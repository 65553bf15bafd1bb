// Drives a Quorvela that a user started (tools/run --prefix), found by its window, for
// tests/win/capture/pointer_drag_test.sh: one capture started by a click on 截图 and ended by
// the drag's release (pointer_capture_steps.h); then it presses 发送, waits for its line in
// the run log ("sent"), and closes the program.
//   qv_running_program_probe.exe
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/core/control_centre/control_centre_design.h"
#include "common/win/kernel_owners.h"
#include "tests/support/wait_until.h"
#include "tests/win/app/centre_windows.h"
#include "tests/win/app/pointer_capture_steps.h"

namespace {

using namespace quorvela::control_centre;
using qv::test::WaitUntil;

int Fail(const std::string& what) {
  std::printf("fail: %s\n", what.c_str());
  return 1;
}

// The folder of the program that owns the window, with a closing backslash.
std::wstring ProgramFolderOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  const qv::win::UniqueKernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  wchar_t path[MAX_PATH] = {};
  DWORD size = MAX_PATH;
  if (!process || !QueryFullProcessImageNameW(process.get(), 0, path, &size)) return {};
  std::wstring folder(path, size);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

bool LogEndsWith(HWND log, const std::wstring& line) {
  const std::vector<std::wstring> lines = qv::test::textLines(qv::test::controlText(log));
  return !lines.empty() && lines.back() == line;
}

}  // namespace

int main() {
  HWND form = nullptr;
  if (!WaitUntil([&] { return (form = FindWindowW(nullptr, L"Quorvela2025版")) != nullptr; }))
    return Fail("no Quorvela window");
  // The window shows while the program still makes its pages; a sent message comes back once
  // its thread takes messages again, when its start-up is over.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &ignored);
  HWND page = qv::test::settledPage(form, qv::test::kContentPanelId);
  HWND captureButton = page ? qv::test::centreControl(page, kCaptureTargetButton) : nullptr;
  if (!captureButton) return Fail("no control centre");

  const std::string failed = qv::test::SpeakOneCapture(1, captureButton, ProgramFolderOf(form) + L"目标图.bmp");
  if (!failed.empty()) return Fail(failed);

  HWND log = qv::test::centreControl(page, kRunLogBox);
  qv::test::postClick(qv::test::centreControl(page, kTestSendButton));
  if (!WaitUntil([&] { return LogEndsWith(log, L"[提示]已按下发送键"); })) return Fail("no line for the send");
  std::puts("sent");

  PostMessageW(form, WM_CLOSE, 0, 0);
  if (!WaitUntil([&] { return !IsWindow(form); })) return Fail("the program did not close");
  std::puts("ok");
  return 0;
}
