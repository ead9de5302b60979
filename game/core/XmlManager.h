// The save store and the content tables. The store owns SaveData.xml and QuestData.xml:
// it creates them from the shipped templates, upgrades them when the game brings a newer
// template, answers reads from the documents in memory and writes every change through
// to the file at once. The content tables are read-only documents parsed at creation.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "game/core/Message.h"
#include "game/core/RoomId.h"

namespace zelloran {

// The file operations the store needs. The base class does them on the real file system;
// tests derive from it to make single steps fail or to stop a write half-way.
class SaveFileSystem {
 public:
  virtual ~SaveFileSystem() = default;

  virtual bool Exists(const std::filesystem::path& file);
  // The whole file, or nothing with `ec` set.
  virtual std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& ec);
  // Creates or truncates the file, writes every byte and forces them to the device.
  virtual bool WriteDurably(const std::filesystem::path& file, std::string_view bytes,
                            std::error_code& ec);
  // Puts `from` in the place of `to` in one step.
  virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                      std::error_code& ec);
  // Forces a folder's entries to the device, so that a finished rename survives power loss.
  virtual void SyncFolder(const std::filesystem::path& folder);
  virtual void Remove(const std::filesystem::path& file);
};

// Value forms of the save files.
// True for "true" in any letter case; every other text is false.
bool ParseBool(std::string_view text);
const char* BoolText(bool value);  // "True" or "False"
// A decimal integer with an optional leading "-"; 0 for anything else.
int ParseInt(std::string_view text);
// A counter of the player's (films, totals) from the save: 0 … `most`. A text that is no
// whole number gives 0, one beyond the range the nearest end; either gives one warning
// naming `what`.
int ParseCount(std::string_view text, std::string_view what, int most);
// Local date and time as "YYYY-mm-dd HH:MM:SS" (whole seconds), and back.
std::string FormatDateTime(std::chrono::system_clock::time_point time);
std::optional<std::chrono::system_clock::time_point> ParseDateTime(std::string_view text);

// Element helpers of the store's readers.
// The element at a "/"-separated path of element names below `from`; the first element of
// each name wins. Null when a step is missing or the path has an empty step.
pugi::xml_node SelectPath(pugi::xml_node from, std::string_view path);
// Child element `index` (from 0), counting elements only.
pugi::xml_node ElementAt(pugi::xml_node parent, int index);
int ElementCount(pugi::xml_node parent);

class XmlManager {
 public:
  // The process-wide store, created on first use.
  static XmlManager& instance();
  // Installs `store` as the process-wide one; with nullptr the next instance() builds a
  // fresh store. Tests use it to start over or to run the store on a failing file system.
  static void ResetInstance(std::unique_ptr<XmlManager> store = nullptr);

  // Loads the content tables, then opens QuestData.xml and SaveData.xml: a missing or
  // non-release file is made from its template, an older one is upgraded, and a file that
  // is not well-formed or has no "Version" is kept aside as "<name>.corrupt-<time>" and
  // made from the template.
  explicit XmlManager(std::shared_ptr<SaveFileSystem> files = nullptr);
  XmlManager(const XmlManager&) = delete;
  XmlManager& operator=(const XmlManager&) = delete;

  // Off: nothing is written from now on (the player chose to play without saving because
  // the data folder cannot be written); the documents still change in memory.
  static void SaveToDisk(bool on) { s_saveToDisk = on; }
  static bool SaveToDisk() { return s_saveToDisk; }

  // A save file whose last write failed (a full disk, a read-only folder) is written again
  // at every scene change and at quit, not only with the next change.
  bool HasFailedWrites() const { return !m_failedWrites.empty(); }
  void RetryFailedWrites();
  // The same for the running store, if there is one.
  static void RetryFailedWritesOfRunningStore();
  static bool RunningStoreHasFailedWrites();

  // ---- save files ----
  std::filesystem::path GetPath(const std::string& fileName) const;
  bool CheckExistFile(const std::string& fileName) const;
  void CreateFile(const std::string& fileName);
  bool CheckReleaseVersion(const std::string& fileName) const;
  bool CheckLatestVersion(const std::string& fileName) const;
  void UpdateSaveData();
  void UpdateQuestData();
  // Rebuilds the quest document in memory and on disk from the template, keeping each
  // quest's State (by element name) that `keepState` accepts.
  void RebuildQuestData(const std::function<bool(std::string_view)>& keepState);
  static void CopyValue(pugi::xml_node fromNode, pugi::xml_node toNode);
  static void CopySpecialValue(pugi::xml_node fromNode, pugi::xml_node toNode,
                               const std::string& data);

  // `type` is an element path below the root, such as "Room/Room_007" or
  // "Hint/Room_003/Hint2"; `data` the attribute. Writes never add elements or attributes.
  std::string LoadSavedData(const std::string& type, const std::string& data) const;
  void SaveData(const std::string& type, const std::string& data, const std::string& value);

  // Holds back the writes of SaveData.xml while it lives and writes the file once when the
  // outermost batch ends, so that the changes of one player action (films paid and the
  // room they opened) reach the disk together or not at all.
  class SaveBatch {
   public:
    explicit SaveBatch(XmlManager& store);
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

   private:
    XmlManager& m_store;
  };
  int LoadHintCount(int roomNumber) const;
  int GetQuestCount() const;
  std::string LoadQuestData(int index, const std::string& data) const;
  void SaveQuestData(int index, const std::string& state);

  // ---- content tables, for the current room's scene ----
  std::vector<std::string> LoadStoryDatas() const;
  int GetObjectMessageDataCount() const;
  std::string LoadObjectMessageNameByIndex(int index) const;
  std::string LoadObjectMessageDataByIndex(int index, const std::string& data) const;
  // Nothing when the kind holds no object of that name.
  std::optional<std::string> LoadObjectData(const std::string& objType, const std::string& objName,
                                            const std::string& data) const;
  Message LoadDoorMessage(const std::string& type) const;
  std::vector<Message> LoadEmptyMessage() const;
  int GetItemDataCount() const;
  std::string LoadItemDataByIndex(int index, const std::string& data) const;
  // "tables/ItemData.xml:LINE" of the current room's item row `index`, for error messages.
  std::string ItemDataPlace(int index) const;
  std::string LoadItemNoteData(const std::string& itemName, const std::string& language) const;
  int LoadItemCombinationRecipeCount(const std::string& itemName) const;
  std::string LoadItemCombinationData(const std::string& itemName, int index,
                                      const std::string& data) const;
  std::string LoadItemDismantleData(const std::string& itemName) const;
  std::string LoadPuzzleSolution(const std::string& puzzleType,
                                 const std::string& objectName) const;
  std::string LoadShopData(const std::string& tap, const std::string& product) const;
  // The Korean text has "/" turned into line breaks; the other nine stay as stored.
  Message LoadTextData(const std::string& type, int index) const;
  // The text of the element `name` in the section `type`; empty texts when it is missing.
  Message LoadTextDataByName(const std::string& type, const std::string& name) const;

 private:
  void LoadContentTables();
  void OpenSaveFile(const std::string& fileName, pugi::xml_document& doc);
  bool ReadTemplate(const std::string& fileName, pugi::xml_document& doc) const;
  bool ReadSaveFile(const std::string& fileName, pugi::xml_document& doc) const;
  void BuildUpgradedSaveData(pugi::xml_document& upgraded) const;
  void BuildUpgradedQuestData(pugi::xml_document& upgraded) const;
  void KeepAside(const std::filesystem::path& file);
  bool WriteDocument(const pugi::xml_document& doc, const std::string& fileName);

  static inline bool s_saveToDisk = true;
  std::shared_ptr<SaveFileSystem> m_files;
  int m_saveBatchDepth = 0;
  bool m_saveBatchDirty = false;
  // Damaged files that could not be moved aside yet; tried again before the next write.
  std::set<std::filesystem::path> m_keepAside;
  std::set<std::string> m_failedWrites;

  pugi::xml_document questData_xmlDoc;
  pugi::xml_document saveData_xmlDoc;
  pugi::xml_document storyData_xmlDoc;
  pugi::xml_document objectData_xmlDoc;
  pugi::xml_document itemData_xmlDoc;
  std::vector<size_t> itemData_newlines;  // where each line of the item table ends
  pugi::xml_document puzzleData_xmlDoc;
  pugi::xml_document shopData_xmlDoc;
  pugi::xml_document textData_xmlDoc;
};

}  // namespace zelloran
