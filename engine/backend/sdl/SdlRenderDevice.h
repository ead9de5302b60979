// Draws the frame's draw list with an SDL renderer: tinted, cropped, rotated and mirrored
// sprites, blended rectangles and text, each optionally clipped. Screenshots read the
// renderer's pixels; after a present the back buffer is undefined, so the last list is
// kept and drawn again to be read. A frame with nothing new is neither drawn nor presented:
// the window still shows the last one until the system asks for it again.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

struct SDL_Renderer;

namespace engine {

class SdlSpriteCache;
class SdlText;

class SdlRenderDevice : public RenderDevice {
 public:
  // SVG rasters are kept between runs in `rasterCacheDir`; empty keeps none.
  explicit SdlRenderDevice(SDL_Renderer* renderer, std::filesystem::path rasterCacheDir = {});
  SdlRenderDevice(const SdlRenderDevice&) = delete;
  SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;
  ~SdlRenderDevice() override;

  int width() const override { return m_width; }
  int height() const override { return m_height; }
  FontMetrics& fonts() override;
  void Submit(const DrawList& list) override;
  bool SaveScreenshot(const std::string& pngPath) override;
  void SceneChanged() override;

  // Keep each submitted list without drawing it; a screenshot draws the last one.
  void drawOnlyForScreenshots(bool b) { m_lazy = b; }

  // The backend calls these around SDL_RenderPresent and when the window changed size.
  // FrameToShow draws the last list again when the window needs it (uncovered, resized)
  // or its pictures can be sharper now; false means nothing new is drawn to present.
  bool FrameToShow();
  void BeforePresent();
  void Presented() { m_presented = true; }
  void OutputResized();
  // The window's pixels were lost (uncovered, shown again): the next present draws anew.
  void Invalidate() { m_redraw = true; }
  // Another frame soon would show something better than what is shown: the last one drew
  // some picture with a stand-in or from a raster of another size, or the window needs it.
  bool WantsRedraw() const {
    return !m_lazy && (m_redraw || m_approximate || m_unsettled || m_holding);
  }
  // A scene has come whose pictures are still being made: nothing new is shown yet.
  bool holding() const { return m_holding; }

  SdlSpriteCache& sprites() { return *m_sprites; }
  SdlText& text() { return *m_text; }

 private:
  void Draw(const DrawList& list);
  void DrawSprite(const DrawCommand& cmd);
  void DrawRect(const DrawCommand& cmd);
  // Readies the list's pictures; true once all have a raster or the hold has lasted long
  // enough, which ends it.
  bool ReadyToShow(const DrawList& list);

  SDL_Renderer* m_renderer;
  std::unique_ptr<SdlSpriteCache> m_sprites;
  std::unique_ptr<SdlText> m_text;
  int m_width = 0, m_height = 0;
  DrawList m_last;
  bool m_submitted = false;    // a list was drawn since the last present
  bool m_presented = false;    // the back buffer no longer holds m_last
  bool m_lazy = false;         // lists are kept, and drawn only to be read
  bool m_approximate = false;  // the buffer's frame drew some picture with a stand-in
  bool m_unsettled = false;    // ... or from a raster not made at its drawn size
  bool m_redraw = true;        // the window must be drawn anew, whatever the list
  bool m_holding = false;      // a new scene waits for its pictures (see SceneChanged)
  double m_holdSince = 0;
};

}  // namespace engine
