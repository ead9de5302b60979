// Text through SDL2_ttf in five faces: the four regional faces of Noto Sans CJK and a Latin
// face (Noto Sans, else DejaVu Sans), or on a machine without them the best face installed
// for each language (FontChoice.h). A line in the Latin face holding a character that face
// lacks (the name of an Asian language in a menu) is measured and drawn whole in a CJK
// face, so layout and drawing agree; a CJK face in a font that is not the game's own takes
// the characters it lacks (often Latin letters and digits) from the Latin face. Each face
// is looked up and opened on first use, once, and resized as needed; rendered lines are
// kept as white textures (tinted when drawn, so fades cost nothing) and dropped when
// unused. Measuring needs no renderer: with none, only drawing is off.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/FontChoice.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;

namespace engine {

class SdlText : public FontMetrics {
 public:
  explicit SdlText(SDL_Renderer* renderer);
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;
  ~SdlText() override;

  float LineWidth(const std::string& utf8, float size, FontFace face) override;
  float LineHeight(float size, FontFace face) override;

  // Draws one line: its left edge at the box's left, centred on the box vertically.
  void Draw(const DrawCommand& cmd);
  void EndFrame();

  // The font file and face index used for a face; empty when none was found.
  const std::filesystem::path& fontFile(FontFace face) const { return resolve(face).path; }
  int fontIndex(FontFace face) const { return resolve(face).index; }
  // The face a line asked for in `face` is really set in: `face`, or for a Latin line with
  // a character the Latin font lacks, the CJK face for the line's script.
  FontFace LineFace(const std::string& utf8, FontFace face);
  size_t cachedLines() const { return m_lines.size(); }

 private:
  struct FaceFont {
    bool resolved = false;  // the file was looked up
    std::string family;
    std::filesystem::path path;
    int index = 0;
    _TTF_Font* font = nullptr;
    int size = 0;  // pixel size the font is set to
    bool failed = false;
    bool designed = false;  // the game's own family, which has every character it shows
  };
  struct Run {
    std::string text;
    FontFace face;
  };
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    size_t bytes = 0;
    uint64_t lastUse = 0;
  };
  using LineKey = std::tuple<std::string, int, int>;  // text, face, pixel size

  static size_t index(FontFace f) { return static_cast<size_t>(f); }
  static int pixels(float size);
  const FaceFont& resolve(FontFace face) const;
  _TTF_Font* font(FontFace face, int px);
  // The stretches of a line in one face each. A line is one run, except in a CJK face set
  // in a font that is not the game's own: such a fallback font often lacks the Latin
  // letters and digits, which are then borrowed from the Latin face.
  std::vector<Run> Runs(const std::string& utf8, FontFace face);
  SDL_Surface* RenderLine(const std::string& utf8, FontFace asked, int px);

  SDL_Renderer* m_renderer;
  mutable std::array<FaceFont, kFontFaceCount> m_faces;
  std::map<LineKey, Line> m_lines;
  size_t m_lineBytes = 0;
  uint64_t m_frame = 1;
};

}  // namespace engine
