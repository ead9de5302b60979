// Every text of a scene, in every language it can show, laid out in its box the way the
// engine lays it out: the box is the one the element has on the 1920 x 1080 reference
// canvas, the size rule is the Text's own (best fit, or shrinking down to its minimum),
// and the metrics are the ones given (the real fonts in tools/lint). A text that does not
// fit even at its minimum size is a finding, named by the file of its Text component.
#include "game/contentlint/TextFit.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <map>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UITree.h"
#include "game/contentlint/LintSupport.h"
#include "game/core/Language.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/LocalizedText.h"
#include "game/core/UserData.h"
#include "game/items/UI_Inventory.h"
#include "game/progress/StoryManager.h"
#include "game/progress/UI_Quest.h"
#include "game/room/Effect_Stage.h"
#include "game/room/SystemMessage.h"
#include "game/room/UI_AskPopup.h"
#include "game/screens/Room.h"
#include "game/services/UI_Achievements.h"

namespace zelloran::contentlint {
namespace {

constexpr int kReferenceWidth = 1920;
constexpr int kReferenceHeight = 1080;
// The inventory shows note texts in these languages at one fixed size, the others at best fit.
constexpr int kFixedNoteFontSize = 36;
bool UsesFixedNoteSize(Language language) {
  return language == Language::Japanese || language == Language::Chinese_Simplified ||
         language == Language::Chinese_Traditional;
}

// One text a box can show: its language (none for a text that is the same in all), the
// text, and the table row it comes from ("" for the scene's own text).
struct Shown {
  std::optional<Language> language;
  std::string text;
  std::string row;
};

using Rows = std::vector<Shown>;

std::string Slashes(std::string text) {
  for (char& c : text)
    if (c == '/') c = '\n';
  return text;
}

// The ten texts of a row that holds one attribute per language.
void AddLanguages(Rows& out, pugi::xml_node row, const std::string& where, bool koreanSlashes) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    const pugi::xml_attribute a = row.attribute(std::string(LanguageName(language)).c_str());
    if (!a || !*a.value()) continue;
    std::string text = a.value();
    if (koreanSlashes && language == Language::Korea) text = Slashes(std::move(text));
    out.push_back({language, std::move(text), where});
  }
}

void AddMessage(Rows& out, const Message& m, const std::string& where) {
  for (int i = 0; i < kLanguageCount; ++i) {
    const auto language = static_cast<Language>(i);
    if (!m.Text(language).empty()) out.push_back({language, m.Text(language), where});
  }
}

// Every row below `node` that carries texts, with its path below the table.
void AddAllBelow(Rows& out, pugi::xml_node node, const std::string& where, bool koreanSlashes) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string path = where + "/" + child.name();
    AddLanguages(out, child, path, koreanSlashes);
    AddAllBelow(out, child, path, koreanSlashes);
  }
}

class Tables {
 public:
  Tables(const std::filesystem::path& content, std::string scene)
      : m_scene(std::move(scene)),
        m_text(content, "tables/TextData.xml"),
        m_objects(content, "tables/ObjectData.xml"),
        m_story(content, "tables/StoryData.xml"),
        m_items(content, "tables/ItemData.xml"),
        m_quests(content, "templates/QuestData.xml") {}

  Rows TextData(const std::string& section, bool koreanSlashes = true) const {
    Rows out;
    if (m_text.ok())
      AddAllBelow(out, m_text.root().first_element_by_path(section.c_str()), "TextData/" + section,
                  koreanSlashes);
    return out;
  }
  Rows FrontEnd(const std::string& key) const {
    Rows out;
    if (m_text.ok())
      AddLanguages(out, m_text.root().child("FrontEnd").child(key.c_str()),
                   "TextData/FrontEnd/" + key, false);
    return out;
  }
  Rows SceneTitle(int room) const {
    Rows out;
    int i = 1;
    if (m_text.ok())
      for (pugi::xml_node row : m_text.root().child("SceneTitle").children())
        if (row.type() == pugi::node_element && i++ == room)
          AddLanguages(out, row, fmt::format("TextData/SceneTitle/{}", row.name()), true);
    return out;
  }
  // What the message bar says in this room: the shared messages and the room's own.
  Rows Messages() const {
    Rows out;
    if (!m_objects.ok()) return out;
    AddAllBelow(out, m_objects.root().child("Common_Message"), "ObjectData/Common_Message", false);
    AddAllBelow(out, m_objects.root().child(m_scene.c_str()), "ObjectData/" + m_scene, false);
    return out;
  }
  Rows Story() const {
    Rows out;
    if (!m_story.ok()) return out;
    for (pugi::xml_node line : m_story.root().child(m_scene.c_str()).children())
      if (const std::optional<Language> language = ParseLanguage(line.name()))
        out.push_back({*language, line.attribute("Content").value(),
                       fmt::format("StoryData/{}/{}", m_scene, line.name())});
    return out;
  }
  // Quest row i shows quest i of the quest template.
  Rows Quest(size_t i) const {
    Rows out;
    size_t at = 0;
    if (m_quests.ok())
      for (pugi::xml_node row : m_quests.root().children())
        if (row.type() == pugi::node_element && at++ == i)
          AddLanguages(out, row, fmt::format("QuestData/{}[{}]", row.name(), i), false);
    return out;
  }
  // The front-end texts whose key starts and ends so ("Ach_", "_Name").
  Rows FrontEndLike(std::string_view prefix, std::string_view suffix) const {
    Rows out;
    if (m_text.ok())
      for (pugi::xml_node row : m_text.root().child("FrontEnd").children()) {
        const std::string_view key = row.name();
        if (key.starts_with(prefix) && key.ends_with(suffix))
          AddLanguages(out, row, "TextData/FrontEnd/" + std::string(key), false);
      }
    return out;
  }
  // Note texts turn "/" into line breaks in every language.
  Rows Notes() const {
    Rows out;
    if (!m_items.ok()) return out;
    for (pugi::xml_node note : m_items.root().child(m_scene.c_str()).child("NoteData").children())
      for (pugi::xml_node text : note.children())
        if (const std::optional<Language> language = ParseLanguage(text.name()))
          out.push_back(
              {*language, Slashes(text.attribute("Information").value()),
               fmt::format("ItemData/{}/NoteData/{}/{}", m_scene, note.name(), text.name())});
    return out;
  }

 private:
  std::string m_scene;
  XmlFile m_text, m_objects, m_story, m_items, m_quests;
};

// The boxes game code fills from the tables, and the rows each can show; read from the
// components that own them. A note text changes its size rule by language.
struct CodeBox {
  Rows rows;
  bool noteSizing = false;
};

std::map<const engine::Text*, CodeBox> CodeBoxes(const engine::Scene& scene, const Tables& t) {
  std::map<const engine::Text*, CodeBox> boxes;
  auto add = [&](const engine::Text* text, Rows rows, bool note = false) {
    if (!text) return;
    CodeBox& box = boxes[text];
    box.rows.insert(box.rows.end(), rows.begin(), rows.end());
    box.noteSizing = box.noteSizing || note;
  };
  // Most of these find their text when they wake, which a scene only loaded has not done:
  // they are found here the way each component finds its own.
  auto below = [](const engine::Component* c) {
    return c->gameObject()->GetComponentInChildren<engine::Text>(true);
  };
  auto childText = [](const engine::GameObject* obj, size_t i) -> const engine::Text* {
    const engine::GameObject* child = obj ? obj->child(i) : nullptr;
    return child ? child->GetComponent<engine::Text>() : nullptr;
  };
  for (const SystemMessage* c : scene.FindObjectsOfType<SystemMessage>(true))
    add(below(c), t.Messages());
  for (const StoryManager* c : scene.FindObjectsOfType<StoryManager>(true))
    add(below(c), t.Story());
  for (const UI_Inventory* c : scene.FindObjectsOfType<UI_Inventory>(true))
    add(childText(c->observeNoteText_obj, 0), t.Notes(), true);
  const std::optional<int> room = RoomNumberFromSceneName(scene.name());
  for (const Effect_Stage* c : scene.FindObjectsOfType<Effect_Stage>(true))
    if (c->stage_title_canvasGroup)
      add(childText(c->stage_title_canvasGroup->gameObject(), 0),
          room ? t.SceneTitle(*room) : t.TextData("SceneTitle"));
  // The stage select numbers its cards as it lays them out; each is named after its room.
  for (const Room* c : scene.FindObjectsOfType<Room>(true))
    add(childText(c->gameObject(), 1),
        t.SceneTitle(c->number ? c->number
                               : RoomNumberFromSceneName(c->gameObject()->name()).value_or(0)));
  for (const LoadingSceneManager* c : scene.FindObjectsOfType<LoadingSceneManager>(true)) {
    add(c->tip_text, t.TextData("Tip"));
    add(c->tip_text, t.FrontEnd("LoadFailed"));
  }
  for (const UI_Quest* c : scene.FindObjectsOfType<UI_Quest>(true))
    for (size_t i = 0; i < c->quest_obj_trs.size(); ++i)
      add(childText(c->quest_obj_trs[i], 0), t.Quest(i));
  // Each achievement row may show any achievement's texts: the order of the entries is the
  // screen's own, so every row is held to the longest.
  for (const UI_Achievements* c : scene.FindObjectsOfType<UI_Achievements>(true))
    for (const engine::GameObject* row : c->rows) {
      add(childText(row, 1), t.FrontEndLike("Ach_", "_Name"));
      add(childText(row, 2), t.FrontEndLike("Ach_", "_Desc"));
      Rows state = t.FrontEnd("Ach_Locked");
      for (Shown unlocked : t.FrontEnd("Ach_Unlocked")) {
        unlocked.text += "\n2026-12-31";
        state.push_back(std::move(unlocked));
      }
      add(childText(row, 3), std::move(state));
    }
  for (const UI_AskPopup* c : scene.FindObjectsOfType<UI_AskPopup>(true)) {
    add(c->ask_text, t.TextData("AskPopup"));
    if (!c->button_texts.empty()) add(c->button_texts[0], t.TextData("AskPopupBtn/FirstBtn"));
    if (c->button_texts.size() > 1) add(c->button_texts[1], t.TextData("AskPopupBtn/SecondBtn"));
  }
  return boxes;
}

std::string PathOf(const engine::GameObject& obj) {
  return obj.parent() ? PathOf(*obj.parent()) + "/" + obj.name() : obj.name();
}

void ForEachObject(const engine::GameObject& obj,
                   const std::function<void(const engine::GameObject&)>& visit) {
  visit(obj);
  for (const auto& child : obj.children()) ForEachObject(*child, visit);
}

std::string OneLine(std::string_view text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string(" / ") : std::string(1, c);
  return out.size() > 60 ? out.substr(0, 57) + "..." : out;
}

}  // namespace

void CheckTextFit(const std::filesystem::path& content, const std::string& sceneName,
                  const SceneDocument& model, engine::FontMetrics& fonts, Findings& findings) {
  std::unique_ptr<engine::Scene> scene;
  try {
    scene = engine::LoadSceneFile(sceneName);
  } catch (const std::exception&) {
    return;  // the scene check says why
  }
  const Tables tables(content, sceneName);
  const std::map<const engine::Text*, CodeBox> codeBoxes = CodeBoxes(*scene, tables);
  std::vector<engine::TextLine> lines;
  for (const auto& root : scene->roots()) {
    ForEachObject(*root, [&](const engine::GameObject& obj) {
      engine::Text* text = obj.GetComponent<engine::Text>();
      engine::UINode node;
      if (!text || !engine::UITree::Resolve(&obj, node, kReferenceWidth, kReferenceHeight)) return;
      Rows rows;
      bool noteSizing = false;
      if (auto it = codeBoxes.find(text); it != codeBoxes.end()) {
        rows = it->second.rows;
        noteSizing = it->second.noteSizing;
      } else if (const TableText* table = obj.GetComponent<TableText>()) {
        rows = tables.FrontEnd(table->key);
      } else if (const LocalizedText* local = obj.GetComponent<LocalizedText>()) {
        AddMessage(rows, local->message, "its LocalizedText");
      } else if (!text->text().empty()) {
        rows.push_back({std::nullopt, text->text(), ""});
      }
      const engine::Vector2 box = node.rect.size();
      const std::string path = PathOf(obj);
      const SceneObject* written = model.Find(path);
      const SceneComponent* component = written ? written->Component("Text") : nullptr;
      for (const Shown& shown : rows) {
        const Language language = shown.language.value_or(Language::English);
        engine::TextSizing sizing{text->fontSize(), text->bestFit(), text->minSize(),
                                  text->maxSize()};
        if (noteSizing && UsesFixedNoteSize(language)) {
          if (sizing.bestFit) sizing.fontSize = kFixedNoteFontSize;
          sizing.bestFit = false;
        } else if (noteSizing) {
          sizing.bestFit = true;
        }
        engine::TextStyle style{0, TextFaceOf(language), text->wrap(), text->lineSpacing()};
        const int size = engine::TextSize(shown.text, style, sizing, box, fonts, lines);
        style.size = static_cast<float>(size);
        if (engine::LinesFit(lines, style, box, fonts)) continue;
        float wide = 0;
        for (const engine::TextLine& line : lines) wide = std::max(wide, line.width);
        const float high = engine::BlockHeight(lines.size(), style, fonts);
        const std::string languageName =
            shown.language ? std::string(LanguageName(*shown.language)) : "every language";
        findings.Add(
            component ? component->file().label() : model.file()->label(),
            component ? component->line() : 0,
            fmt::format("object \"{}\", <Text>, {}", path, languageName),
            fmt::format("the text \"{}\"{} does not fit its {:.0f} x {:.0f} box even at "
                        "size {}: {} line{} take {:.0f} x {:.0f}",
                        OneLine(shown.text), shown.row.empty() ? "" : " of " + shown.row, box.x,
                        box.y, size, lines.size(), lines.size() == 1 ? "" : "s", wide, high),
            "a text that fits its box at its minimum size (the Text's minSize or "
            "bestFit), or a box made for it");
      }
    });
  }
}

}  // namespace zelloran::contentlint
