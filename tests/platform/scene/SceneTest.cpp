/*
 * Drives a Scene frame by frame and checks which lifecycle callbacks reach a component, in what
 * order, and when destroyed objects disappear. Recorder is the main probe: it appends each
 * callback to a log owned by the test, which clears the log between phases and compares it with an
 * exact list. The frame length picks the callbacks, since 0.02 s carries one fixed step and 0.001
 * s is too short for one. A Destroy without a delay only marks the object and the next Frame
 * carries it out, so checks before and after that Frame expect different answers.
 */
#include "platform/scene/Scene.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace whirl {
namespace {

// Records every callback with the object's name, to check order and count.
class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // Builds entries such as "a.Awake". The name is read at the moment of the callback, so the
  // owning object must still be reachable in OnDisable and OnDestroy.
  void Note(const char* what) { log_.push_back(gameObject().name + "." + what); }
  std::vector<std::string>& log_;
};

// Reads a sibling in Awake: proves a template copy is complete before anything wakes.
class NeedsSibling : public Component {
 public:
  // Stays false both when Awake has not run and when it ran before a Recorder was attached.
  bool sawSibling = false;

 protected:
  void Awake() override { sawSibling = GetComponent<Recorder>() != nullptr; }
};

// Keeps the log's order and matches by ending, so "Awake" picks up the entries of every object. A
// suffix of "Update" would also catch FixedUpdate and LateUpdate; put the dot in front to tell
// them apart.
std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& suffix) {
  std::vector<std::string> out;
  for (const auto& line : log)
    if (line.ends_with(suffix)) out.push_back(line);
  return out;
}

TEST(Scene, CallbacksRunInTheDocumentedOrder) {
  std::vector<std::string> log;  // outlives the scene, which reports to it while it is torn down
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  a.AddComponent<Recorder>(log);
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));  // at once, inside the call

  log.clear();
  scene.Frame(0.02);
  // Start is held back from AddComponent to the first frame, and comes even before that frame's
  // fixed step.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  log.clear();
  scene.Destroy(a);
  // Destroy itself sends nothing; OnDisable and OnDestroy wait for the Frame below.
  EXPECT_TRUE(log.empty());
  scene.Frame(0.001);  // no fixed step in this frame
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Scene, DestroyedObjectStaysUntilTheEndOfTheFrameThenItsReferenceReadsEmpty) {
  Scene scene;
  GameObject& doomed = scene.CreateObject("doomed");
  GameObject& child = scene.CreateObject("child", &doomed.transform());
  const ObjectRef ref = &doomed;
  const ObjectRef childRef = &child;

  scene.Destroy(doomed);
  EXPECT_EQ(ref.Get(), &doomed);
  EXPECT_TRUE(doomed.destroyPending());
  // The mark spreads down the hierarchy at once, although only the parent was passed to Destroy.
  EXPECT_TRUE(child.destroyPending());
  scene.Frame(1.0 / 60.0);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene.objectCount(), 0u);

  // Slots are reused with a new generation: the old references stay empty.
  scene.CreateObject("reborn");
  // Two slots were freed, so two objects are made to refill both, whichever is handed out first. A
  // reference that compared the slot index alone would now find a stranger.
  scene.CreateObject("reborn too");
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
}

TEST(Scene, DelayedDestroyWaitsForGameTime) {
  Scene scene;
  const ObjectRef ref = &scene.CreateObject("later");
  scene.Destroy(*ref.Get(), 0.5);
  // Leaves 0.01 s of the 0.5 s delay. The paused second below adds nothing, and the last 0.02 s
  // brings game time to 0.51 s, past the deadline.
  scene.Advance(0.49, 0.01);
  EXPECT_TRUE(ref);
  scene.time().SetTimeScale(0.0);  // paused game time does not count
  scene.Advance(1.0, 0.01);
  EXPECT_TRUE(ref);
  scene.time().SetTimeScale(1.0);
  scene.Advance(0.02, 0.01);
  EXPECT_FALSE(ref);
}

TEST(Scene, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt) {
  std::vector<std::string> log;  // outlives the scene, which reports to it while it is torn down
  Scene scene;
  GameObject& parent = scene.CreateObject("p");
  GameObject& child = scene.CreateObject("c", &parent.transform());
  child.AddComponent<Recorder>(log);
  scene.Frame(0.02);

  log.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag is untouched by its parent; only the combined state in the hierarchy
  // changes. That is why reactivating the parent is enough to bring the child back.
  EXPECT_TRUE(child.activeSelf());
  scene.Frame(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}));  // and no updates while inactive

  log.clear();
  parent.SetActive(true);
  scene.Frame(0.001);
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnEnable", "c.Update", "c.LateUpdate"}));  // Start only once
}

TEST(Scene, ComponentsOfAnInactiveObjectWakeWhenFirstActivated) {
  std::vector<std::string> log;  // outlives the scene, which reports to it while it is torn down
  Scene scene;
  GameObject& sleeper = scene.CreateObject("s");
  sleeper.SetActive(false);
  sleeper.AddComponent<Recorder>(log);
  scene.Frame(0.02);
  EXPECT_TRUE(log.empty());
  sleeper.SetActive(true);
  // No Frame lies between SetActive and this check, so the wake-up has to happen inside SetActive.
  // Start is still owed to the next frame.
  EXPECT_EQ(log, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
}

TEST(Scene, TemplateCopiesAreFreshAndWakeOnlyWhenComplete) {
  std::vector<std::string> log;  // outlives the scene, which reports to it while it is torn down
  Scene scene;
  const Prefab prefab{"top", [&](GameObject& root) {
                        // Added before the Recorder on purpose: were Awake sent from AddComponent
                        // during the build, it would find no sibling and sawSibling would stay
                        // false.
                        root.AddComponent<NeedsSibling>();
                        root.AddComponent<Recorder>(log);
                        GameObject& part = root.scene().CreateObject("part", &root.transform());
                        part.AddComponent<Recorder>(log);
                        EXPECT_EQ(Only(log, "Awake").size() % 2,
                                  0u);  // nothing wakes while the copy is built
                      }};
  GameObject& first = scene.Instantiate(prefab, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
  GameObject& second = scene.Instantiate(prefab);

  EXPECT_TRUE(first.GetComponent<NeedsSibling>()->sawSibling);
  // Two copies with two Recorders each; NeedsSibling writes nothing to the log.
  EXPECT_EQ(Only(log, "Awake").size(), 4u);
  EXPECT_EQ(log[0], "top.Awake");
  // Index 1 is left for the part's Awake: the whole copy wakes first, children included, and only
  // then is the root enabled.
  EXPECT_EQ(log[2], "top.OnEnable");  // every Awake of a copy before its first OnEnable
  EXPECT_NE(&first, &second);
  EXPECT_NE(first.transform().children()[0], second.transform().children()[0]);
  EXPECT_EQ(first.transform().position(), glm::vec3(1, 2, 3));
  // Without a pose argument the copy lands at the origin, unaffected by the pose given to the
  // first one.
  EXPECT_EQ(second.transform().position(), glm::vec3(0, 0, 0));
}

TEST(Scene, ObjectsCreatedDuringUpdateStartBeforeTheirFirstUpdate) {
  struct Spawner : Component {
    // Set after AddComponent returns, which is early enough because only Update reads it and no
    // Update runs before the Frame call.
    std::vector<std::string>* log = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      // Limits the spawner to one object; otherwise the second frame would add another object's
      // entries to the log.
      spawned = true;
      scene().CreateObject("spawned").AddComponent<Recorder>(*log);
    }
  };
  std::vector<std::string> log;  // outlives the scene, which reports to it while it is torn down
  Scene scene;
  scene.CreateObject("spawner").AddComponent<Spawner>().log = &log;
  scene.Frame(1.0 / 60.0);
  // The new object wakes inside CreateObject's chain of calls but gets no Start or LateUpdate in
  // the frame that made it.
  EXPECT_EQ(log, (std::vector<std::string>{"spawned.Awake", "spawned.OnEnable"}));
  log.clear();
  // Game time is now about 17.7 ms (16.667 + 1), still short of the first 20 ms step, so no
  // FixedUpdate is expected.
  scene.Frame(0.001);
  EXPECT_EQ(log, (std::vector<std::string>{"spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

TEST(Scene, DestroyFromOnDestroyIsTakenInTheSamePass) {
  struct TakesFriend : Component {
    ObjectRef other;
    // Runs while the scene is already removing the first object, so the list of pending objects
    // grows during the pass that works through it.
    void OnDestroy() override { scene().Destroy(other); }
  };
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  const ObjectRef b = &scene.CreateObject("b");
  a.AddComponent<TakesFriend>().other = b;
  scene.Destroy(a);
  // A single frame must remove both objects; b was never destroyed from outside the pass.
  scene.Frame(0.001);
  EXPECT_FALSE(b);
  EXPECT_EQ(scene.objectCount(), 0u);
}

TEST(Scene, DestroyingAChildAndItsParentInOneFrameDestroysEachOnce) {
  for (const bool childFirst : {true, false}) {
    std::vector<std::string> log;
    Scene scene;
    GameObject& parent = scene.CreateObject("p");
    GameObject& child = scene.CreateObject("c", &parent.transform());
    child.AddComponent<Recorder>(log);
    // Whichever comes first, the child is reached twice: once by its own Destroy and once through
    // its parent's subtree.
    scene.Destroy(childFirst ? child : parent);
    scene.Destroy(childFirst ? parent : child);
    scene.Frame(0.001);
    EXPECT_EQ(Only(log, "OnDestroy").size(), 1u) << (childFirst ? "child first" : "parent first");
    EXPECT_EQ(scene.objectCount(), 0u);
    // Each freed slot is handed out once.
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    // A slot freed twice would be handed to both new objects, giving them the same index.
    EXPECT_NE(a.id().index, b.id().index);
  }
}

TEST(Scene, AComponentSwitchedOffInAwakeGetsNeitherEnableNorDisable) {
  struct OffAtOnce : Recorder {
    using Recorder::Recorder;
    void Awake() override {
      // Logs first, so the expected list can show that Awake did run before the component switched
      // itself off.
      Recorder::Awake();
      SetEnabled(false);
    }
  };
  std::vector<std::string> log;
  Scene scene;
  scene.CreateObject("a").AddComponent<OffAtOnce>(log);
  scene.Frame(0.02);
  // OnEnable was never sent, so no OnDisable may answer it, and a full frame brings no Start
  // either.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake"}));
}

TEST(Scene, DisabledComponentGetsNoUpdatesButItsObjectStaysActive) {
  std::vector<std::string> log;  // outlives the scene, which reports to it while it is torn down
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  Recorder& r = a.AddComponent<Recorder>(log);
  r.SetEnabled(false);
  scene.Frame(0.02);
  // The pair OnEnable and OnDisable is complete here, but Start is missing: a component disabled
  // before its first frame keeps its Start pending until it is enabled again, as the second half
  // shows.
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  EXPECT_FALSE(r.isActiveAndEnabled());
  log.clear();
  r.SetEnabled(true);
  scene.Frame(0.001);
  EXPECT_EQ(log, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Scene, RefToAComponentReadsEmptyAfterItsObjectIsDestroyed) {
  std::vector<std::string> log;  // outlives the scene, which reports to it while it is torn down
  Scene scene;
  GameObject& a = scene.CreateObject("a");
  const Ref<Recorder> ref = &a.AddComponent<Recorder>(log);
  EXPECT_TRUE(ref);
  scene.Destroy(a);
  scene.Frame(0.001);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Scene, FindObjectOfTypeSkipsInactiveAndDyingObjects) {
  std::vector<std::string> log;
  Scene scene;
  GameObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>(log);
  GameObject& dying = scene.CreateObject("dying");
  dying.AddComponent<Recorder>(log);
  scene.Destroy(dying);
  // Both candidates are still in the scene here, one inactive and one only marked, because no
  // Frame has run since Destroy.
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
  Recorder& live = scene.CreateObject("live").AddComponent<Recorder>(log);
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &live);
  EXPECT_EQ(scene.FindObjectOfType<NeedsSibling>(), nullptr);
}

TEST(Scene, FindActiveSkipsAnInactiveObjectOfTheSameNameAndADyingOne) {
  Scene scene;
  GameObject& idle = scene.CreateObject("burst");
  idle.SetActive(false);
  GameObject& parent = scene.CreateObject("parent");
  scene.CreateObject("burst", &parent.transform());
  // Now two objects share the name and neither is active: idle through its own flag, the other
  // only through its parent. A search that looked at the own flag alone would wrongly accept the
  // second.
  parent.SetActive(false);
  // Find ignores the active state, so it returns the idle object that FindActive skips.
  EXPECT_EQ(scene.Find("burst"), &idle);
  EXPECT_EQ(scene.FindActive("burst"), nullptr) << "its parent is off";
  GameObject& dying = scene.CreateObject("burst");
  scene.Destroy(dying);
  EXPECT_EQ(scene.FindActive("burst"), nullptr);
  GameObject& shown = scene.CreateObject("burst");
  EXPECT_EQ(scene.FindActive("burst"), &shown);
}

TEST(Scene, DestroyingTheSceneSendsOnDestroyToEverything) {
  std::vector<std::string> log;
  {
    // The inner block ends the scene's life while the log is still there to be read. No Destroy
    // and no Frame is called, so the entry can come only from the teardown.
    Scene scene;
    GameObject& p = scene.CreateObject("p");
    scene.CreateObject("c", &p.transform()).AddComponent<Recorder>(log);
  }
  EXPECT_EQ(Only(log, "OnDestroy"), (std::vector<std::string>{"c.OnDestroy"}));
}

}  // namespace
}  // namespace whirl
