// Drives a Quorvela that a user started (tools/run --prefix), found by its window, for
// tests/win/capture/pointer_drag_test.sh: one capture started by a click on 截图 and ended by
// the drag's release (pointer_capture_steps.h); then it presses 发送, waits for its line in
// the run log ("sent"), and closes the program.
//   qv_running_program_probe.exe
#include <windows.h>
#include <tlhelp32.h>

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

// Whether the threads that the program's start-up left running have ended: the page's
// slide-in is one. Start-up makes the slide's thread, which may not have moved the page yet
// when start-up is over, so a page at its place says nothing by itself; a click asked for
// then may land where the sliding page no longer is.
bool StartUpThreadsEnded(HWND form) {
  DWORD processId = 0;
  const DWORD guiThread = GetWindowThreadProcessId(form, &processId);
  const qv::win::UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (!snapshot) return false;
  std::vector<qv::win::UniqueKernelHandle> others;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
    if (entry.th32OwnerProcessID == processId && entry.th32ThreadID != guiThread)
      others.emplace_back(OpenThread(SYNCHRONIZE, FALSE, entry.th32ThreadID));
  }
  for (const auto& thread : others) {
    if (thread && WaitForSingleObject(thread.get(), qv::test::kEventCeilingMs) != WAIT_OBJECT_0) return false;
  }
  return true;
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
  if (!StartUpThreadsEnded(form)) return Fail("the page did not come to rest after start-up");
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
