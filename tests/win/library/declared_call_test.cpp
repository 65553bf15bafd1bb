// DeclaredCallTable: every entry resolves by name from the system folder, typed calls reach the real exports.
#include "library/win/frame/declared_call.h"

#include <gtest/gtest.h>

#include <string>

#include "common/win/kernel_owners.h"

namespace {

namespace api = pixfarrow::win::api;
using pixfarrow::win::Declared;
using pixfarrow::win::DeclaredCallEntry;
using pixfarrow::win::DeclaredCallSlot;
using pixfarrow::win::DeclaredEntry;
using pixfarrow::win::TryResolveDeclared;

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L"\\/")); }

std::wstring SystemFolder() {
  wchar_t folder[MAX_PATH] = {};
  GetSystemDirectoryW(folder, MAX_PATH);
  return folder;
}

std::wstring FileOfModuleAt(const void* address) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCWSTR>(address), &module))
    return {};
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(module, path, MAX_PATH);
  return path;
}

TEST(DeclaredCallTable, EveryEntryNamesAnExistingExportOfTheSystemFolder) {
  for (std::size_t i = 0; i < api::kDeclaredCallCount; ++i) {
    const DeclaredEntry& e = DeclaredCallEntry(i);
    const void* address = TryResolveDeclared(e, DeclaredCallSlot(i));
    ASSERT_NE(address, nullptr) << e.library << " " << e.function;
    const std::wstring file = FileOfModuleAt(address);
    EXPECT_EQ(CompareStringOrdinal(FolderOf(file).c_str(), -1, SystemFolder().c_str(), -1, TRUE), CSTR_EQUAL)
        << e.library << " " << e.function;
  }
}

// A file laid beside the host under a library's name is not loaded in its place, nor found by
// the search that would start in the host's folder.
TEST(DeclaredCallTable, ALibraryPlantedBesideTheHostIsNotUsed) {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::wstring planted = FolderOf(self) + L"\\qv_planted.dll";
  ASSERT_NE(GetFileAttributesW(planted.c_str()), INVALID_FILE_ATTRIBUTES) << "the planted file is missing";
  {
    const qv::win::UniqueModule really(LoadLibraryW(planted.c_str()));
    ASSERT_TRUE(really) << "the planted file is a library that loads";
  }

  std::atomic<const void*> slot{nullptr};
  EXPECT_EQ(TryResolveDeclared({"qv_planted.dll", "QvPlanted"}, slot), nullptr);
  EXPECT_EQ(GetModuleHandleW(L"qv_planted.dll"), nullptr);
}

TEST(DeclaredCallTable, CachesTheExportsAddress) {
  Declared<api::GetDesktopWindow>()();
  const void* expected = reinterpret_cast<const void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDesktopWindow"));
  EXPECT_EQ(DeclaredCallSlot(api::kGetDesktopWindow).load(), expected);
}

TEST(DeclaredCallTable, TypedCallsGiveTheFunctionsResults) {
  EXPECT_EQ(Declared<api::GetCurrentThreadId>()(), GetCurrentThreadId());
  EXPECT_EQ(Declared<api::lstrlenW>()(L"abc"), 3);
  EXPECT_EQ(Declared<api::strlen>()("abcd"), 4u);  // cdecl
  EXPECT_EQ(Declared<api::GetDesktopWindow>()(), GetDesktopWindow());
  wchar_t wide[8] = {};
  EXPECT_EQ(Declared<api::MultiByteToWideChar>()(936, 0, "\xCE\xA2\xD0\xC5", -1, wide, 8), 3);
  EXPECT_EQ(std::wstring(wide), L"\u5FAE\u4FE1");
  RECT rect{1, 2, 3, 4};
  EXPECT_FALSE(Declared<api::GetClientRect>()(nullptr, &rect));
}

TEST(DeclaredCallTable, UnknownLibraryOrFunctionIsNotFound) {
  const DeclaredEntry cases[] = {
      {"qv_no_such_library.dll", "Anything"},
      {"kernel32.dll", "QvNoSuchFunction"},
      {"", "GetCurrentThreadId"},
  };
  for (const DeclaredEntry& e : cases) {
    std::atomic<const void*> slot{nullptr};
    EXPECT_EQ(TryResolveDeclared(e, slot), nullptr) << e.library << " " << e.function;
    EXPECT_EQ(slot.load(), nullptr);
  }
}

}  // namespace
