// Lifecycle order, activation, messages and destruction of scene objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Checks the order in which the engine calls component hooks by letting probes write to one shared
// log and comparing it with the expected entries. Scenes are built in code and loaded through the
// manager, then Step or RunFrames advances the engine. Loading already runs the creation hooks, so
// a test either expects those entries or clears the log before the part it is about. Messages are
// checked apart from the log, through the counters and lists of a receiver.
std::vector<std::string> g_log;

class Probe : public Component {
 public:
  ENGINE_COMPONENT(Probe)
  explicit Probe(std::string tag = "") : m_tag(std::move(tag)) {}
  void Awake() override { g_log.push_back(m_tag + ".Awake"); }
  void OnEnable() override { g_log.push_back(m_tag + ".OnEnable"); }
  void Start() override { g_log.push_back(m_tag + ".Start"); }
  // Counts instead of logging, so that the number of frames run does not change the expected log.
  void Update() override { ++updates; }
  void OnDisable() override { g_log.push_back(m_tag + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(m_tag + ".OnDestroy"); }
  int updates = 0;

 private:
  std::string m_tag;
};

class Receiver : public Component {
 public:
  ENGINE_COMPONENT(Receiver)
  Receiver() {
    // The handlers are registered in the constructor and so are in place before any hook runs.
    // They capture this, which ties them to this one object.
    RegisterMessage("Find", [this] { ++finds; });
    // std::get<int> demands that the argument holds an int, whereas "Press" below is registered
    // through a call that filters out other arguments first.
    RegisterMessage("Take", [this](const MessageArg& a) { taken = std::get<int>(a); });
    RegisterIntMessage("Press", [this](int key) { pressed.push_back(key); });
  }
  int finds = 0;
  int taken = 0;
  std::vector<int> pressed;
};

struct Fixture : ::testing::Test {
  Engine engine;
  Scene* scene = nullptr;
  void SetUp() override {
    // The log is global and outlives each fixture, so entries of an earlier test must go before
    // this one loads its scene.
    g_log.clear();
    engine.fixedDeltaTime(0.1);
  }
  // Builds a scene in code through the manager, so it activates like a loaded one.
  void Load(std::function<void(Scene&)> build) {
    engine.scenes().registerScene("Test", [build](const std::string& n) {
      auto s = std::make_unique<Scene>(n);
      build(*s);
      return s;
    });
    ASSERT_TRUE(engine.scenes().LoadNow("Test"));
    scene = engine.scenes().active();
  }
};

}  // namespace

TEST_F(Fixture, CreationStepsRunInTreeOrderAndStartComesBeforeTheFirstUpdate) {
  Load([](Scene& s) {
    GameObject* a = s.AddRoot("A");
    a->AddComponent<Probe>("a");
    GameObject* b = a->AddChild("B");
    b->AddComponent<Probe>("b");
    GameObject* c = a->AddChild("C");
    // Switched off while the scene is still being built, so loading runs no hook on its probe and
    // no "c" entry appears below.
    c->SetActive(false);
    c->AddComponent<Probe>("c");
  });
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  g_log.clear();
  engine.Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Start", "b.Start"}));
  EXPECT_EQ(scene->Find("A/B")->GetComponent<Probe>()->updates, 1);

  // The inactive object is created only on its first activation, then starts next frame.
  g_log.clear();
  GameObject* c = scene->Find("A/C");
  EXPECT_EQ(c->GetComponent<Probe>()->updates, 0);
  // Awake and OnEnable run inside this call, before any further frame; only Start waits for the
  // next Step.
  c->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  engine.Step();
  EXPECT_EQ(g_log.back(), "c.Start");
  // Off and on again between two frames gives one OnDisable and one OnEnable, with neither Awake
  // nor Start repeated.
  c->SetActive(false);
  c->SetActive(true);
  engine.Step();
  // Awake and Start never repeat; enable hooks do.
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.OnDisable",
                                             "c.OnEnable"}));
}

TEST_F(Fixture, DeactivatingAParentStopsUpdatesBelowIt) {
  Load([](Scene& s) {
    GameObject* a = s.AddRoot("A");
    a->AddChild("B")->AddComponent<Probe>("b");
  });
  engine.RunFrames(2);
  Probe* b = scene->Find("A/B")->GetComponent<Probe>();
  EXPECT_EQ(b->updates, 2);
  scene->Find("A")->SetActive(false);
  EXPECT_FALSE(scene->Find("A/B")->activeInHierarchy());
  // activeSelf is the object's own flag, which the parent leaves alone; activeInHierarchy also
  // takes the ancestors into account.
  EXPECT_TRUE(scene->Find("A/B")->activeSelf());
  engine.RunFrames(3);
  EXPECT_EQ(b->updates, 2);
  EXPECT_EQ(g_log.back(), "b.OnDisable");
}

TEST_F(Fixture, DisabledComponentIsAwakeButNotEnabled) {
  // Disabled before the scene goes live: Awake depends on the object being active, while OnEnable,
  // Start and Update also need the component enabled.
  Load([](Scene& s) { s.AddRoot("A")->AddComponent<Probe>("a")->enabled(false); });
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake"}));
  engine.Step();
  Probe* a = scene->Find("A")->GetComponent<Probe>();
  EXPECT_EQ(a->updates, 0);
  a->enabled(true);
  engine.Step();
  EXPECT_EQ(a->updates, 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start"}));
}

TEST_F(Fixture, MessagesReachEveryHandlerAndMissesAreQuietWithoutARequiredReceiver) {
  Load([](Scene& s) {
    GameObject* a = s.AddRoot("A");
    a->AddComponent<Receiver>();
    a->AddComponent<Receiver>();
    s.AddRoot("Empty");
  });
  GameObject* a = scene->Find("A");
  EXPECT_TRUE(a->SendMessage("Find"));
  a->SendMessage("Take", 7);
  // Both receivers sit on the same object, and each must have had both messages, so delivery does
  // not stop at the first handler.
  std::vector<Receiver*> rs;
  a->GetComponentsInChildren(rs);
  ASSERT_EQ(rs.size(), 2u);
  for (Receiver* r : rs) {
    EXPECT_EQ(r->finds, 1);
    EXPECT_EQ(r->taken, 7);
  }
  // The last argument says that no receiver is required; the result still reports that nobody
  // handled the message.
  EXPECT_FALSE(scene->Find("Empty")->SendMessage("Find", {}, false));
}

TEST_F(Fixture, ANumberMessageTakesNumbersAndIgnoresOtherArguments) {
  Load([](Scene& s) { s.AddRoot("A")->AddComponent<Receiver>(); });
  GameObject* a = scene->Find("A");
  a->SendMessage("Press", 3);
  // Text is not converted to a number, and a missing argument below is not taken for 0. The
  // explicit 0 at the end does arrive, which gives {3, 0}.
  a->SendMessage("Press", std::string("3"));
  a->SendMessage("Press");
  a->SendMessage("Press", 0);
  EXPECT_EQ(a->GetComponent<Receiver>()->pressed, (std::vector<int>{3, 0}));
}

TEST_F(Fixture, DestroyHappensAtTheEndOfTheFrameWithDisableThenDestroy) {
  Load([](Scene& s) {
    GameObject* a = s.AddRoot("A");
    a->AddComponent<Probe>("a");
    a->AddChild("B")->AddComponent<Probe>("b");
  });
  engine.Step();
  g_log.clear();
  GameObject::Destroy(scene->Find("A/B"));
  GameObject::Destroy(scene->Find("A"));  // the child is freed with its parent, once
  // Destroy only marks the object, so it can still be found until the frame has run.
  EXPECT_NE(scene->Find("A"), nullptr);
  engine.Step();
  EXPECT_EQ(scene->Find("A"), nullptr);
  // Disabling goes from parent to child and destruction from child to parent. Each hook appears
  // once although B was destroyed both directly and through A.
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"a.OnDisable", "b.OnDisable", "b.OnDestroy", "a.OnDestroy"}));
}

TEST_F(Fixture, PathLookupTakesTheFirstMatchAtEachLevel) {
  Load([](Scene& s) {
    GameObject* r = s.AddRoot("Room");
    r->AddChild("Desk")->AddChild("Drawer");
    r->AddChild("Desk")->AddChild("Lamp");
  });
  EXPECT_NE(scene->Find("Room/Desk/Drawer"), nullptr);
  // The search settles on the first Desk, which holds the Drawer, and does not go back to try the
  // second one with the Lamp.
  EXPECT_EQ(scene->Find("Room/Desk/Lamp"), nullptr);
  EXPECT_EQ(scene->Find("Room/Desk/Drawer")->path(), "Room/Desk/Drawer");
  EXPECT_EQ(scene->Find("Nope"), nullptr);
}
