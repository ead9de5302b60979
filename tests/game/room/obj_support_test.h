// Shared set-up of the room object tests: a content folder with small item and object
// tables for the rooms the rules name, and a room scene built in code with the sound hub,
// the message bar, the item catalogue and the play controller, whose camera messages are
// logged. Objects under test are made on the scene's "Background" with their companions.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/LoadingSceneManager.h"
#include "game/core/UIManager.h"
#include "game/items/Inventory.h"
#include "game/items/ItemDataBase.h"
#include "game/items/ItemProbes.h"
#include "game/room/Obj.h"
#include "game/room/Obj_Message.h"
#include "game/room/Obj_Sound.h"
#include "game/room/SystemMessage.h"
#include "tests/game/core/TestFolder.h"
#include "tests/game/items/HeldItems.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {

// The camera's messages from the play controller, as "PreviousPoint" / "NextPoint".
class ObjCameraLog : public engine::Component {
 public:
  ENGINE_COMPONENT(ObjCameraLog)
  std::vector<std::string> moves;
  ObjCameraLog() {
    for (const char* name : {"PreviousPoint", "NextPoint"})
      RegisterMessage(name, [this, name] { moves.push_back(name); });
  }
};

class RecordingFinds : public RoomObjectEvents {
 public:
  std::vector<std::string> found;
  void OnFound(const std::string& objectName) override { found.push_back(objectName); }
};

inline constexpr const char* kObjTestItems[] = {
    "item_nipper", "item_ruler", "item_cane", "item_claw",  "item_magnifier",
    "item_knife",  "item_gem",   "item_coin", "item_shell", "item_filler"};
// Item objects that have a drop list in every fixture room, and the list.
inline constexpr const char* kObjTestItemObjects[] = {
    "Item_knife", "Item_key", "Item_pda", "Item_nail", "Item_diamond", "Item_other", "item_key"};
inline constexpr char kDrops[] = "item_gem,item_shell";
inline constexpr char kEmptySpotText[] = "English empty spot";

class ObjTest : public RoomUITest {
 protected:
  void SetUp() override {
    content = TestFolder("obj");
    std::filesystem::copy(ZELLORAN_TEST_CONTENT, content, std::filesystem::copy_options::recursive);
    WriteTables();
    Start(content);
    UserData::language(Language::English);
    Inventory::instance().Clear();
    RoomObjectEvents::SetSink(&finds);
  }

  void TearDown() override {
    RoomObjectEvents::SetSink(nullptr);
    Inventory::instance().Clear();
    GameController::curRoom(0);
    RoomUITest::TearDown();
    std::filesystem::remove_all(content);
  }

  // Every fixture room holds the same catalogue, object texts and drop lists.
  void WriteTables() {
    static constexpr const char* kSpeakingObjects[] = {"Speaker", "Item_knife", "Item_key",
                                                       "Item_other", "Passage"};
    std::string drops;
    for (const char* obj : kObjTestItemObjects)
      drops += "<" + std::string(obj) + " DropItem=\"" + kDrops + "\"/>";
    WriteRoomTables(kObjTestItems, kSpeakingObjects, "<Obj_Item>" + drops + "</Obj_Item>",
                    "<Empty><Spot" + Texts("empty spot") + "/></Empty>");
  }

  // Writes the same tables into every room: `items` as plain items numbered from 1, a
  // message "<name> text" for each of `messageObjects`, `afterMessages` behind the
  // messages, and `common` as the shared messages.
  template <typename Items, typename Objects>
  void WriteRoomTables(const Items& items, const Objects& messageObjects,
                       const std::string& afterMessages, const std::string& common) {
    std::string itemXml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ItemData>\n";
    std::string objects = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ObjectData>\n";
    for (int room = 1; room <= 13; ++room) {
      const std::string tag = RoomElementName(room);
      itemXml += "<" + tag + "><ItemData>";
      int id = 1;
      for (const char* item : items) {
        itemXml += "<Item_" + std::to_string(id) + " Id=\"" + std::to_string(id) + "\" Name=\"" +
                   item + "\" Type=\"Normal\"/>";
        ++id;
      }
      itemXml += "</ItemData></" + tag + ">\n";
      objects += "<" + tag + "><Obj_Message>";
      for (const char* obj : messageObjects)
        objects += "<" + std::string(obj) + Texts(std::string(obj) + " text") + "/>";
      objects += "</Obj_Message>" + afterMessages + "</" + tag + ">\n";
    }
    objects += "<Common_Message>" + common + "</Common_Message>\n</ObjectData>\n";
    itemXml += "</ItemData>\n";
    std::ofstream(content / "tables" / "ItemData.xml") << itemXml;
    std::ofstream(content / "tables" / "ObjectData.xml") << objects;
  }

  // Ten language attributes: "<Language> <text>".
  static std::string Texts(const std::string& text) {
    std::string out;
    for (const char* lang : {"Korea", "English", "Japanese", "German", "French", "Russian",
                             "Chinese_Simplified", "Chinese_Traditional", "Portuguese", "Spanish"})
      out += std::string(" ") + lang + "=\"" + lang + " " + text + "\"";
    return out;
  }

  // Enters room `room` with the objects `build` adds under "Background", then runs the
  // first frame (creation, start).
  void EnterRoom(int room, std::function<void(engine::GameObject& background)> build) {
    GameController::curRoom(room);
    Enter(RoomElementName(room), [this, build](engine::Scene& s) {
      AddAudio(s);
      s.AddRoot("Items")->AddComponent<ItemDataBase>();
      engine::GameObject* canvas = AddCanvas(s);
      engine::GameObject* barRoot = AddBox(canvas, "SystemMessage", {1920, 1080});
      barRoot->SetActive(false);
      bar = barRoot->AddComponent<SystemMessage>();
      barText = AddBox(AddBox(barRoot, "Bar", {1920, 100}), "Text", {1000, 80})
                    ->AddComponent<engine::Text>();
      s.AddRoot("UI")->AddComponent<UIManager>()->systemMessage = bar;
      engine::GameObject* cam = s.AddRoot("Camera");
      camera = cam->AddComponent<ObjCameraLog>();
      s.AddRoot("GameController")->AddComponent<GameController>()->cameraController = cam;
      build(*s.AddRoot("Background"));
    });
    Frames(1);
  }

  // A touchable object with a renderer, a collider, its message and its four clips.
  template <typename Kind>
  Kind* AddObject(engine::GameObject& parent, const std::string& name,
                  ConditionPhase phase = ConditionPhase::None,
                  MessageType type = MessageType::Special) {
    engine::GameObject* o = parent.AddChild(name);
    o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<engine::BoxCollider2D>();
    o->AddComponent<Obj_Message>()->messageType = type;
    o->AddComponent<Obj_Sound>()->effect_audioClips = {&clipOne, &clipTwo, &clipThree, &clipFour};
    Kind* kind = o->AddComponent<Kind>();
    kind->m_conditionPhase = phase;
    return kind;
  }

  // Holds the names (without the acquire effect); the last one given to `use` is in use.
  void Hold(const std::vector<std::string>& names, const char* use = nullptr) {
    HoldItems(names, use);
  }

  // Sends "Find" as the camera does and records what the touch showed and played.
  void Touch(Obj& obj) {
    bar->gameObject()->SetActive(false);
    barText->text("");
    ForgetSounds();
    obj.gameObject()->SendMessage("Find");
    shown = bar->gameObject()->activeSelf() ? barText->text() : "<nothing>";
    sounds = OneShots();
  }

  std::string Held() { return InventoryProbe(); }

  std::filesystem::path content;
  SystemMessage* bar = nullptr;
  engine::Text* barText = nullptr;
  ObjCameraLog* camera = nullptr;
  RecordingFinds finds;
  std::string shown;
  std::vector<std::string> sounds;
  const engine::AudioClip clipOne = Clip("clip_one");
  const engine::AudioClip clipTwo = Clip("clip_two");
  const engine::AudioClip clipThree = Clip("clip_three");
  const engine::AudioClip clipFour = Clip("clip_four");
};

}  // namespace zelloran::testing
