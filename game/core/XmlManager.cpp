// The save store: creation, release and version checks, the two upgrades, reads and
// write-through of SaveData.xml and QuestData.xml. The content readers are in
// XmlManagerContent.cpp.
#include "game/core/XmlManager.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "game/core/TextDataManager.h"

namespace zelloran {
namespace fs = std::filesystem;
using engine::Log;

namespace {

// Keeps two XML documents in memory, one per save file, and writes the whole document back after
// each change. The constructor loads the content tables and then opens both files; OpenSaveFile
// decides for each whether to keep it, upgrade it or start from the bundled template. Later reads
// of saved values are answered from memory. Writes meet in WriteDocument, which goes through a
// temporary file and holds back while a damaged file has not been kept aside. Access to the save
// files runs through SaveFileSystem, so another one can be handed to the constructor.
constexpr const char* kSaveFile = "SaveData.xml";
constexpr const char* kQuestFile = "QuestData.xml";
// The default options drop the XML declaration; with this flag it stays in the document and is
// written back with the rest.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration;

// Reads errno, so call it straight after the failing call, before a close or other cleanup can
// overwrite the value.
std::error_code LastError() { return {errno, std::generic_category()}; }

std::unique_ptr<XmlManager>& Slot() {
  static std::unique_ptr<XmlManager> store;
  return store;
}

// The number in a "Version" text: every "r" removed, the rest read as a decimal number.
// "r1.10" → {1, 10}: the dot-separated parts as whole numbers, so that 1.10 comes after
// 1.9 (read as decimals it would come before). The release mark "r" is left out wherever
// it stands, as the release check reads it. Nothing for any other form.
std::optional<std::vector<long>> VersionParts(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != 'r') kept += c;
  std::string_view version = kept;
  std::vector<long> parts;
  while (true) {
    const size_t dot = version.find('.');
    const std::string_view part = version.substr(0, dot);
    long value = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size() || value < 0)
      return std::nullopt;
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    version.remove_prefix(dot + 1);
  }
  return parts;
}

// Missing parts count as 0: r1 is r1.0.
bool AtLeast(std::vector<long> have, std::vector<long> want) {
  const size_t n = std::max(have.size(), want.size());
  have.resize(n, 0);
  want.resize(n, 0);
  return have >= want;
}

constexpr size_t kMaxSaveBytes = 1 << 20;
constexpr int kMaxSaveDepth = 8;

// Levels of elements below and including `root`, counted without recursion.
int Depth(pugi::xml_node root) {
  int deepest = 0;
  std::vector<std::pair<pugi::xml_node, int>> open;
  if (root) open.push_back({root, 1});
  while (!open.empty()) {
    const auto [node, depth] = open.back();
    open.pop_back();
    deepest = std::max(deepest, depth);
    if (deepest > kMaxSaveDepth) break;
    for (pugi::xml_node child : node.children())
      if (child.type() == pugi::node_element) open.push_back({child, depth + 1});
  }
  return deepest;
}

// The template's elements and attributes the file does not have, by path, the first few
// named; empty when the file has the whole layout.
std::string MissingLayout(const pugi::xml_document& file, const pugi::xml_document& latest) {
  std::vector<std::string> missing;
  std::vector<std::pair<pugi::xml_node, std::string>> open;
  open.push_back({latest.document_element(), latest.document_element().name()});
  while (!open.empty() && missing.size() < 4) {
    const auto [node, path] = open.back();
    open.pop_back();
    const pugi::xml_node have = file.first_element_by_path(path.c_str());
    if (!have) {
      missing.push_back(path);
      continue;
    }
    for (pugi::xml_attribute a : node.attributes())
      if (!have.attribute(a.name())) missing.push_back(path + " " + a.name());
    for (pugi::xml_node child : node.children())
      if (child.type() == pugi::node_element) open.push_back({child, path + "/" + child.name()});
  }
  std::string text;
  for (const std::string& m : missing) text += (text.empty() ? "" : ", ") + m;
  return text;
}

bool Parse(const std::string& text, pugi::xml_document& doc) {
  doc.reset();
  pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), kParseOptions);
  if (!r || !doc.document_element()) return false;
  // Whatever the file was stored in, it is written back as UTF-8, and says so.
  for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling())
    if (node.type() == pugi::node_declaration)
      if (pugi::xml_attribute encoding = node.attribute("encoding")) encoding.set_value("utf-8");
  return true;
}

std::string LocalTime(std::chrono::system_clock::time_point time, const char* format) {
  const std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  return std::string(buf, std::strftime(buf, sizeof buf, format, &tm));
}

}  // namespace

// ---------------------------------------------------------------- file system

bool SaveFileSystem::Exists(const fs::path& file) {
  // With an error code the lookup does not throw; a lookup that fails reads as "not there".
  std::error_code ec;
  return fs::exists(file, ec);
}

std::optional<std::string> SaveFileSystem::Read(const fs::path& file, std::error_code& ec) {
  // Only a plain file: opening a pipe of that name would wait for a writer for ever.
  if (!fs::is_regular_file(file, ec)) {
    if (!ec) ec = std::make_error_code(std::errc::invalid_argument);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ec = LastError();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool SaveFileSystem::WriteDurably(const fs::path& file, std::string_view bytes,
                                  std::error_code& ec) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    ec = LastError();
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal interrupted the call before any byte was written, so the same piece is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ec = LastError();
      ::close(fd);
      return false;
    }
    // write may take fewer bytes than offered; the next turn goes on from where this one stopped.
    done += static_cast<size_t>(n);
  }
  // A full disk can surface only at fsync or close, so both count as failures.
  if (::fsync(fd) != 0) {
    ec = LastError();
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    ec = LastError();
    return false;
  }
  return true;
}

bool SaveFileSystem::Rename(const fs::path& from, const fs::path& to, std::error_code& ec) {
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    ec = LastError();
    return false;
  }
  return true;
}

void SaveFileSystem::SyncFolder(const fs::path& folder) {
  // Syncing the folder makes the rename itself last through a power loss. It is a best effort: a
  // failure is not reported, since the new file is already in place.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void SaveFileSystem::Remove(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
}

// ---------------------------------------------------------------- value forms

bool ParseBool(std::string_view text) {
  constexpr std::string_view kTrue = "true";
  // Letter case is ignored but nothing else: "True" and "TRUE" are true, while "1", " true" and
  // the empty text are false.
  if (text.size() != kTrue.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != kTrue[i]) return false;
  return true;
}

const char* BoolText(bool value) { return value ? "True" : "False"; }

int ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Gives 0 unless the whole text is a number that fits an int: "12" gives 12 and "-3" gives -3,
  // but "12x", "+3", an empty text and an overflow give 0.
  return ec == std::errc() && ptr == end ? value : 0;
}

int ParseCount(std::string_view text, std::string_view what, int most) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    Log::warn("{} \"{}\" is not a whole number; 0 is used", what, text);
    return 0;
  }
  if (ec == std::errc::result_out_of_range || value > most || value < 0) {
    const int kept = (value < 0 && ec == std::errc()) ? 0 : most;
    Log::warn("{} \"{}\" is out of range; {} is used", what, text, kept);
    return kept;
  }
  return static_cast<int>(value);
}

std::string FormatDateTime(std::chrono::system_clock::time_point time) {
  return LocalTime(time, "%Y-%m-%d %H:%M:%S");
}

std::optional<std::chrono::system_clock::time_point> ParseDateTime(std::string_view text) {
  // The stream parser accepts a cut-off text, so the shape is checked first.
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  if (text.size() != kShape.size()) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  std::tm tm{};
  std::istringstream in{std::string(text)};
  in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
  // A time point holds about 292 years either side of 1970 in nanoseconds: a year past
  // that range would overflow it.
  if (in.fail() || tm.tm_year + 1900 < 1678 || tm.tm_year + 1900 > 2261) return std::nullopt;
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  if (t == -1) return std::nullopt;
  return std::chrono::system_clock::from_time_t(t);
}

// ---------------------------------------------------------------- creation

XmlManager& XmlManager::instance() {
  std::unique_ptr<XmlManager>& store = Slot();
  if (!store) store = std::make_unique<XmlManager>();
  return *store;
}

// A null store is allowed: the next instance() then builds a fresh one. References to the old
// store end here.
void XmlManager::ResetInstance(std::unique_ptr<XmlManager> store) {
  Slot() = std::move(store);
  TextDataManager::ResetInstance();  // its texts came from the tables of the old store
}

XmlManager::XmlManager(std::shared_ptr<SaveFileSystem> files)
    : m_files(files ? std::move(files) : std::make_shared<SaveFileSystem>()) {
  LoadContentTables();
  OpenSaveFile(kQuestFile, questData_xmlDoc);
  OpenSaveFile(kSaveFile, saveData_xmlDoc);
}

void XmlManager::OpenSaveFile(const std::string& fileName, pugi::xml_document& doc) {
  const fs::path file = GetPath(fileName);
  if (!m_files->Exists(file)) {
    ReadTemplate(fileName, doc);
    WriteDocument(doc, fileName);
    return;
  }
  if (!ReadSaveFile(fileName, doc) || !doc.document_element().attribute("Version")) {
    KeepAside(file);
    ReadTemplate(fileName, doc);
    WriteDocument(doc, fileName);
    return;
  }
  pugi::xml_document latest;
  ReadTemplate(fileName, latest);
  if (std::string_view(doc.document_element().name()) != latest.document_element().name()) {
    // Not this file's kind of document at all.
    KeepAside(file);
    doc.reset(latest);
    WriteDocument(doc, fileName);
    return;
  }
  if (!CheckReleaseVersion(fileName)) {
    // Not a release's file: a copy is kept before the template replaces it.
    KeepAside(file);
    ReadTemplate(fileName, doc);
    WriteDocument(doc, fileName);
  } else if (const std::string missing = MissingLayout(doc, latest);
             CheckLatestVersion(fileName) && !missing.empty()) {
    // A current save that lacks part of the layout would refuse every later write there:
    // the template's layout with every value the file holds.
    Log::warn("{} lacked {}; completed from the template", fileName, missing);
    if (fileName == kSaveFile)
      BuildUpgradedSaveData(doc);
    else
      BuildUpgradedQuestData(doc);
    WriteDocument(doc, fileName);
  } else if (!CheckLatestVersion(fileName)) {
    if (fileName == kSaveFile)
      BuildUpgradedSaveData(doc);
    else
      BuildUpgradedQuestData(doc);
    WriteDocument(doc, fileName);
  }
}

bool XmlManager::ReadTemplate(const std::string& fileName, pugi::xml_document& doc) const {
  // The template is the bundled resource named like the file without its extension: "SaveData.xml"
  // loads "SaveData".
  const std::string name = fs::path(fileName).stem().string();
  const std::optional<std::string> text = engine::Resources::LoadText(name);
  if (!text || !Parse(*text, doc)) {
    Log::error("save template {} is missing or not well-formed", name);
    doc.reset();
    return false;
  }
  return true;
}

bool XmlManager::ReadSaveFile(const std::string& fileName, pugi::xml_document& doc) const {
  std::error_code ec;
  const std::optional<std::string> text = m_files->Read(GetPath(fileName), ec);
  // A save is a few kilobytes and four levels deep; one far past that is not the game's
  // and would cost memory and stack in every copy and write that follows.
  if (!text || text->size() > kMaxSaveBytes || !Parse(*text, doc) ||
      Depth(doc.document_element()) > kMaxSaveDepth) {
    doc.reset();
    return false;
  }
  return true;
}

void XmlManager::KeepAside(const fs::path& file) {
  // With no file left there is nothing to preserve, so the mark goes and writes to this path are
  // allowed again.
  if (!m_files->Exists(file)) {
    m_keepAside.erase(file);
    return;
  }
  const std::string stamp = LocalTime(engine::Platform::instance().now(), "%Y%m%d-%H%M%S");
  fs::path aside = file.string() + ".corrupt-" + stamp;
  // Two damaged files within the same second would share a name; the later one gets "-2", then
  // "-3", so an earlier copy is not replaced.
  for (int n = 2; m_files->Exists(aside); ++n)
    aside = file.string() + ".corrupt-" + stamp + "-" + std::to_string(n);
  std::error_code ec;
  if (m_files->Rename(file, aside, ec)) {
    m_keepAside.erase(file);
    Log::error("{} is damaged; kept as {} and started again from the template", file.string(),
               aside.string());
  } else {
    // The mark makes WriteDocument try the rename again before it touches this path.
    m_keepAside.insert(file);
    Log::error("{} is damaged and could not be kept aside: {}", file.string(), ec.message());
  }
}

// ---------------------------------------------------------------- file operations

fs::path XmlManager::GetPath(const std::string& fileName) const {
  return engine::Platform::instance().persistentDataPath() / fileName;
}

bool XmlManager::CheckExistFile(const std::string& fileName) const {
  return m_files->Exists(GetPath(fileName));
}

// Puts a new template on disk only; the documents held in memory stay as they are.
void XmlManager::CreateFile(const std::string& fileName) {
  pugi::xml_document doc;
  if (ReadTemplate(fileName, doc)) WriteDocument(doc, fileName);
}

bool XmlManager::CheckReleaseVersion(const std::string& fileName) const {
  pugi::xml_document doc;
  ReadSaveFile(fileName, doc);
  const std::string_view version = doc.document_element().attribute("Version").value();
  // A file that could not be read has no attribute, which pugixml gives as an empty text, so it
  // counts as no release.
  return version.find('r') != std::string_view::npos;
}

bool XmlManager::CheckLatestVersion(const std::string& fileName) const {
  pugi::xml_document file, latest;
  ReadSaveFile(fileName, file);
  ReadTemplate(fileName, latest);
  const pugi::xml_attribute version = file.document_element().attribute("Version");
  if (!version) return false;
  const auto have = VersionParts(version.value());
  const auto want = VersionParts(latest.document_element().attribute("Version").value());
  // A number that does not read counts as older on the player's side (the upgrade keeps
  // the values) and as nothing to upgrade to on the template's side.
  if (!want) return true;
  return have && AtLeast(*have, *want);
}

void XmlManager::UpdateSaveData() {
  pugi::xml_document upgraded;
  BuildUpgradedSaveData(upgraded);
  WriteDocument(upgraded, kSaveFile);
}

void XmlManager::UpdateQuestData() {
  pugi::xml_document upgraded;
  BuildUpgradedQuestData(upgraded);
  WriteDocument(upgraded, kQuestFile);
}

void XmlManager::RebuildQuestData(const std::function<bool(std::string_view)>& keepState) {
  pugi::xml_document rebuilt;
  ReadTemplate(kQuestFile, rebuilt);
  const pugi::xml_node to = rebuilt.document_element();
  for (pugi::xml_node quest : questData_xmlDoc.document_element().children()) {
    if (quest.type() != pugi::node_element || !keepState(quest.attribute("State").value()))
      continue;
    CopySpecialValue(quest, to.child(quest.name()), "State");
  }
  questData_xmlDoc.reset(rebuilt);
  WriteDocument(questData_xmlDoc, kQuestFile);
}

void XmlManager::BuildUpgradedSaveData(pugi::xml_document& upgraded) const {
  pugi::xml_document old;
  ReadSaveFile(kSaveFile, old);
  ReadTemplate(kSaveFile, upgraded);
  const pugi::xml_node from = SelectPath(old, "SaveData");
  const pugi::xml_node to = SelectPath(upgraded, "SaveData");
  for (const char* section : {"Option", "Room", "Film", "RewardVideo", "Hint"})
    CopyValue(SelectPath(from, section), SelectPath(to, section));

  // Room cards and hints keep their state by position, not by element name.
  auto copyStates = [](pugi::xml_node oldList, pugi::xml_node newList) {
    if (!oldList || !newList) return;
    int i = 0;
    for (pugi::xml_node child : oldList.children()) {
      if (child.type() != pugi::node_element) continue;
      if (pugi::xml_node target = ElementAt(newList, i++)) CopySpecialValue(child, target, "State");
    }
  };
  copyStates(SelectPath(from, "Room"), SelectPath(to, "Room"));
  for (const RoomId room : RoomId::All()) {
    const std::string path = "Hint/" + room.sceneName();
    copyStates(SelectPath(from, path), SelectPath(to, path));
  }
}

void XmlManager::BuildUpgradedQuestData(pugi::xml_document& upgraded) const {
  pugi::xml_document old;
  ReadSaveFile(kQuestFile, old);
  ReadTemplate(kQuestFile, upgraded);
  const pugi::xml_node to = upgraded.document_element();
  // Unlike the room cards, quests are matched by element name, so they may change places between
  // versions. A quest the template no longer has finds no target and is skipped; a new one keeps
  // the template's state.
  for (pugi::xml_node quest : old.document_element().children()) {
    if (quest.type() != pugi::node_element) continue;
    CopySpecialValue(quest, to.child(quest.name()), "State");
  }
}

void XmlManager::CopyValue(pugi::xml_node fromNode, pugi::xml_node toNode) {
  if (!fromNode || !toNode) return;
  // Walks the target's attributes, not the source's, so an old attribute unknown to the template
  // is not carried over.
  for (pugi::xml_attribute attr : toNode.attributes())
    if (pugi::xml_attribute source = fromNode.attribute(attr.name()))
      attr.set_value(source.value());
}

void XmlManager::CopySpecialValue(pugi::xml_node fromNode, pugi::xml_node toNode,
                                  const std::string& data) {
  if (!fromNode || !toNode) return;
  const pugi::xml_attribute source = fromNode.attribute(data.c_str());
  // Without an old value the template's stays, rather than being overwritten with an empty text.
  if (!source) return;
  for (pugi::xml_attribute attr : toNode.attributes())
    if (data == attr.name()) attr.set_value(source.value());
}

// ---------------------------------------------------------------- reads and writes

std::string XmlManager::LoadSavedData(const std::string& type, const std::string& data) const {
  // A missing section or attribute gives the empty text, because pugixml's null handles can be
  // read without a test. ParseBool and ParseInt turn that into false and 0.
  return SelectPath(saveData_xmlDoc, "SaveData/" + type).attribute(data.c_str()).value();
}

void XmlManager::SaveData(const std::string& type, const std::string& data,
                          const std::string& value) {
  pugi::xml_attribute attr =
      SelectPath(saveData_xmlDoc, "SaveData/" + type).attribute(data.c_str());
  if (!attr) {
    Log::error("save key {} \"{}\" is not in {}; not written", type, data, kSaveFile);
    return;
  }
  attr.set_value(value.c_str());
  if (m_saveBatchDepth > 0) {
    m_saveBatchDirty = true;
    return;
  }
  WriteDocument(saveData_xmlDoc, kSaveFile);
}

XmlManager::SaveBatch::SaveBatch(XmlManager& store) : m_store(store) { ++m_store.m_saveBatchDepth; }

XmlManager::SaveBatch::~SaveBatch() {
  if (--m_store.m_saveBatchDepth > 0 || !m_store.m_saveBatchDirty) return;
  m_store.m_saveBatchDirty = false;
  m_store.WriteDocument(m_store.saveData_xmlDoc, kSaveFile);
}

int XmlManager::LoadHintCount(int roomNumber) const {
  return ElementCount(SelectPath(saveData_xmlDoc, "SaveData/Hint/" + RoomElementName(roomNumber)));
}

int XmlManager::GetQuestCount() const { return ElementCount(questData_xmlDoc.document_element()); }

std::string XmlManager::LoadQuestData(int index, const std::string& data) const {
  // Quests are addressed by their place among the root's elements, so an index is tied to the
  // order in the template.
  return ElementAt(questData_xmlDoc.document_element(), index).attribute(data.c_str()).value();
}

void XmlManager::SaveQuestData(int index, const std::string& state) {
  pugi::xml_attribute attr =
      ElementAt(questData_xmlDoc.document_element(), index).attribute("State");
  if (!attr) {
    Log::error("quest {} has no \"State\" in {}; not written", index, kQuestFile);
    return;
  }
  attr.set_value(state.c_str());
  WriteDocument(questData_xmlDoc, kQuestFile);
}

void XmlManager::RetryFailedWrites() {
  const std::set<std::string> failed = m_failedWrites;
  for (const std::string& fileName : failed)
    WriteDocument(fileName == kSaveFile ? saveData_xmlDoc : questData_xmlDoc, fileName);
}

void XmlManager::RetryFailedWritesOfRunningStore() {
  if (Slot()) Slot()->RetryFailedWrites();
}

bool XmlManager::RunningStoreHasFailedWrites() { return Slot() && Slot()->HasFailedWrites(); }

bool XmlManager::WriteDocument(const pugi::xml_document& doc, const std::string& fileName) {
  if (!s_saveToDisk) return false;
  const fs::path file = GetPath(fileName);
  // Taken back out only when this write is through.
  m_failedWrites.insert(fileName);
  if (m_keepAside.count(file)) {
    // Never write over a damaged file that is still waiting to be kept aside.
    KeepAside(file);
    if (m_keepAside.count(file)) return false;
  }
  std::ostringstream text;
  doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  // A document that could not be put together whole must never replace the file.
  if (!text) {
    Log::error("could not save {}: the document could not be written out", file.string());
    return false;
  }
  // The old file stays whole until the new one is complete on the device.
  fs::path temp = file;
  temp += ".tmp";
  std::error_code ec;
  if (!m_files->WriteDurably(temp, text.str(), ec) || !m_files->Rename(temp, file, ec)) {
    Log::error("could not save {}: {}", file.string(), ec.message());
    m_files->Remove(temp);
    return false;
  }
  m_files->SyncFolder(file.parent_path());
  m_failedWrites.erase(fileName);
  return true;
}

}  // namespace zelloran
