// Malformed scene and prefab files: each fails the whole load with a message naming the
// file, the line and the object.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

namespace {

// Runs a table of broken scene texts through LoadSceneText and checks the message of the
// SceneLoadError that each must raise. A Case pairs a text with a fragment of the expected
// message, and the fixture sets the content root and registers the component types before the
// load, since both affect which error is met first. SceneErrProbe asks for one field of each kind,
// so a bad value of that kind has somewhere to fail. Cases that include prefabs also depend on
// files under the test content root, whose names and line numbers appear in the expected messages.
class SceneErrProbe : public Component {
 public:
  ENGINE_COMPONENT(SceneErrProbe)
  GameObject* target = nullptr;
  // The two references ask for different things. Any object satisfies target, while peer needs an
  // object that carries a SceneErrProbe, so pointing it at the bare object B fails although B
  // exists.
  SceneErrProbe* peer = nullptr;
};

// Takes no fields at all.
class SceneErrMarker : public Component {
 public:
  ENGINE_COMPONENT(SceneErrMarker)
};

// Must run before a text that uses these types is loaded, or their elements fail as unknown
// components and the field checks are not reached.
void RegisterComponents() {
  ComponentRegistry& registry = ComponentRegistry::instance();
  // Plain values are read and dropped, because asking for a field is enough to have its text
  // checked. The names asked for here are also the ones the type accepts: "speeed" is not among
  // them, so it is refused as a field the probe does not have.
  registry.add<SceneErrProbe>([](SceneErrProbe& p, FieldReader& f) {
    f.f("speed");
    f.i("count");
    f.b("flag");
    f.v2("size");
    f.v3("offset");
    f.color("tint");
    f.sprite("icon");
    f.clips("sounds");
    // References are given the member to fill, and its type says what the path must lead to.
    f.ref("target", p.target);
    f.ref("peer", p.peer);
  });
  // With no reading function there is no field to accept, so even x="1" is an error.
  registry.add<SceneErrMarker>();
}

// A scene whose object "A" (line 2) holds `component` on line 3.
std::string OnA(const std::string& component) {
  return "<Scene>\n  <Object name=\"A\">\n    " + component + "\n  </Object>\n</Scene>\n";
}

// The cases are filled in by position, so the order of these members matters. The last one has a
// default and is left out when the fault lies in the scene text itself.
struct Case {
  const char* name;
  std::string body;
  std::string message;            // found in the error
  std::string includedFrom = {};  // the message's tail, when the error is inside a prefab
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Case. Without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"SyntaxError", "<Scene>\n  <Object name=\"A\">\n</Scene>\n",
       "scene_err.xml:3: Start-end tags mismatch"},
      {"SecondTopLevelElement", "<Scene/>\n<Scene/>\n",
       "scene_err.xml:2: <Scene> after the end of <Scene>"},
      {"NotAScene", "<Sceen/>\n", "scene_err.xml:1: a scene file holds one <Scene> element"},
      {"UnknownElementInScene", "<Scene>\n  <Objct name=\"A\"/>\n</Scene>\n",
       "scene_err.xml:2: unknown element <Objct>"},
      {"TextInsideObject", "<Scene>\n  <Object name=\"A\">hello</Object>\n</Scene>\n",
       "scene_err.xml:2: object A: text inside an object"},
      {"UnknownComponent",
       "<Scene>\n  <Object name=\"Room\">\n    <Object name=\"Desk\">\n      <Buton/>\n"
       "    </Object>\n  </Object>\n</Scene>\n",
       "scene_err.xml:4: object Room/Desk: unknown component 'Buton'"},
      {"UnknownObjectAttribute", "<Scene>\n  <Object name=\"A\" positon=\"1,2\"/>\n</Scene>\n",
       "scene_err.xml:2: object A: an object has no attribute 'positon'"},
      {"BadPosition", "<Scene>\n  <Object name=\"A\" position=\"1\"/>\n</Scene>\n",
       "scene_err.xml:2: object A: position: want \"x,y\" or \"x,y,z\", not '1'"},
      {"UnknownLayer", "<Scene>\n  <Object name=\"A\" layer=\"Itme\"/>\n</Scene>\n",
       "scene_err.xml:2: object A: layer: want a layer name or number 0..31, not 'Itme'"},
      {"BadNumber", OnA("<SceneErrProbe speed=\"fast\"/>"),
       "scene_err.xml:3: object A: SceneErrProbe field 'speed': bad number 'fast'"},
      {"BadInteger", OnA("<SceneErrProbe count=\"1.5\"/>"),
       "scene_err.xml:3: object A: SceneErrProbe field 'count': bad integer '1.5'"},
      {"BadBool", OnA("<SceneErrProbe flag=\"yes\"/>"),
       "scene_err.xml:3: object A: SceneErrProbe field 'flag': want true or false, not 'yes'"},
      {"Vector2WithThreeParts", OnA("<SceneErrProbe size=\"1,2,3\"/>"),
       "scene_err.xml:3: object A: SceneErrProbe field 'size': want \"x,y\", not '1,2,3'"},
      {"Vector3WithOnePart", OnA("<SceneErrProbe offset=\"1\"/>"),
       "scene_err.xml:3: object A: SceneErrProbe field 'offset': want \"x,y\" or \"x,y,z\""},
      {"ColourOutOfRange", OnA("<SceneErrProbe tint=\"1,2,0\"/>"),
       "scene_err.xml:3: object A: SceneErrProbe field 'tint': bad colour '1,2,0'"},
      {"ColourShortHex", OnA("<SceneErrProbe tint=\"#12345\"/>"),
       "scene_err.xml:3: object A: SceneErrProbe field 'tint': bad colour '#12345'"},
      {"MissingSprite", OnA("<SceneErrProbe icon=\"scene_nope\"/>"),
       "scene_err.xml:3: object A: SceneErrProbe field 'icon': no sprite 'scene_nope'"},
      {"MissingClipInList", OnA("<SceneErrProbe sounds=\"scene_beep, scene_nope\"/>"),
       "scene_err.xml:3: object A: SceneErrProbe field 'sounds': no clip 'scene_nope'"},
      {"FieldTheLoaderNeverReads", OnA("<SceneErrProbe speeed=\"1\"/>"),
       "scene_err.xml:3: object A: SceneErrProbe has no field 'speeed'"},
      {"FieldOfATypeWithoutFields", OnA("<SceneErrMarker x=\"1\"/>"),
       "scene_err.xml:3: object A: SceneErrMarker has no field 'x'"},
      {"ValueOnALaterLineOfTheElement", OnA("<SceneErrProbe speed=\"1\"\n        count=\"x\"/>"),
       "scene_err.xml:4: object A: SceneErrProbe field 'count'"},
      {"UnresolvedReference", OnA("<SceneErrProbe target=\"A/Nope\"/>"),
       "scene_err.xml:3: object A: reference 'target': no object at 'A/Nope'"},
      {"ReferenceWithoutTheWantedComponent",
       "<Scene>\n  <Object name=\"A\">\n    <SceneErrProbe peer=\"/B\"/>\n  </Object>\n"
       "  <Object name=\"B\"/>\n</Scene>\n",
       "scene_err.xml:3: object A: reference 'peer': 'B' has no component of the wanted type"},
      {"IncludeWithoutSource", "<Scene>\n  <Prefab name=\"X\"/>\n</Scene>\n",
       "scene_err.xml:2: object X: a Prefab include needs a source"},
      {"MissingPrefab", "<Scene>\n  <Prefab source=\"scene_nope\"/>\n</Scene>\n",
       "scene_err.xml:2: object scene_nope: no prefab 'scene_nope'"},
      {"PrefabCycle", "<Scene>\n  <Prefab source=\"scene_cycle_a\"/>\n</Scene>\n",
       "scene_cycle_b.xml:4: object A/B/scene_cycle_a: prefab cycle: scene_cycle_a -> "
       "scene_cycle_b -> scene_cycle_a (included from ",
       "scene_cycle_a.xml:4) (included from scene_err.xml:2)"},
      {"PrefabWithTwoRoots", "<Scene>\n  <Prefab source=\"scene_err_two_roots\"/>\n</Scene>\n",
       "scene_err_two_roots.xml:4: a prefab file holds <Prefab> with exactly one root <Object>",
       "(included from scene_err.xml:2)"},
      {"MistakeInsideAnIncludedPrefab",
       "<Scene>\n  <Prefab source=\"scene_err_broken\" name=\"Outer\"/>\n</Scene>\n",
       "scene_err_broken.xml:5: object Outer/Inner: unknown component 'SceneErrNope'",
       "(included from scene_err.xml:2)"},
      {"SetPathNotInTheInstance",
       "<Scene>\n  <Prefab source=\"scene_err_holder\">\n    <Set path=\"Slto\" "
       "active=\"false\"/>\n"
       "  </Prefab>\n</Scene>\n",
       "scene_err.xml:3: object Holder: Set: no object 'Slto' in this prefab instance"},
      {"SetOnAComponentTheObjectLacks",
       "<Scene>\n  <Prefab source=\"scene_err_holder\">\n"
       "    <Set path=\"Slot\" component=\"SceneErrMarker\"/>\n  </Prefab>\n</Scene>\n",
       "scene_err.xml:3: object Holder/Slot: Set: the object has no component 'SceneErrMarker'"},
      {"SetWithABadValue",
       "<Scene>\n  <Prefab source=\"scene_err_holder\">\n"
       "    <Set path=\"Slot\" component=\"SceneErrProbe\" speed=\"x\"/>\n  </Prefab>\n</Scene>\n",
       "scene_err.xml:3: object Holder/Slot: SceneErrProbe field 'speed': bad number 'x'"},
      {"NestedTooDeep",
       [] {
         // Opening and closing tags are added in equal numbers, so the text is well formed and
         // depth is its one fault. With 30000 levels against a limit of 64, the load has to give
         // up early and report the nesting instead of following it to the bottom.
         std::string open, close;
         for (int i = 0; i < 30000; ++i) {
           open += "<Object name=\"N\">";
           close += "</Object>";
         }
         return "<Scene>\n" + open + close + "\n</Scene>\n";
       }(),
       "objects nested more than 64 deep"},
      {"SetWithAnUnknownObjectField",
       "<Scene>\n  <Prefab source=\"scene_err_holder\">\n"
       "    <Set path=\"Slot\" visible=\"false\"/>\n  </Prefab>\n</Scene>\n",
       "scene_err.xml:3: object Holder/Slot: an object has no attribute 'visible'"},
  };
  return cases;
}

class SceneFileErrorTest : public ::testing::TestWithParam<Case> {
 protected:
  // A member of the fixture, so each case gets a fresh Engine, constructed before SetUp runs.
  Engine engine;
  void SetUp() override {
    // Prefabs such as scene_err_holder are not part of the case texts, so the root must be set
    // before the load looks for them.
    Resources::setRoot(ZELLORAN_TEST_CONTENT);
    RegisterComponents();
  }
};

}  // namespace

TEST_P(SceneFileErrorTest, FailsWithFileLineAndObject) {
  const Case& c = GetParam();
  try {
    LoadSceneText("scene_err", "scene_err.xml", c.body);
    // FAIL leaves the test at once, so a text that loads without an error is reported here. An
    // exception of another type is not caught below and fails the test as well.
    FAIL() << "loaded without an error";
  } catch (const SceneLoadError& e) {
    const std::string what = e.what();
    // A search, not a comparison, so a case may give just the part of the message it cares about.
    // The full message is printed on failure.
    EXPECT_NE(what.find(c.message), std::string::npos) << what;
    // The list of includes must close the message, so it is matched at the end. The broken prefab
    // inside Outer, for instance, has to end with "(included from scene_err.xml:2)".
    if (!c.includedFrom.empty()) {
      EXPECT_TRUE(what.ends_with(c.includedFrom)) << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SceneFileErrorTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // GoogleTest builds the test's name from this, so case names must be
                           // unique and hold no spaces or punctuation.
                           return std::string(info.param.name);
                         });

// A plain TEST without the fixture, so it has to set the content root itself.
TEST(SceneFileErrors, InstantiatingAMissingPrefabFailsWithItsName) {
  Resources::setRoot(ZELLORAN_TEST_CONTENT);
  try {
    // There is no scene text around this call and so no line to report; the prefab's name is what
    // the message must carry.
    InstantiateDetached("scene_nope");
    FAIL() << "instantiated a prefab that does not exist";
  } catch (const SceneLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("no prefab 'scene_nope'"), std::string::npos) << e.what();
  }
}
