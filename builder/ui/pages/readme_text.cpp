/*
 * Turns a text file's raw bytes into UTF-16 for an edit box. ReadmeTextFromFile picks the
 * decoding, replaces NULs, normalises line breaks and cuts last; WithoutIncompleteUtf8Tail is a
 * separate step for bytes that were read only in part.
 */
#include "builder/ui/pages/readme_text.h"

#include "package/code_page_text.h"
#include "package/utf8_text.h"

namespace gd {

std::u16string WithCrLfLineBreaks(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r') {
      out += u"\r\n";
      // Skips the LF of a CR LF pair, which would otherwise give a second break.
      if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else if (c == u'\n') {
      out += u"\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::u16string CutToLimit(std::u16string_view text, size_t limit) {
  if (text.size() <= limit) return std::u16string(text);
  size_t end = limit;
  const char16_t last = text[end - 1];
  const bool splitsPair = last >= 0xD800 && last <= 0xDBFF;
  const bool splitsBreak = last == u'\r' && text[end] == u'\n';
  // One step back is enough: with limit 10000, a CR at index 9999 and its LF at 10000, 9999
  // characters remain.
  if (splitsPair || splitsBreak) --end;
  return std::u16string(text.substr(0, end));
}

std::string_view WithoutIncompleteUtf8Tail(std::string_view bytes) {
  // Look back over continuation bytes (10xxxxxx) for the sequence's lead byte.
  for (size_t back = 1; back <= 4 && back <= bytes.size(); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;
    const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    // For E2 82 at the end, the lead byte E2 is found at back 2 but needs 3 bytes, so both go; for
    // E2 82 AC back is 3 and nothing is cut.
    return back < length ? bytes.substr(0, bytes.size() - back) : bytes;
  }
  return bytes;
}

namespace {

std::u16string FromUtf16Bytes(std::string_view bytes, bool bigEndian) {
  std::u16string out;
  out.reserve(bytes.size() / 2);
  // An odd last byte is left out.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    out += static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
  }
  return out;
}

}  // namespace

std::u16string ReadmeTextFromFile(std::string_view bytes, size_t limit) {
  std::u16string text;
  if (bytes.starts_with("\xFF\xFE")) {
    text = FromUtf16Bytes(bytes.substr(2), false);
  } else if (bytes.starts_with("\xFE\xFF")) {
    text = FromUtf16Bytes(bytes.substr(2), true);
  } else if (bytes.starts_with("\xEF\xBB\xBF")) {
    text = Utf8ToUtf16(bytes.substr(3));
  } else if (IsUtf8(bytes)) {
    text = Utf8ToUtf16(bytes);
  } else {
    text = CodePageToUtf16(bytes);
  }
  // A NUL would end the box's text early; the file's text goes on after it.
  for (char16_t& c : text)
    if (c == 0) c = u' ';
  // Breaks are widened before the cut, since a lone LF grows to two characters and both count
  // towards the limit.
  return CutToLimit(WithCrLfLineBreaks(text), limit);
}

}  // namespace gd
