// The built program with the built library as a Linux user's Wine may run it: its ctest entry
// runs this under the C.UTF-8 locale, in a prefix with Wine's default settings (no font
// substitutes, so no 黑体). Every text of the control centre and of the capture guide shows
// as Chinese, not as a row of boxes, and the run log says what happened.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/control_centre/control_centre_design.h"
#include "tests/support/repeated_glyph.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/standin_client.h"
#include "tests/support/wait_until.h"
#include "tests/win/app/built_program.h"
#include "tests/win/capture/capture_driver.h"

namespace qv::test {
namespace {

using namespace quorvela::control_centre;

bool HasChinese(const std::wstring& text) {
  for (wchar_t c : text)
    if (c >= 0x4E00 && c <= 0x9FFF) return true;
  return false;
}

struct Search {
  const wchar_t* className;  // any when null
  std::vector<HWND> found;
};

BOOL CALLBACK KeepIfChinese(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  if ((!search->className || _wcsicmp(className, search->className) == 0) && HasChinese(controlText(window)))
    search->found.push_back(window);
  return TRUE;
}

// The windows under `parent` (of one class) whose text holds Chinese, at any depth.
std::vector<HWND> WindowsWithChinese(HWND parent, const wchar_t* className = nullptr) {
  Search search{className, {}};
  EnumChildWindows(parent, KeepIfChinese, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// A window as the screen shows it now.
Screenshot OnScreen(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  Screenshot shot{r.right - r.left, r.bottom - r.top, {}};
  for (COLORREF c : ScreenPixels(r)) shot.pixels.push_back(GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c));
  return shot;
}

bool ShowsSomething(const Screenshot& shot) {
  for (std::uint32_t p : shot.pixels)
    if (p != shot.pixels.front()) return true;
  return false;
}

// The most times one character stands in a row in the text.
int LongestRun(const std::wstring& text) {
  int longest = 0;
  for (std::size_t i = 0, run = 0; i < text.size(); ++i) {
    run = i > 0 && text[i] == text[i - 1] ? run + 1 : 1;
    longest = std::max(longest, static_cast<int>(run));
  }
  return longest;
}

// Each window comes to show something, and no glyph more often side by side than its text
// has it: a character that its font lacks is drawn as the same box as the next.
void ExpectDrawnInChinese(const std::vector<HWND>& windows) {
  for (HWND window : windows) {
    SCOPED_TRACE(::testing::Message() << "control " << GetDlgCtrlID(window));
    // Drawn to its end: shown alike twice in a row.
    Screenshot shot, before;
    EXPECT_TRUE(WaitUntil([&] {
      before = std::move(shot);
      shot = OnScreen(window);
      return ShowsSomething(shot) && shot.pixels == before.pixels;
    })) << "nothing drawn";
    const auto repeated = FindRepeatedGlyph(shot, LongestRun(controlText(window)) + 1);
    EXPECT_FALSE(repeated.has_value()) << "a glyph drawn again and again side by side at (" << repeated->left << ", "
                                       << repeated->top << "), " << repeated->period << " columns apart";
  }
}

TEST(ProgramUnderALatinLocale, FindsWeChatSendsAndShowsEveryTextInChinese) {
  StandIn standin;
  ASSERT_NE(standin.window(), nullptr);
  const BuiltProgram program(L"latin_locale", {.builtLibrary = true, .toControlCentre = true});
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.logLines().front(), L"[提示]已找到微信窗口，请保持非最小化状态");

  SetForegroundWindow(program.form());
  RedrawWindow(program.form(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const std::vector<HWND> texts = WindowsWithChinese(program.form());
  EXPECT_GE(texts.size(), 10u);
  ExpectDrawnInChinese(texts);

  program.click(kTestSendButton);
  EXPECT_EQ(program.waitForLogLines(2).back(), L"[提示]已按下发送键");
  const StandInRecord record = standin.WaitForMessages(2);
  ASSERT_GE(record.messages.size(), 2u);
  EXPECT_EQ(record.messages[0].message, static_cast<unsigned>(WM_KEYDOWN));
  EXPECT_EQ(record.messages[0].wParam, static_cast<std::uint32_t>(VK_RETURN));

  program.postClick(kCaptureTargetButton);
  CaptureWindows capture;
  ASSERT_TRUE(WaitForOverlay(&capture));
  ASSERT_TRUE(WaitForRest(capture));
  // Its labels: the other controls carry their names as their text, and show none.
  const std::vector<HWND> guideTexts = WindowsWithChinese(capture.guide, L"Static");
  EXPECT_EQ(guideTexts.size(), 2u);
  ExpectDrawnInChinese(guideTexts);
  PostDrag(capture.topBoard, {{10, 10}, {{20, 20}}});
  EXPECT_TRUE(WaitForCaptureEnd(capture));
}

}  // namespace
}  // namespace qv::test
