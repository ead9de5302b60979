// What UI elements have in common when drawn and hit: a colour, whether touches find the
// element, and how a part of its rectangle becomes a draw command. Images and texts
// derive from it.
#pragma once

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UITree.h"

namespace engine {

class RectTransform;

struct UIDrawContext {
  DrawList& list;
  FontMetrics& fonts;
  int screenHeight;
};

class Graphic : public Component {
 public:
  Color color;
  // Whether touches find this element (the event system's hits, "pointer over UI").
  bool raycastTarget = true;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void Draw(const UINode& node, UIDrawContext& ctx) = 0;

  // The colour drawn: own colour × the button tint × the fade groups' alpha.
  Color DrawColor(const UINode& node) const;

 protected:
  // A draw command for a part of the element's rectangle (in its own space), placed,
  // turned and clipped as the element is; nullptr when the clip hides that part.
  static DrawCommand* AddCommand(DrawKind kind, const UINode& node, const Rect& part,
                                 UIDrawContext& ctx);

 private:
  RectTransform* m_rectTransform = nullptr;
};

}  // namespace engine
