// One player action is one write of the save: a kill at any moment leaves either all of
// what the action changed on disk or none of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/core/room_test_support.h"

namespace zelloran::testing {
namespace {

class RecordingFiles : public SaveFileSystem {
 public:
  std::vector<std::string> saves;
  bool WriteDurably(const std::filesystem::path& file, std::string_view bytes,
                    std::error_code& ec) override {
    if (file.filename() == "SaveData.xml.tmp") saves.emplace_back(bytes);
    return SaveFileSystem::WriteDurably(file, bytes, ec);
  }
};

class OneWriteTest : public RoomSceneTest {
 protected:
  void SetUp() override {
    RoomSceneTest::SetUp();
    files = std::make_shared<RecordingFiles>();
    XmlManager::ResetInstance(std::make_unique<XmlManager>(files));
    LoadPlayerDataAsTitleWould();
  }
  std::shared_ptr<RecordingFiles> files;
};

TEST_F(OneWriteTest, ARoomClearWritesTheRoomAndItsCountTogether) {
  EnterRoom(3);
  ASSERT_TRUE(RunUntilState(GameState::Play));
  files->saves.clear();
  controller().SaveData();
  ASSERT_EQ(files->saves.size(), 1u);
  EXPECT_NE(files->saves[0].find("<Room_003 State=\"_clear\""), std::string::npos);
  EXPECT_NE(files->saves[0].find("ClearCount=\"1\""), std::string::npos);
}

TEST_F(OneWriteTest, BatchesNestAndWriteOnceAtTheOutermostEnd) {
  XmlManager& store = XmlManager::instance();
  files->saves.clear();
  {
    XmlManager::SaveBatch outer(store);
    store.SaveData("Film", "Value", "7");
    {
      XmlManager::SaveBatch inner(store);
      store.SaveData("Film", "UseCount", "3");
    }
    EXPECT_TRUE(files->saves.empty()) << "nothing before the outer batch ends";
  }
  ASSERT_EQ(files->saves.size(), 1u);
  EXPECT_NE(files->saves[0].find("<Film Value=\"7\" UseCount=\"3\""), std::string::npos);
  // A batch that changed nothing writes nothing.
  { XmlManager::SaveBatch idle(store); }
  EXPECT_EQ(files->saves.size(), 1u);
}

}  // namespace
}  // namespace zelloran::testing

namespace zelloran::testing {
namespace {

// A disk that refuses writes until it is told not to.
class FlakyFiles : public SaveFileSystem {
 public:
  bool full = false;
  bool WriteDurably(const std::filesystem::path& file, std::string_view bytes,
                    std::error_code& ec) override {
    if (full) {
      ec = std::make_error_code(std::errc::no_space_on_device);
      return false;
    }
    return SaveFileSystem::WriteDurably(file, bytes, ec);
  }
};

TEST_F(RoomSceneTest, AFailedSaveIsTriedAgainAtTheNextChangeOfScreenAndSaysSoMeanwhile) {
  auto files = std::make_shared<FlakyFiles>();
  XmlManager::ResetInstance(std::make_unique<XmlManager>(files));
  LoadPlayerDataAsTitleWould();
  files->full = true;
  XmlManager::instance().SaveData("Film", "Value", "42");
  EXPECT_TRUE(XmlManager::instance().HasFailedWrites());
  // While it lasts, the screens say that progress is not being saved.
  ASSERT_TRUE(engine.scenes().LoadNow("StageSelectScene"));
  driver.Step();
  EXPECT_TRUE(driver.Find("Canvas/NotSaved")->activeInHierarchy());

  files->full = false;  // room on the disk again; nothing new is written by the player
  LoadingSceneManager::LoadScene("TitleScene", true);
  EXPECT_FALSE(XmlManager::instance().HasFailedWrites());
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((dir / "SaveData.xml").c_str()));
  EXPECT_STREQ(doc.first_element_by_path("SaveData/Film").attribute("Value").value(), "42");
}

}  // namespace
}  // namespace zelloran::testing
