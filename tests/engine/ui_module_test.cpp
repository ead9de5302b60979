// The UI components' scene-file fields, read through the scene loader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

using namespace engine;

namespace {

// Checks that UI components written as scene XML come out with the expected fields, references and
// click actions. The fixture registers the UI components in the shared registry, and its Load
// helper wraps object markup in a scene and hands it to the scene loader. One test loads a large
// scene and compares the resulting components field by field, a second clicks a button and checks
// the order of its actions, and a parameterised group expects a load error with a telling message.
// Registration has to precede Load, so it happens in the fixture's constructor.
struct ModuleUI : ::testing::Test {
  Engine engine;
  ModuleUI() { RegisterUIComponents(ComponentRegistry::instance()); }

  // The markup comes from the string; the two names only label the scene. The caller owns the
  // returned scene and must keep it while using object or component pointers found in it. A bad
  // field surfaces as a SceneLoadError, which BadFields relies on.
  std::unique_ptr<Scene> Load(const std::string& objects) {
    return LoadSceneText("ui_fields", "ui_fields.xml", "<Scene>" + objects + "</Scene>");
  }
};

// Some attributes are left out or doubled on purpose. Panel's Image has fill fields but no type,
// while Ok's has both a type and a fill field, so the two show which one decides. ScrollRect omits
// vertical to show its default. References come in three forms: "." for the object itself,
// "./Cards" for a child and "/Canvas/Panel" from the scene root.
constexpr const char* kEveryField = R"(
  <Object name="Canvas">
    <RectTransform/>
    <Canvas sortingOrder="3"/>
    <CanvasScaler referenceResolution="1280,720" match="1"/>
    <Object name="Panel">
      <RectTransform anchorMin="0,0.5" anchorMax="1,0.5" pivot="0,1"
                     anchoredPosition="10,-20" sizeDelta="-40,300"/>
      <CanvasGroup alpha="0.5" interactable="false" blocksRaycasts="false"/>
      <Image fillAmount="0.3" fillMethod="Radial360" preserveAspect="true"
             raycastTarget="false" color="1,0,0,0.5"/>
      <Object name="Label">
        <RectTransform/>
        <Text text="Hello" fontSize="30" bestFit="true" minSize="12" maxSize="50"
              alignment="LowerRight" color="0,1,0" wrap="false" lineSpacing="1.5"
              raycastTarget="true"/>
      </Object>
      <Object name="Ok">
        <RectTransform/>
        <Image type="Simple" fillOrigin="1"/>
        <Button interactable="false" target="." clickTarget="/Canvas/Panel"
                clickMessage="ClickSlotButton" clickArg="4"/>
      </Object>
      <Object name="Row">
        <RectTransform/>
        <ScrollRect content="./Cards" viewport="." horizontal="false" movementType="Unrestricted"/>
        <Object name="Cards">
          <RectTransform/>
          <HorizontalLayoutGroup padding="1,2,3,4" spacing="5" childAlignment="MiddleRight"
                                 childControlWidth="true" childControlHeight="true"
                                 childForceExpandWidth="true" childForceExpandHeight="true"/>
        </Object>
      </Object>
      <Object name="Slots">
        <RectTransform/>
        <GridLayoutGroup cellSize="50,60" spacing="1,2" constraint="FixedRowCount"
                         constraintCount="3" enabled="false"/>
      </Object>
    </Object>
  </Object>)";

TEST_F(ModuleUI, SceneFilesSetTheFieldsOfEveryUIComponent) {
  std::unique_ptr<Scene> s = Load(kEveryField);
  GameObject* canvas = s->Find("Canvas");
  EXPECT_EQ(canvas->GetComponent<Canvas>()->sortingOrder, 3);
  EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->referenceResolution, Vector2(1280, 720));
  EXPECT_EQ(canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, 1);

  GameObject* panel = s->Find("Canvas/Panel");
  const auto* rt = panel->GetComponent<RectTransform>();
  EXPECT_EQ(rt->anchorMin, Vector2(0, 0.5f));
  EXPECT_EQ(rt->anchorMax, Vector2(1, 0.5f));
  EXPECT_EQ(rt->pivot, Vector2(0, 1));
  EXPECT_EQ(rt->anchoredPosition, Vector2(10, -20));
  EXPECT_EQ(rt->sizeDelta, Vector2(-40, 300));
  const auto* group = panel->GetComponent<CanvasGroup>();
  EXPECT_EQ(group->alpha, 0.5f);
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
  const auto* image = panel->GetComponent<Image>();
  EXPECT_EQ(image->type, Image::Type::Filled) << "fill fields alone make a filled image";
  // 0.3 has no exact binary form, so this equality holds only if loading ends at the same float as
  // the literal.
  EXPECT_EQ(image->fillAmount, 0.3f);
  EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial360);
  EXPECT_TRUE(image->preserveAspect);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_EQ(image->color, Color(1, 0, 0, 0.5f));

  auto* text = s->Find("Canvas/Panel/Label")->GetComponent<Text>();
  EXPECT_EQ(text->text(), "Hello");
  EXPECT_EQ(text->fontSize(), 30);
  EXPECT_TRUE(text->bestFit());
  EXPECT_EQ(text->minSize(), 12);
  EXPECT_EQ(text->maxSize(), 50);
  EXPECT_EQ(text->alignment(), TextAnchor::LowerRight);
  // The scene gives three colour numbers, and the missing alpha must become 1.
  EXPECT_EQ(text->color, Color(0, 1, 0, 1));
  EXPECT_FALSE(text->wrap());
  EXPECT_EQ(text->lineSpacing(), 1.5f);
  EXPECT_TRUE(text->raycastTarget);

  GameObject* ok = s->Find("Canvas/Panel/Ok");
  EXPECT_EQ(ok->GetComponent<Image>()->type, Image::Type::Simple) << "an explicit type wins";
  EXPECT_EQ(ok->GetComponent<Image>()->fillOrigin, 1);
  const auto* button = ok->GetComponent<Button>();
  EXPECT_FALSE(button->interactable);
  // "." names an object, but the field holds that object's Image component; clickTarget below
  // keeps the object itself.
  EXPECT_EQ(button->targetImage, ok->GetComponent<Image>());
  EXPECT_EQ(button->clickTarget, panel);
  EXPECT_EQ(button->clickMessage, "ClickSlotButton");
  EXPECT_EQ(button->clickArg, MessageArg(4));

  GameObject* row = s->Find("Canvas/Panel/Row");
  const auto* scroll = row->GetComponent<ScrollRect>();
  EXPECT_EQ(scroll->content, s->Find("Canvas/Panel/Row/Cards")->GetComponent<RectTransform>());
  EXPECT_EQ(scroll->viewport, row->GetComponent<RectTransform>());
  EXPECT_FALSE(scroll->horizontal);
  // Not set in the scene, so switching horizontal off must leave the vertical default alone.
  EXPECT_TRUE(scroll->vertical);
  EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Unrestricted);

  const auto* h = s->Find("Canvas/Panel/Row/Cards")->GetComponent<HorizontalLayoutGroup>();
  // Four different numbers, so swapped sides would show up as a mismatch.
  EXPECT_EQ(h->padding, (RectOffset{1, 2, 3, 4}));
  EXPECT_EQ(h->spacing, 5);
  EXPECT_EQ(h->childAlignment, TextAnchor::MiddleRight);
  EXPECT_TRUE(h->childControlWidth && h->childControlHeight && h->childForceExpandWidth &&
              h->childForceExpandHeight);

  const auto* grid = s->Find("Canvas/Panel/Slots")->GetComponent<GridLayoutGroup>();
  EXPECT_EQ(grid->cellSize, Vector2(50, 60));
  EXPECT_EQ(grid->spacing, Vector2(1, 2));
  EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedRowCount);
  EXPECT_EQ(grid->constraintCount, 3);
  EXPECT_FALSE(grid->enabled());
}

// What a Button's onClick wires runs on a click, in order, after the scene-wired message.
class Opener : public Component {
 public:
  ENGINE_COMPONENT(Opener)
  Opener() {
    // Find looks for Door below this component's own object. The handler records the state at the
    // moment of the call, which is what later reveals the order of the actions.
    RegisterMessage("Open", [this] { log.push_back(gameObject()->Find("Door")->activeSelf()); });
  }
  std::vector<bool> log;  // whether the door was already open when the message came
};

TEST_F(ModuleUI, OnClickWiresMessagesAndActivationInOrder) {
  // The loader looks up tags in the registry, so Opener has to be there before the scene text that
  // uses it is loaded.
  ComponentRegistry::instance().add<Opener>();
  // The onClick list is split at commas: open the door, send Open to Room, then switch off the
  // button's own object. The raw string needs the xml delimiter because SetActive(false) followed
  // by a quote would end a plain one.
  auto scene = Load(R"xml(
    <Object name="Room"><Opener/><Object name="Door" active="false"/></Object>
    <Object name="Canvas"><RectTransform/><Canvas/>
      <Object name="Key"><RectTransform/><Image/>
        <Button onClick="/Room/Door:SetActive(true),/Room:Open,/Canvas/Key:SetActive(false)"/>
      </Object>
    </Object>)xml");
  scene->Activate();
  Button* key = scene->Find("Canvas/Key")->GetComponent<Button>();
  PointerEventData click;
  // Calls the handler directly, so neither pointer input nor a raycast plays a part in the result.
  key->OnPointerClick(click);
  EXPECT_TRUE(scene->Find("Room/Door")->activeSelf());
  // A single true proves two things: Open arrived exactly once, and Door was already active by
  // then. Sending the message first would have logged false.
  EXPECT_EQ(scene->Find("Room")->GetComponent<Opener>()->log, std::vector<bool>{true});
  EXPECT_FALSE(scene->Find("Canvas/Key")->activeSelf());
}

struct BadCase {
  const char* name;
  const char* component;  // inside an object with a rect transform
  // Only a part of the error text, so the rest of the wording may change without breaking the
  // case.
  const char* message;
};

class BadFields : public ModuleUI, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadFields, NamesNotInTheTableFailTheScene) {
  const BadCase& c = GetParam();
  try {
    // The component markup goes in unescaped, inside an object named A that exists. The "/A" click
    // cases therefore fail on the form of the action and not on a missing target.
    Load(std::string("<Object name=\"A\"><RectTransform/>") + c.component + "</Object>");
    // Without this a scene that loads would pass the test, since the checks sit in the catch
    // block.
    FAIL() << "loaded";
  } catch (const SceneLoadError& e) {
    EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
  }
}

// "Fixed" shows that the beginning of a valid constraint name is not enough. Padding fails both
// for three numbers and for four parts with a word among them. ClickOnNothing is well formed and
// fails only because its path leads nowhere, so its message must name the path. The x delimiters
// are needed where a bracket is followed by a quote.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFields,
    ::testing::Values(
        BadCase{"Alignment", R"(<Text alignment="Centre"/>)", "unknown alignment \"Centre\""},
        BadCase{"FillMethod", R"(<Image fillMethod="Spiral"/>)", "unknown fillMethod \"Spiral\""},
        BadCase{"Padding", R"(<HorizontalLayoutGroup padding="1,2,3"/>)", "padding must be four"},
        BadCase{"PaddingWord", R"(<GridLayoutGroup padding="1,2,x,4"/>)", "padding must be four"},
        BadCase{"Constraint", R"(<GridLayoutGroup constraint="Fixed"/>)",
                "unknown constraint \"Fixed\""},
        BadCase{"ClickWithoutAction", R"(<Button onClick="/A"/>)", "neither PATH:Message"},
        BadCase{"ClickCallsAFunction", R"x(<Button onClick="/A:Open(2)"/>)x",
                "neither PATH:Message"},
        BadCase{"ClickOnNothing", R"x(<Button onClick="/Missing:SetActive(true)"/>)x", "Missing"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
