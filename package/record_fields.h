// One description of a fixed-layout record's fields for both directions. A
// record's layout is a generic function that names each run of fields once,
//
//   constexpr auto kMaskLayout = [](auto& e, auto& fields) {
//     fields.Int32s(0, {&e.dataOffset, &e.unpackedSize, &e.storedSize});
//     fields.UInt8s(12, {&e.pictureType});
//   };
//
// and EncodeRecord runs it with a writer, DecodeRecord with a reader, so the two
// can never disagree about an offset. The fields of one run lie back to back
// from the offset given; bytes no field covers stay zero.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "package/byte_order.h"

namespace gd {

class FieldWriter {
 public:
  explicit FieldWriter(std::span<uint8_t> bytes) : b_(bytes) {}

  // Little-endian 32-bit numbers, four bytes each.
  void Int32s(size_t at, std::initializer_list<const int32_t*> fields) {
    for (const int32_t* f : fields) le::PutI32(b_, std::exchange(at, at + 4), *f);
  }
  // One byte each: 1 set, 0 clear.
  void Bools(size_t at, std::initializer_list<const bool*> fields) {
    for (const bool* f : fields) b_[at++] = *f ? 1 : 0;
  }
  void UInt8s(size_t at, std::initializer_list<const uint8_t*> fields) {
    for (const uint8_t* f : fields) b_[at++] = *f;
  }
  // Character areas of `width` bytes each: the text cut to the area, the rest
  // zero, no terminator where the text fills it.
  void Chars(size_t at, size_t width, std::initializer_list<const std::string*> fields) {
    for (const std::string* f : fields) le::PutChars(b_, std::exchange(at, at + width), width, *f);
  }
  // A character area that always keeps a terminating zero: the text is cut to
  // width - 1 bytes.
  void TerminatedChars(size_t at, size_t width, const std::string& field) {
    le::PutChars(b_, at, width - 1, field);
    b_[at + width - 1] = 0;
  }
  // A count byte, then `width` bytes holding that many characters.
  void CountedChars(size_t at, size_t width, const std::string& field) {
    const size_t n = field.size() < width ? field.size() : width;
    b_[at] = static_cast<uint8_t>(n);
    le::PutChars(b_, at + 1, width, std::string_view(field).substr(0, n));
  }
  void ShortString(size_t at, const std::string& field) { le::PutShortString(b_, at, field); }

 private:
  std::span<uint8_t> b_;
};

class FieldReader {
 public:
  explicit FieldReader(std::span<const uint8_t> bytes) : b_(bytes) {}

  void Int32s(size_t at, std::initializer_list<int32_t*> fields) {
    for (int32_t* f : fields) *f = le::GetI32(b_, std::exchange(at, at + 4));
  }
  // Any byte but 0 is set.
  void Bools(size_t at, std::initializer_list<bool*> fields) {
    for (bool* f : fields) *f = le::GetFlag(b_, at++);
  }
  void UInt8s(size_t at, std::initializer_list<uint8_t*> fields) {
    for (uint8_t* f : fields) *f = b_[at++];
  }
  // Up to the first zero byte, at most `width` bytes.
  void Chars(size_t at, size_t width, std::initializer_list<std::string*> fields) {
    for (std::string* f : fields) *f = le::GetChars(b_, std::exchange(at, at + width), width);
  }
  // A hostile area without its zero is read to its end.
  void TerminatedChars(size_t at, size_t width, std::string& field) { field = le::GetChars(b_, at, width); }
  // A count above `width` is clamped to it.
  void CountedChars(size_t at, size_t width, std::string& field) {
    size_t n = b_[at];
    if (n > width) n = width;
    field.assign(reinterpret_cast<const char*>(b_.data() + at + 1), n);
  }
  void ShortString(size_t at, std::string& field) { field = le::GetShortString(b_, at); }

 private:
  std::span<const uint8_t> b_;
};

template <size_t kSize, class Record, class Layout>
std::array<uint8_t, kSize> EncodeRecord(const Record& record, const Layout& layout) {
  std::array<uint8_t, kSize> bytes{};
  FieldWriter writer(bytes);
  layout(record, writer);
  return bytes;
}

template <class Record, class Layout>
Record DecodeRecord(std::span<const uint8_t> bytes, const Layout& layout) {
  Record record;
  FieldReader reader(bytes);
  layout(record, reader);
  return record;
}

}  // namespace gd
