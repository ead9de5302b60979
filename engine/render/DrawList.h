// What a frame draws, in the order it is drawn: sprites, filled rectangles and lines of
// text, in screen pixels with the origin at the top-left (as the screen shows them).
// The render system fills it from the cameras and canvases; a device turns it into pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/math/Math.h"

namespace engine {

// The face text is drawn in: a regional face of the CJK family, or the Latin face for the
// languages written in Latin and Cyrillic letters, whose punctuation sits on the baseline
// (the CJK faces centre "…" and the like in the em square).
enum class FontFace : uint8_t { Korean, Japanese, SimplifiedChinese, TraditionalChinese, Latin };
inline constexpr size_t kFontFaceCount = 5;

enum class DrawKind : uint8_t { Sprite, Rect, Text };

struct DrawCommand {
  DrawKind kind = DrawKind::Sprite;
  const Sprite* sprite = nullptr;  // Sprite
  Rect dst;                        // Sprite, Rect: destination; Text: the line's box
  Rect uv{0, 0, 1, 1};             // Sprite: part of the picture (fill amounts crop it)
  Color color;
  float rotation = 0;  // degrees, clockwise on screen, around the destination's centre
  bool flipX = false;
  bool hasClip = false;
  Rect clip;  // scroll views clip their content
  // Text
  std::string text;  // one line, UTF-8
  float fontSize = 0;
  FontFace face = FontFace::Korean;
};

class DrawList {
 public:
  // Text strings are kept for reuse, so an unchanged frame allocates nothing.
  void clear() {
    for (auto& c : m_cmds)
      if (c.kind == DrawKind::Text) m_textPool.push_back(std::move(c.text));
    m_cmds.clear();
  }
  DrawCommand& add(DrawKind kind) {
    m_cmds.emplace_back();
    DrawCommand& c = m_cmds.back();
    c.kind = kind;
    if (kind == DrawKind::Text && !m_textPool.empty()) {
      c.text = std::move(m_textPool.back());
      c.text.clear();
      m_textPool.pop_back();
    }
    return c;
  }
  const std::vector<DrawCommand>& commands() const { return m_cmds; }
  size_t size() const { return m_cmds.size(); }

 private:
  std::vector<DrawCommand> m_cmds;
  std::vector<std::string> m_textPool;
};

// Text measurement, from the device that draws the text.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Width in pixels of one line of UTF-8 text at a font size in pixels.
  virtual float LineWidth(const std::string& utf8, float size, FontFace face) = 0;
  // Distance between baselines of two lines at that size.
  virtual float LineHeight(float size, FontFace face) { return size * 1.2f; }
};

// Where frames go. The headless device keeps the last list; the SDL one draws it.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual FontMetrics& fonts() = 0;
  virtual void Submit(const DrawList& list) = 0;
  // Writes the last submitted frame as a PNG; false when the device cannot.
  virtual bool SaveScreenshot(const std::string& pngPath) { return false; }
  // The active scene is being replaced: what the next frame does not draw belongs to the
  // scene that left and may be let go.
  virtual void SceneChanged() {}
};

}  // namespace engine
