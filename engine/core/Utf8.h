// Reading UTF-8 one character at a time, for text layout and measurement.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// The code point that starts at byte `i` of `s`, and in `len` its length in bytes (cut
// short at the end of `s`). Bytes that do not make a valid sequence are read leniently.
inline uint32_t DecodeUtf8(std::string_view s, size_t i, size_t& len) {
  const auto c = static_cast<unsigned char>(s[i]);
  len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  uint32_t cp = len == 1 ? c : c & (0x7Fu >> len);
  len = std::min(len, s.size() - i);
  for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return cp;
}

}  // namespace engine
