// A block of text in a UI rectangle: size or best fit, nine alignments, wrapping, line
// spacing and the face of the font. A text too large for its rectangle shrinks, down to
// its minimum size, with or without best fit (see TextSize). Layout is measured with the render
// device's font metrics and kept until the text, a setting, the face or the rectangle's size
// changes; each line is drawn as one text command.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UITypes.h"

namespace engine {

class Text : public Graphic {
 public:
  ENGINE_COMPONENT(Text)
  Text();

  const std::string& text() const { return m_text; }
  void text(std::string value);
  int fontSize() const { return m_fontSize; }
  void fontSize(int size);
  // Best fit: the largest size ≤ maxSize whose lines fit the rectangle, never below minSize.
  // Without it the text is drawn at fontSize, or smaller (not below minSize) if it must.
  bool bestFit() const { return m_bestFit; }
  void bestFit(bool on);
  int minSize() const { return m_minSize; }
  void minSize(int size);
  int maxSize() const { return m_maxSize; }
  void maxSize(int size);
  TextAnchor alignment() const { return m_alignment; }
  void alignment(TextAnchor a);
  // Off: lines break only at newlines and may run past the rectangle.
  bool wrap() const { return m_wrap; }
  void wrap(bool on);
  float lineSpacing() const { return m_lineSpacing; }
  void lineSpacing(float spacing);
  // The element's own face, or the default face when it has none.
  FontFace face() const { return m_face.value_or(s_defaultFace); }
  void face(FontFace f);
  void useDefaultFace();

  // The face of texts without their own: the game sets it for the current language.
  static FontFace defaultFace() { return s_defaultFace; }
  static void defaultFace(FontFace f) { s_defaultFace = f; }

  // The layout at the element's current rectangle.
  int resolvedFontSize();
  const std::vector<TextLine>& lines();
  std::string_view lineText(const TextLine& line) const {
    return std::string_view(m_text).substr(line.begin, line.length);
  }

  void Draw(const UINode& node, UIDrawContext& ctx) override;

 private:
  void Layout(Vector2 box, FontMetrics& fonts);
  TextStyle style(float size) const { return {size, face(), m_wrap, m_lineSpacing}; }

  std::string m_text;
  int m_fontSize = 14;
  bool m_bestFit = false;
  int m_minSize = 10;
  int m_maxSize = 40;
  TextAnchor m_alignment = TextAnchor::UpperLeft;
  bool m_wrap = true;
  float m_lineSpacing = 1;
  std::optional<FontFace> m_face;

  // The layout and what it was made for.
  bool m_dirty = true;
  Vector2 m_layoutBox;
  FontFace m_layoutFace = FontFace::Korean;
  const FontMetrics* m_layoutFonts = nullptr;
  int m_resolvedSize = 14;
  std::vector<TextLine> m_lines;

  static FontFace s_defaultFace;
};

}  // namespace engine
