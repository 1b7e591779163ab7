/*
 * Turns values into escaped text and back, and reads numbers and booleans from that text. The
 * reading side runs through ForEachDecoded, which hands over one decoded byte at a time and lets
 * its callback end the scan, so a digit counts the same whether plain or escaped. EscapeValue
 * escapes "&" itself, so decoding its output gives back the same bytes.
 */
#include "builder/project/value_codec.h"

#include "package/ascii_case.h"

namespace gd {

namespace {

bool IsPlain(char c) {
  return c == ' ' || c == ',' || c == '-' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
         (c >= 'A' && c <= 'Z');
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = LowerAscii(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Calls `take(byte)` for each decoded byte until it returns false.
template <class Take>
void ForEachDecoded(std::string_view raw, Take take) {
  for (size_t i = 0; i < raw.size();) {
    // Text that falls short of the pattern passes through: the "&" stands for itself and the scan
    // moves on by one byte. In "&#x41;" the digits give 4 * 16 + 1 = 65, "A".
    if (raw.size() - i >= 6 && raw.compare(i, 3, "&#x") == 0) {
      const int hi = HexDigit(raw[i + 3]);
      const int lo = HexDigit(raw[i + 4]);
      if (hi >= 0 && lo >= 0) {
        if (!take(static_cast<char>(hi * 16 + lo))) return;
        i += 6;
        continue;
      }
    }
    if (!take(raw[i])) return;
    ++i;
  }
}

// Decimal with optional sign, within [lo, hi].
std::optional<int64_t> ParseDecimal(std::string_view raw, int64_t lo, int64_t hi) {
  bool negative = false, sign = false, digits = false, bad = false;
  int64_t value = 0;
  // The larger magnitude of the two bounds. For int32 it is 2147483648, so "-2147483648" gets
  // through the loop, while the same digits without a sign fail the range check at the end.
  const int64_t limit = hi > -lo ? hi : -lo;
  ForEachDecoded(raw, [&](char c) {
    if (!sign && !digits && (c == '-' || c == '+')) {
      sign = true;
      negative = c == '-';
      return true;
    }
    if (c < '0' || c > '9') return !(bad = true);
    digits = true;
    value = value * 10 + (c - '0');
    if (value > limit) return !(bad = true);  // stops before int64 could overflow
    return true;
  });
  if (bad || !digits) return std::nullopt;
  const int64_t v = negative ? -value : value;
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

}  // namespace

std::string EscapeValue(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (IsPlain(c)) {
      out.push_back(c);
      continue;
    }
    // Unsigned, because a negative char would shift to a negative index.
    const auto b = static_cast<unsigned char>(c);
    out += "&#x";
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
    out.push_back(';');
  }
  return out;
}

std::string DecodeValue(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  ForEachDecoded(raw, [&](char c) {
    out.push_back(c);
    return true;
  });
  return out;
}

std::string_view FormatBool(bool b) { return b ? "True" : "False"; }

std::optional<int32_t> ParseInteger(std::string_view raw) {
  const auto v = ParseDecimal(raw, INT32_MIN, INT32_MAX);
  if (!v) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<uint32_t> ParseCardinal(std::string_view raw) {
  const auto v = ParseDecimal(raw, INT32_MIN, UINT32_MAX);
  if (!v) return std::nullopt;
  // A negative number wraps modulo 2^32: "-1" gives 4294967295.
  return static_cast<uint32_t>(*v);
}

bool ParseBool(std::string_view raw) {
  std::string head;
  ForEachDecoded(raw, [&](char c) {
    head.push_back(c);
    // Goes on to a fifth byte, so that "trueish" is held as "truei" and does not match.
    return head.size() <= 4;
  });
  return EqualsNoCase(head, "true");
}

}  // namespace gd
