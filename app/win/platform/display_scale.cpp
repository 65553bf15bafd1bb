/*
 * Reaches SHCore's DPI functions at run time, so the program still starts where the library or the
 * functions are missing. Each call loads the library and frees it again. desktopDpi takes the
 * monitor's effective DPI first, then the desktop DC's LOGPIXELSY, then 96.
 */
#include "app/win/platform/display_scale.h"

#include <windows.h>

#include "app/win/platform/procedure_address.h"
#include "common/win/system_library.h"
#include "common/win/direct_gdi.h"

namespace quorvela::win {

namespace {
using SetProcessDpiAwarenessFunction = HRESULT(WINAPI*)(int);
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int kPerMonitorAware = 2;
constexpr int kEffectiveDpi = 0;
}  // namespace

void requestPerMonitorDpiAwareness() {
  const qv::win::UniqueModule shcore = qv::win::LoadSystemLibrary(L"SHCore.dll");
  if (!shcore) return;
  // The call's result is ignored, so a process whose awareness is already set keeps it.
  if (auto set = procedureAs<SetProcessDpiAwarenessFunction>(GetProcAddress(shcore.get(), "SetProcessDpiAwareness")))
    set(kPerMonitorAware);
}

int desktopDpi() {
  HWND desktop = GetDesktopWindow();
  UINT dpiY = 0;
  {
    const qv::win::UniqueModule shcore = qv::win::LoadSystemLibrary(L"SHCore.dll");
    auto get = shcore ? procedureAs<GetDpiForMonitorFunction>(GetProcAddress(shcore.get(), "GetDpiForMonitor"))
                      : nullptr;
    if (get) {
      UINT dpiX = 0;
      // A failed call leaves dpiY at 0, so the DC is asked instead.
      if (FAILED(get(MonitorFromWindow(desktop, MONITOR_DEFAULTTONEAREST), kEffectiveDpi, &dpiX, &dpiY))) dpiY = 0;
    }
  }
  // Only dpiY is used; dpiX is there because the function writes both.
  if (dpiY != 0) return static_cast<int>(dpiY);
  const qv::win::DirectGdi::WindowDc dc(desktop);
  return dc.get() ? GetDeviceCaps(dc.get(), LOGPIXELSY) : 96;
}

}  // namespace quorvela::win
