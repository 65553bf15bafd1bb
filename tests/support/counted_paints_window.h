#pragma once
// A window of one colour on a thread of its own that counts its repaints: what a program's
// window under the capture (WeChat's, say) would be asked to repaint.
#include <windows.h>

#include <atomic>
#include <thread>

namespace qv::test {

class CountedPaintsWindow {
 public:
  // Shown at `where` in screen coordinates, as a program's window is; returns once it exists
  // (or could not be made: then nothing shows and OnScreen stays false).
  CountedPaintsWindow(RECT where, COLORREF colour);
  ~CountedPaintsWindow();
  CountedPaintsWindow(const CountedPaintsWindow&) = delete;
  CountedPaintsWindow& operator=(const CountedPaintsWindow&) = delete;

  int paints() const { return paints_; }
  // Whether every pixel of `area` (in screen coordinates) shows the window's colour.
  bool OnScreen(const RECT& area) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wp, LPARAM lp);
  void Run(RECT where);

  COLORREF colour_;
  std::atomic<HWND> window_{nullptr};
  std::atomic<bool> made_{false};
  std::atomic<int> paints_{0};
  std::thread thread_;
};

}  // namespace qv::test
