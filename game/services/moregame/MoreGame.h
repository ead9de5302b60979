// The more-games screen: fetches the maker's game list and the games' icons (keeping the
// icons in a cache in the data folder), lays the games out as a grid of cards and sends
// the player to a game's store page. It leaves for the next scene of the scene order on
// the back key, on any failure, and when the grid is not up within the watchdog's time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/services/moregame/HttpClient.h"
#include "game/services/moregame/IconCache.h"

namespace engine {
class CanvasGroup;
class CanvasScaler;
class Image;
class RectTransform;
}  // namespace engine

namespace zelloran::moregame {

class MoreGame : public engine::Component {
 public:
  ENGINE_COMPONENT(MoreGame)

  // Set up in the scene.
  engine::Color Background_Color = engine::Color::black();
  const engine::Sprite* Background_Image = nullptr;
  engine::Image* MoreGame_BG = nullptr;
  engine::CanvasGroup* MoreGame_Stage = nullptr;
  engine::GameObject* MoreGame_Body = nullptr;
  engine::RectTransform* MoreGame_StartGame = nullptr;
  // The card template: the prefab copied once per game.
  std::string GameIcon = "MoreGameCard";
  engine::CanvasScaler* UI_Stage = nullptr;
  // Account values, from the settings "developer_google" and "listJson".
  std::string developer_google;
  std::string listJson;
  // Real seconds the list has to be shown in (the setting "MoreGameWatchdogSeconds").
  float watchdogSeconds = 5;

  static MoreGame* Instance;

  std::vector<std::string> MoreGame_Icons, MoreGame_Titles, MoreGame_Scores, MoreGame_Packages;
  // The icons in memory, by icon file name.
  std::map<std::string, std::unique_ptr<engine::Sprite>> MoreGame_IconTextures;
  engine::RoutineHandle MoreGameInterval;
  bool isMoreGameLoaded = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::Routine InitMoreGame();
  engine::Routine CheckMoreGameLoaded();
  engine::Routine GetMoreGameIcon();
  void SetMoreGame();
  bool IsAppInstalled(const std::string& bundleID);
  void EndMoreGame();
  void MoveGameInfo(const std::string& bundleID);
  void MoveDeveloperInfo();

  // "loading", "shown" or "left", for the automation probe.
  std::string state() const;
  // Cards are named so that scripts can tap them.
  static std::string CardName(size_t i) { return "Game_" + std::to_string(i); }

 private:
  // Ends the screen after a failure: one log line, then the next scene.
  void Fail(const std::string& line);
  engine::Routine FetchIcon(std::string fileName, std::string url);

  std::unique_ptr<HttpClient> m_http;
  std::unique_ptr<IconCache> m_cache;
  engine::RoutineHandle m_watchdog;
  bool m_left = false;
};

}  // namespace zelloran::moregame
