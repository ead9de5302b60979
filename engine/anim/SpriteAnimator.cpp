// The frame animator's clock and the picture it shows.
#include "engine/anim/SpriteAnimator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {

void SpriteAnimator::Rebind() {
  m_time = 0;
  m_frame = 0;
  Apply();
}

void SpriteAnimator::OnEnable() { Rebind(); }

void SpriteAnimator::Update() {
  if (frames.empty() || fps <= 0 || speed == 0) return;
  const float loop = static_cast<float>(frames.size()) / fps;
  // Kept inside one loop so that a long-running animation does not lose precision.
  m_time = std::fmod(m_time + Time::deltaTime() * speed, loop);
  if (m_time < 0) m_time += loop;
  const int frame = static_cast<int>(m_time * fps) % static_cast<int>(frames.size());
  if (frame == m_frame) return;
  m_frame = frame;
  Apply();
}

void SpriteAnimator::Apply() const {
  if (frames.empty()) return;
  const Sprite* sprite = frames[static_cast<size_t>(m_frame)];
  if (Image* image = GetComponent<Image>())
    image->sprite = sprite;
  else if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>())
    renderer->sprite = sprite;
}

}  // namespace engine
