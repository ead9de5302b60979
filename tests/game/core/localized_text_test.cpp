// Scene texts written in ten languages: the Text shows the current language each time its
// object is shown, a missing language is an empty text, and the scene loader reads every
// language attribute (a misspelt one is a load error like any unread field).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"
#include "game/core/CoreComponents.h"
#include "game/core/LocalizedText.h"
#include "game/core/UserData.h"
#include "tests/game/room/RoomUITestSupport.h"

namespace zelloran::testing {
namespace {

constexpr const char* kScene = R"(
<Scene>
  <Object name="Page" layer="UI" active="false">
    <RectTransform/>
    <Text/>
    <LocalizedText Korea="상자를 열어 보세요." English="Open the box." Japanese="箱を開けてみて。"
                   German="Öffne die Kiste." French="Ouvrez la boîte." Russian="Откройте коробку."
                   Chinese_Simplified="打开盒子。" Chinese_Traditional="打開盒子。"
                   Portuguese="Abra a caixa." Spanish=""/>
  </Object>
</Scene>)";

class LocalizedTextTest : public RoomUITest {
 protected:
  void SetUp() override {
    RoomUITest::SetUp();
    engine::RegisterUIComponents(engine::ComponentRegistry::instance());
    RegisterCoreComponents(engine::ComponentRegistry::instance());
    engine->scenes().registerScene("Texts", [](const std::string& n) {
      return engine::LoadSceneText(n, "texts.xml", kScene);
    });
    ASSERT_TRUE(engine->scenes().LoadNow("Texts")) << engine->scenes().lastError();
    page = engine->scenes().active()->Find("Page");
    ASSERT_NE(page, nullptr);
  }
  void TearDown() override {
    UserData::language(Language::English);
    RoomUITest::TearDown();
  }
  std::string Shown() const { return page->GetComponent<engine::Text>()->text(); }

  engine::GameObject* page = nullptr;
};

TEST_F(LocalizedTextTest, ShowsTheCurrentLanguageEachTimeItsObjectIsShown) {
  UserData::language(Language::German);
  page->SetActive(true);
  EXPECT_EQ(Shown(), "Öffne die Kiste.");

  // A switch while shown reaches the text at once, and a hidden one when it shows again.
  UserData::language(Language::Korea);
  EXPECT_EQ(Shown(), "상자를 열어 보세요.");
  page->SetActive(false);
  UserData::language(Language::German);
  page->SetActive(true);
  EXPECT_EQ(Shown(), "Öffne die Kiste.");

  UserData::language(Language::Spanish);
  page->SetActive(false);
  page->SetActive(true);
  EXPECT_EQ(Shown(), "");
}

TEST_F(LocalizedTextTest, AMisspeltLanguageIsALoadError) {
  EXPECT_ANY_THROW(engine::LoadSceneText("Bad", "bad.xml", R"(
<Scene><Object name="P"><Text/><LocalizedText Englsh="Open the box."/></Object></Scene>)"));
}

}  // namespace
}  // namespace zelloran::testing
