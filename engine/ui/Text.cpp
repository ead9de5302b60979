// Text elements: settings that invalidate the layout, the cached layout and its drawing.
#include "engine/ui/Text.h"

#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Until the game names a language: most of its languages are written in Latin letters.
FontFace Text::s_defaultFace = FontFace::Latin;

// raycastTarget starts off for texts, and ReadGraphic falls back on this value, so a scene has to
// turn it on by name.
Text::Text() { raycastTarget = false; }

void Text::text(std::string value) {
  if (value == m_text) return;
  m_text = std::move(value);
  m_dirty = true;
}

// Or-ing keeps a change that is still waiting: after 14 to 20 and then 20 again, the second call
// must not clear the flag.
void Text::fontSize(int size) {
  m_dirty = m_dirty || size != m_fontSize;
  m_fontSize = size;
}

void Text::bestFit(bool on) {
  m_dirty = m_dirty || on != m_bestFit;
  m_bestFit = on;
}

void Text::minSize(int size) {
  m_dirty = m_dirty || size != m_minSize;
  m_minSize = size;
}

void Text::maxSize(int size) {
  m_dirty = m_dirty || size != m_maxSize;
  m_maxSize = size;
}

// Sets no flag, because Layout does not use the alignment: Draw applies it afresh to the cached
// lines.
void Text::alignment(TextAnchor a) { m_alignment = a; }

void Text::wrap(bool on) {
  m_dirty = m_dirty || on != m_wrap;
  m_wrap = on;
}

void Text::lineSpacing(float spacing) {
  m_dirty = m_dirty || spacing != m_lineSpacing;
  m_lineSpacing = spacing;
}

void Text::face(FontFace f) { m_face = f; }
void Text::useDefaultFace() { m_face.reset(); }

void Text::Layout(Vector2 box, FontMetrics& fonts) {
  // The face is compared rather than flagged: the default face changes for all texts at once.
  if (!m_dirty && box == m_layoutBox && face() == m_layoutFace && &fonts == m_layoutFonts) return;
  // TextSize sets the style's size itself, so the 0 is never measured with; m_lines come back
  // broken at the size it returns.
  m_resolvedSize = TextSize(m_text, style(0), {m_fontSize, m_bestFit, m_minSize, m_maxSize}, box,
                            fonts, m_lines);
  m_dirty = false;
  m_layoutBox = box;
  m_layoutFace = face();
  m_layoutFonts = &fonts;
}

int Text::resolvedFontSize() {
  lines();
  return m_resolvedSize;
}

// The offsets in the lines point into m_text, so call this again after changing the text. Without
// a rect transform the box is 0 by 0, which leaves wrapped text about one character a line.
const std::vector<TextLine>& Text::lines() {
  RectTransform* rt = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
  Layout(rt ? rt->rect().size() : Vector2{}, RenderSystem::fonts());
  return m_lines;
}

void Text::Draw(const UINode& node, UIDrawContext& ctx) {
  if (m_text.empty()) return;
  const Color c = DrawColor(node);
  if (c.a <= 0) return;
  Layout(node.rect.size(), ctx.fonts);

  const TextStyle st = style(static_cast<float>(m_resolvedSize));
  const float lineHeight = ctx.fonts.LineHeight(st.size, st.face);
  const float step = lineHeight * st.lineSpacing;
  const Vector2 at = AnchorFraction(m_alignment);
  const Rect& r = node.rect;
  // Shares out the height the block leaves free: with yMax 50, a height of 100, a block of 40 and
  // fraction 0.5, top is 50 - 60 * 0.5 = 20. A block too tall makes the free height negative and
  // spills by the same fractions.
  const float top = r.yMax() - (r.height - BlockHeight(m_lines.size(), st, ctx.fonts)) * (1 - at.y);
  // Text scales with its element, as a panel's pop-in does.
  const float sizeOnScreen = st.size * node.toScreen.ApplyVector({0, 1}).magnitude();
  for (size_t i = 0; i < m_lines.size(); ++i) {
    const TextLine& line = m_lines[i];
    // A blank line draws nothing, but i still counts it, so the lines below keep their gap.
    if (line.length == 0) continue;
    const Rect box{r.x + (r.width - line.width) * at.x,
                   top - static_cast<float>(i) * step - lineHeight, line.width, lineHeight};
    DrawCommand* cmd = AddCommand(DrawKind::Text, node, box, ctx);
    if (!cmd) continue;
    cmd->text.assign(m_text, line.begin, line.length);
    cmd->fontSize = sizeOnScreen;
    cmd->face = st.face;
    cmd->color = c;
  }
}

}  // namespace engine
