#pragma once
// Plain file helpers for the target-image tests, independent of the code under test.
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/object/byte_buffer.h"

namespace qv::test {

// Names of the entries of a folder (no "." or "..").
std::vector<std::wstring> FileNames(const std::wstring& folder);
bool WriteWholeFile(const std::wstring& path, const quorvela::ByteBuffer& bytes);
// A file of `size` zero bytes that takes no disk (sparse).
bool WriteSparseFile(const std::wstring& path, std::int64_t size);
quorvela::ByteBuffer PlainRead(const std::wstring& path);
// When the file was last written, in FILETIME ticks; 0 when that cannot be read.
std::uint64_t LastWritten(const std::wstring& path);
// Whether the bytes are a BMP file of an image of this size, rows in either order.
bool IsBmpOfSize(const quorvela::ByteBuffer& bmp, int width, int height);
quorvela::ByteBuffer Pattern(std::size_t size, unsigned seed = 1);

}  // namespace qv::test
