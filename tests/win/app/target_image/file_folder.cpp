/*
 * Plain file access for the target-image tests through C stdio and Win32 calls: listing a folder,
 * writing and reading whole files, making a large zero-filled file, building byte patterns and
 * checking file metadata and BMP headers. The stdio helpers hold their FILE in UniqueStdFile, so
 * an early return never leaves a file open.
 */
#include "tests/win/app/target_image/file_folder.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace qv::test {

namespace {
struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};
using UniqueStdFile = std::unique_ptr<FILE, FileCloser>;
}  // namespace

std::vector<std::wstring> FileNames(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // FindFirstFileW promises no order, so sorting gives the same list for the same folder on every
  // run.
  std::sort(names.begin(), names.end());
  return names;
}

bool WriteWholeFile(const std::wstring& path, const quorvela::ByteBuffer& bytes) {
  UniqueStdFile file(_wfopen(path.c_str(), L"wb"));
  if (!file) return false;
  // An empty buffer skips fwrite and counts as written. The explicit fclose through release() lets
  // a failed final flush make the result false.
  const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  return std::fclose(file.release()) == 0 && ok;
}

bool WriteSparseFile(const std::wstring& path, std::int64_t size) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER end{};
  end.QuadPart = size;
  // Setting the end at `size` grows the file to that length with zero bytes. A negative size makes
  // SetFilePointerEx fail, so the result is false.
  const bool ok = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  return CloseHandle(file) && ok;
}

quorvela::ByteBuffer PlainRead(const std::wstring& path) {
  quorvela::ByteBuffer bytes;
  UniqueStdFile file(_wfopen(path.c_str(), L"rb"));
  if (!file) return bytes;
  unsigned char chunk[4096];
  // A missing file and an empty file both give an empty buffer. A read error ends the loop like
  // end of file does.
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) {
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

quorvela::ByteBuffer Pattern(std::size_t size, unsigned seed) {
  quorvela::ByteBuffer bytes(size);
  // Each byte wraps to 8 bits: with seed 1, byte 0 is 1, byte 1 is 32, and byte 9 is 280, stored
  // as 24.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + seed);
  return bytes;
}

std::uint64_t LastWritten(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
}

bool IsBmpOfSize(const quorvela::ByteBuffer& bmp, int width, int height) {
  std::int32_t w = 0, h = 0;
  // The 14-byte file header puts the info header's width at offset 18 and height at 22, so 26
  // bytes are the minimum. memcpy reads them without alignment concerns. A negative height means
  // rows stored top-down.
  if (bmp.size() < 26 || bmp[0] != 'B' || bmp[1] != 'M') return false;
  std::memcpy(&w, bmp.data() + 18, 4);
  std::memcpy(&h, bmp.data() + 22, 4);
  return w == width && (h == height || h == -height);
}

}  // namespace qv::test
