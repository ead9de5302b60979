// Line breaking and best-fit sizing of UI text.
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr size_t kNone = std::string_view::npos;
// Widths are sums of float advances; a line exactly as wide as the box must still fit.
constexpr float kSlack = 0.01f;

bool IsSpace(uint32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Characters of scripts written without spaces between words.
bool BreaksAnywhere(uint32_t c) {
  return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3001 && c <= 0x31FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation, prolonged sound marks and small kana never start a line; opening
// brackets and quotes never end one.
constexpr std::u32string_view kNoLineStart =
    U"、。，．！？：；」』】〉》〕）ー・…”’ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ,.!?:;)";
constexpr std::u32string_view kNoLineEnd = U"「『【〈《〔（“‘(";

bool NoBreakBefore(uint32_t c) {
  return kNoLineStart.find(static_cast<char32_t>(c)) != kNone || c == U'»' || c == U'%';
}
bool NoBreakAfter(uint32_t c) {
  return kNoLineEnd.find(static_cast<char32_t>(c)) != kNone || c == U'«';
}

// French sets a space before ! ? : ; » and after «, and a space may stand before %: such a
// space holds its neighbours together, or the sign would open a line of its own. (The
// no-break spaces U+00A0 and U+202F are not spaces to the breaker at all.)
constexpr std::u32string_view kKeptAfterSpace = U"!?:;»%";
bool SpaceBreaks(uint32_t before, uint32_t after) {
  return before != U'«' && kKeptAfterSpace.find(static_cast<char32_t>(after)) == kNone;
}

class Breaker {
 public:
  Breaker(std::string_view text, const TextStyle& style, float maxWidth, FontMetrics& fonts,
          std::vector<TextLine>& out)
      : m_text(text), m_style(style), m_maxWidth(maxWidth + kSlack), m_fonts(fonts), m_out(out) {}

  void Paragraph(size_t begin, size_t end) {
    if (!m_style.wrap || begin == end) {
      Push(begin, end, Measure(begin, end));
      return;
    }
    size_t start = begin;
    while (start < end) start = Line(start, end);
  }

 private:
  float Measure(size_t begin, size_t end) {
    // The metrics take a string; one buffer keeps its capacity across measurements.
    static std::string scratch;
    scratch.assign(m_text.substr(begin, end - begin));
    return m_fonts.LineWidth(scratch, m_style.size, m_style.face);
  }

  void Push(size_t begin, size_t end, float width) {
    m_out.push_back({static_cast<uint32_t>(begin), static_cast<uint32_t>(end - begin), width});
  }

  // Lays out the line that starts at `start` and returns where the next one starts.
  size_t Line(size_t start, size_t end) {
    size_t fitEnd = kNone, fitNext = kNone;
    float fitWidth = 0;
    // A break ending the line's content at contentEnd, the next line starting at next.
    auto fits = [&](size_t contentEnd, size_t next) {
      const float w = Measure(start, contentEnd);
      if (w > m_maxWidth) return false;
      fitEnd = contentEnd;
      fitNext = next;
      fitWidth = w;
      return true;
    };

    size_t spaceRun = kNone;  // where the spaces before the current character began
    uint32_t prev = 0, beforeSpaces = 0;
    bool overflow = false;
    for (size_t i = start; i < end;) {
      size_t len = 0;
      const uint32_t cp = DecodeUtf8(m_text, i, len);
      if (IsSpace(cp)) {
        if (spaceRun == kNone) {
          spaceRun = i;
          beforeSpaces = prev;
        }
      } else {
        size_t contentEnd = kNone;
        if (spaceRun != kNone) {
          if (SpaceBreaks(beforeSpaces, cp)) contentEnd = spaceRun;
        } else if (i > start && (BreaksAnywhere(prev) || BreaksAnywhere(cp)) &&
                   !NoBreakBefore(cp) && !NoBreakAfter(prev)) {
          contentEnd = i;
        }
        spaceRun = kNone;
        if (contentEnd != kNone && contentEnd > start && !fits(contentEnd, i)) {
          overflow = true;
          break;
        }
      }
      prev = cp;
      i += len;
    }
    if (!overflow && fits(spaceRun != kNone ? spaceRun : end, end)) {
      Push(start, fitEnd, fitWidth);
      return end;
    }
    if (fitEnd != kNone) {
      Push(start, fitEnd, fitWidth);
      return fitNext;
    }
    return BreakWord(start, end);
  }

  // The first word is wider than the line: as many characters as fit, at least one.
  size_t BreakWord(size_t start, size_t end) {
    size_t cut = start;
    float cutWidth = 0;
    for (size_t i = start; i < end;) {
      size_t len = 0;
      DecodeUtf8(m_text, i, len);
      const float w = Measure(start, i + len);
      if (w > m_maxWidth && cut > start) break;
      cut = i + len;
      cutWidth = w;
      i += len;
    }
    Push(start, cut, cutWidth);
    while (cut < end) {
      size_t len = 0;
      if (!IsSpace(DecodeUtf8(m_text, cut, len))) break;
      cut += len;
    }
    return cut;
  }

  std::string_view m_text;
  const TextStyle& m_style;
  float m_maxWidth;
  FontMetrics& m_fonts;
  std::vector<TextLine>& m_out;
};

}  // namespace

void BreakLines(std::string_view text, const TextStyle& style, float maxWidth, FontMetrics& fonts,
                std::vector<TextLine>& out) {
  out.clear();
  if (text.empty()) return;
  Breaker breaker(text, style, maxWidth, fonts, out);
  for (size_t p = 0;;) {
    const size_t nl = text.find('\n', p);
    size_t end = nl == kNone ? text.size() : nl;
    if (end > p && text[end - 1] == '\r') --end;
    breaker.Paragraph(p, end);
    if (nl == kNone) break;
    p = nl + 1;
  }
}

float BlockHeight(size_t lineCount, const TextStyle& style, FontMetrics& fonts) {
  if (lineCount == 0) return 0;
  const float lh = fonts.LineHeight(style.size, style.face);
  return lh + static_cast<float>(lineCount - 1) * lh * style.lineSpacing;
}

bool LinesFit(const std::vector<TextLine>& lines, const TextStyle& style, Vector2 box,
              FontMetrics& fonts) {
  for (const TextLine& line : lines)
    if (line.width > box.x + kSlack) return false;
  return BlockHeight(lines.size(), style, fonts) <= box.y + kSlack;
}

int FitSize(std::string_view text, TextStyle style, int minSize, int maxSize, Vector2 box,
            FontMetrics& fonts, std::vector<TextLine>& out) {
  int laidOut = -1;
  auto fits = [&](int size) {
    style.size = static_cast<float>(size);
    BreakLines(text, style, box.x, fonts, out);
    laidOut = size;
    return LinesFit(out, style, box, fonts);
  };
  // Smaller sizes never need more lines, so the sizes that fit are one run from the bottom.
  int best = -1;
  for (int lo = minSize, hi = std::max(minSize, maxSize); lo <= hi;) {
    const int mid = lo + (hi - lo) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  const int size = best < 0 ? minSize : best;
  if (laidOut != size) {
    style.size = static_cast<float>(size);
    BreakLines(text, style, box.x, fonts, out);
  }
  return size;
}

int TextSize(std::string_view text, TextStyle style, const TextSizing& sizing, Vector2 box,
             FontMetrics& fonts, std::vector<TextLine>& out) {
  if (sizing.bestFit) return FitSize(text, style, sizing.minSize, sizing.maxSize, box, fonts, out);
  style.size = static_cast<float>(sizing.fontSize);
  BreakLines(text, style, box.x, fonts, out);
  // A box without an extent has not been laid out: there is nothing to fit yet.
  if (sizing.fontSize <= sizing.minSize || box.x <= 0 || box.y <= 0 ||
      LinesFit(out, style, box, fonts))
    return sizing.fontSize;
  return FitSize(text, style, sizing.minSize, sizing.fontSize - 1, box, fonts, out);
}

}  // namespace engine
