// Wiring of the UI module: its component types for scene files, and the event system and
// draw pass installed into an engine.
#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDrawPass.h"

namespace engine {

class ComponentRegistry;

// RectTransform: anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta.
// Canvas: sortingOrder. CanvasScaler: referenceResolution, match.
// CanvasGroup: alpha, interactable, blocksRaycasts.
// Image: sprite, color, type (Simple, Filled; Filled when only fill fields are given),
//   fillMethod (Horizontal, Vertical, Radial360), fillOrigin, fillAmount, preserveAspect,
//   raycastTarget.
// Text: text, fontSize, bestFit, minSize, maxSize, alignment ("MiddleCenter" …), color,
//   wrap, lineSpacing, raycastTarget.
// Button: interactable, target (an Image), clickTarget, clickMessage, clickArg (an integer).
// ScrollRect: content, viewport, horizontal, vertical, movementType (Unrestricted, Clamped).
// HorizontalLayoutGroup: padding ("left,right,top,bottom"), spacing, childAlignment,
//   childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight.
// GridLayoutGroup: padding, cellSize, spacing, childAlignment, constraint (Flexible,
//   FixedColumnCount, FixedRowCount), constraintCount.
// All but RectTransform: enabled.
void RegisterUIComponents(ComponentRegistry& registry);

// The event system (a subsystem of the engine) and the UI draw pass (added to the render
// system installed at that time), hooked in for as long as this lives. The caller owns it,
// so each engine and each test gets its own; destroying it unhooks both, and is safe after
// the engine or the render system is gone.
class UIModule {
 public:
  explicit UIModule(Engine& engine);
  UIModule(const UIModule&) = delete;
  UIModule& operator=(const UIModule&) = delete;
  ~UIModule();

  EventSystem& eventSystem() { return m_events; }
  UIDrawPass& drawPass() { return m_pass; }

 private:
  Engine* m_engine;
  RenderSystem* m_render;
  EventSystem m_events;
  UIDrawPass m_pass;
};

std::unique_ptr<UIModule> InstallUIModule(Engine& engine);

}  // namespace engine
