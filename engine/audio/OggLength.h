// The playing time of an Ogg Vorbis file, read from its first and last pages without
// decoding: sound sources count a one-shot as playing for its clip's length.
#pragma once

#include <filesystem>

namespace engine {

// Seconds of audio in the file's first logical stream; 0 when it is no Ogg Vorbis file or
// is cut short.
float OggVorbisLength(const std::filesystem::path& file);

}  // namespace engine
