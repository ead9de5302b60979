// Scene and prefab files: objects and their fields, component fields of every kind,
// references, prefab includes with overrides, run-time instances, and scene changes
// through the manager with files as the builder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

using namespace engine;

namespace {

// Loads scene and prefab files from the test content and compares the resulting objects with what
// the files should give. A probe component with one member for each kind of field is registered
// with a reader, and the tests inspect it by object path. This global counts its Awake calls,
// which shows when objects come to life: at activation, on joining a live scene, or not at all
// after a failed load. The fixture resets the count, sets the content root, registers the probe
// and makes files the source of scenes, all before the first load. The later tests go through
// run-time instances, the prefab cache, the scene manager and the engine's own components.
int g_awakes = 0;

class SceneProbe : public Component {
 public:
  ENGINE_COMPONENT(SceneProbe)
  void Awake() override {
    ++g_awakes;
    // Records whether the reference to the probe itself was already filled in when Awake ran; a
    // check made after loading could not tell the order.
    boundAtAwake = self != nullptr;
  }

  float speed = 0;
  int count = 0;
  bool flag = false;
  Vector2 size;
  Vector3 offset;
  Color tint, hexTint;
  std::vector<std::string> words;
  std::string label;
  const Sprite* icon = nullptr;
  std::vector<const Sprite*> frames;
  const AudioClip* sound = nullptr;
  std::vector<const AudioClip*> sounds;
  GameObject* target = nullptr;
  SceneProbe* peer = nullptr;
  SceneProbe* self = nullptr;
  std::vector<GameObject*> group;
  bool boundAtAwake = false;
};

void RegisterProbe() {
  ComponentRegistry::instance().add<SceneProbe>([](SceneProbe& p, FieldReader& f) {
    // The member's own value goes in as the fallback, so a file that leaves the attribute out
    // keeps the default.
    p.speed = f.f("speed", p.speed);
    p.count = f.i("count", p.count);
    p.flag = f.b("flag", p.flag);
    p.size = f.v2("size");
    p.offset = f.v3("offset");
    p.tint = f.color("tint");
    p.hexTint = f.color("hexTint");
    p.words = f.list("words");
    p.label = f.str("label");
    p.icon = f.sprite("icon");
    p.frames = f.sprites("frames");
    p.sound = f.clip("sound");
    p.sounds = f.clips("sounds");
    // These take the member itself, since the object it names may come later in the file: World
    // refers to its own child and to a panel under the next root. The pointers are filled in once
    // the objects exist.
    f.ref("target", p.target);
    f.ref("peer", p.peer);
    f.ref("self", p.self);
    f.refs("group", p.group);
  });
}

// Null means either that the path leads nowhere or that the object there has no probe.
SceneProbe* ProbeAt(const Scene& s, std::string_view path) {
  GameObject* o = s.Find(path);
  return o ? o->GetComponent<SceneProbe>() : nullptr;
}

struct SceneFileTest : ::testing::Test {
  Engine engine;
  void SetUp() override {
    // The counter is global and outlives the fixture, so counts from an earlier test would carry
    // over.
    g_awakes = 0;
    Resources::setRoot(ZELLORAN_TEST_CONTENT);
    RegisterProbe();
    // From here on the manager builds a scene by reading the file of that name, so no test
    // registers a builder of its own.
    InstallSceneFiles(engine.scenes());
    engine.fixedDeltaTime(0.1);
  }
  Scene& Load(const std::string& name) {
    // ASSERT_TRUE does not compile in a function that returns a value, hence EXPECT_TRUE with the
    // loader's message attached.
    EXPECT_TRUE(engine.scenes().LoadNow(name)) << engine.scenes().lastError();
    return *engine.scenes().active();
  }
};

}  // namespace

TEST_F(SceneFileTest, NestedObjectsKeepTheirOrderAndObjectFields) {
  Scene& s = Load("scene_fields");
  ASSERT_EQ(s.roots().size(), 2u);
  EXPECT_EQ(s.roots()[0]->name(), "World");
  EXPECT_EQ(s.roots()[1]->name(), "Ui");

  GameObject* world = s.Find("World");
  EXPECT_EQ(world->tag(), "Room");
  // World has its layer compared through a name, Desk below through the plain number 9.
  EXPECT_EQ(world->layer(), LayerMask::NameToLayer("Item"));
  EXPECT_EQ(world->localPosition, Vector3(1, 2, 0));
  EXPECT_EQ(world->localScale, Vector3(2, 3, 1));  // a missing z keeps the default
  EXPECT_FLOAT_EQ(world->localRotation, 90);

  GameObject* desk = s.Find("World/Desk");
  EXPECT_EQ(desk->layer(), 9);
  EXPECT_FALSE(desk->activeSelf());
  // Desk is inactive, so this also shows that a path lookup reaches objects under an inactive
  // parent.
  EXPECT_EQ(s.Find("World/Desk/Drawer")->localPosition, Vector3(0, 0, -1));
  ASSERT_NE(ProbeAt(s, "Ui/Panel"), nullptr);
}

TEST_F(SceneFileTest, ComponentFieldsOfEveryKind) {
  Scene& s = Load("scene_fields");
  const SceneProbe& p = *ProbeAt(s, "World");
  EXPECT_FLOAT_EQ(p.speed, 1.5f);
  EXPECT_EQ(p.count, -3);
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.size, Vector2(4, 5));
  EXPECT_EQ(p.offset, Vector3(1, 2, 3));
  EXPECT_EQ(p.tint, Color(1, 0.5f, 0, 1));
  // The alpha is one byte over 255, so 128 gives about 0.502 and not exactly one half.
  EXPECT_EQ(p.hexTint, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(p.words, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(p.label, "Main Camera");

  ASSERT_NE(p.icon, nullptr);
  // Compares pointers: the field must hold the very sprite that a later load by name returns, not
  // an equal copy.
  EXPECT_EQ(p.icon, Resources::LoadSprite("scene_dot"));
  EXPECT_FLOAT_EQ(p.icon->width, 10);
  ASSERT_EQ(p.frames.size(), 2u);
  EXPECT_EQ(p.frames[1]->name, "scene_box");
  ASSERT_NE(p.sound, nullptr);
  EXPECT_EQ(p.sound->name, "scene_beep");
  // An empty list entry is an explicit "none", kept in its slot.
  EXPECT_EQ(p.sounds, (std::vector<const AudioClip*>{p.sound, nullptr, p.sound}));

  EXPECT_FALSE(ProbeAt(s, "Ui/Panel")->flag);
}

TEST_F(SceneFileTest, ReferencesByAbsoluteRelativeAndHolderPathsAreBoundBeforeAwake) {
  Scene& s = Load("scene_fields");
  const SceneProbe& world = *ProbeAt(s, "World");
  EXPECT_EQ(world.target, s.Find("World/Desk/Drawer"));
  EXPECT_EQ(world.peer, ProbeAt(s, "Ui/Panel"));
  EXPECT_EQ(world.self, &world);
  // The list keeps the order of the file, and its entries may lie in different roots.
  EXPECT_EQ(world.group, (std::vector<GameObject*>{s.Find("World/Desk"), s.Find("Ui"),
                                                   s.Find("World/Desk/Drawer")}));
  EXPECT_TRUE(world.boundAtAwake);

  // Under an inactive object: bound all the same, and not created yet.
  const SceneProbe& drawer = *ProbeAt(s, "World/Desk/Drawer");
  EXPECT_EQ(drawer.peer, &world);
  EXPECT_EQ(drawer.target, s.Find("World"));
  // World and the panel woke; the drawer did not, because Desk above it is inactive.
  EXPECT_EQ(g_awakes, 2);
}

TEST_F(SceneFileTest, PrefabIncludesTakeOverridesFromEachFileAndResolvePathsInTheirInstance) {
  Scene& s = Load("scene_rooms");
  ASSERT_EQ(s.roots().size(), 3u);

  // Untouched instance: the prefab's own fields, and the nested prefab's override.
  EXPECT_EQ(ProbeAt(s, "Frame A/Title")->label, "untitled");
  EXPECT_TRUE(s.Find("Frame A/Buttons/Hint")->activeSelf());
  // The badge is a prefab inside the frame prefab, and this label is the frame's override of it.
  // The scene overrides the same field once more in Frame B, where "scene icon" wins.
  EXPECT_EQ(ProbeAt(s, "Frame A/Badge/Icon")->label, "frame icon");
  EXPECT_EQ(s.Find("Frame A/Badge")->localPosition, Vector3(5, 0, 0));
  const SceneProbe& frameA = *ProbeAt(s, "Frame A");
  EXPECT_EQ(frameA.target, s.Find("Frame A/Buttons/Hint"));
  EXPECT_EQ(frameA.peer, ProbeAt(s, "Frame A/Title"));

  // Overridden instance: object fields, component fields (others keep the prefab's
  // values), a scene override beating the prefab's own, and a renamed nested root.
  EXPECT_EQ(s.Find("Frame B")->localPosition, Vector3(0, 3, 0));
  EXPECT_FALSE(s.Find("Frame B/Buttons/Hint")->activeSelf());
  const SceneProbe& title = *ProbeAt(s, "Frame B/Title");
  EXPECT_EQ(title.label, "Room 1");
  EXPECT_TRUE(title.flag);
  // An override written in the scene can point outside the instance, here to another root of the
  // scene.
  EXPECT_EQ(title.target, s.Find("Room"));
  EXPECT_EQ(s.Find("Frame B/Badge"), nullptr);
  const SceneProbe& medal = *ProbeAt(s, "Frame B/Medal");
  EXPECT_EQ(ProbeAt(s, "Frame B/Medal/Icon")->label, "scene icon");
  // The nested root is called Medal here, yet references inside it still reach its own icon and
  // itself, so they do not depend on the name the instance was given.
  EXPECT_EQ(medal.target, s.Find("Frame B/Medal/Icon"));
  EXPECT_EQ(medal.self, &medal);
  EXPECT_EQ(ProbeAt(s, "Frame B/Medal/Icon")->peer, &medal);
  // The frame's own reference finds the hint of Frame B, not that of Frame A, although both come
  // from one prefab.
  EXPECT_EQ(ProbeAt(s, "Frame B")->target, s.Find("Frame B/Buttons/Hint"));

  EXPECT_EQ(ProbeAt(s, "Room")->target, s.Find("Frame B/Title"));
}

TEST_F(SceneFileTest, InstantiateTwiceGivesIndependentLiveCopies) {
  Scene& s = Load("scene_fields");
  GameObject* parent = s.Find("Ui/Panel");
  // Loading the scene already woke some probes, so the checks below look at the difference.
  const int before = g_awakes;
  GameObject* a = Instantiate("scene_frame", parent);
  GameObject* b = Instantiate("scene_frame", parent);
  ASSERT_EQ(parent->childCount(), 2u);
  EXPECT_EQ(parent->child(0), a);
  EXPECT_EQ(parent->child(1), b);
  EXPECT_EQ(g_awakes - before, 10);  // five probes each, created at once under a live parent

  for (GameObject* copy : {a, b}) {
    const SceneProbe& frame = *copy->GetComponent<SceneProbe>();
    EXPECT_EQ(frame.target, copy->Find("Buttons/Hint"));
    EXPECT_EQ(frame.peer, copy->Find("Title")->GetComponent<SceneProbe>());
    EXPECT_EQ(copy->Find("Badge/Icon")->GetComponent<SceneProbe>()->label, "frame icon");
  }
  a->Find("Title")->GetComponent<SceneProbe>()->label = "changed";
  a->Find("Buttons/Hint")->SetActive(false);
  // A change to the first copy must not reach the second or the cached prefab data they were both
  // built from.
  EXPECT_EQ(b->Find("Title")->GetComponent<SceneProbe>()->label, "untitled");
  EXPECT_TRUE(b->Find("Buttons/Hint")->activeInHierarchy());

  // A detached copy runs nothing until it joins a live scene.
  std::unique_ptr<GameObject> loose = InstantiateDetached("scene_frame", &s);
  EXPECT_EQ(g_awakes - before, 10);
  // Ownership moves to the scene, and joining it wakes the five probes of the copy at once: 10
  // becomes 15.
  s.AddRoot(std::move(loose));
  EXPECT_EQ(g_awakes - before, 15);
}

TEST_F(SceneFileTest, PrefabFilesAreReadOnce) {
  // The process id keeps test runs that go on at the same time out of each other's folder.
  const std::filesystem::path root =
      std::filesystem::path(::testing::TempDir()) / ("scene_cache_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "prefabs");
  const std::filesystem::path file = root / "prefabs" / "scene_once.xml";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // prefab is read.
  std::ofstream(file) << R"(<Prefab><Object name="First"/></Prefab>)";
  Resources::setRoot(root);
  std::unique_ptr<GameObject> first = InstantiateDetached("scene_once");
  // Replaces the file under the same name. A second read would give an object called Second.
  std::ofstream(file) << R"(<Prefab><Object name="Second"/></Prefab>)";
  std::unique_ptr<GameObject> again = InstantiateDetached("scene_once");
  std::filesystem::remove_all(root);
  // The root is shared state that outlasts this test, so it must not keep pointing at the removed
  // folder.
  Resources::setRoot(ZELLORAN_TEST_CONTENT);
  EXPECT_EQ(first->name(), "First");
  EXPECT_EQ(again->name(), "First");
}

TEST_F(SceneFileTest, AFailedFileKeepsThePreviousSceneAndRunsNoCreationStepOfIt) {
  Load("scene_fields");
  const int before = g_awakes;
  // Only queues the change; the file is read and fails during the step that follows.
  SceneManager::LoadScene("scene_broken");
  engine.Step();
  EXPECT_EQ(SceneManager::activeSceneName(), "scene_fields");
  // The reference error comes up before any Awake, so even the sound objects of the broken file
  // never ran.
  EXPECT_EQ(g_awakes, before);
  EXPECT_NE(engine.scenes().lastError().find(
                "scene_broken.xml:7: object Half: reference 'target': no object at 'Alive/Gone'"),
            std::string::npos)
      << engine.scenes().lastError();

  // The immediate load reports failure through its result, and its message replaces the one from
  // the broken file.
  EXPECT_FALSE(engine.scenes().LoadNow("scene_missing"));
  EXPECT_NE(engine.scenes().lastError().find("no scene file for scene_missing"), std::string::npos);
  EXPECT_EQ(SceneManager::activeSceneName(), "scene_fields");
}

TEST_F(SceneFileTest, BackgroundLoadOfAFileSceneWaitsAtNinetyPercentForActivation) {
  Load("scene_fields");
  const int before = g_awakes;
  auto op = SceneManager::LoadSceneAsync("scene_rooms");
  // Has to be cleared before the first step, or the scene could activate as soon as it is ready.
  op->allowSceneActivation = false;
  engine.RunFrames(4);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::activeSceneName(), "scene_fields");
  // The new scene is held back without a single Awake, while the old one stays active.
  EXPECT_EQ(g_awakes, before);

  op->allowSceneActivation = true;
  engine.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::activeSceneName(), "scene_rooms");
  EXPECT_GT(g_awakes, before);
  // The reference leads into a prefab instance, so prefabs and references work in a background
  // load as well.
  EXPECT_EQ(ProbeAt(*SceneManager::GetActiveScene(), "Room")->target,
            SceneManager::GetActiveScene()->Find("Frame B/Title"));
}

TEST_F(SceneFileTest, EngineComponentsReadTheirFieldsFromAFile) {
  ComponentRegistry& registry = ComponentRegistry::instance();
  // The fixture registers only the probe. A component type that is not registered makes the whole
  // file fail, so these calls come before the load.
  RegisterRenderComponents(registry);
  RegisterPhysicsComponents(registry);
  RegisterUIComponents(registry);
  // The scene is returned to the caller and never handed to the manager, so the test reads its
  // fields without activating it.
  std::unique_ptr<Scene> s = LoadSceneFile("scene_modules");

  const Camera* camera = s->Find("Main Camera")->GetComponent<Camera>();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
  EXPECT_EQ(s->Find("Main Camera")->tag(), "MainCamera");
  GameObject* desk = s->Find("Desk");
  EXPECT_EQ(desk->layer(), LayerMask::NameToLayer("Object"));
  EXPECT_EQ(desk->GetComponent<SpriteRenderer>()->sprite, Resources::LoadSprite("scene_box"));
  EXPECT_EQ(desk->GetComponent<SpriteRenderer>()->sortingOrder, 3);
  EXPECT_EQ(desk->GetComponent<BoxCollider2D>()->size, Vector2(2, 1));
  GameObject* hint = s->Find("Canvas/Hint");
  const Button* button = hint->GetComponent<Button>();
  EXPECT_EQ(button->targetImage, hint->GetComponent<Image>());
  // The button under the canvas refers to an object in another part of the scene.
  EXPECT_EQ(button->clickTarget, desk);
  EXPECT_EQ(s->Find("Canvas/Hint/Label")->GetComponent<Text>()->text(), "Hint");
}
