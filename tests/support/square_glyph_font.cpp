/*
 * Builds, in memory, a TrueType font file with two glyphs: an empty .notdef and a square used for
 * every covered character. Each table comes from its own function through Bytes, which writes
 * integers most significant byte first. BuildSquareGlyphFont then writes the table directory and
 * appends the tables on four-byte boundaries. It writes head's checksum adjustment last, because
 * that value depends on the checksum of the finished file.
 */
#include "tests/support/square_glyph_font.h"

#include <algorithm>
#include <map>
#include <string>

namespace qv::test {
namespace {

constexpr std::uint16_t kUnitsPerEm = 1000;
constexpr std::int16_t kAscent = 880;
constexpr std::int16_t kDescent = 120;
// The square: x 100..900, y 0..800 in font units.
constexpr std::int16_t kLeft = 100, kRight = 900, kTop = 800;

class Bytes {
 public:
  void u8(std::uint8_t v) { data_.push_back(v); }
  void u16(std::uint32_t v) {
    u8(static_cast<std::uint8_t>(v >> 8));
    u8(static_cast<std::uint8_t>(v));
  }
  void i16(std::int32_t v) { u16(static_cast<std::uint16_t>(v)); }
  void u32(std::uint32_t v) {
    u16(v >> 16);
    u16(v & 0xFFFF);
  }
  void zeros(std::size_t n) { data_.insert(data_.end(), n, 0); }
  void tag(const char (&t)[5]) { data_.insert(data_.end(), t, t + 4); }
  void bytes(const std::vector<std::uint8_t>& more) { data_.insert(data_.end(), more.begin(), more.end()); }
  // Pads with zeros to the next multiple of four: at 10 bytes it adds 2, at 12 it adds none.
  void padTo4() { zeros((4 - data_.size() % 4) % 4); }
  std::size_t size() const { return data_.size(); }
  std::vector<std::uint8_t>& data() { return data_; }

 private:
  std::vector<std::uint8_t> data_;
};

// Adds the bytes up as big-endian 32-bit words, wrapping on overflow. A trailing partial word is
// padded with zeros, so a 6-byte range adds its last 2 bytes as the high half of a word.
std::uint32_t Checksum(const std::vector<std::uint8_t>& b, std::size_t from, std::size_t length) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < length; i += 4) {
    std::uint32_t word = 0;
    for (std::size_t k = 0; k < 4; ++k) word = (word << 8) | (i + k < length ? b[from + i + k] : 0);
    sum += word;
  }
  return sum;
}

// Each character gets its own segment, mapped to glyph 1 by a delta of 1 - c taken mod 65536: for
// 0x41 the delta is 0xFFC0, and 0x41 + 0xFFC0 wraps to 1.
std::vector<std::uint8_t> Cmap(std::vector<char16_t> covered) {
  std::sort(covered.begin(), covered.end());
  covered.erase(std::unique(covered.begin(), covered.end()), covered.end());
  // 0xFFFF is dropped so that the closing segment is the only one that ends there.
  covered.erase(std::remove(covered.begin(), covered.end(), u'\xFFFF'), covered.end());
  // One segment per character, each to glyph 1, and the closing segment.
  std::vector<std::uint16_t> ends, starts, deltas;
  for (const char16_t c : covered) {
    ends.push_back(c);
    starts.push_back(c);
    deltas.push_back(static_cast<std::uint16_t>(1 - c));
  }
  ends.push_back(0xFFFF);
  starts.push_back(0xFFFF);
  // A delta of 1 sends 0xFFFF to 0x10000, which wraps to glyph 0.
  deltas.push_back(1);
  const std::uint32_t segments = static_cast<std::uint32_t>(ends.size());
  std::uint32_t power = 1, log2 = 0;
  while (power * 2 <= segments) power *= 2, ++log2;

  Bytes t;
  t.u16(0);  // version
  t.u16(1);  // one encoding: Windows, Unicode BMP
  t.u16(3);
  t.u16(1);
  t.u32(12);
  t.u16(4);  // format 4
  // The subtable length is 16 bytes of fixed fields plus four arrays of two bytes per segment.
  t.u16(16 + 8 * segments);
  t.u16(0);  // language
  t.u16(segments * 2);
  t.u16(power * 2);
  t.u16(log2);
  t.u16(segments * 2 - power * 2);
  for (const auto v : ends) t.u16(v);
  t.u16(0);  // reserved
  for (const auto v : starts) t.u16(v);
  for (const auto v : deltas) t.u16(v);
  for (std::uint32_t i = 0; i < segments; ++i) t.u16(0);  // no range offsets
  return std::move(t.data());
}

// Glyph 0 (.notdef) is empty; glyph 1 is the square, four points on the curve.
std::vector<std::uint8_t> Glyf() {
  Bytes t;
  t.i16(1);  // contours
  t.i16(kLeft);
  t.i16(0);
  t.i16(kRight);
  t.i16(kTop);
  t.u16(3);  // last point of the contour
  t.u16(0);  // no instructions
  // Each point uses flag 0x01 with two-byte deltas: x deltas 100, 0, 800, 0 and y deltas 0, 800,
  // 0, -800 visit (100,0), (100,800), (900,800) and (900,0).
  for (int i = 0; i < 4; ++i) t.u8(0x01);
  for (const int dx : {int{kLeft}, 0, kRight - kLeft, 0}) t.i16(dx);
  for (const int dy : {0, int{kTop}, 0, -kTop}) t.i16(dy);
  t.padTo4();
  return std::move(t.data());
}

std::vector<std::uint8_t> Loca(std::size_t glyphBytes) {
  Bytes t;
  t.u16(0);
  t.u16(0);
  // Short offsets store byte offsets halved. Glyphs 0 and 1 both start at 0, because glyph 0 is
  // empty, and glyph 1 ends at its padded length, which is 36 / 2 = 18 here.
  t.u16(static_cast<std::uint32_t>(glyphBytes / 2));
  return std::move(t.data());
}

std::vector<std::uint8_t> Head() {
  Bytes t;
  t.u32(0x00010000);
  t.u32(0x00010000);  // font revision
  t.u32(0);           // checksum adjustment, set once the whole font is laid out
  t.u32(0x5F0F3CF5);
  t.u16(0x000B);
  t.u16(kUnitsPerEm);
  t.zeros(16);  // created, modified
  t.i16(kLeft);
  t.i16(0);
  t.i16(kRight);
  t.i16(kTop);
  t.u16(0);  // mac style
  t.u16(8);  // lowest readable size
  t.i16(2);  // direction hint
  t.i16(0);  // short loca offsets
  t.i16(0);
  return std::move(t.data());
}

std::vector<std::uint8_t> Hhea() {
  Bytes t;
  t.u32(0x00010000);
  t.i16(kAscent);
  t.i16(-kDescent);
  t.i16(0);
  t.u16(kUnitsPerEm);  // widest advance
  t.i16(0);
  t.i16(kUnitsPerEm - kRight);
  t.i16(kRight);
  t.i16(1);  // upright caret
  t.i16(0);
  t.zeros(12);  // caret offset, reserved, metric data format
  t.u16(2);     // horizontal metrics for both glyphs
  return std::move(t.data());
}

std::vector<std::uint8_t> Hmtx() {
  Bytes t;
  // Glyph 0 advances half an em with no bearing; glyph 1 advances a full em, with its left bearing
  // at the square's left edge, 100.
  t.u16(kUnitsPerEm / 2);
  t.i16(0);
  t.u16(kUnitsPerEm);
  t.i16(kLeft);
  return std::move(t.data());
}

std::vector<std::uint8_t> Maxp() {
  Bytes t;
  t.u32(0x00010000);
  t.u16(2);  // glyphs
  t.u16(4);  // points
  t.u16(1);  // contours
  t.u16(0);
  t.u16(0);
  t.u16(2);  // zones
  t.zeros(16);
  return std::move(t.data());
}

std::vector<std::uint8_t> Name(const std::u16string& family) {
  const std::map<std::uint16_t, std::u16string> names = {
      {1, family}, {2, u"Regular"}, {3, family}, {4, family}, {6, family}};
  Bytes t;
  t.u16(0);
  t.u16(static_cast<std::uint32_t>(names.size()));
  // The strings start after the 6-byte header and one 12-byte record per name. Iterating the map
  // sorts the records by name ID.
  t.u16(static_cast<std::uint32_t>(6 + 12 * names.size()));
  Bytes strings;
  for (const auto& [id, text] : names) {
    t.u16(3);  // Windows, Unicode BMP, US English
    t.u16(1);
    t.u16(0x0409);
    t.u16(id);
    t.u16(static_cast<std::uint32_t>(text.size() * 2));
    // The offset is where this record's string begins in the string storage, which is filled in
    // the same loop.
    t.u16(static_cast<std::uint32_t>(strings.size()));
    for (const char16_t c : text) strings.u16(c);
  }
  t.bytes(strings.data());
  return std::move(t.data());
}

std::vector<std::uint8_t> Os2(const SquareGlyphFont& font) {
  char16_t first = 0xFFFF, last = 0;
  for (const char16_t c : font.covered) first = std::min(first, c), last = std::max(last, c);
  Bytes t;
  t.u16(4);
  t.i16(kUnitsPerEm);  // average width
  t.u16(400);          // weight
  t.u16(5);            // width class
  t.u16(0);            // embedding: installable
  for (int i = 0; i < 10; ++i) t.i16(100);  // sub- and superscript sizes and offsets, strikeout
  t.i16(0);                                 // family class
  t.zeros(10);                              // PANOSE
  t.zeros(16);                              // Unicode ranges
  t.tag("QVSG");
  t.u16(0x0040);  // regular
  t.u16(first);
  t.u16(last);
  t.i16(kAscent);
  t.i16(-kDescent);
  t.i16(0);
  t.u16(kAscent);
  t.u16(kDescent);
  t.u32(font.codePages);
  t.u32(0);
  t.i16(500);  // x height
  t.i16(kTop);
  t.u16(0);  // default character
  t.u16(0x20);
  t.u16(1);
  return std::move(t.data());
}

std::vector<std::uint8_t> Post() {
  Bytes t;
  t.u32(0x00030000);
  t.u32(0);  // italic angle
  t.i16(-100);
  t.i16(50);
  t.zeros(20);
  return std::move(t.data());
}

}  // namespace

std::vector<std::uint8_t> BuildSquareGlyphFont(const SquareGlyphFont& font) {
  const std::vector<std::uint8_t> glyf = Glyf();
  // Tags in ascending order, as the table directory wants them.
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> tables = {
      {"OS/2", Os2(font)}, {"cmap", Cmap(font.covered)}, {"glyf", glyf},       {"head", Head()},
      {"hhea", Hhea()},    {"hmtx", Hmtx()},             {"loca", Loca(glyf.size())}, {"maxp", Maxp()},
      {"name", Name(font.family)}, {"post", Post()}};
  const std::uint32_t count = static_cast<std::uint32_t>(tables.size());
  std::uint32_t power = 1, log2 = 0;
  while (power * 2 <= count) power *= 2, ++log2;

  Bytes out;
  out.u32(0x00010000);
  out.u16(count);
  // Directory entries are 16 bytes, so for 10 tables power is 8, the search range 128, the entry
  // selector 3 and the range shift 160 - 128 = 32.
  out.u16(power * 16);
  out.u16(log2);
  out.u16(count * 16 - power * 16);
  // Table data starts after the 12-byte header and 16 bytes per directory entry, which is 172 for
  // ten tables. Each offset then advances by the table's length rounded up to four, matching
  // padTo4 in the second loop.
  std::size_t at = 12 + 16 * tables.size();
  std::size_t headAt = 0;
  for (const auto& [tag, bytes] : tables) {
    for (int i = 0; i < 4; ++i) out.u8(static_cast<std::uint8_t>(tag[i]));
    // head's checksum is taken here while its adjustment field is still zero.
    out.u32(Checksum(bytes, 0, bytes.size()));
    out.u32(static_cast<std::uint32_t>(at));
    out.u32(static_cast<std::uint32_t>(bytes.size()));
    if (std::string(tag) == "head") headAt = at;
    at += (bytes.size() + 3) / 4 * 4;
  }
  for (const auto& table : tables) {
    out.bytes(table.second);
    out.padTo4();
  }
  std::vector<std::uint8_t>& file = out.data();
  const std::uint32_t adjustment = 0xB1B0AFBA - Checksum(file, 0, file.size());
  // The adjustment is written most significant byte first at byte 8 of head, the field Head left
  // zero.
  for (int i = 0; i < 4; ++i) file[headAt + 8 + i] = static_cast<std::uint8_t>(adjustment >> (24 - 8 * i));
  return std::move(file);
}

}  // namespace qv::test
