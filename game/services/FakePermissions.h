// The storage prompt before the title: when the game may store its files the title follows
// at once; otherwise a guide explains why it needs to, asks when the player agrees, and a
// denial popup says what was refused, where, and offers to try again, to play without
// saving (progress then lives only as long as the run) or to quit. The texts follow the
// device's language.
#pragma once

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/Platform.h"

namespace engine {
class Text;
}

namespace zelloran {

class FakePermissions : public engine::Component {
 public:
  ENGINE_COMPONENT(FakePermissions)

  struct Texts {
    std::string title, guide, denial;
  };
  // The guide title, the guide and the denial for a device language.
  static Texts TextsFor(engine::SystemLanguage language);

  FakePermissions();

  std::array<std::string, 2> WantedPermission{"android.permission.READ_EXTERNAL_STORAGE",
                                              "android.permission.WRITE_EXTERNAL_STORAGE"};
  engine::GameObject* ObjBlackCover = nullptr;
  engine::GameObject* PermissionGuidePopUp = nullptr;
  engine::GameObject* PermissionDenialPopUp = nullptr;
  engine::Text* PermissionGuideTitleText = nullptr;
  engine::Text* PermissionGuideText = nullptr;
  engine::Text* PermissionDenialText = nullptr;
  // The folder the game could not write, under the denial.
  engine::Text* folder_text = nullptr;

  void SetPopUpTexts();
  void CallPermission();
  bool CheckPermission(const std::string& a_permission) const;
  void PressPermissionSetButton();
  void PressNoneSelectedPermissionButton();
  // Goes on to the title with progress kept for this run only.
  void PressPlayWithoutSavingButton();

  void Awake() override;
  void Start() override;

 private:
  void ShowDenial();
  void LoadTitle();

  bool m_leaving = false;
};

}  // namespace zelloran
