// Wiring of the audio module's component types for scene files.
#pragma once

namespace engine {

class ComponentRegistry;

// AudioSource: clip (a sound resource name), volume (0..1, default 1), loop, mute,
// playOnAwake (default true) and music (plays on the music channel).
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
