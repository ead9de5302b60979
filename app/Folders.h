// Where a run of the game reads and writes on the desktop, after the XDG base-directory
// rules and the command line: saves, the player's settings override, the rasters it can
// make again and its logs.
#pragma once

#include <filesystem>

#include "app/Options.h"

namespace zelloran {

struct Folders {
  std::filesystem::path data;    // saves
  std::filesystem::path config;  // settings.xml, the player's override of single settings
  std::filesystem::path cache;   // empty: nothing is kept between runs
  std::filesystem::path state;   // the logs of the last runs
};

// --data-dir, --config-dir and --cache-dir over the XDG folders of the game. A data folder
// given without a config folder holds the settings too, as it always did, so that a run on
// a scratch data folder reads no settings from the player's own.
Folders ResolveFolders(const Options& o);

// The player's settings override: settings.xml in the config folder, else the one in the
// data folder, where the game looked for it before it had a config folder, so that no
// player's settings are lost. The config folder's name when neither exists.
std::filesystem::path UserSettingsFile(const Folders& f);

}  // namespace zelloran
