// Breaking UTF-8 text into lines and finding the largest size at which it fits a box.
//
// Lines break at spaces between words. Scripts written without spaces (Chinese and
// Japanese characters, kana, full-width forms) may also break between any two
// characters, except before closing punctuation (、。」 …) and after opening brackets.
// Korean is written with spaces and breaks between words. A space never breaks before
// ! ? : ; » % or after « (French spaces them so); U+00A0 and U+202F never break. A word
// wider than the line breaks between characters. A newline always breaks.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct TextLine {
  uint32_t begin = 0;   // byte offset into the text
  uint32_t length = 0;  // bytes
  float width = 0;      // at the size it was laid out at
};

struct TextStyle {
  float size = 14;
  FontFace face = FontFace::Korean;
  bool wrap = true;
  float lineSpacing = 1;  // multiplies the font's line height
};

// Lines of `text` at style.size; with wrapping none is wider than maxWidth unless a single
// character is. `out` is replaced.
void BreakLines(std::string_view text, const TextStyle& style, float maxWidth, FontMetrics& fonts,
                std::vector<TextLine>& out);

// Height of a block of lines: each takes the font's line height times the line spacing.
float BlockHeight(size_t lineCount, const TextStyle& style, FontMetrics& fonts);

// Whether the lines fit the box in width and height at style.size.
bool LinesFit(const std::vector<TextLine>& lines, const TextStyle& style, Vector2 box,
              FontMetrics& fonts);

// The largest whole size in [minSize, max(minSize, maxSize)] at which the lines fit the
// box in width and height; minSize when none does. `out` holds the lines at that size.
int FitSize(std::string_view text, TextStyle style, int minSize, int maxSize, Vector2 box,
            FontMetrics& fonts, std::vector<TextLine>& out);

struct TextSizing {
  int fontSize = 14;
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
};

// The size a text element is drawn at in `box`, with its lines there in `out`. Best fit
// takes FitSize from minSize to maxSize. Otherwise the text keeps fontSize where its lines
// fit, and where they do not it shrinks to the largest size that fits, never below
// minSize: a text never spills out of its rectangle while a smaller size would do.
int TextSize(std::string_view text, TextStyle style, const TextSizing& sizing, Vector2 box,
             FontMetrics& fonts, std::vector<TextLine>& out);

}  // namespace engine
