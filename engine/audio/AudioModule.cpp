// Scene-file fields of the audio source.
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.add<AudioSource>([](AudioSource& s, FieldReader& f) {
    // An absent clip leaves the source's clip alone, while the other fields fall back to defaults.
    // Volume goes through its setter and so is clamped.
    if (f.has("clip")) s.clip = f.clip("clip");
    s.volume(f.f("volume", 1));
    s.loop = f.b("loop", false);
    s.mute(f.b("mute", false));
    s.playOnAwake = f.b("playOnAwake", true);
    s.music = f.b("music", false);
  });
}

}  // namespace engine
