// The tap mark's placement and its grow-and-hide ramp on game time.
#include "game/room/TouchPoint.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"

namespace zelloran {
namespace {

// Places a mark at the tapped point and animates it for a fifth of a second. Show converts the
// screen position with the canvas size read in Awake, then starts Effect, which scales the mark
// and finally hides it.
constexpr float kEffectSeconds = 0.2f;
constexpr float kStartScale = 0.5f;

}  // namespace

void TouchPoint::Awake() {
  engine::GameObject* parent = gameObject()->parent();
  if (auto* rt = parent ? parent->GetComponent<engine::RectTransform>() : nullptr)
    canvasSize = rt->rect().size();
}

engine::Vector2 TouchPoint::GetPosForScreenPos(engine::Vector2 touchPos) const {
  const float width = static_cast<float>(engine::RenderSystem::screenWidth());
  const float height = static_cast<float>(engine::RenderSystem::screenHeight());
  // On a 1000 pixel wide screen and an 800 unit canvas, a tap at x 750 gives (0.75 - 0.5) * 800 =
  // 200.
  return {(touchPos.x / width - 0.5f) * canvasSize.x, (touchPos.y / height - 0.5f) * canvasSize.y};
}

void TouchPoint::Show(engine::Vector2 pos) {
  gameObject()->SetActive(true);
  const engine::Vector2 local = GetPosForScreenPos(pos);
  gameObject()->localPosition = {local.x, local.y, 0};
  // Two ramps running together would fight over the scale, and the older one would hide the mark
  // early.
  if (b_onEffect) StopCoroutine(m_effect);
  m_effect = StartCoroutine(Effect());
}

engine::Routine TouchPoint::Effect() {
  b_onEffect = true;
  engine::GameObject* mark = gameObject();
  float elapsedTime = 0;
  while (elapsedTime < kEffectSeconds) {
    elapsedTime += engine::Time::deltaTime();
    const float s = engine::Mathf::Lerp(kStartScale, 1, elapsedTime / kEffectSeconds);
    mark->localScale = {s, s, mark->localScale.z};
    co_await engine::NextFrame{};
  }
  // Cleared at the end so that the next Show does not stop a finished routine.
  b_onEffect = false;
  mark->SetActive(false);
}

}  // namespace zelloran
