// The icon cache: whole files only, only pictures, old names still found, and the desktop
// providers (installed apps from the XDG folders, store links).
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets/Settings.h"
#include "game/services/moregame/IconCache.h"
#include "game/services/moregame/MoreGameList.h"
#include "game/services/moregame/MoreGameServices.h"

namespace zelloran::moregame {
namespace {
namespace fs = std::filesystem;

// Encodes a w by h picture as PNG bytes in memory, every channel of every pixel being 0x80. libpng
// is called twice, first to learn the size and then to fill the buffer, so no file is involved and
// a test can cut or store the bytes as it likes.
std::string Png(int w, int h) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4), 0x80);
  png_alloc_size_t size = 0;
  // With a null buffer libpng writes nothing and only puts the number of bytes needed into `size`.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::string out(size, '\0');
  png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
  // The second call sets `size` to the bytes really written, so the string is cut to that length
  // and carries no padding.
  out.resize(size);
  return out;
}

// Puts a file straight into place, past the cache, and makes the missing parent folders first. The
// stream is a temporary, so the file is closed by the end of the statement and the next line of a
// test can read it.
void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Gives each test a folder named after it below the working directory. It is removed before the
// test too, so what a killed run left behind cannot change the result.
class IconCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::current_path() /
            ("moregame-unit-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }
  fs::path m_dir;
};

TEST_F(IconCacheTest, OnlyWholePicturesDecode) {
  const std::string png = Png(8, 6);
  const auto size = DecodePicture(png);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 8);
  EXPECT_EQ(size->height, 6);
  // The last 20 bytes are the 12-byte IEND chunk and the 8 bytes before it. Signature and header
  // stay intact, so a check of the header alone would wrongly accept this.
  EXPECT_FALSE(DecodePicture(png.substr(0, png.size() - 20)));
  EXPECT_FALSE(DecodePicture("<?xml version='1.0'?><SaveData/>"));
  EXPECT_FALSE(DecodePicture(""));
  // Just one side is a pixel over the limit; the height of 1 keeps the test picture small.
  EXPECT_FALSE(DecodePicture(Png(kMaxIconSide + 1, 1)));
}

TEST_F(IconCacheTest, StoresUnderTheUrlSafeNameAndLeavesNoTemporaryFile) {
  const IconCache cache(IconCache::FolderIn(m_dir));
  std::string error;
  // Standard base64 turns these two bytes into "//8=", whose slashes would be read as folders.
  const auto file = cache.Store("\xff\xff", Png(4, 4), &error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(*file, m_dir / "ResDataDev" / "MoreGame" / "__8=");
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(cache.folder())) files.push_back(e.path());
  EXPECT_EQ(files, std::vector<fs::path>{*file});
  const auto found = cache.Find("\xff\xff");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->file, *file);
  EXPECT_EQ(found->size.width, 4);
}

TEST_F(IconCacheTest, FindsIconsCachedUnderTheOldName) {
  const IconCache cache(IconCache::FolderIn(m_dir));
  // "Pz8+" is the standard base64 of the name looked up below, while a new file would be called
  // "Pz8-". Find therefore has to try the second name.
  Write(cache.folder() / "Pz8+", Png(3, 3));
  // The backslash keeps the compiler from reading two question marks and ">" as a trigraph for
  // "}".
  const auto found = cache.Find("?\?>");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->file, cache.folder() / "Pz8+");
}

TEST_F(IconCacheTest, ACachedFileThatNoLongerDecodesIsDeleted) {
  const IconCache cache(IconCache::FolderIn(m_dir));
  Write(cache.folder() / CacheFileName("a.png"), "not a picture");
  EXPECT_FALSE(cache.Find("a.png"));
  EXPECT_FALSE(fs::exists(cache.folder() / CacheFileName("a.png")));
}

TEST_F(IconCacheTest, AFailedWriteReportsAndLeavesNothing) {
  // A plain file in the place of a parent folder makes the write fail even for root, which missing
  // permissions would not.
  Write(m_dir / "blocker", "a file where the cache folder would be");
  const IconCache cache(m_dir / "blocker" / "MoreGame");
  std::string error;
  EXPECT_FALSE(cache.Store("a.png", Png(2, 2), &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(IconCacheTest, InstalledAppsAreDesktopEntriesInTheXdgFolders) {
  const fs::path home = m_dir / "home", dirA = m_dir / "a", dirB = m_dir / "b";
  Write(home / "applications" / "com.example.home.desktop", "[Desktop Entry]\n");
  // The shared entry lies in the second folder of XDG_DATA_DIRS, and the first is never created,
  // so the search has to go on past a missing folder.
  Write(dirB / "applications" / "com.example.shared.desktop", "[Desktop Entry]\n");
  // From home/applications the id "../../x" would lead to exactly this file. It exists, so the
  // answer below can be false only because the id itself is refused.
  Write(m_dir / "x.desktop", "[Desktop Entry]\n");
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  setenv("XDG_DATA_DIRS", (dirA.string() + ":" + dirB.string()).c_str(), 1);
  DesktopAppCatalog apps;
  EXPECT_TRUE(apps.IsAppInstalled("com.example.home"));
  EXPECT_TRUE(apps.IsAppInstalled("com.example.shared"));
  EXPECT_FALSE(apps.IsAppInstalled("com.example.other"));
  // A traversal is not a package id, so it never becomes a path.
  EXPECT_FALSE(apps.IsAppInstalled("../../x"));
  unsetenv("XDG_DATA_DIRS");
  setenv("HOME", home.c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  const auto defaults = DesktopAppCatalog::ApplicationFolders();
  EXPECT_EQ(defaults,
            (std::vector<std::string>{(home / ".local/share/applications").string(),
                                      "/usr/local/share/applications", "/usr/share/applications"}));
}

TEST(StoreLinks, OnlyPackageIdsBecomeStoreLinks) {
  engine::Settings& settings = engine::Settings::instance();
  settings.set("StoreDetailsURL", "market://details?id=");
  EXPECT_EQ(StoreLink("com.example.game"), "market://details?id=com.example.game");
  EXPECT_EQ(StoreLink("com.example.game&referrer=x"), "");
  EXPECT_EQ(StoreLink("javascript:alert(1)"), "");
  settings.set("StoreDetailsURL", "file:///tmp/?id=");
  EXPECT_EQ(StoreLink("com.example.game"), "");
  std::vector<std::string> opened;
  // Records the addresses instead of opening them. The list at the end holds one entry, which
  // shows that the refused link never got this far.
  MoreGameServices::instance().openURL = [&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  };
  EXPECT_FALSE(OpenStoreLink(StoreLink("not a package")));
  settings.set("StoreDetailsURL", "market://details?id=");
  EXPECT_TRUE(OpenStoreLink(StoreLink("com.example.game")));
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.example.game"});
  // The lambda refers to the local `opened` and the services object outlives the test, so the hook
  // must be cleared before returning.
  MoreGameServices::instance().openURL = nullptr;
}

}  // namespace
}  // namespace zelloran::moregame
