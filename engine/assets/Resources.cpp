/*
 * Turns resource names into files below one content root and describes them from their headers
 * alone: no pixels or samples are decoded. A sprite or clip request goes through the cache, the
 * name check, a search over extensions and a size or length reader, and the finished descriptor is
 * then cached in the process-wide store. Misses are not cached, so asking again searches the disk
 * again. Text is read afresh on every call, and scene and prefab lookups return only a path.
 */
#include "engine/assets/Resources.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "engine/audio/OggLength.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct Store {
  fs::path root;
  // Each descriptor has its own allocation, so the raw pointers handed out stay put while further
  // entries are added.
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
};

Store& store() {
  static Store s;
  return s;
}

std::optional<std::string> readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  // An empty file gives an empty string, not nullopt, which is kept for a file that cannot be
  // opened.
  return ss.str();
}

// An SVG's size from its width/height attributes (plain numbers or px), else its viewBox.
bool svgSize(const fs::path& p, float& w, float& h) {
  pugi::xml_document doc;
  if (!doc.load_file(p.c_str())) return false;
  pugi::xml_node svg = doc.child("svg");
  if (!svg) return false;
  // strtof stops at the first character that is not part of a number, so "64px" gives 64; a
  // missing attribute reads as "" and gives 0, which leads on to the viewBox.
  w = std::strtof(svg.attribute("width").as_string(), nullptr);
  h = std::strtof(svg.attribute("height").as_string(), nullptr);
  if (w > 0 && h > 0) return true;
  std::istringstream vb(svg.attribute("viewBox").as_string());
  float x = 0, y = 0;
  if (vb >> x >> y >> w >> h) return w > 0 && h > 0;
  return false;
}

uint32_t be32(const unsigned char* b) {
  // The bytes are widened before shifting, because a plain byte would become a signed int and a
  // high bit could land in its sign. Bytes 00 00 01 00 give 256.
  return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
}
uint32_t le32(const unsigned char* b) {
  return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

bool pngSize(const fs::path& p, float& w, float& h) {
  std::ifstream in(p, std::ios::binary);
  std::array<unsigned char, 24> b{};
  if (!in.read(reinterpret_cast<char*>(b.data()), b.size())) return false;
  if (b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return false;
  // PNG puts the IHDR chunk straight after the 8-byte signature; past its length and type, width
  // starts at byte 16 and height at byte 20.
  w = static_cast<float>(be32(&b[16]));
  h = static_cast<float>(be32(&b[20]));
  return w > 0 && h > 0;
}

// Length of a PCM WAV file from its fmt and data chunks.
float wavLength(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return 0;
  uint32_t byteRate = 0;
  std::array<unsigned char, 8> hdr{};
  while (in.read(reinterpret_cast<char*>(hdr.data()), hdr.size())) {
    uint32_t size = le32(&hdr[4]);
    if (hdr[0] == 'f' && hdr[1] == 'm' && hdr[2] == 't') {
      std::array<unsigned char, 16> fmtb{};
      if (!in.read(reinterpret_cast<char*>(fmtb.data()), fmtb.size())) return 0;
      byteRate = le32(&fmtb[8]);
      // Skips what an extended fmt chunk holds beyond the 16 bytes already read: 2 more for a size
      // of 18.
      in.seekg(size - 16, std::ios::cur);
    } else if (hdr[0] == 'd' && hdr[1] == 'a' && hdr[2] == 't' && hdr[3] == 'a') {
      // With 88200 data bytes at 176400 bytes per second the length is 0.5 s. A data chunk met
      // before any fmt chunk gives 0.
      return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0;
    } else {
      // RIFF chunks are padded to an even length, so a chunk of 5 bytes is skipped as 6; otherwise
      // the next header would be read one byte off.
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

fs::path firstExisting(const fs::path& dir, const std::string& name,
                       std::initializer_list<const char*> exts) {
  for (const char* ext : exts) {
    // The extension is appended, not replaced, so a dot within the name survives. The order of the
    // list decides which file wins.
    fs::path p = dir / (name + ext);
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return {};
}

// Names come from content files and scripts: keep them inside the content folder.
bool safeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  for (size_t i = 0; i < name.size();) {
    size_t j = name.find('/', i);
    if (j == std::string::npos) j = name.size();
    std::string_view part(name.data() + i, j - i);
    // An empty part comes from a doubled slash, as in "a//b".
    if (part.empty() || part == "." || part == "..") return false;
    i = j + 1;
  }
  return true;
}

}  // namespace

void Resources::setRoot(const fs::path& root) {
  Store& s = store();
  // Setting the same root again keeps the caches, and with them every pointer already handed out.
  if (s.root == root) return;
  s.root = root;
  s.sprites.clear();
  s.clips.clear();
}

const fs::path& Resources::root() {
  Store& s = store();
  if (s.root.empty()) s.root = "content";  // the application sets its own with setRoot
  return s.root;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
  if (!safeName(name)) return std::nullopt;
  // Folder order outranks extension order: tables/X.json is chosen before templates/X.xml.
  for (const char* dir : {"tables", "templates", "text", "scenes", "prefabs"}) {
    fs::path p = firstExisting(root() / dir, name, {".xml", ".txt", ".json"});
    if (!p.empty()) return readFile(p);
  }
  return std::nullopt;
}

const Sprite* Resources::LoadSprite(const std::string& name) {
  Store& s = store();
  // Looking here before the name check is fine, since only names that passed it are ever stored.
  if (auto it = s.sprites.find(name); it != s.sprites.end()) return it->second.get();
  if (!safeName(name)) return nullptr;
  fs::path p = firstExisting(root() / "sprites", name, {".svg", ".png"});
  if (p.empty()) return nullptr;
  auto sp = std::make_unique<Sprite>();
  sp->name = name;
  sp->file = p;
  bool ok = p.extension() == ".svg" ? svgSize(p, sp->width, sp->height)
                                    : pngSize(p, sp->width, sp->height);
  if (!ok) {
    Log::warn("sprite {} has no readable size: {}", name, p.string());
    return nullptr;
  }
  return s.sprites.emplace(name, std::move(sp)).first->second.get();
}

const AudioClip* Resources::LoadClip(const std::string& name) {
  Store& s = store();
  if (auto it = s.clips.find(name); it != s.clips.end()) return it->second.get();
  if (!safeName(name)) return nullptr;
  fs::path p = firstExisting(root() / "sounds", name, {".wav", ".ogg"});
  if (p.empty()) return nullptr;
  auto clip = std::make_unique<AudioClip>();
  clip->name = name;
  clip->file = p;
  // Unlike a sprite without a size, a clip whose length reads as 0 is still cached and returned.
  if (p.extension() == ".wav") clip->length = wavLength(p);
  if (p.extension() == ".ogg") clip->length = OggVorbisLength(p);
  return s.clips.emplace(name, std::move(clip)).first->second.get();
}

fs::path Resources::ScenePath(const std::string& name) {
  if (!safeName(name)) return {};
  return firstExisting(root() / "scenes", name, {".xml"});
}

fs::path Resources::PrefabPath(const std::string& name) {
  if (!safeName(name)) return {};
  return firstExisting(root() / "prefabs", name, {".xml"});
}

}  // namespace engine
