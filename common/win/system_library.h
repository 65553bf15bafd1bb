#pragma once
// A library of the system, loaded from the system folder only: never a file of that name
// beside the program or on the search path.
#include <windows.h>

#include <string>

#include "common/win/kernel_owners.h"

namespace qv::win {

// Null when the system folder cannot be had or the library is not there.
inline UniqueModule LoadSystemLibrary(const wchar_t* fileName) {
  std::wstring path(MAX_PATH, L'\0');
  const UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
  if (length == 0 || length >= path.size()) return UniqueModule();
  path.resize(length);
  path += L'\\';
  path += fileName;
  return UniqueModule(LoadLibraryW(path.c_str()));
}

}  // namespace qv::win
