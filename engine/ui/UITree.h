// Walks of the UI: every root canvas of the live scenes in draw order, each element with
// its rectangle, its transform to the screen, the alpha and flags of the fade groups
// above it and the clip rectangle of the scroll view it lies in. Drawing, hit tests and
// the late layout step all use the same walk, so what is hit is what is drawn. Layout
// groups place their children as the walk reaches them, so positions are always those of
// the current state.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UITypes.h"

namespace engine {

class Button;
class Canvas;
class Graphic;
class RectTransform;

struct UINode {
  GameObject* object = nullptr;
  RectTransform* rectTransform = nullptr;  // nullptr: a plain object, filling its parent
  Graphic* graphic = nullptr;              // the object's image or text, if any
  Rect rect;                               // in the element's own space
  Affine2 toScreen;                        // own space → screen pixels, origin bottom-left
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;  // screen pixels, origin bottom-left
};

class UIVisitor {
 public:
  virtual void Visit(const UINode& node) = 0;

 protected:
  ~UIVisitor() = default;
};

class UITree {
 public:
  // Visits every active element below the root canvases, parents before children, in the
  // order in which they are drawn (so the last element hit is the topmost).
  static void Walk(UIVisitor& visitor, int screenWidth, int screenHeight);
  // The node of one object, resolved from its canvas down, whether or not it is active.
  // False when the object is not under a canvas.
  static bool Resolve(const GameObject* obj, UINode& out, int screenWidth, int screenHeight);
  // The live button whose target is `graphic`, as of the current walk.
  static const Button* TintOwner(const Graphic* graphic);
  // A button leaving the live set is no longer named by TintOwner.
  static void Forget(const Button* button);

 private:
  // The root canvases of the live scenes in draw order (a buffer reused by every call).
  static const std::vector<Canvas*>& CanvasesInOrder();
  static void BeginWalk();
  static void RootNode(Canvas& canvas, UINode& out, int screenWidth, int screenHeight);
  static void ChildNode(const UINode& parent, GameObject* child, UINode& out);
  static void ApplyLayout(const UINode& node);
  static void WalkChildren(const UINode& parent, UIVisitor& visitor);
  static bool ResolveChain(const GameObject* obj, UINode& out, int screenWidth, int screenHeight);
  static bool Clips(const RectTransform* rt);
};

}  // namespace engine
