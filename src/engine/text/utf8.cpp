/*
 * Converts between UTF-8 and code points, one character at a time.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace waterlab {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading ones give the length: 0 for ASCII, 1 for a stray continuation byte. E4 B8 AD has
    // 3, keeps 4 from its lead and grows to 0x138, then 0x4e2d.
    const int length = std::countl_one(lead);
    char32_t code = lead & (0x7f >> length);
    int missing = length - 1;
    for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
      code = code << 6 | (text[i++] & 0x3f);
    const bool valid = length == 0 || (length >= 2 && length <= 4 && missing == 0 && code <= 0x10ffff);
    decoded += valid ? code : U'?';
  }
  return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (char32_t code : text) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The cast keeps the low byte: 0xff80 >> 2 is 0x3fe0, which leaves the lead mark 0xe0.
    encoded += char(following == 0 ? code : (0xff80 >> following) | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) encoded += char(0x80 | (code >> 6 * i & 0x3f));
  }
  return encoded;
}

}  // namespace waterlab
