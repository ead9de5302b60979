// A scroll view: a drag on it moves its content, within the viewport when clamped, and
// the viewport clips what the content draws and where it can be hit. There is no inertia
// and no elastic edge: the content stops where the finger leaves it. Callbacks of
// onValueChanged hear the normalized position whenever the content has moved, by a drag
// or by code, at the UI's late step of that frame.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  ENGINE_COMPONENT(ScrollRect)

  enum class MovementType : uint8_t { Unrestricted, Clamped };

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // the scroll view's own rectangle when not set
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  std::vector<std::function<void(Vector2)>> onValueChanged;

  // 0 … 1 per axis: x 0 shows the content's left edge, 1 its right edge; y 0 its bottom,
  // 1 its top. An axis on which the content is not larger than the viewport reads 0 or 1.
  Vector2 normalizedPosition();
  void normalizedPosition(Vector2 value);
  RectTransform* viewRect();

  void OnEnable() override;
  void OnDisable() override;
  void OnBeginDrag(PointerEventData& data) override;
  // Follows the finger only while data.dragging is set, so a derived view may clear it.
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  static const std::vector<ScrollRect*>& live();
  // Calls onValueChanged of every live view whose content moved since the last call.
  static void ReportMoves();

 private:
  // Moves the content by a screen-pixel offset, limited to the viewport when asked.
  void MoveContent(Vector2 screenDelta, bool limited);
  void Unregister();
  bool m_registered = false;
  bool m_dragging = false;
  bool m_hasLast = false;
  Vector2 m_lastContent;
};

}  // namespace engine
