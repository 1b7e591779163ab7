// Text the Information page takes from a file ("Load From File..." of the
// readme) into a box that shows lines only where CR LF ends them and holds at
// most a fixed number of characters.
#pragma once

#include <string>
#include <string_view>

namespace gd {

inline constexpr size_t kReadmeLimit = 10000;

// Lines end at CR LF, a lone CR or a lone LF in `text`; each becomes CR LF.
std::u16string WithCrLfLineBreaks(std::u16string_view text);

// The first `limit` characters; a line break CR LF is not cut in two and a
// surrogate pair stays whole (the cut moves before it).
std::u16string CutToLimit(std::u16string_view text, size_t limit);

// The most a readme file is read of: plenty for the box's characters in any
// encoding, however large the file.
inline constexpr size_t kReadmeReadLimit = 256 * 1024;

// `bytes` without a UTF-8 sequence cut short at its end: for a file read only
// in part (at most a character at the cut is lost from code page text).
std::string_view WithoutIncompleteUtf8Tail(std::string_view bytes);

// A text file's bytes as the readme box shows them: UTF-16 (with its byte order
// mark) or UTF-8 (with or without one) when the bytes say so, otherwise text of
// the system code page; line breaks made CR LF; cut to `limit` characters.
std::u16string ReadmeTextFromFile(std::string_view bytes, size_t limit = kReadmeLimit);

}  // namespace gd
