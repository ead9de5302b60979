// Scene-file fields of the UI components and the UI module's installation.
#include "engine/ui/UIModule.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FitInParent.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// An enumeration field by the names of its values; a name not in the table fails the scene.
template <typename E, size_t N>
E ReadEnum(FieldReader& f, std::string_view field, E def,
           const std::array<std::pair<std::string_view, E>, N>& names) {
  if (!f.has(field)) return def;
  const std::string value = f.str(field);
  std::optional<E> found;
  for (const auto& [name, e] : names)
    if (name == value) found = e;
  // The return below relies on fail not coming back, since an unknown name leaves found empty.
  if (!found) f.fail("unknown " + std::string(field) + " \"" + value + "\"");
  return *found;
}

TextAnchor ReadAnchor(FieldReader& f, std::string_view field, TextAnchor def) {
  if (!f.has(field)) return def;
  const std::string value = f.str(field);
  const std::optional<TextAnchor> a = ParseTextAnchor(value);
  if (!a) f.fail("unknown " + std::string(field) + " \"" + value + "\"");
  return *a;
}

// "left,right,top,bottom".
RectOffset ReadPadding(FieldReader& f, RectOffset def) {
  if (!f.has("padding")) return def;
  const std::vector<std::string> parts = f.list("padding");
  float v[4] = {};
  // Checked first because the loop indexes parts up to 3; a list of any other length skips the
  // loop and fails below.
  bool ok = parts.size() == 4;
  for (size_t i = 0; ok && i < 4; ++i) {
    const std::string& p = parts[i];
    // from_chars does not skip leading blanks, so "0, 8" needs this. A part that is blank
    // throughout gives an empty range, which from_chars rejects.
    const size_t start = p.find_first_not_of(' ');
    const char* first = p.data() + (start == std::string::npos ? p.size() : start);
    const char* last = p.data() + p.size();
    const auto [end, err] = std::from_chars(first, last, v[i]);
    ok = err == std::errc() && end != first;
    // Only spaces may follow the number: "8 " passes, "8px" fails.
    for (const char* c = end; ok && c != last; ++c) ok = *c == ' ';
  }
  if (!ok) f.fail("padding must be four numbers \"left,right,top,bottom\"");
  return {v[0], v[1], v[2], v[3]};
}

// The readers that set the enabled state do it last, once the component's own settings have been
// read.
void ReadEnabled(Component& c, FieldReader& f) { c.enabled(f.b("enabled", c.enabled())); }

void ReadGraphic(Graphic& g, FieldReader& f) {
  g.color = f.color("color", g.color);
  g.raycastTarget = f.b("raycastTarget", g.raycastTarget);
  ReadEnabled(g, f);
}

void ReadLayout(LayoutGroup& l, FieldReader& f) {
  l.padding = ReadPadding(f, l.padding);
  l.childAlignment = ReadAnchor(f, "childAlignment", l.childAlignment);
  ReadEnabled(l, f);
}

// The names are the spellings used in scene files, so renaming one breaks the scenes that use it.
// In these tables the count must match the entries: a spare one would be an empty name that
// matches an empty value.
constexpr std::array<std::pair<std::string_view, Image::Type>, 2> kImageTypes{
    {{"Simple", Image::Type::Simple}, {"Filled", Image::Type::Filled}}};
constexpr std::array<std::pair<std::string_view, Image::FillMethod>, 3> kFillMethods{
    {{"Horizontal", Image::FillMethod::Horizontal},
     {"Vertical", Image::FillMethod::Vertical},
     {"Radial360", Image::FillMethod::Radial360}}};
constexpr std::array<std::pair<std::string_view, ScrollRect::MovementType>, 2> kMovementTypes{
    {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
     {"Clamped", ScrollRect::MovementType::Clamped}}};
constexpr std::array<std::pair<std::string_view, GridLayoutGroup::Constraint>, 3> kConstraints{
    {{"Flexible", GridLayoutGroup::Constraint::Flexible},
     {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
     {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}}};

}  // namespace

// Most fields pass the component's current value as the fallback, so a field left out of the scene
// keeps the default from the class, and changing that default changes those scenes too.
void RegisterUIComponents(ComponentRegistry& registry) {
  registry.add<RectTransform>([](RectTransform& r, FieldReader& f) {
    r.anchorMin = f.v2("anchorMin", r.anchorMin);
    r.anchorMax = f.v2("anchorMax", r.anchorMax);
    r.pivot = f.v2("pivot", r.pivot);
    // On a transform not yet resolved, a value other than (0, 0) differs from m_lastAnchored, so
    // the first Resolve derives localPosition from it. At (0, 0) a nonzero localPosition wins
    // instead, and with both zero the anchor point places the element.
    r.anchoredPosition = f.v2("anchoredPosition", r.anchoredPosition);
    // Added to the anchor box: anchors 0 to 1 across a parent 200 wide with -20 give 180. Left
    // out, the default of 100 stays, so a stretched element comes out 100 larger than its box.
    r.sizeDelta = f.v2("sizeDelta", r.sizeDelta);
  });
  registry.add<Canvas>([](Canvas& c, FieldReader& f) {
    c.sortingOrder = f.i("sortingOrder", c.sortingOrder);
    ReadEnabled(c, f);
  });
  registry.add<CanvasScaler>([](CanvasScaler& s, FieldReader& f) {
    s.referenceResolution = f.v2("referenceResolution", s.referenceResolution);
    // Numbers out of range are clamped, while an unknown enumeration name fails the scene. The
    // scene's name for this field is shorter than the member's.
    s.matchWidthOrHeight = Mathf::Clamp01(f.f("match", s.matchWidthOrHeight));
    ReadEnabled(s, f);
  });
  registry.add<CanvasGroup>([](CanvasGroup& g, FieldReader& f) {
    g.alpha = Mathf::Clamp01(f.f("alpha", g.alpha));
    g.interactable = f.b("interactable", g.interactable);
    g.blocksRaycasts = f.b("blocksRaycasts", g.blocksRaycasts);
    ReadEnabled(g, f);
  });
  registry.add<FitInParent>([](FitInParent& fit, FieldReader& f) {
    fit.margin = f.v2("margin", fit.margin);
    fit.minScale = Mathf::Clamp01(f.f("minScale", fit.minScale));
    ReadEnabled(fit, f);
  });
  registry.add<Image>([](Image& i, FieldReader& f) {
    if (f.has("sprite")) i.sprite = f.sprite("sprite");
    // Fill fields alone make a filled image: nothing else would use them.
    const bool fills = f.has("fillAmount") || f.has("fillMethod") || f.has("fillOrigin");
    // A written type beats the inferred one: fillAmount 0.4 alone gives a filled image, but with
    // type "Simple" the image stays simple.
    i.type = ReadEnum(f, "type", fills ? Image::Type::Filled : i.type, kImageTypes);
    i.fillMethod = ReadEnum(f, "fillMethod", i.fillMethod, kFillMethods);
    i.fillOrigin = f.i("fillOrigin", i.fillOrigin);
    i.fillAmount = Mathf::Clamp01(f.f("fillAmount", i.fillAmount));
    i.preserveAspect = f.b("preserveAspect", i.preserveAspect);
    i.surround = f.color("surround", i.surround);
    ReadGraphic(i, f);
  });
  registry.add<Text>([](Text& t, FieldReader& f) {
    // The setters only mark the layout as stale, so their order here does not matter and nothing
    // is measured until the text is drawn or its lines are asked for.
    t.text(f.str("text", t.text()));
    t.fontSize(f.i("fontSize", t.fontSize()));
    t.bestFit(f.b("bestFit", t.bestFit()));
    t.minSize(f.i("minSize", t.minSize()));
    // Not checked against minSize: FitSize raises the upper bound to the lower one, so 20 and 12
    // search size 20 alone.
    t.maxSize(f.i("maxSize", t.maxSize()));
    t.alignment(ReadAnchor(f, "alignment", t.alignment()));
    t.wrap(f.b("wrap", t.wrap()));
    t.lineSpacing(f.f("lineSpacing", t.lineSpacing()));
    // No face is read, so a text from a scene follows the default face until code gives it its
    // own.
    ReadGraphic(t, f);
  });
  registry.add<Button>([](Button& b, FieldReader& f) {
    b.interactable = f.b("interactable", b.interactable);
    f.ref("target", b.targetImage);
    f.ref("clickTarget", b.clickTarget);
    b.clickMessage = f.str("clickMessage", b.clickMessage);
    // This read has no fallback, hence the check; without the field clickArg stays as the
    // component set it.
    if (f.has("clickArg")) b.clickArg = f.i("clickArg");
    if (f.has("onClick")) {
      const std::vector<std::string> entries = f.list("onClick");
      // Growing the vector entry by entry could move the actions and leave earlier references
      // bound to freed storage. Nothing may resize it while references are still to be bound.
      b.clickActions.assign(entries.size(), {});  // sized first: references bind into it
      for (size_t k = 0; k < entries.size(); ++k) {
        std::string path;
        // Splits the entry: the path goes to refAt to find the target, and the rest is kept in the
        // action.
        if (!Button::ParseClickAction(entries[k], path, b.clickActions[k]))
          f.fail("onClick entry '" + entries[k] +
                 "' is neither PATH:Message nor PATH:SetActive(true|false)");
        f.refAt(path, b.clickActions[k].target);
      }
    }
    ReadEnabled(b, f);
  });
  registry.add<ScrollRect>([](ScrollRect& s, FieldReader& f) {
    f.ref("content", s.content);
    f.ref("viewport", s.viewport);
    s.horizontal = f.b("horizontal", s.horizontal);
    s.vertical = f.b("vertical", s.vertical);
    s.movementType = ReadEnum(f, "movementType", s.movementType, kMovementTypes);
    ReadEnabled(s, f);
  });
  registry.add<HorizontalLayoutGroup>([](HorizontalLayoutGroup& h, FieldReader& f) {
    h.spacing = f.f("spacing", h.spacing);
    h.childControlWidth = f.b("childControlWidth", h.childControlWidth);
    h.childControlHeight = f.b("childControlHeight", h.childControlHeight);
    h.childForceExpandWidth = f.b("childForceExpandWidth", h.childForceExpandWidth);
    h.childForceExpandHeight = f.b("childForceExpandHeight", h.childForceExpandHeight);
    // The fields shared by layout groups come after the group's own, and end with the enabled
    // state.
    ReadLayout(h, f);
  });
  registry.add<GridLayoutGroup>([](GridLayoutGroup& g, FieldReader& f) {
    g.cellSize = f.v2("cellSize", g.cellSize);
    g.spacing = f.v2("spacing", g.spacing);
    g.constraint = ReadEnum(f, "constraint", g.constraint, kConstraints);
    g.constraintCount = f.i("constraintCount", g.constraintCount);
    ReadLayout(g, f);
  });
}

// The render system is looked up once, here. If there is none yet, the pass is not added later
// either, so the render module has to be installed first.
UIModule::UIModule(Engine& engine) : m_engine(&engine), m_render(RenderSystem::instance()) {
  // The engine and the render system get the addresses of members, so this object must stay where
  // it is until its destructor takes them back.
  engine.AddSubsystem(&m_events);
  if (m_render)
    m_render->AddPass(&m_pass);
  else
    Log::warn("the UI module was installed before the render module: the UI is not drawn");
}

UIModule::~UIModule() {
  // The engine may have gone, or another may have taken its place, so the stored pointer is
  // compared and used only if it is still the current one. exists() comes first because current()
  // needs an engine.
  if (Engine::exists() && &Engine::current() == m_engine) m_engine->RemoveSubsystem(&m_events);
  // The same test for the render system; a null m_render means the pass was never added.
  if (m_render && RenderSystem::instance() == m_render) m_render->RemovePass(&m_pass);
}

// The caller owns the UI through this pointer: letting it go removes the events and the draw pass,
// so keep it as long as the UI should run.
std::unique_ptr<UIModule> InstallUIModule(Engine& engine) {
  return std::make_unique<UIModule>(engine);
}

}  // namespace engine
