// Shared set-up of the puzzle panel tests: a small four-digit keypad built on the lock
// bases, the room object that opens it, and a room scene holding both with the sound hub.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/GameController.h"
#include "game/core/XmlManager.h"
#include "game/puzzles/PuzzleHost.h"
#include "game/puzzles/Puzzle_Locker_Show.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {

// A keypad in the usual shape: digits only while playing, a check effect once four are in,
// then success or a fail sound with a fresh input. Its answer is read on first opening
// under the door-lock kind's key.
class Puzzle_TestKeypad : public Puzzle_Locker_Show {
 public:
  ENGINE_COMPONENT(Puzzle_TestKeypad)

  static constexpr float kCheckDuration = 0.5f;

  void OnEnable() override {
    Puzzle_Locker_Show::OnEnable();
    if (b_loaded) return;
    LoadData("Puzzle_DoorLock");
    b_loaded = true;
  }

  void ClickNumberButton(int number) {
    if (m_puzzleState != PuzzleState::Play) return;
    inputValue += static_cast<char>('0' + number);
    engine::Image* position = showNumber_images[inputValue.size() - 1];
    position->sprite = showNumber_sprites[number - 1];
    position->gameObject()->SetActive(true);
    PlayButtonEffectSound();
    if (inputValue.size() == showNumber_images.size()) StartCoroutine(Answer(CheckSolution()));
  }

 private:
  engine::Routine Answer(bool right) {
    ChangePuzzleState(PuzzleState::Effect);
    co_await engine::WaitForSeconds{kCheckDuration};
    if (right) {
      PlaySuccessEffectSound();
      Success();
      co_return;
    }
    Fail();
    ClearData();
    ChangePuzzleState(PuzzleState::Play);
  }

  bool b_loaded = false;
};

// The room object side: connects itself when the room starts and, when told of success,
// opens the door under the panel and notes what the player could see at that moment.
class TestLockObject : public engine::Component, public PuzzleHost {
 public:
  ENGINE_COMPONENT(TestLockObject)

  Puzzle* puzzle = nullptr;
  engine::GameObject* openedDoor = nullptr;
  int successCalls = 0;
  bool panelShownAtSuccess = false;
  double successTime = -1;

  void Start() override { puzzle->Connect(this); }
  std::string hostName() const override { return gameObject()->name(); }
  void SuccessPuzzle() override {
    ++successCalls;
    panelShownAtSuccess = puzzle->gameObject()->activeInHierarchy();
    successTime = engine::Engine::current().time();
    openedDoor->SetActive(true);
  }
};

class PuzzleTest : public RoomUITest {
 protected:
  PuzzleTest() {
    for (int k = 0; k < 10; ++k) digitSprites[k].name = "digit_" + std::to_string(k);
  }

  // Room `room` with a keypad panel (hidden) opened by the object `objectName`.
  void EnterRoom(int room, const std::string& objectName = "DoorLock") {
    GameController::curRoom(room);
    Enter(RoomElementName(room), [this, objectName](engine::Scene& s) {
      engine::GameObject* canvas = AddCanvas(s);
      engine::GameObject* panelObj = AddBox(canvas, "KeypadPanel", {1920, 1080});
      panelObj->SetActive(false);
      keypad = panelObj->AddComponent<Puzzle_TestKeypad>();
      keypad->enable_audioClip = &openClip;
      keypad->fail_audioClip = &failClip;
      keypad->success_audioClip = &successClip;
      keypad->button_audioClip = &beepClip;
      engine::GameObject* body = AddBox(panelObj, "Body", {1000, 600});
      for (int i = 0; i < 4; ++i) {
        engine::GameObject* o = AddBox(body, "Show", {100, 150});
        keypad->showNumber_images.push_back(o->AddComponent<engine::Image>());
      }
      for (const engine::Sprite& sprite : digitSprites)
        keypad->showNumber_sprites.push_back(&sprite);
      engine::GameObject* lockObj = s.AddRoot(objectName);
      lockObject = lockObj->AddComponent<TestLockObject>();
      lockObject->puzzle = keypad;
      lockObject->openedDoor = lockObj->AddChild("OpenedDoor");
      lockObject->openedDoor->SetActive(false);
      AddAudio(s);
    });
    Frames(1);
  }

  void Type(const std::string& digits) {
    for (char c : digits) keypad->ClickNumberButton(c - '0');
  }

  bool PanelShown() const { return keypad->gameObject()->activeInHierarchy(); }

  int ShownDigits() const {
    int n = 0;
    for (const engine::Image* image : keypad->showNumber_images)
      n += image->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }

  int Count(const std::vector<std::string>& sounds, const std::string& name) const {
    int n = 0;
    for (const std::string& s : sounds) n += s == name ? 1 : 0;
    return n;
  }

  const engine::AudioClip failClip = Clip("wrong");
  const engine::AudioClip successClip = Clip("success");
  const engine::AudioClip beepClip = Clip("beep");
  engine::Sprite digitSprites[10];
  Puzzle_TestKeypad* keypad = nullptr;
  TestLockObject* lockObject = nullptr;
};

}  // namespace zelloran::testing
