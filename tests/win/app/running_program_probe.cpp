// Drives a Quorvela that a user started (tools/run --prefix), found by its window, for
// tests/win/capture/pointer_drag_test.sh: asks for a click on 截图 ("press 1 X Y"), says when
// the capture windows have come to rest ("ready 1") and, once the drag's release has ended
// the capture and 目标图.bmp beside the program holds the 10 x 10 selection, "captured 1".
// Then it presses 发送, waits for its line in the run log ("sent"), and closes the program.
//   qv_running_program_probe.exe
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/core/control_centre/control_centre_design.h"
#include "common/win/kernel_owners.h"
#include "tests/support/wait_until.h"
#include "tests/win/app/centre_windows.h"
#include "tests/win/capture/capture_driver.h"

namespace {

using namespace quorvela::control_centre;
using qv::test::WaitUntil;

int Fail(const char* what) {
  std::printf("fail: %s\n", what);
  return 1;
}

void Say(const char* line) {
  std::printf("%s\n", line);
  std::fflush(stdout);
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

// Width and height of a BMP file's image; 0 x 0 when it cannot be read.
std::pair<int, int> BmpSize(const std::wstring& path) {
  std::ifstream file(std::filesystem::path(path), std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::int32_t width = 0, height = 0;
  if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') return {0, 0};
  std::memcpy(&width, bytes.data() + 18, 4);
  std::memcpy(&height, bytes.data() + 22, 4);
  return {width, height < 0 ? -height : height};
}

FILETIME WrittenAt(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

void Click(HWND button) {
  RECT client{};
  GetClientRect(button, &client);
  const LPARAM centre = MAKELPARAM(client.right / 2, client.bottom / 2);
  PostMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, centre);
  PostMessageW(button, WM_LBUTTONUP, 0, centre);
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
  if (!page || !qv::test::centreControl(page, kCaptureTargetButton)) return Fail("no control centre");
  const std::wstring target = ProgramFolderOf(form) + L"目标图.bmp";
  const FILETIME before = WrittenAt(target);

  RECT button{};
  GetWindowRect(qv::test::centreControl(page, kCaptureTargetButton), &button);
  char line[64];
  std::snprintf(line, sizeof line, "press 1 %ld %ld", (button.left + button.right) / 2, (button.top + button.bottom) / 2);
  Say(line);
  qv::test::CaptureWindows capture;
  if (!qv::test::WaitForOverlay(&capture) || !qv::test::WaitForRest(capture)) return Fail("no capture at rest");
  Say("ready 1");
  if (!qv::test::WaitForCaptureEnd(capture)) {
    PostMessageW(capture.capture, WM_CLOSE, 0, 0);
    return Fail("the release did not end the capture");
  }
  if (!WaitUntil([&] {
        const FILETIME now = WrittenAt(target);
        return CompareFileTime(&now, &before) != 0 && BmpSize(target) == std::pair<int, int>{10, 10};
      }))
    return Fail("目标图.bmp was not rewritten with the 10 x 10 selection");
  Say("captured 1");

  HWND log = qv::test::centreControl(page, kRunLogBox);
  Click(qv::test::centreControl(page, kTestSendButton));
  if (!WaitUntil([&] { return LogEndsWith(log, L"[提示]已按下发送键"); })) return Fail("no line for the send");
  Say("sent");

  PostMessageW(form, WM_CLOSE, 0, 0);
  if (!WaitUntil([&] { return !IsWindow(form); })) return Fail("the program did not close");
  Say("ok");
  return 0;
}
