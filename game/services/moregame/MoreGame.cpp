// The more-games screen's loading, watchdog, icons and cards.
#include "game/services/moregame/MoreGame.h"

#include <fmt/format.h>

#include "engine/assets/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/moregame/MoreGameList.h"
#include "game/services/moregame/MoreGameServices.h"

namespace zelloran::moregame {

// Downloads a list of games, gets an icon for each, builds their cards, and moves on to the next
// scene when closed or when something fails. Awake prepares client, cache and settings; Start
// launches InitMoreGame, which runs a watchdog beside the loading, while Update polls the
// transfers the routines wait for. SetMoreGame reveals the finished cards and sets
// isMoreGameLoaded, which ends the watchdog. Closing, failing and timing out all meet in
// EndMoreGame, where m_left makes sure the scene changes once.
MoreGame* MoreGame::Instance = nullptr;

namespace {

// The list comes in the device's language, whatever language the game itself speaks.
engine::FontFace FaceFor(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::Korean:
      return engine::FontFace::Korean;
    case engine::SystemLanguage::Japanese:
      return engine::FontFace::Japanese;
    case engine::SystemLanguage::ChineseSimplified:
      return engine::FontFace::SimplifiedChinese;
    case engine::SystemLanguage::ChineseTraditional:
      return engine::FontFace::TraditionalChinese;
    default:
      return engine::FontFace::Latin;
  }
}

engine::RectTransform* RectOf(engine::GameObject* o) {
  return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

void MoreGame::Awake() {
  Instance = this;
  RegisterMessage("EndMoreGame", [this] { EndMoreGame(); });
  m_http = MoreGameServices::instance().makeHttpClient();
  m_cache = std::make_unique<IconCache>(
      IconCache::FolderIn(engine::Platform::instance().persistentDataPath()));
  const engine::Settings& settings = engine::Settings::instance();
  listJson = settings.get("listJson");
  developer_google = settings.get("developer_google");
  try {
    const float seconds = std::stof(settings.get("MoreGameWatchdogSeconds", "5"));
    // CheckMoreGameLoaded divides by this, so zero or a negative number keeps the default.
    if (seconds > 0) watchdogSeconds = seconds;
  } catch (const std::exception&) {
    engine::Log::warn("MoreGameWatchdogSeconds is not a number; waiting {} s", watchdogSeconds);
  }
}

void MoreGame::Start() {
  if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = Background_Color;
  if (Background_Image && MoreGame_BG) MoreGame_BG->sprite = Background_Image;
  if (UI_Stage) {
    const float w = static_cast<float>(engine::Platform::instance().screenWidth());
    const float h = static_cast<float>(engine::Platform::instance().screenHeight());
    // Tall screens get 0 and others 1: 1080 by 2340 has a ratio of 2.17 and gets 0, 1080 by 1920
    // has 1.78 and gets 1. The width test keeps a zero width out of the division.
    UI_Stage->matchWidthOrHeight = w > 0 && h / w >= 1.9f ? 0.f : 1.f;
  }
  // Hidden until SetMoreGame has built every card, so a half-filled screen is not seen.
  if (MoreGame_Stage) MoreGame_Stage->alpha = 0;
  MoreGameInterval = StartCoroutine(InitMoreGame());
}

void MoreGame::Update() {
  // Transfers advance only here; without it the routines' waits for done would not end. The client
  // is gone once the screen has been left.
  if (m_http) m_http->Poll();
  if (engine::Input::GetKeyDown(engine::Key::Escape)) EndMoreGame();
}

void MoreGame::OnDestroy() {
  // Another instance may have taken the place already, and must keep it.
  if (Instance == this) Instance = nullptr;
  // Destroying the client ends whatever transfer is still running.
  m_http.reset();
}

engine::Routine MoreGame::InitMoreGame() {
  // Started ahead of the download, so that one time limit covers the list, the icons and the cards
  // together.
  m_watchdog = StartCoroutine(CheckMoreGameLoaded());
  if (listJson.empty()) {
    Fail("Load Error - no list address is set");
    co_return;
  }
  const std::shared_ptr<const HttpResult> list = m_http->Get(
      ListRequestURL(listJson, engine::Platform::instance().systemLanguage()), kMaxListBytes);
  while (!list->done) co_await engine::NextFrame{};
  if (!list->error.empty()) {
    Fail("Load Error - " + list->error);
    co_return;
  }
  MoreGameList read;
  switch (ReadMoreGameList(list->body, read)) {
    case ListResult::Ok:
      break;
    case ListResult::JsonError:
      Fail("JSON Error");
      co_return;
    case ListResult::DictionaryError:
      Fail("Dictionary Error");
      co_return;
    case ListResult::TooLarge:
      Fail("Load Error - " + read.problem);
      co_return;
    case ListResult::Malformed:
      // A list we cannot use stops here; the watchdog leaves the screen.
      co_return;
  }
  // The four vectors grow together: index i is the same game in each, and SetMoreGame relies on
  // that.
  for (MoreGameEntry& game : read.games) {
    MoreGame_Icons.push_back(std::move(game.icon));
    MoreGame_Titles.push_back(std::move(game.name));
    MoreGame_Scores.push_back(std::move(game.score));
    MoreGame_Packages.push_back(std::move(game.package));
  }
  co_await GetMoreGameIcon();
  // An oversized icon leaves the screen from within the icon loading, and no cards may be built
  // after that.
  if (!m_left) SetMoreGame();
}

// Adds up each frame's share of the limit: with 5 s and frames of 0.02 s, each adds 0.004, so time
// runs out after about 250 frames. Unscaled time keeps a paused or slowed game from stretching the
// wait. It also ends the cases where loading stopped quietly without setting isMoreGameLoaded.
engine::Routine MoreGame::CheckMoreGameLoaded() {
  float progress = 0;
  while (!isMoreGameLoaded) {
    progress += engine::Time::unscaledDeltaTime() / watchdogSeconds;
    if (progress >= 1) {
      StopCoroutine(MoreGameInterval);
      Fail(fmt::format("MoreGame Error - the list was not shown within {} s", watchdogSeconds));
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine MoreGame::GetMoreGameIcon() {
  // With no icons there is nothing to fetch; SetMoreGame then builds no card and still counts the
  // screen as loaded.
  if (MoreGame_Icons.empty()) {
    co_await engine::NextFrame{};
    co_return;
  }
  for (const std::string& icon : MoreGame_Icons) {
    const std::string fileName = IconFileName(icon);
    // Games that share an icon file name share one sprite, so it is looked up or fetched once.
    if (fileName.empty() || MoreGame_IconTextures.count(fileName)) continue;
    if (const std::optional<IconCache::Cached> cached = m_cache->Find(fileName)) {
      auto sprite = std::make_unique<engine::Sprite>();
      sprite->name = "MoreGame/" + fileName;
      sprite->file = cached->file;
      sprite->width = static_cast<float>(cached->size.width);
      sprite->height = static_cast<float>(cached->size.height);
      MoreGame_IconTextures.emplace(fileName, std::move(sprite));
      continue;
    }
    // Only the web is asked for icons: an address of another kind is skipped like one
    // that fails, and the card that needs it is never built.
    if (!IsFetchableURL(icon)) continue;
    // Icons are fetched one after another, so their times add up against the watchdog's limit.
    co_await FetchIcon(fileName, IconRequestURL(icon));
    if (m_left) co_return;
  }
}

// The strings are taken by value so that the routine owns them across the frames it waits. On
// success the sprite lands in MoreGame_IconTextures; most failures merely leave it out, which
// later makes SetMoreGame stop.
engine::Routine MoreGame::FetchIcon(std::string fileName, std::string url) {
  if (!m_http) co_return;
  const std::shared_ptr<const HttpResult> got = m_http->Get(url, kMaxIconBytes);
  while (!got->done) co_await engine::NextFrame{};
  if (!got->error.empty()) {
    // Compares with the error text CurlHttpClient writes. An oversized icon leaves the screen at
    // once instead of being skipped.
    if (got->error.rfind("answer larger", 0) == 0) Fail("Icon Error - " + got->error);
    co_return;
  }
  // Checked before Store, so bytes that are no whole picture never reach the cache.
  const std::optional<PictureSize> size = DecodePicture(got->body);
  if (!size) co_return;
  std::string error;
  const std::optional<std::filesystem::path> file = m_cache->Store(fileName, got->body, &error);
  // The sprite refers to the file on disk, so an icon that cannot be saved cannot be shown either,
  // though it was downloaded.
  if (!file) {
    engine::Log::error("FileSave Exception {}", error);
    co_return;
  }
  auto sprite = std::make_unique<engine::Sprite>();
  sprite->name = "MoreGame/" + fileName;
  sprite->file = *file;
  sprite->width = static_cast<float>(size->width);
  sprite->height = static_cast<float>(size->height);
  MoreGame_IconTextures.emplace(fileName, std::move(sprite));
}

// Sizes the panel and grid for the screen's orientation, then builds one card per game. Any early
// return leaves the stage hidden and isMoreGameLoaded false, so the watchdog ends the screen.
void MoreGame::SetMoreGame() {
  const int W = engine::Platform::instance().screenWidth();
  const int H = engine::Platform::instance().screenHeight();
  const bool landscape = W > H;
  const size_t games = MoreGame_Icons.size();
  if (MoreGame_Stage && MoreGame_Stage->gameObject()->childCount() > 0) {
    engine::GameObject* first = MoreGame_Stage->gameObject()->child(0);
    const float scale = landscape ? 0.65f : 0.7f;
    // z stays 1: a flat scale would make the panel's hit tests divide by zero.
    first->localScale = {scale, scale, 1};
    if (engine::RectTransform* r = RectOf(first)) {
      r->offsetMin({0, landscape ? 130.f : 320.f});
      r->offsetMax({0, landscape ? 50.f : -110.f});
    }
  }
  if (MoreGame_StartGame) {
    const float inset = landscape ? 500.f : 250.f;
    MoreGame_StartGame->offsetMin({inset, MoreGame_StartGame->offsetMin().y});
    MoreGame_StartGame->offsetMax({-inset, MoreGame_StartGame->offsetMax().y});
  }
  const int columns = landscape ? 2 : 1;
  // Sets the height of a card, not how many are built. Portrait divides the body into 5 rows for
  // up to four games and 6 from five games on.
  const int rows = landscape ? 3 : (games < 5 ? 5 : 6);
  engine::RectTransform* bodyRect = RectOf(MoreGame_Body);
  const engine::Rect body = bodyRect ? bodyRect->rect() : engine::Rect{};
  // The 5-unit gaps are taken off before dividing. In landscape a body of 1005 by 610 gives cards
  // of (1005 - 5) / 2 = 500 by (610 - 10) / 3 = 200.
  const float w =
      (body.width - 5.f * static_cast<float>(columns - 1)) / static_cast<float>(columns);
  const float h = (body.height - 5.f * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  if (auto* grid =
          MoreGame_Body ? MoreGame_Body->GetComponent<engine::GridLayoutGroup>() : nullptr) {
    grid->spacing = {5, 5};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    grid->cellSize = {w, h};
  }
  const engine::FontFace face = FaceFor(engine::Platform::instance().systemLanguage());
  for (size_t i = 0; i < games; ++i) {
    const auto texture = MoreGame_IconTextures.find(IconFileName(MoreGame_Icons[i]));
    // A game without its icon stops the building; the watchdog leaves the screen.
    if (texture == MoreGame_IconTextures.end()) return;
    engine::GameObject* card = engine::Instantiate(GameIcon, MoreGame_Body);
    // The code below uses children 0 to 3: icon, info, the mark for an installed game, and the
    // part shown for one that is not.
    if (!card || card->childCount() < 4) return;
    card->name(CardName(i));
    engine::GameObject* icon = card->child(0);
    if (engine::RectTransform* r = RectOf(icon)) {
      r->offsetMin({r->offsetMin().x, 37});
      // Icon and info are placed from the card's height with a margin of 37. For h = 200 the
      // icon's right offset is 163 and the info starts at 188, which leaves 25 between them.
      r->offsetMax({h - 37, -37});
    }
    if (auto* image = icon->GetComponent<engine::Image>()) {
      // The image gets a bare pointer; MoreGame_IconTextures owns the sprite and must keep it
      // while the card shows.
      image->sprite = texture->second.get();
      image->preserveAspect = true;
    }
    engine::GameObject* info = card->child(1);
    if (engine::RectTransform* r = RectOf(info)) {
      r->offsetMin({h - 37 + 25, 37});
      r->offsetMax({-37, -37});
    }
    if (auto* title = info->child(0) ? info->child(0)->GetComponent<engine::Text>() : nullptr) {
      title->face(face);
      title->text(MoreGame_Titles[i]);
    }
    if (auto* rating = info->child(2) ? info->child(2)->GetComponent<engine::Text>() : nullptr) {
      rating->face(face);
      rating->text("★ " + MoreGame_Scores[i]);
    }
    engine::GameObject* installed = card->child(2);
    if (engine::RectTransform* r = RectOf(installed->child(0)))
      r->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, h - 74);
    const bool isInstalled = IsAppInstalled(MoreGame_Packages[i]);
    installed->SetActive(isInstalled);
    card->child(3)->SetActive(!isInstalled);
    if (auto* button = card->GetComponent<engine::Button>()) {
      button->interactable = !isInstalled;
      if (!isInstalled) {
        // The handler keeps its own copy of the package name, so it does not depend on the vector
        // or the loop.
        const std::string package = MoreGame_Packages[i];
        button->onClick.push_back([this, package] { MoveGameInfo(package); });
      }
    }
  }
  // Reached only when every card was built. Setting the flag lets the watchdog finish.
  if (MoreGame_Stage) MoreGame_Stage->alpha = 1;
  isMoreGameLoaded = true;
}

// A lookup that throws counts as not installed, so the card stays clickable and the building goes
// on.
bool MoreGame::IsAppInstalled(const std::string& bundleID) {
  try {
    return MoreGameServices::instance().apps->IsAppInstalled(bundleID);
  } catch (const std::exception& e) {
    engine::Log::warn("exception{}", e.what());
    return false;
  }
}

void MoreGame::EndMoreGame() {
  if (m_left) return;
  // Set before anything else, so a second close or a later Fail does nothing.
  m_left = true;
  StopCoroutine(MoreGameInterval);
  StopCoroutine(m_watchdog);
  // Ends running transfers. Their results would never become done, which is why the waiting
  // routines are stopped first.
  m_http.reset();
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  // Goes to the scene that follows in build order: from index 2 to index 3.
  engine::SceneManager::LoadScene(scene ? scene->buildIndex() + 1 : -1);
}

// Only the first failure is logged, and nothing is logged once the screen has been left.
void MoreGame::Fail(const std::string& line) {
  if (m_left) return;
  engine::Log::warn("{}", line);
  EndMoreGame();
}

void MoreGame::MoveGameInfo(const std::string& bundleID) { OpenStoreLink(StoreLink(bundleID)); }

void MoreGame::MoveDeveloperInfo() { OpenStoreLink(DeveloperLink()); }

std::string MoreGame::state() const {
  // Tested first, because a screen that was shown and then closed still has isMoreGameLoaded set.
  if (m_left) return "left";
  return isMoreGameLoaded ? "shown" : "loading";
}

}  // namespace zelloran::moregame
