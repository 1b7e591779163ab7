// Little-endian field access for the fixed-layout package records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace gd::le {

inline void PutU8(std::span<uint8_t> buf, size_t at, uint8_t v) { buf[at] = v; }

inline void PutU16(std::span<uint8_t> buf, size_t at, uint16_t v) {
  buf[at] = static_cast<uint8_t>(v);
  buf[at + 1] = static_cast<uint8_t>(v >> 8);
}

inline void PutI32(std::span<uint8_t> buf, size_t at, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (size_t i = 0; i < 4; ++i) buf[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

inline uint16_t GetU16(std::span<const uint8_t> buf, size_t at) {
  return static_cast<uint16_t>(buf[at] | (buf[at + 1] << 8));
}

inline int32_t GetI32(std::span<const uint8_t> buf, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(buf[at + i]) << (8 * i);
  return static_cast<int32_t>(v);
}

inline bool GetFlag(std::span<const uint8_t> buf, size_t at) { return buf[at] != 0; }

// A fixed character area: the text cut to the area, the rest zero. A text that
// fills the area has no terminator.
inline void PutChars(std::span<uint8_t> buf, size_t at, size_t width, std::string_view text) {
  const size_t n = text.size() < width ? text.size() : width;
  std::memcpy(buf.data() + at, text.data(), n);
  std::memset(buf.data() + at + n, 0, width - n);
}

// Reads a fixed character area up to its first zero byte, at most `width` bytes.
inline std::string GetChars(std::span<const uint8_t> buf, size_t at, size_t width) {
  size_t n = 0;
  while (n < width && buf[at + n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(buf.data() + at), n);
}

// Short string: one length byte (0..250) and a 250-byte character area.
inline constexpr size_t kShortStringChars = 250;
inline constexpr size_t kShortStringSize = 1 + kShortStringChars;

inline void PutShortString(std::span<uint8_t> buf, size_t at, std::string_view text) {
  const size_t n = text.size() < kShortStringChars ? text.size() : kShortStringChars;
  buf[at] = static_cast<uint8_t>(n);
  PutChars(buf, at + 1, kShortStringChars, text.substr(0, n));
}

// A hostile length byte above 250 is clamped to the area.
inline std::string GetShortString(std::span<const uint8_t> buf, size_t at) {
  size_t n = buf[at];
  if (n > kShortStringChars) n = kShortStringChars;
  return std::string(reinterpret_cast<const char*>(buf.data() + at + 1), n);
}

}  // namespace gd::le
