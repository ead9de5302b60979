// Ogg pages: "OggS", version, flags, the 64-bit granule position (for Vorbis the number of
// samples decoded by the end of the page), the stream's serial number, then the segment
// table. The first page holds the identification header with the sample rate; the last
// page of the stream carries the total sample count.
#include "engine/audio/OggLength.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPageHeader = 27;
// A page holds at most 255 segments of 255 bytes; the last one starts within that.
constexpr std::streamoff kTailScan = kPageHeader + 255 + 255 * 255;

uint64_t le(const unsigned char* p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

bool isPage(const unsigned char* p) { return std::memcmp(p, "OggS", 4) == 0 && p[4] == 0; }

}  // namespace

float OggVorbisLength(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, kPageHeader + 255 + 30> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), kPageHeader)) return 0;
  if (!isPage(head.data())) return 0;
  const uint64_t serial = le(&head[14], 4);
  const std::size_t segments = head[26];
  constexpr std::size_t kIdent = 30;  // packet type 1, "vorbis", version, channels, rate ...
  if (!in.read(reinterpret_cast<char*>(&head[kPageHeader]), segments + kIdent)) return 0;
  const unsigned char* ident = &head[kPageHeader + segments];
  if (ident[0] != 1 || std::memcmp(ident + 1, "vorbis", 6) != 0) return 0;
  const uint64_t rate = le(ident + 12, 4);
  if (rate == 0) return 0;

  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  const std::streamoff from = std::max<std::streamoff>(0, size - kTailScan);
  std::vector<unsigned char> tail(static_cast<std::size_t>(size - from));
  in.seekg(from);
  if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size())))
    return 0;
  // The last page of this stream that has a granule position (-1 marks a page on which
  // no packet ends).
  for (std::size_t i = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; i-- > 0;) {
    const unsigned char* p = &tail[i];
    if (!isPage(p) || le(p + 14, 4) != serial) continue;
    const uint64_t granule = le(p + 6, 8);
    if (granule == ~uint64_t{0}) continue;
    return static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
  }
  return 0;
}

}  // namespace engine
