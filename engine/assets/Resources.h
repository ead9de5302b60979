// Resources by name from the content folder: text assets (tables, templates), sprites
// (SVG or PNG) and sound clips (WAV or OGG). Names are paths below the kind's folder
// without the extension: "tables/StoryData.xml" is the text asset "StoryData",
// "sprites/room1/desk_open.svg" is the sprite "room1/desk_open". Loaded descriptors live
// until the content root changes, so pointers to them stay valid for the whole run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace engine {

struct Sprite {
  std::string name;
  std::filesystem::path file;
  float width = 0, height = 0;  // in pixels, from the file's own size
  float pixelsPerUnit = 100;
  Vector2 pivot{0.5f, 0.5f};
  Vector2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

struct AudioClip {
  std::string name;
  std::filesystem::path file;
  float length = 0;  // seconds; 0 when the file's header could not be read
};

class Resources {
 public:
  // Sets the content folder (the one holding tables/, templates/, sprites/, sounds/ …).
  static void setRoot(const std::filesystem::path& root);
  static const std::filesystem::path& root();

  // Text assets are looked up under tables/, templates/, text/ and scenes/prefabs
  // folders by bare name, with the extensions .xml, .txt and .json.
  static std::optional<std::string> LoadText(const std::string& name);
  // nullptr when no such sprite or clip exists.
  static const Sprite* LoadSprite(const std::string& name);
  static const AudioClip* LoadClip(const std::string& name);
  // Path of a scene or prefab file by name, empty when missing.
  static std::filesystem::path ScenePath(const std::string& name);
  static std::filesystem::path PrefabPath(const std::string& name);
};

}  // namespace engine
