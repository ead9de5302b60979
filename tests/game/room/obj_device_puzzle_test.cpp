// The puzzle hosts: the tool steps before a panel opens, the panel opening, and what a
// solved puzzle changes in each room.
#include <gtest/gtest.h>

#include "game/puzzles/Puzzle.h"
#include "game/room/Obj_Puzzle.h"
#include "tests/game/room/obj_device_support_test.h"

namespace zelloran::testing {
namespace {

// In the step rows the phase counts the tools still due. A Pipe host goes from Two to One to None
// as its tools are used, and the touch after None opens the panel.
constexpr ConditionPhase None = ConditionPhase::None, One = ConditionPhase::One,
                         Two = ConditionPhase::Two;
// The value of `shown` when a touch put up no message. An empty message bar is a different result,
// so the two must not be mixed up in a row.
const std::string kNothing = "<nothing>";
using Sounds = std::vector<std::string>;
using Names = std::vector<std::string>;

// A panel whose answer is whatever the test says; solving is done by calling Success.
class Puzzle_Test : public Puzzle {
 public:
  ENGINE_COMPONENT(Puzzle_Test)
  bool CheckSolution() override { return true; }
};

// Notes the name-addressed messages its object receives.
class DeviceMessageLog : public engine::Component {
 public:
  ENGINE_COMPONENT(DeviceMessageLog)
  std::vector<std::string> received;
  // Only these two names are registered, so no other message reaches the log. The lambda copies
  // `name`, a pointer to a string literal, so each handler keeps its own word after the loop has
  // ended.
  DeviceMessageLog() {
    for (const char* name : {"Find", "OpenDoor"})
      RegisterMessage(name, [this, name] { received.push_back(name); });
  }
};

// EnterWithHost builds the room and fills the pointers below, and Look then turns the state of the
// room into one string. A row therefore also fails when a success changes something it does not
// list.
class PuzzleHostTest : public DeviceTest {
 protected:
  // The host sits under "Background/Reader" with three inactive children; the second has a
  // disabled collider. The room holds the scene objects that successes name, all off.
  void EnterWithHost(int room, const std::string& name, ConditionPhase phase,
                     bool spriteShown = false) {
    // The host gets its panel inside this callback, while nothing here sets the panel's link back
    // to the host. The success test expects that link to be there once the room is entered.
    EnterRoom(room, [&](engine::GameObject& bg) {
      engine::GameObject* canvas = AddCanvas(*bg.scene());
      engine::GameObject* panelObj = AddBox(canvas, "Panel", {1920, 1080});
      // The panel starts off, so its activeSelf alone tells whether a touch has opened it.
      panelObj->SetActive(false);
      panel = panelObj->AddComponent<Puzzle_Test>();
      engine::GameObject* door = bg.AddChild("Door");
      for (const char* light : {"Door_light", "light"}) door->AddChild(light)->SetActive(false);
      bg.AddChild("Safe")->AddChild("Light")->SetActive(false);
      engine::GameObject* passage = bg.AddChild("Passage");
      passageLog = passage->AddComponent<DeviceMessageLog>();
      passage->AddChild("Open")->SetActive(false);
      engine::GameObject* reader = bg.AddChild("Reader");
      // This log sits on the host's parent. It tells a message sent upwards, as the two card
      // readers send, from one sent to the host's first child.
      parentLog = reader->AddComponent<DeviceMessageLog>();
      host = AddObject<Obj_Puzzle>(*reader, name, phase, MessageType::Special);
      host->puzzle = panel;
      engine::GameObject* first = host->gameObject()->AddChild("First");
      firstLog = first->AddComponent<DeviceMessageLog>();
      engine::GameObject* second = host->gameObject()->AddChild("Second");
      // Off from the start, because the Door_puzzle row has to see the success switch it on.
      second->AddComponent<engine::BoxCollider2D>()->enabled(false);
      host->gameObject()->AddChild("Third");
      // Look reads these children by index, so the order First, Second, Third is part of the
      // set-up. A child added ahead of them would shift what "first" means in the rows.
      for (size_t i = 0; i < 3; ++i) host->gameObject()->child(i)->SetActive(false);
    });
    // With the default of false, "sprite" in a row means that the touch or the success switched
    // the renderer on. Only the step row for room 3 starts with it shown.
    Sprite(*host)->enabled(spriteShown);
  }

  // A path that finds no object counts as off. After renaming an object in EnterWithHost, change
  // its path in Look too, or its word can no longer appear.
  static bool On(const char* path) {
    engine::GameObject* o = engine::SceneManager::GetActiveScene()->Find(path);
    return o && o->activeSelf();
  }

  // Everything a success may change, in one line.
  std::string Look() const {
    std::string out;
    // Adds a name with a space before it unless it is the first. The words come in the order of
    // the calls below, so a row must use that order, as in "sprite passageOpen passage:Find".
    auto flag = [&out](const char* name, bool on) {
      if (on) out += std::string(out.empty() ? "" : " ") + name;
    };
    flag("sprite", Sprite(*host)->enabled());
    flag("first", Child(*host, 0)->activeSelf());
    flag("second", Child(*host, 1)->activeSelf());
    flag("third", Child(*host, 2)->activeSelf());
    flag("secondCollider", Child(*host, 1)->GetComponent<engine::Collider2D>()->enabled());
    flag("doorLight", On("Background/Door/Door_light"));
    flag("light", On("Background/Door/light"));
    flag("safeLight", On("Background/Safe/Light"));
    flag("passageOpen", On("Background/Passage/Open"));
    // Messages are added once per receipt, so "Find" received twice would read "passage:Find
    // passage:Find" and fail a row that expects it once.
    for (const std::string& m : passageLog->received) flag(("passage:" + m).c_str(), true);
    for (const std::string& m : parentLog->received) flag(("parent:" + m).c_str(), true);
    for (const std::string& m : firstLog->received) flag(("first:" + m).c_str(), true);
    return out;
  }

  // These stay null until EnterWithHost has run, so a test must call it before Look or a touch.
  // The objects belong to the scene, not to the fixture.
  Puzzle_Test* panel = nullptr;
  Obj_Puzzle* host = nullptr;
  DeviceMessageLog* passageLog = nullptr;
  DeviceMessageLog* parentLog = nullptr;
  DeviceMessageLog* firstLog = nullptr;
};

// One puzzle host in one room. `look` is compared with Look() and `held` with Held(), the
// comma-separated inventory.
struct SuccessCase {
  int room;
  const char* object;
  // Empty when the success leaves alone everything that Look reads, as for the Pipe, whose only
  // listed effect is the added cup.
  std::string look;
  const char* held;
};

// googletest uses this operator to print the parameter of a failed row, in place of a dump of its
// bytes.
std::ostream& operator<<(std::ostream& os, const SuccessCase& c) {
  return os << "room " << c.room << " " << c.object;
}

class PuzzleSuccessTest : public PuzzleHostTest,
                          public ::testing::WithParamInterface<SuccessCase> {};

TEST_P(PuzzleSuccessTest, ChangesTheRoomAsItsRowSays) {
  const SuccessCase& c = GetParam();
  // At phase None no tool is due, so the first touch has to open the panel.
  EnterWithHost(c.room, c.object, None);
  // The coin has no part in a puzzle. It shows that a success takes nothing away and that a
  // reward, such as the Pipe's item_5Cup_05, joins what is already held.
  Hold({"item_coin"});

  Touch(*host);
  // An assertion that stops the test, since solving a panel that never opened would make the later
  // checks meaningless.
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->connectedObj_puzzle, host);
  EXPECT_EQ(shown, kNothing);
  panel->Success();

  EXPECT_EQ(Look(), c.look);
  EXPECT_EQ(Held(), c.held);
  // A finished host is marked in two ways, by b_exist and by its disabled collider. The tool steps
  // below must leave b_exist true.
  EXPECT_FALSE(host->b_exist);
  EXPECT_FALSE(host->GetComponent<engine::Collider2D>()->enabled());
  // Exactly one find under the host's own name, even for rows whose look is empty.
  EXPECT_EQ(finds.found, Names{c.object});

  // Solved: no later touch reaches the panel or the message.
  Seconds(2.0);
  // The panel must have closed by itself before the next touch. Otherwise a panel that was still
  // open could not be told from one that the touch opened again.
  ASSERT_FALSE(panel->gameObject()->activeSelf());
  Touch(*host);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(shown, kNothing);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, PuzzleSuccessTest,
    ::testing::Values(
        SuccessCase{2, "Safe1", "sprite", "item_coin"},
        SuccessCase{2, "Safe2", "doorLight", "item_coin"},
        SuccessCase{2, "Safe", "", "item_coin"},
        SuccessCase{3, "Safe", "sprite", "item_coin"},
        SuccessCase{4, "Locker", "sprite", "item_coin"},
        SuccessCase{4, "Safe", "sprite", "item_coin"},
        SuccessCase{5, "DoorLock", "first first:OpenDoor", "item_coin"},
        SuccessCase{6, "Card", "sprite passageOpen passage:Find", "item_coin"},
        SuccessCase{6, "Pipe", "", "item_coin,item_5Cup_05"},
        SuccessCase{7, "Door_puzzle", "first secondCollider", "item_coin"},
        SuccessCase{8, "ClockNumber", "sprite first light", "item_coin"},
        SuccessCase{9, "Safe", "sprite", "item_coin"},
        SuccessCase{10, "Safe", "sprite", "item_coin"},
        SuccessCase{11, "Locker_02", "sprite", "item_coin"},
        SuccessCase{11, "CardReader_blue", "first parent:Find", "item_coin"},
        SuccessCase{11, "CardReader_red", "first parent:Find", "item_coin"},
        SuccessCase{12, "DoorLock", "first first:OpenDoor", "item_coin"},
        SuccessCase{13, "IronPuzzle", "first safeLight", "item_coin"},
        SuccessCase{13, "DoorLock", "first", "item_coin"},
        SuccessCase{1, "DoorLock", "", "item_coin"}));
// clang-format on

struct StepCase {
  int room;
  const char* object;
  ConditionPhase phase;
  // The item chosen for use. It may be null, in which case the test adds no tool and the row
  // prints as "-".
  const char* inUse;
  bool spriteShown;
  // After the touch:
  ConditionPhase phaseAfter;
  std::string look;
  const char* held;
  std::string shown;
  // The whole list is compared, so an empty one demands a silent touch.
  Sounds sounds;
};

// The same object has several rows, so the tool is printed to tell them apart. The test on null
// keeps a null pointer out of the stream.
std::ostream& operator<<(std::ostream& os, const StepCase& c) {
  return os << "room " << c.room << " " << c.object << " with " << (c.inUse ? c.inUse : "-");
}

class PuzzleStepTest : public PuzzleHostTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PuzzleStepTest, TakesItsToolWithoutOpeningThePanel) {
  const StepCase& c = GetParam();
  EnterWithHost(c.room, c.object, c.phase, c.spriteShown);
  std::vector<std::string> held{"item_coin"};
  // The coin is already in the list, so a row that uses it must not add it again, or Held() would
  // give it twice. Null is ruled out first, because building a std::string from it is undefined.
  if (c.inUse && std::string(c.inUse) != "item_coin") held.push_back(c.inUse);
  Hold(held, c.inUse);

  Touch(*host);

  // Holds even when the touch used the last tool and left the phase at None. Using a tool and
  // opening the panel take two touches.
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_EQ(host->m_conditionPhase, c.phaseAfter);
  // The Pipe shows how this builds up: the valve at Two gives "second", while the valve at One
  // gives "second third", because the third child comes on as the phase reaches None.
  EXPECT_EQ(Look(), c.look);
  // A tool that fits is used up, while a wrong one stays. The Door_puzzle rows lose item_poster
  // but keep item_pipe.
  EXPECT_EQ(Held(), c.held);
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(sounds, c.sounds);
  EXPECT_TRUE(host->b_exist);
}

// These follow the "English <object> text" form of OwnText, so each must carry the object's name
// exactly. kPosterText is what the Door_puzzle host says when the item in use is not the poster.
const std::string kSafe2Text = "English Safe2 text", kPipeText = "English Pipe text",
                  kPosterText = "English Door_puzzle text";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, PuzzleStepTest,
    ::testing::Values(
        StepCase{2, "Safe2", One, "four_key_03", false, None, "sprite", "item_coin", kSafe2Text,
                 {"clip_one"}},
        StepCase{2, "Safe2", One, "item_coin", false, One, "", "item_coin", kSafe2Text,
                 {"clip_two"}},
        StepCase{6, "Pipe", Two, "item_pipe", false, One, "first", "item_coin", kPipeText,
                 {"clip_one"}},
        StepCase{6, "Pipe", Two, "item_valve", false, One, "second", "item_coin", kPipeText,
                 {"clip_two"}},
        StepCase{6, "Pipe", One, "item_valve", false, None, "second third", "item_coin",
                 kPipeText, {"clip_two"}},
        StepCase{6, "Pipe", Two, "item_coin", false, Two, "", "item_coin", kPipeText, {}},
        StepCase{7, "Door_puzzle", One, "item_poster", false, None, "second", "item_coin",
                 kNothing, {}},
        StepCase{7, "Door_puzzle", One, "item_pipe", false, One, "", "item_coin,item_pipe",
                 kPosterText, {}},
        StepCase{3, "Safe2", One, "four_key_03", true, One, "sprite", "item_coin,four_key_03",
                 kSafe2Text, {}}));
// clang-format on

TEST_F(PuzzleHostTest, ATakenToolStepOpensThePanelOnTheNextTouch) {
  EnterWithHost(2, "Safe2", One);
  Hold({"four_key_03"}, "four_key_03");
  // Takes the key and brings the phase from One to None, with the panel still shut.
  Touch(*host);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  Touch(*host);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->puzzleState(), Puzzle::PuzzleState::Play);
  // `shown` and `sounds` describe the last touch alone. The first touch gave the Safe2 text and
  // clip_one, as its row in the table says, and neither may still be here.
  EXPECT_EQ(shown, kNothing);
  EXPECT_TRUE(sounds.empty());
}

}  // namespace
}  // namespace zelloran::testing
