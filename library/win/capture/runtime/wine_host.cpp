#include "library/win/capture/runtime/wine_host.h"

#include <windows.h>

namespace pixfarrow::capture {

bool RunsUnderWine() {
  static const bool wine = [] {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
  }();
  return wine;
}

}  // namespace pixfarrow::capture
