// The colour fades, on game time.
#include "game/room/Effect_CrossFade.h"

#include "engine/core/Engine.h"

namespace zelloran {

// Fades a full-screen image by changing only its opacity. The two entry points switch the object
// on and start a coroutine; the cross-fade awaits both halves in order and then switches the
// object off again.
void Effect_CrossFade::Awake() { image = GetComponent<engine::Image>(); }

void Effect_CrossFade::ShowCrossFade(engine::Color color, float fadeOutTime, float fadeInTime) {
  gameObject()->SetActive(true);
  StartCoroutine(CrossFade(color, fadeOutTime, fadeInTime));
}

void Effect_CrossFade::ShowFadeOut(float time) {
  gameObject()->SetActive(true);
  StartCoroutine(FadeOut(engine::Color::black(), time));
}

// The start has the same red, green and blue with alpha 0, so no other tint shows on the way. With
// 0.125 s frames and a duration of 0.5 the ratios are 0, 0.25, 0.5 and 0.75; a duration of 0 skips
// the loop and its division.
engine::Routine Effect_CrossFade::FadeOut(engine::Color toColor, float duration) {
  const engine::Color start{toColor.r, toColor.g, toColor.b, 0};
  float elapsedTime = 0;
  while (elapsedTime < duration) {
    if (image) image->color = engine::Color::Lerp(start, toColor, elapsedTime / duration);
    elapsedTime += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
}

engine::Routine Effect_CrossFade::FadeIn(engine::Color fromColor, float duration) {
  const engine::Color end{fromColor.r, fromColor.g, fromColor.b, 0};
  float elapsedTime = 0;
  while (elapsedTime < duration) {
    if (image) image->color = engine::Color::Lerp(fromColor, end, elapsedTime / duration);
    elapsedTime += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
}

engine::Routine Effect_CrossFade::CrossFade(engine::Color color, float fadeOutTime,
                                            float fadeInTime) {
  co_await FadeOut(color, fadeOutTime);
  // The first pass of FadeIn() sets the full colour that FadeOut() stopped short of.
  co_await FadeIn(color, fadeInTime);
  gameObject()->SetActive(false);
}

}  // namespace zelloran
