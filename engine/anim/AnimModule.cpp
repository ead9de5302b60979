// Scene-file fields of the frame animator.
#include "engine/anim/AnimModule.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents(ComponentRegistry& registry) {
  registry.add<SpriteAnimator>([](SpriteAnimator& a, FieldReader& f) {
    a.frames = f.sprites("frames");
    a.fps = f.f("fps", a.fps);
    a.speed = f.f("speed", a.speed);
  });
}

}  // namespace engine
