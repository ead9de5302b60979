// Value syntax and field reading for scene and prefab files.
#include "engine/scene/PrefabFields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"

namespace engine::scenefile {

// ---------------------------------------------------------------- source files

SourceFile::SourceFile(std::string label, std::string text)
    : m_label(std::move(label)), m_text(std::move(text)) {
  // Lines are counted before parsing: in-place parsing writes terminators into the text.
  m_lineStarts.push_back(0);
  // Each entry is the offset just after a newline, so "a\nb" gives {0, 2}. Entry k starts line k +
  // 1, and the list stays sorted for the binary search in lineAt.
  for (size_t k = 0; k < m_text.size(); ++k)
    if (m_text[k] == '\n') m_lineStarts.push_back(k + 1);
  // From here on m_doc holds pointers into m_text, so the text must stay unmodified and in place
  // for as long as nodes are used.
  pugi::xml_parse_result r =
      m_doc.load_buffer_inplace(m_text.data(), m_text.size(), pugi::parse_default);
  if (!r)
    throw SceneLoadError(fmt::format("{}:{}: {}", m_label, lineAt(r.offset), r.description()));
  // pugixml accepts a second top-level element; a file holds one.
  for (pugi::xml_node n = m_doc.document_element().next_sibling(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element)
      throw SceneLoadError(fmt::format("{}:{}: <{}> after the end of <{}>", m_label, lineOf(n),
                                       n.name(), root().name()));
}

int SourceFile::lineAt(ptrdiff_t offset) const {
  if (offset < 0) return 0;
  auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), static_cast<size_t>(offset));
  return static_cast<int>(it - m_lineStarts.begin());
}

int SourceFile::lineOf(pugi::xml_node node) const { return lineAt(node.offset_debug()); }

int SourceFile::lineOf(pugi::xml_attribute attr, pugi::xml_node owner) const {
  const char* name = attr.name();
  const char* begin = m_text.data();
  // pugixml has no offset call for attributes, so the distance of the name from the start of
  // m_text serves instead. The range test rejects names held elsewhere, as when the parser had to
  // convert the encoding into its own buffer.
  if (attr && name >= begin && name < begin + m_text.size()) return lineAt(name - begin);
  return lineOf(owner);
}

std::shared_ptr<const SourceFile> LoadSourceFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneLoadError(fmt::format("{}: cannot be read", path.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return std::make_shared<const SourceFile>(path.string(), std::move(text).str());
}

void Throw(const FileScope& scope, int line, std::string_view objectPath,
           std::string_view message) {
  std::string text = fmt::format("{}:{}: ", scope.file->label(), line);
  if (!objectPath.empty()) text += fmt::format("object {}: ", objectPath);
  text += message;
  for (const IncludeSite* s = scope.site; s; s = s->outer)
    text += fmt::format(" (included from {}:{})", s->file->label(), s->line);
  throw SceneLoadError(text);
}

// ---------------------------------------------------------------- values

namespace {

std::string_view Trim(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string_view::npos) return {};
  const size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Up to `max` comma-separated numbers; returns how many, or -1 when malformed.
int ParseNumbers(std::string_view text, float* out, int max) {
  int n = 0;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    const std::string_view part =
        text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    // The count is tested before out[n] is touched, so a fourth number with max 3 returns -1
    // without writing past the array. Empty parts fail in ParseFloat, which rejects "1,,2" and
    // "1,2,". Numbers before a bad one are already stored by then, so callers pass a scratch
    // array.
    if (n == max || !ParseFloat(part, out[n])) return -1;
    ++n;
    if (comma == std::string_view::npos) return n;
    start = comma + 1;
  }
}

bool HexByte(std::string_view two, float& out) {
  unsigned v = 0;
  auto [p, ec] = std::from_chars(two.data(), two.data() + two.size(), v, 16);
  // from_chars stops at the first character that is not a hex digit, so "1g" is caught by the end
  // pointer. "80" gives 128 / 255, about 0.502.
  if (ec != std::errc() || p != two.data() + two.size()) return false;
  out = static_cast<float>(v) / 255.0f;
  return true;
}

// Only `a` is lowered, so `b` must be given in lower case. The cast keeps bytes above 127 from
// reaching tolower as negative values, which would be undefined behaviour.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == y;
         });
}

}  // namespace

bool ParseFloat(std::string_view text, float& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed, so "1.5x" fails, and isfinite refuses the "inf" and "nan"
  // that from_chars accepts. `out` is written only on success.
  if (text.empty() || ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v))
    return false;
  out = v;
  return true;
}

bool ParseInt(std::string_view text, int& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // "3.0" stops at the point and fails, and a value that does not fit an int fails through ec
  // instead of wrapping.
  if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return false;
  out = v;
  return true;
}

bool ParseBool(std::string_view text, bool& out) {
  text = Trim(text);
  if (EqualsNoCase(text, "true"))
    out = true;
  else if (EqualsNoCase(text, "false"))
    out = false;
  else
    return false;
  return true;
}

bool ParseVector3(std::string_view text, Vector3& out) {
  // Seeding z from `out` lets "1,2" over {0, 0, 5} give {1, 2, 5}. Malformed text returns -1 and
  // fails the same n < 2 test as a single number.
  float v[3] = {0, 0, out.z};
  const int n = ParseNumbers(text, v, 3);
  if (n < 2) return false;
  out = {v[0], v[1], v[2]};
  return true;
}

bool ParseVector2(std::string_view text, Vector2& out) {
  float v[2];
  if (ParseNumbers(text, v, 2) != 2) return false;
  out = {v[0], v[1]};
  return true;
}

bool ParseColor(std::string_view text, Color& out) {
  text = Trim(text);
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    float c[4] = {0, 0, 0, 1};
    // "#ff8000" has three pairs, giving 1, about 0.502 and 0, and leaves alpha at its preset 1.
    // The length test above guarantees that each pair is whole.
    for (size_t k = 0; k < text.size() / 2; ++k)
      if (!HexByte(text.substr(k * 2, 2), c[k])) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  float c[4] = {0, 0, 0, 1};
  const int n = ParseNumbers(text, c, 4);
  if (n < 3) return false;
  for (float part : c)
    if (part < 0 || part > 1) return false;
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

std::vector<std::string> SplitList(std::string_view text) {
  std::vector<std::string> out;
  // The loop below adds at least one entry, so without this test blank text would become a list
  // holding one empty string.
  if (Trim(text).empty()) return out;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    out.emplace_back(
        Trim(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start)));
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

// ---------------------------------------------------------------- field reader

LayeredFieldReader::LayeredFieldReader(std::string_view typeName,
                                       const std::vector<FieldLayer>& layers, GameObject* holder,
                                       std::function<std::string()> objectPath,
                                       std::vector<PendingRef>& refsOut)
    : m_type(typeName),
      m_layers(layers),
      m_holder(holder),
      m_objectPath(std::move(objectPath)),
      m_refs(refsOut) {}

namespace {
// On the component's own element, `path` and `component` are ordinary fields that a loader may
// read.
bool Reserved(const FieldLayer& layer, std::string_view attr) {
  return layer.isOverride && (attr == "path" || attr == "component");
}
}  // namespace

LayeredFieldReader::Found LayeredFieldReader::lookup(std::string_view name) const {
  // Names are recorded, not layers, so a value hidden by an override counts as read too: with
  // speed="2" on the component and speed="5" in an override, 5 is returned and RequireAllRead
  // accepts both.
  if (std::find(m_read.begin(), m_read.end(), name) == m_read.end()) m_read.emplace_back(name);
  for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it) {
    if (Reserved(*it, name)) continue;
    for (pugi::xml_attribute a : it->node.attributes())
      if (name == a.name()) {
        // A miss leaves m_last at the previous hit. Its layer pointer leads into m_layers, which
        // must not change while the reader is in use.
        m_last = {a, &*it};
        return m_last;
      }
  }
  return {};
}

bool LayeredFieldReader::has(std::string_view name) const {
  return static_cast<bool>(lookup(name).attr);
}

std::string LayeredFieldReader::str(std::string_view name, std::string_view def) const {
  Found at = lookup(name);
  return at.attr ? std::string(at.attr.value()) : std::string(def);
}

void LayeredFieldReader::failValue(const Found& at, std::string_view what) const {
  fail(fmt::format("{} field '{}': {} '{}'", m_type, at.attr.name(), what, at.attr.value()));
}

float LayeredFieldReader::f(std::string_view name, float def) const {
  Found at = lookup(name);
  if (!at.attr) return def;
  if (!ParseFloat(at.attr.value(), def)) failValue(at, "bad number");
  return def;
}

int LayeredFieldReader::i(std::string_view name, int def) const {
  Found at = lookup(name);
  if (!at.attr) return def;
  if (!ParseInt(at.attr.value(), def)) failValue(at, "bad integer");
  return def;
}

bool LayeredFieldReader::b(std::string_view name, bool def) const {
  Found at = lookup(name);
  if (!at.attr) return def;
  if (!ParseBool(at.attr.value(), def)) failValue(at, "want true or false, not");
  return def;
}

Vector2 LayeredFieldReader::v2(std::string_view name, Vector2 def) const {
  Found at = lookup(name);
  if (!at.attr) return def;
  if (!ParseVector2(at.attr.value(), def)) failValue(at, "want \"x,y\", not");
  return def;
}

Vector3 LayeredFieldReader::v3(std::string_view name, Vector3 def) const {
  Found at = lookup(name);
  if (!at.attr) return def;
  if (!ParseVector3(at.attr.value(), def)) failValue(at, "want \"x,y\" or \"x,y,z\", not");
  return def;
}

Color LayeredFieldReader::color(std::string_view name, Color def) const {
  Found at = lookup(name);
  if (!at.attr) return def;
  if (!ParseColor(at.attr.value(), def)) failValue(at, "bad colour");
  return def;
}

template <typename T, typename Load>
T LayeredFieldReader::resource(std::string_view field, std::string_view name, const char* kind,
                               Load load) const {
  // Skipping the load lets an override with an empty value clear a resource that a lower layer
  // names.
  if (name.empty()) return nullptr;  // an explicit "none"
  T found = load(std::string(name));
  if (!found) fail(fmt::format("{} field '{}': no {} '{}'", m_type, field, kind, name));
  return found;
}

const Sprite* LayeredFieldReader::sprite(std::string_view name) const {
  Found at = lookup(name);
  if (!at.attr) return nullptr;
  return resource<const Sprite*>(name, Trim(at.attr.value()), "sprite", Resources::LoadSprite);
}

const AudioClip* LayeredFieldReader::clip(std::string_view name) const {
  Found at = lookup(name);
  if (!at.attr) return nullptr;
  return resource<const AudioClip*>(name, Trim(at.attr.value()), "clip", Resources::LoadClip);
}

std::vector<const Sprite*> LayeredFieldReader::sprites(std::string_view name) const {
  std::vector<const Sprite*> out;
  // An empty entry becomes a nullptr element, so "a,,b" yields three elements and the positions
  // after the gap are kept.
  for (const std::string& entry : list(name))
    out.push_back(resource<const Sprite*>(name, entry, "sprite", Resources::LoadSprite));
  return out;
}

std::vector<const AudioClip*> LayeredFieldReader::clips(std::string_view name) const {
  std::vector<const AudioClip*> out;
  for (const std::string& entry : list(name))
    out.push_back(resource<const AudioClip*>(name, entry, "clip", Resources::LoadClip));
  return out;
}

std::vector<std::string> LayeredFieldReader::list(std::string_view name) const {
  Found at = lookup(name);
  return at.attr ? SplitList(at.attr.value()) : std::vector<std::string>{};
}

void LayeredFieldReader::fail(const std::string& message) const {
  // The value that was read last is the likeliest culprit; else the component element.
  const FieldLayer& layer = m_last.layer ? *m_last.layer : m_layers.front();
  // File and line come from the layer that supplied the value, so a bad value in an override is
  // reported at the override. The fallback to front() needs a layer list that is not empty.
  const int line = m_last.layer ? layer.scope->file->lineOf(m_last.attr, layer.node)
                                : layer.scope->file->lineOf(layer.node);
  Throw(*layer.scope, line, m_objectPath(), message);
}

// Must run after the loader has finished. Asking through has() is enough, but a field read only
// under some condition is rejected when it is present and the condition did not hold.
void LayeredFieldReader::RequireAllRead() const {
  for (const FieldLayer& layer : m_layers)
    for (pugi::xml_attribute a : layer.node.attributes()) {
      if (Reserved(layer, a.name())) continue;
      if (std::find(m_read.begin(), m_read.end(), a.name()) != m_read.end()) continue;
      Throw(*layer.scope, layer.scope->file->lineOf(a, layer.node), m_objectPath(),
            fmt::format("{} has no field '{}'", m_type, a.name()));
    }
}

void LayeredFieldReader::deferRef(const std::string& path,
                                  std::function<bool(GameObject*)> bindFn) {
  // ref() and refs() read the path attribute right before deferring, so m_last is it.
  const FieldLayer& layer = *m_last.layer;
  // The scope is that of the layer that wrote the path, so a relative path in an outer file's
  // override starts from that file's root. It is kept as a pointer and must live until the
  // binding. Line and field name are captured now because m_last moves on with the next hit.
  m_refs.push_back({std::string(Trim(path)), std::move(bindFn), m_holder, layer.scope,
                    layer.scope->file->lineOf(m_last.attr, layer.node), m_last.attr.name()});
}

}  // namespace engine::scenefile
