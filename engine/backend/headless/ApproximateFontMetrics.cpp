/*
 * Estimates a line's width without any font by decoding the UTF-8 text and adding a fixed share of
 * the size for each code point.
 */
#include "engine/backend/headless/ApproximateFontMetrics.h"

#include <cstdint>

#include "engine/core/Utf8.h"

namespace engine {

float ApproximateFontMetrics::LineWidth(const std::string& utf8, float size, FontFace) {
  float w = 0;
  for (size_t i = 0; i < utf8.size();) {
    size_t len = 0;
    const uint32_t cp = DecodeUtf8(utf8, i, len);
    i += len;
    const bool wide = (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                      (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                      (cp >= 0xFF00 && cp <= 0xFF60);
    // At size 20, two Hangul syllables and one Latin letter give 20 + 20 + 11 = 51.
    w += size * (wide ? 1.0f : 0.55f);
  }
  return w;
}

}  // namespace engine
