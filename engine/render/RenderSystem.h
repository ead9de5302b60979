// Builds each frame's draw list, in passes ordered by their order number: the world pass
// (every camera's sprites, order 0) and the UI pass (canvases, order 100), then hands the
// list to the device. A list equal to the last one is not submitted again: the device still
// shows it, and a still screen costs no drawing.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

namespace engine {

class DrawPass {
 public:
  virtual ~DrawPass() = default;
  virtual int drawOrder() const = 0;
  virtual void Draw(DrawList& list, int screenWidth, int screenHeight) = 0;
};

class RenderSystem : public Subsystem {
 public:
  static RenderSystem* instance();  // nullptr when none is installed

  RenderSystem();
  ~RenderSystem() override;
  void AddPass(DrawPass* pass);
  void RemovePass(DrawPass* pass);
  // In draw order.
  const std::vector<DrawPass*>& passes() const { return m_passes; }
  // Builds the list from the passes and submits it. The automation driver also calls it
  // between frames, to draw the same frame again with another set of passes.
  void Render() override;
  bool ShowedChange() const override { return m_changed; }
  void SceneUnloading(Scene&) override;
  // The next Render submits its list even when it is the same as the last.
  void Invalidate() { m_invalid = true; }

  // The list of the last frame (tests and the automation driver read it).
  const DrawList& lastFrame() const { return m_list; }
  // Screen size used for layout and drawing: the device's, else the platform's.
  static int screenWidth();
  static int screenHeight();
  static FontMetrics& fonts();

 private:
  std::vector<DrawPass*> m_passes;
  DrawList m_list;
  DrawList m_previous;  // the list before m_list, kept to compare with
  bool m_changed = false;
  bool m_invalid = true;
};

// Whether two lists draw the same frame.
bool SameFrame(const DrawList& a, const DrawList& b);

}  // namespace engine
