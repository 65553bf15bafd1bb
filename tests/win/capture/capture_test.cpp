// The interactive capture driven as a user would: windows found on screen, a drag posted
// to the overlay's board, the result read through the text the capture returns.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "common/capture_result_text.h"
#include "library/capture_core/overlay_composition.h"
#include "library/win/capture/capture_screen_region.h"
#include "tests/support/counted_paints_window.h"
#include "tests/support/process_threads.h"
#include "tests/support/screen_pixels.h"
#include "tests/win/capture/capture_driver.h"
#include "tests/win/capture/captured_image.h"
#include "tests/win/capture/pattern_window.h"

namespace {

using pixfarrow::capture::CaptureScreenRegion;
using pixfarrow::capture::HostOverlayDarkening;
using pixfarrow::capture::OverlayDarkening;
using qv::test::CaptureWindows;
using qv::test::Drag;
using qv::test::PatternWindow;

using Image = qv::test::CapturedImage;

struct Outcome {
  std::string text;
  const char* textAddress = nullptr;
  qv::CaptureLocation location;
  bool parsed = false;
};

// Each capture freezes the screen into its snapshot. The X server shows a destroyed window
// for a moment after Wine lets it go, so a capture starts once the pattern shows again, with
// nothing of the last capture left over it. No user clicks that fast.
void LetTheScreenSettle() {
  if (FindWindowW(L"QvPatternWindow", nullptr)) {
    EXPECT_TRUE(PatternWindow::OnScreen()) << "the pattern does not show";
  }
}

Outcome Capture(std::function<void()> drive, OverlayDarkening darkening = HostOverlayDarkening()) {
  LetTheScreenSettle();
  Outcome o;
  o.textAddress =
      qv::test::WhileDriving([darkening] { return CaptureScreenRegion(darkening); }, std::move(drive));
  o.text = o.textAddress;
  if (auto loc = qv::ParseCaptureResultText(o.text)) {
    o.location = *loc;
    o.parsed = true;
  }
  return o;
}

Image ImageOf(const Outcome& o) { return qv::test::CapturedImageAt(o.location); }

int DisplayBits() {
  HDC screen = GetDC(nullptr);
  const int bits = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
  ReleaseDC(nullptr, screen);
  return bits;
}

// Waits for the windows, lets them settle, drags, and reports what it saw before the drag.
struct Observed {
  bool found = false;
  bool settled = false;
  int alpha = -1;
  RECT guide{};
};

std::function<void()> DragWhenSettled(Drag drag, Observed* seen,
                                      int restingAlpha = qv::test::RestingOverlayAlpha()) {
  return [drag, seen, restingAlpha] {
    CaptureWindows w;
    seen->found = qv::test::WaitForOverlay(&w);
    if (!seen->found) return;
    seen->settled = qv::test::WaitForRest(w, restingAlpha);
    seen->alpha = qv::test::OverlayAlpha(w.overlay);
    GetWindowRect(w.guide, &seen->guide);
    qv::test::PostDrag(w.topBoard, drag);
  };
}

void ExpectGone() {
  const CaptureWindows w = qv::test::FindCaptureWindows();
  EXPECT_EQ(w.capture, nullptr);
  EXPECT_EQ(w.overlay, nullptr);
  EXPECT_EQ(w.guide, nullptr);
}

void ExpectPatternRegion(const Outcome& o, int left, int top, int width, int height) {
  ASSERT_TRUE(o.parsed) << o.text;
  const Image img = ImageOf(o);
  ASSERT_EQ(img.width, width);
  ASSERT_EQ(img.height, height);
  EXPECT_EQ(img.bits, DisplayBits());
  int wrong = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (img.At(x, y) != PatternWindow::At(left + x, top + y)) ++wrong;
  EXPECT_EQ(wrong, 0) << "pixels differing from the screen at (" << left << ", " << top << "), first 0x"
                      << std::hex << img.At(0, 0) << " for 0x" << PatternWindow::At(left, top);
}

// Runs first in its own process: nothing captured yet.
TEST(CaptureFirst, ClosingWithoutAReleaseGivesTheEmptyCapture) {
  const Outcome o = Capture([] {
    CaptureWindows w;
    if (qv::test::WaitForOverlay(&w)) PostMessageW(w.capture, WM_CLOSE, 0, 0);
  });
  ASSERT_TRUE(o.parsed) << o.text;
  EXPECT_EQ(o.location.address, 0);
  EXPECT_EQ(o.location.length, 0);
  ExpectGone();
}

class CaptureTest : public ::testing::Test {
 protected:
  PatternWindow pattern;
};

TEST_F(CaptureTest, DragTakesExactlyTheSelectedScreenPixels) {
  struct Case {
    const char* what;
    POINT from, to;
  } cases[] = {{"down and right", {10, 10}, {20, 20}}, {"up and left", {20, 20}, {10, 10}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Observed seen;
    const Outcome o = Capture(DragWhenSettled({c.from, {{30, 40}, c.to}}, &seen));
    ASSERT_TRUE(seen.found);
    ExpectPatternRegion(o, 10, 10, 10, 10);
    EXPECT_EQ(o.text.find(qv::kCaptureSeparatorGbk), o.text.rfind(qv::kCaptureSeparatorGbk)) << "two parts";
    ExpectGone();
  }
}

// A hook of `kType` on this thread, removed with the object; Derived::Hook reaches the one
// live object through Current().
template <class Derived, int kType>
class ThisThreadHook {
 public:
  ThisThreadHook(const ThisThreadHook&) = delete;
  ThisThreadHook& operator=(const ThisThreadHook&) = delete;

 protected:
  ThisThreadHook() : hook_(SetWindowsHookExW(kType, &Derived::Hook, nullptr, GetCurrentThreadId())) {
    current_ = static_cast<Derived*>(this);
  }
  ~ThisThreadHook() {
    if (hook_) UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  static Derived* Current() { return current_; }

 private:
  static inline Derived* current_ = nullptr;
  HHOOK hook_;
};

// The mouse messages that this thread (the capture's) takes out of its queue, as a hook on
// it sees them, in screen coordinates.
class MouseTaken : public ThisThreadHook<MouseTaken, WH_GETMESSAGE> {
 public:
  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return taken_.size();
  }
  // Whether one of the messages taken after the first `from` is this one.
  bool TookSince(std::size_t from, UINT message, POINT at) const {
    std::lock_guard lock(mutex_);
    for (std::size_t i = from; i < taken_.size(); ++i)
      if (taken_[i].message == message && taken_[i].at.x == at.x && taken_[i].at.y == at.y) return true;
    return false;
  }

 private:
  friend class ThisThreadHook<MouseTaken, WH_GETMESSAGE>;
  struct Taken {
    UINT message;
    POINT at;
  };

  static LRESULT CALLBACK Hook(int code, WPARAM removal, LPARAM lp) {
    const auto* msg = reinterpret_cast<const MSG*>(lp);
    MouseTaken* current = Current();
    if (code == HC_ACTION && removal == PM_REMOVE && current && msg->message >= WM_MOUSEFIRST &&
        msg->message <= WM_MOUSELAST) {
      POINT at{static_cast<short>(LOWORD(msg->lParam)), static_cast<short>(HIWORD(msg->lParam))};
      ClientToScreen(msg->hwnd, &at);
      std::lock_guard lock(current->mutex_);
      current->taken_.push_back({msg->message, at});
    }
    return CallNextHookEx(nullptr, code, removal, lp);
  }

  mutable std::mutex mutex_;
  std::vector<Taken> taken_;
};

// Input through the system's input queue, as a mouse gives it: the window under the
// pointer gets it, so this fails when another capture window is stacked over the overlay.
// As a hand does, each input comes once the capture has taken the one before: moves sent
// at once would reach it merged, the last one perhaps into the release.
void SendPointer(const MouseTaken& taken, DWORD flags, POINT at, UINT message) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  in.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  in.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  std::size_t before = taken.Count();
  SendInput(1, &in, sizeof in);
  EXPECT_TRUE(qv::test::WaitUntil([&] {
    if (taken.TookSince(before, message, at)) return true;
    // Under Wine a late pointer event of the X server can put the cursor back before the
    // capture has taken the move, and merge with it: then the move is made again.
    POINT now{};
    GetCursorPos(&now);
    if (message == WM_MOUSEMOVE && (now.x != at.x || now.y != at.y)) {
      before = taken.Count();
      SendInput(1, &in, sizeof in);
    }
    return false;
  })) << "the capture does not take " << std::hex << message << " at (" << std::dec << at.x << ", " << at.y << ")";
}

TEST_F(CaptureTest, DragWithTheSystemPointerReachesTheOverlay) {
  const MouseTaken taken;
  Observed seen;
  const Outcome o = Capture([&seen, &taken] {
    CaptureWindows w;
    seen.found = qv::test::WaitForOverlay(&w);
    if (!seen.found) return;
    seen.settled = qv::test::WaitForRest(w);
    SendPointer(taken, 0, {20, 20}, WM_MOUSEMOVE);
    SendPointer(taken, MOUSEEVENTF_LEFTDOWN, {20, 20}, WM_LBUTTONDOWN);
    SendPointer(taken, 0, {25, 28}, WM_MOUSEMOVE);
    SendPointer(taken, 0, {10, 10}, WM_MOUSEMOVE);
    SendPointer(taken, MOUSEEVENTF_LEFTUP, {10, 10}, WM_LBUTTONUP);
    // Without a release on the overlay the capture would wait for ever: close it then.
    if (!qv::test::WaitForCaptureEnd(w)) {
      ADD_FAILURE() << "the release did not end the capture";
      PostMessageW(w.capture, WM_CLOSE, 0, 0);
    }
  });
  ASSERT_TRUE(seen.found);
  ExpectPatternRegion(o, 10, 10, 10, 10);
  ExpectGone();
}

// Seen through at 120 where the system composes the overlay's opacity; opaque where the
// board shows itself composed.
TEST_F(CaptureTest, OverlayFadesTo120OrOpaqueAndGuideRestsAtTheRightEdge) {
  const struct Case {
    const char* what;
    OverlayDarkening darkening;
    int alpha;
  } cases[] = {{"by opacity", OverlayDarkening::ByOpacity, 120}, {"drawn", OverlayDarkening::Drawn, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Observed seen;
    Capture(DragWhenSettled({{5, 5}, {{15, 15}}}, &seen, c.alpha), c.darkening);
    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.settled);
    EXPECT_EQ(seen.alpha, c.alpha);
    EXPECT_EQ(seen.guide.top, 0);
    EXPECT_EQ(seen.guide.right - seen.guide.left, 787);
    const int gap = GetSystemMetrics(SM_CXSCREEN) - seen.guide.right;
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, 14);
  }
}

std::uint32_t Rgb(COLORREF c) { return GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c); }

std::uint32_t Composed(std::uint32_t under, std::uint32_t over) {
  pixfarrow::capture::ComposeOver(&under, &over, 1, pixfarrow::capture::kOverlayAlpha);
  return over;
}

// What the screen shows of the pattern during a drag from (10, 10) to (40, 40), as Wine's
// screen DC reads it (what the X server shows): outside the selection and its pen, the
// pattern at 135/255; inside, the pattern through the board's light grey or black, never
// either alone; on the left edge, through the pen's blue. The count of pixels that show
// otherwise, or -1 when the screen cannot be read.
int ShownOtherwise(int* throughGrey, int* throughBlack) {
  constexpr int kSize = PatternWindow::kSize;
  const std::vector<COLORREF> shown = qv::test::ScreenPixels({0, 0, kSize, kSize});
  if (shown.size() != kSize * kSize) return -1;
  int otherwise = 0;
  *throughGrey = *throughBlack = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const std::uint32_t under = PatternWindow::At(x, y), seen = Rgb(shown[y * kSize + x]);
      if (x >= 44 || y >= 44) {
        otherwise += seen != Composed(under, 0);
      } else if (x >= 14 && x < 36 && y >= 14 && y < 36) {
        *throughGrey += seen == Composed(under, 0xECECEC);
        *throughBlack += seen == Composed(under, 0);
        otherwise += seen != Composed(under, 0xECECEC) && seen != Composed(under, 0);
      } else if (x == 10 && y >= 14 && y < 36) {
        otherwise += seen != Composed(under, 0x0088FF);
      }
    }
  return otherwise;
}

// The darkening drawn into the overlay's board shows on the screen as composition would
// show it, with the user's selection seen through; the capture takes the pattern as it is.
TEST_F(CaptureTest, DrawnDarkeningShowsTheFrozenScreenDimmedAndTheSelectionThroughIt) {
  int otherwise = -2, throughGrey = 0, throughBlack = 0;
  const Outcome o = Capture(
      [&] {
        CaptureWindows w;
        if (!qv::test::WaitForOverlay(&w) || !qv::test::WaitForRest(w, 255)) return;
        qv::test::PostDrag(w.topBoard, {{10, 10}, {{25, 30}, {40, 40}}, false});
        qv::test::WaitUntil([&] { return (otherwise = ShownOtherwise(&throughGrey, &throughBlack)) == 0; });
        PostMessageW(w.topBoard, WM_LBUTTONUP, 0, MAKELPARAM(40, 40));
      },
      OverlayDarkening::Drawn);
  EXPECT_EQ(otherwise, 0) << "pixels of the pattern shown otherwise than composed";
  EXPECT_GT(throughGrey, 100);
  EXPECT_GT(throughBlack, 100);
  ExpectPatternRegion(o, 10, 10, 30, 30);
}

// How often each capture window is asked to show, as its thread's window procedure calls
// see it.
class ShowsCounted : public ThisThreadHook<ShowsCounted, WH_CALLWNDPROC> {
 public:
  int Of(const std::wstring& title) const {
    auto it = shows_.find(title);
    return it == shows_.end() ? 0 : it->second;
  }

 private:
  friend class ThisThreadHook<ShowsCounted, WH_CALLWNDPROC>;
  static LRESULT CALLBACK Hook(int code, WPARAM sent, LPARAM lp) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lp);
    ShowsCounted* current = Current();
    if (code == HC_ACTION && current && call->message == WM_WINDOWPOSCHANGING &&
        (reinterpret_cast<const WINDOWPOS*>(call->lParam)->flags & SWP_SHOWWINDOW))
      ++current->shows_[qv::test::WindowText(call->hwnd)];
    return CallNextHookEx(nullptr, code, sent, lp);
  }

  std::map<std::wstring, int> shows_;
};

TEST_F(CaptureTest, EachWindowIsShownOnce) {
  const ShowsCounted shows;
  Observed seen;
  Capture(DragWhenSettled({{10, 10}, {{20, 20}}}, &seen));
  ASSERT_TRUE(seen.found);
  for (const wchar_t* title : {L"CaptureWindow", L"SelectionOverlay", L"CaptureGuide"})
    EXPECT_EQ(shows.Of(title), 1) << std::string(title, title + std::wcslen(title));
}

// A window the capture covered comes back, and repaints once at most for it.
TEST_F(CaptureTest, WhatLayUnderTheCaptureRepaintsOnceAtMost) {
  static constexpr RECT kWhere{100, 200, 300, 300};
  const qv::test::CountedPaintsWindow witness(kWhere, RGB(40, 160, 90));
  const auto shown = [&witness] { return witness.OnScreen(kWhere); };
  ASSERT_TRUE(qv::test::WaitUntil(shown)) << "the witness does not show";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Observed seen;
    int before = 0;
    const Outcome o = Capture([&] {
      CaptureWindows w;
      seen.found = qv::test::WaitForOverlay(&w) && qv::test::WaitForRest(w);
      if (!seen.found) return;
      before = witness.paints();
      qv::test::PostDrag(w.topBoard, {{10, 10}, {{20, 20}}});
    });
    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(qv::test::WaitUntil(shown)) << "what lay under does not show again";
    Sleep(300);  // a repaint asked for late comes within this
    EXPECT_LE(witness.paints() - before, 1);
  }
}

TEST_F(CaptureTest, SecondCaptureNamesANewBufferAndClosingKeepsIt) {
  Observed a, b;
  const Outcome first = Capture(DragWhenSettled({{10, 10}, {{20, 20}}}, &a));
  const Outcome second = Capture(DragWhenSettled({{30, 30}, {{42, 37}}}, &b));
  ASSERT_TRUE(first.parsed && second.parsed);
  EXPECT_NE(first.location.address, second.location.address);
  EXPECT_NE(first.textAddress, second.textAddress);
  ExpectPatternRegion(second, 30, 30, 12, 7);

  const Outcome closed = Capture([] {
    CaptureWindows w;
    if (qv::test::WaitForOverlay(&w)) PostMessageW(w.capture, WM_CLOSE, 0, 0);
  });
  ASSERT_TRUE(closed.parsed);
  EXPECT_EQ(closed.location.address, second.location.address);
  EXPECT_EQ(closed.location.length, second.location.length);
  ExpectGone();
}

TEST_F(CaptureTest, PressWithoutMoveKeepsThePreviousRectangleAndAFlatDragIsEmpty) {
  Observed seen;
  Capture(DragWhenSettled({{10, 10}, {{20, 20}}}, &seen));
  const Outcome still = Capture(DragWhenSettled({{50, 50}, {}}, &seen));
  ExpectPatternRegion(still, 10, 10, 10, 10);

  struct Case {
    const char* what;
    Drag drag;
  } flat[] = {{"back to the start", {{25, 25}, {{40, 40}, {25, 25}}}},
              {"straight across", {{5, 8}, {{30, 8}}}},
              {"straight down", {{8, 5}, {{8, 30}}}}};
  for (const auto& c : flat) {
    const Outcome o = Capture(DragWhenSettled(c.drag, &seen));
    ASSERT_TRUE(o.parsed) << c.what;
    EXPECT_EQ(o.location.address, 0) << c.what;
    EXPECT_EQ(o.location.length, 0) << c.what;
    ExpectGone();
  }
}

// The animation threads still running when the capture ends: those started since `before`,
// taken once both have made a step.
std::function<void()> WhileAnimating(const std::set<DWORD>& before,
                                     std::vector<qv::win::UniqueKernelHandle>* animations,
                                     std::function<void(const CaptureWindows&)> then) {
  return [&before, animations, then] {
    CaptureWindows w;
    if (!qv::test::WaitForOverlay(&w)) return;
    EXPECT_TRUE(qv::test::WaitForAnimations(w));
    *animations = qv::test::ThreadsStartedSince(before);
    then(w);
  };
}

TEST_F(CaptureTest, ReleaseWhileTheGuideSlidesEndsCleanly) {
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    const std::set<DWORD> before = qv::test::ThreadIdsOf();
    std::vector<qv::win::UniqueKernelHandle> animations;
    const Outcome o = Capture(WhileAnimating(before, &animations, [](const CaptureWindows& w) {
      qv::test::PostDrag(w.topBoard, {{10, 10}, {{20, 20}}});
    }));
    ExpectPatternRegion(o, 10, 10, 10, 10);
    ExpectGone();
    EXPECT_TRUE(qv::test::AllEnded(animations)) << "animation threads still running";
  }
}

// A capture ended by WM_QUIT destroys its windows without their destroying events; its
// animation threads must stop all the same, not go on stepping destroyed windows.
TEST_F(CaptureTest, QuitWhileTheGuideSlidesEndsTheAnimationThreads) {
  const std::set<DWORD> before = qv::test::ThreadIdsOf();
  std::vector<qv::win::UniqueKernelHandle> animations;
  const DWORD captureThread = GetCurrentThreadId();
  const Outcome o = Capture(WhileAnimating(before, &animations, [captureThread](const CaptureWindows&) {
    PostThreadMessageW(captureThread, WM_QUIT, 7, 0);
  }));
  MSG quit{};
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the quit is passed on";
  EXPECT_EQ(quit.wParam, 7u);
  EXPECT_TRUE(o.parsed) << o.text;
  ExpectGone();
  EXPECT_TRUE(qv::test::AllEnded(animations)) << "animation threads still running";
}

TEST_F(CaptureTest, GuideShowsItsTitleAndSteps) {
  std::wstring title, steps;
  LOGFONTW titleFont{}, stepsFont{};
  Capture([&] {
    CaptureWindows w;
    if (!qv::test::WaitForOverlay(&w)) return;
    HWND t = FindWindowExW(w.guide, nullptr, nullptr, L"截取目标图注意事项：");
    HWND shape = FindWindowExW(w.guide, nullptr, nullptr, L"外形框1");
    HWND s = FindWindowExW(shape, nullptr, L"STATIC", nullptr);
    title = qv::test::WindowText(t);
    steps = qv::test::WindowText(s);
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(t, WM_GETFONT, 0, 0)), sizeof titleFont, &titleFont);
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(s, WM_GETFONT, 0, 0)), sizeof stepsFont, &stepsFont);
    PostMessageW(w.capture, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(title, L"截取目标图注意事项：");
  EXPECT_EQ(std::wstring(titleFont.lfFaceName), L"黑体");
  EXPECT_EQ(titleFont.lfHeight, -20);
  EXPECT_EQ(titleFont.lfWeight, 700);
  EXPECT_EQ(stepsFont.lfHeight, -16);
  EXPECT_EQ(stepsFont.lfWeight, 400);
  EXPECT_EQ(stepsFont.lfCharSet, GB2312_CHARSET);
  const std::wstring want =
      L"截取步骤\r\n\r\n1、鼠标左键按下别松开\r\n\r\n2、截取头像大概4分之1\r\n\r\n3、松开鼠标左键\r\n\r\n\r\n"
      L"(1)建议选择头像当作目标图\r\n\r\n(2)截取完后会在软件运行目录生成\r\n\r\n"
      L"   \"目标图\\\\目标图.bmp\"\r\n\r\n   下次启动，自动读取该文件，一劳永逸\r\n\r\n\r\n更多请关注\r\n\r\n"
      L"   微信公众号“Velmora”";
  EXPECT_EQ(steps, want);
}

}  // namespace
