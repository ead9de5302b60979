// The scene document: prefab includes expanded, overrides laid over the fields they
// change, every piece with its file and line; the first fault thrown for the game, every
// fault listed for the linter.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using namespace engine::scenefile;

namespace {

// Feeds scene and prefab texts held in memory through SceneDocument and checks the objects, field
// layers and issues that come out. Prefabs turns a map of texts into the lookup that resolves
// includes, and Read joins it to one scene text under the label doc.xml. The expectations lean on
// line numbers: the digits at the ends of the text literals count lines in the XML, so a line
// added to a text shifts the numbers asserted further down. The probe type must be registered
// before a text is read, or its element would be reported as an unknown component.
class SceneDocProbe : public Component {
 public:
  ENGINE_COMPONENT(SceneDocProbe)
};

// Prefabs served from memory, labelled NAME.xml.
PrefabSource Prefabs(std::map<std::string, std::string> texts) {
  // The map sits behind a shared_ptr because the lookup returned below outlives this call. Copies
  // of that lookup then share one set of SourceFile objects instead of copying the texts.
  auto files = std::make_shared<std::map<std::string, std::shared_ptr<const SourceFile>>>();
  for (auto& [name, text] : texts)
    files->emplace(name, std::make_shared<const SourceFile>(name + ".xml", text));
  // A name that is not in the map gives a null pointer, not an exception. The document turns that
  // into its own fault, "no prefab 'doc_nope'" in the last test.
  return [files](const std::string& name) -> std::shared_ptr<const SourceFile> {
    auto it = files->find(name);
    return it == files->end() ? nullptr : it->second;
  };
}

const std::map<std::string, std::string> kPrefabs = {
    {"doc_frame",
     "<Prefab>\n"                                                                     // 1
     "  <Object name=\"Frame\" position=\"0,0,4\">\n"                                 // 2
     "    <Object name=\"Title\">\n"                                                  // 3
     "      <SceneDocProbe label=\"untitled\" flag=\"1\"/>\n"                         // 4
     "    </Object>\n"                                                                // 5
     "    <Prefab source=\"doc_badge\" name=\"Badge\">\n"                             // 6
     "      <Set path=\"Icon\" component=\"SceneDocProbe\" label=\"frame icon\"/>\n"  // 7
     "    </Prefab>\n"                                                                // 8
     "  </Object>\n"
     "</Prefab>\n"},
    {"doc_badge",
     "<Prefab>\n"
     "  <Object name=\"B\">\n"
     "    <Object name=\"Icon\">\n"
     "      <SceneDocProbe label=\"icon\"/>\n"  // 4
     "    </Object>\n"
     "  </Object>\n"
     "</Prefab>\n"},
};

class SceneDocumentTest : public ::testing::Test {
 protected:
  // The type is registered without a function that reads its fields, and the layered scene must
  // still give no issues for label and flag. Reading a document therefore checks the component's
  // name here, not its field names.
  void SetUp() override { ComponentRegistry::instance().add<SceneDocProbe>(); }

  // The mode decides what a fault does: StopAtFirst throws a SceneLoadError, CollectAll keeps
  // reading and leaves the faults in issues().
  static SceneDocument Read(const std::string& text, ErrorMode mode) {
    return SceneDocument::FromScene(std::make_shared<const SourceFile>("doc.xml", text), mode,
                                    Prefabs(kPrefabs));
  }
};

// The include renames and moves the instance, and its two Sets reach a component field and an
// object field. Loose stands outside the instance, so a path lookup that is limited to the
// instance can be told from one that starts at the scene's roots.
const std::string kLayered =
    "<Scene>\n"                                                                 // 1
    "  <Prefab source=\"doc_frame\" name=\"Room Frame\" position=\"1,2\">\n"    // 2
    "    <Set path=\"Title\" component=\"SceneDocProbe\" label=\"Room 1\"/>\n"  // 3
    "    <Set path=\"Badge\" active=\"false\"/>\n"                              // 4
    "  </Prefab>\n"                                                             // 5
    "  <Object name=\"Loose\" tag=\"Player\">\n"                                // 6
    "    <SceneDocProbe/>\n"                                                    // 7
    "  </Object>\n"
    "</Scene>\n";

TEST_F(SceneDocumentTest, IncludesAreExpandedAndOverridesLaidOverWithTheirPlaces) {
  const SceneDocument doc = Read(kLayered, ErrorMode::StopAtFirst);
  EXPECT_TRUE(doc.issues().empty());
  ASSERT_EQ(doc.roots().size(), 2u);

  // The include names the instance and moves it; the prefab's own z stays.
  const SceneObject* frame = doc.Find("Room Frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->position.x, 1);
  // The prefab writes "0,0,4" and the include "1,2", which together give 1,2,4.
  EXPECT_EQ(frame->position.z, 4);
  EXPECT_EQ(frame->file->label(), "doc.xml");
  EXPECT_EQ(frame->line(), 2);
  EXPECT_EQ(frame->source(ObjectField::Name).line(), 2);
  EXPECT_EQ(frame->source(ObjectField::Position).file().label(), "doc.xml");
  // No file writes a tag for this object, so the field has no source and tests as false.
  EXPECT_FALSE(frame->source(ObjectField::Tag));

  // The outermost override wins, and the field says where it was written.
  const SceneComponent* title = doc.Find("Room Frame/Title")->Component("SceneDocProbe");
  ASSERT_NE(title, nullptr);
  // One layer is the component element in doc_frame.xml, the other the Set in doc.xml.
  EXPECT_EQ(title->layers.size(), 2u);
  EXPECT_EQ(title->Field("label"), "Room 1");
  EXPECT_EQ(title->lineOf("label"), 3);
  EXPECT_EQ(title->LayerOf("label")->scope->file->label(), "doc.xml");
  EXPECT_EQ(title->Field("flag"), "1");
  EXPECT_EQ(title->lineOf("flag"), 4);
  EXPECT_EQ(title->LayerOf("flag")->scope->file->label(), "doc_frame.xml");
  // The component still belongs to the file that holds its element, even though a field was
  // overridden from another one.
  EXPECT_EQ(title->file().label(), "doc_frame.xml");
  EXPECT_FALSE(title->Field("path"));  // a Set's own attributes are not fields

  // A prefab inside a prefab: its override comes from the middle file.
  const SceneObject* badge = doc.Find("/Room Frame/Badge");
  // The leading slash starts at the scene's roots, which is where doc.Find starts without one too.
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE(badge->activeSelf);
  EXPECT_EQ(badge->source(ObjectField::Active).line(), 4);
  const SceneComponent* icon = badge->Find("Icon")->Component("SceneDocProbe");
  EXPECT_EQ(icon->Field("label"), "frame icon");
  // lineOf gives the line of the layer that won the field, 7 in doc_frame.xml, while line() below
  // gives the component's own element, 4 in doc_badge.xml.
  EXPECT_EQ(icon->lineOf("label"), 7);
  EXPECT_EQ(icon->line(), 4);
  EXPECT_EQ(icon->file().label(), "doc_badge.xml");

  EXPECT_EQ(doc.Find("Loose")->tag, "Player");
  // Components in the order their elements stand, across files.
  ASSERT_EQ(doc.components().size(), 3u);
  // Pointers are compared: the flat list must refer to the same components as the object tree, not
  // to copies. The third entry is the probe on Loose.
  EXPECT_EQ(doc.components()[0], title);
  EXPECT_EQ(doc.components()[1], icon);
}

// The same object can resolve one path differently depending on the layer it was written in, so
// Resolve takes the layer as well as the object.
TEST_F(SceneDocumentTest, RelativePathsStartWhereTheLoaderStartsThem) {
  const SceneDocument doc = Read(kLayered, ErrorMode::StopAtFirst);
  const SceneObject* icon = doc.Find("Room Frame/Badge/Icon");
  const SceneComponent& own = *icon->Component("SceneDocProbe");
  // Layers run from the innermost file outwards, so index 0 is the component element and higher
  // indexes are overrides laid over it.
  const FieldLayer& inBadge = own.layers[0];  // written in doc_badge.xml
  const FieldLayer& inFrame = own.layers[1];  // the Set in doc_frame.xml
  // Paths of dots start at the object that carries the component; plain names start at the root of
  // the instance whose file wrote them.
  EXPECT_EQ(doc.Resolve(*icon, inBadge, "."), icon);
  EXPECT_EQ(doc.Resolve(*icon, inBadge, ".."), doc.Find("Room Frame/Badge"));
  EXPECT_EQ(doc.Resolve(*icon, inBadge, "Icon"), icon);
  EXPECT_EQ(doc.Resolve(*icon, inFrame, "Badge/Icon"), icon);
  EXPECT_EQ(doc.Resolve(*icon, inFrame, "/Loose"), doc.Find("Loose"));
  EXPECT_EQ(doc.Resolve(*icon, inFrame, "Loose"), nullptr);  // not inside the frame
  const SceneObject* loose = doc.Find("Loose");
  // A layer written in the scene file itself belongs to no instance, so its plain names start
  // among the scene's roots.
  EXPECT_EQ(doc.Resolve(*loose, loose->components[0]->layers[0], "Room Frame/Title"),
            doc.Find("Room Frame/Title"));
}

// Three faults at once: the game is stopped by the first, the linter is told all three,
// each with its file and line.
const std::string kThreeFaults =
    "<Scene>\n"                                     // 1
    "  <Object name=\"A\" positon=\"1,2\">\n"       // 2
    "    <SceneDocPrbe/>\n"                         // 3
    "  </Object>\n"                                 // 4
    "  <Prefab source=\"doc_frame\">\n"             // 5
    "    <Set path=\"Titel\" active=\"false\"/>\n"  // 6
    "  </Prefab>\n"                                 // 7
    "  <Object name=\"Fine\" layer=\"3\"/>\n"       // 8
    "</Scene>\n";

TEST_F(SceneDocumentTest, TheGameStopsAtTheFirstFaultTheLinterHearsOfEvery) {
  const SceneDocument all = Read(kThreeFaults, ErrorMode::CollectAll);
  ASSERT_EQ(all.issues().size(), 3u);
  // Pairs of line and message fragment, in the order the faults stand in the text.
  const std::vector<std::pair<int, std::string>> want = {
      {2, "object A: an object has no attribute 'positon'"},
      {3, "object A: unknown component 'SceneDocPrbe'"},
      {6, "object Frame: Set: no object 'Titel' in this prefab instance"}};
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(all.issues()[k].file, "doc.xml");
    EXPECT_EQ(all.issues()[k].line, want[k].first);
    EXPECT_NE(all.issues()[k].text().find(want[k].second), std::string::npos)
        << all.issues()[k].text();
  }
  // What could be read is still there, the unknown component marked as such.
  EXPECT_NE(all.Find("Frame/Badge/Icon"), nullptr);
  EXPECT_EQ(all.Find("Fine")->layer, 3);
  // The element with the misspelt name is kept as a component, so a tool can still show it.
  ASSERT_EQ(all.Find("A")->components.size(), 1u);
  EXPECT_FALSE(all.Find("A")->components[0]->registered);

  try {
    Read(kThreeFaults, ErrorMode::StopAtFirst);
    FAIL() << "read without an error";
  } catch (const SceneLoadError& e) {
    // The whole text is compared, so both modes must build a fault's message in the same way.
    EXPECT_EQ(std::string(e.what()), all.issues()[0].text());
  }
  // The game's own loader says the same.
  try {
    LoadSceneText("doc", "doc.xml", kThreeFaults);
    FAIL() << "loaded without an error";
  } catch (const SceneLoadError& e) {
    EXPECT_EQ(std::string(e.what()), all.issues()[0].text());
  }
}

TEST_F(SceneDocumentTest, AFaultInsideAPrefabNamesTheIncludesOnTheWay) {
  std::map<std::string, std::string> prefabs = kPrefabs;
  prefabs["doc_badge"] = "<Prefab>\n  <Object name=\"B\" scale=\"x\"/>\n</Prefab>\n";
  const SceneDocument doc =
      SceneDocument::FromScene(std::make_shared<const SourceFile>("doc.xml", kLayered),
                               ErrorMode::CollectAll, Prefabs(prefabs));
  ASSERT_EQ(doc.issues().size(), 2u);  // the bad scale, and the Set on the missing Icon
  EXPECT_EQ(doc.issues()[0].file, "doc_badge.xml");
  EXPECT_EQ(doc.issues()[0].line, 2);
  EXPECT_EQ(doc.issues()[0].text(),
            "doc_badge.xml:2: object Room Frame/B: scale: want \"x,y\" or \"x,y,z\", not 'x'"
            " (included from doc_frame.xml:6) (included from doc.xml:2)");
  EXPECT_EQ(doc.issues()[1].line, 7);
}

TEST_F(SceneDocumentTest, APrefabDocumentIsOneInstanceNamedInMessagesBelowItsParent) {
  const SceneDocument doc =
      SceneDocument::FromPrefab("doc_frame", ErrorMode::StopAtFirst, "Canvas/", Prefabs(kPrefabs));
  ASSERT_EQ(doc.roots().size(), 1u);
  // With no include around it the root keeps the name from its own file, and the "Canvas/" prefix
  // does not become part of it.
  EXPECT_EQ(doc.roots()[0]->name, "Frame");
  EXPECT_EQ(doc.roots()[0]->line(), 2);
  EXPECT_EQ(doc.file()->label(), "doc_frame.xml");

  const SceneDocument missing =
      SceneDocument::FromPrefab("doc_nope", ErrorMode::CollectAll, "Canvas/", Prefabs(kPrefabs));
  // In CollectAll even a prefab that cannot be found yields a document, with the fault in its
  // issues.
  ASSERT_EQ(missing.issues().size(), 1u);
  EXPECT_NE(missing.issues()[0].message.find("no prefab 'doc_nope'"), std::string::npos);
}

}  // namespace
