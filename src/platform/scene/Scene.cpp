/*
 * Keeps scene objects in generation-checked slots and takes their components from Awake and
 * OnEnable through Start and the per-frame callbacks to OnDisable and OnDestroy. A new component
 * wakes at once on an active object, but while a prefab recipe runs it waits until the outermost
 * copy is complete. Callbacks may create, switch or destroy objects in the middle of a loop, so
 * first starts, joins made during a walk and destructions are queued. Frame sets the points at
 * which those queues drain.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cassert>

namespace whirl {

// ObjectRef needs the scene's slot table.
ObjectRef::ObjectRef(const GameObject* object)
    : scene_(object ? &object->scene() : nullptr), id_(object ? object->id() : ObjectId{}) {}

// The scene is held by a plain pointer, so a reference must not be read after its scene is gone. A
// default reference has no scene and reads empty.
GameObject* ObjectRef::Get() const { return scene_ ? scene_->Get(id_) : nullptr; }

Scene::Scene() = default;

Scene::~Scene() {
  // Everything gets its OnDisable and OnDestroy while the systems still exist. A second round
  // takes what the first round's callbacks created.
  for (int round = 0; round < 2 && liveObjects_ > 0; ++round) {
    // Earlier entries, delayed ones included, can be dropped, because the roots queued next bring
    // everything below them along.
    destroyQueue_.clear();
    for (auto& slot : slots_)
      if (slot.object && !slot.object->transform().parent()) destroyQueue_.push_back({slot.object.get(), 0});
    FlushDestroyQueue();
  }
}

void Scene::Frame(double realSeconds) {
  // Components enabled since the last pass get their Start here, before the first fixed step can
  // call them.
  RunStarts();
  const int steps = time_.BeginFrame(realSeconds);
  for (int i = 0; i < steps; ++i) {
    time_.BeginFixedStep();
    ForEachLive(0, [](Component& c) { c.FixedUpdate(); });
    // Systems are walked by index with the size read each turn, so a callback that adds a system
    // does not invalidate the loop.
    for (std::size_t s = 0; s < systems_.size(); ++s) systems_[s]->FixedStep();
    time_.EndFixedStep();
    RunStarts();
  }
  for (std::size_t s = 0; s < systems_.size(); ++s) systems_[s]->BeforeUpdate();
  // A component first enabled after this point, say from another's Update, gets its Start, and so
  // its first Update and LateUpdate, in the next frame.
  RunStarts();
  ForEachLive(1, [](Component& c) { c.Update(); });
  routines_.ResumeDue();
  for (std::size_t s = 0; s < systems_.size(); ++s) systems_[s]->AfterRoutines();
  ForEachLive(2, [](Component& c) { c.LateUpdate(); });
  FlushDestroyQueue();
}

void Scene::Advance(double seconds, double frameSeconds, const std::function<bool()>& stop) {
  assert(frameSeconds > 0.0);
  const Micros total = ToMicros(seconds);
  // At least one unit, or a tiny frame length could round to 0 and the loop would never advance.
  // The last frame is cut to fit: 0.1 s in frames of 0.03 s runs three full frames and one of 0.01
  // s.
  const Micros frame = std::max<Micros>(1, ToMicros(frameSeconds));
  for (Micros done = 0; done < total && !(stop && stop()); done += frame)
    Frame(ToSeconds(std::min(frame, total - done)));
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  return NewObject(std::move(name), parent);
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
  return Build(prefab, parent, nullptr);
}

GameObject& Scene::Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
  const Pose pose{position, rotation};
  return Build(prefab, parent, &pose);
}

// A recipe may instantiate further prefabs. The depth in building_ leaves all waking to the
// outermost call, so nothing wakes while part of the copy is unfinished.
GameObject& Scene::Build(const Prefab& prefab, Transform* parent, const Pose* pose) {
  ++building_;
  GameObject& root = NewObject(prefab.name, parent);
  // The pose is set before the recipe runs, so that the recipe and Awake see it.
  if (pose) {
    root.transform().SetPosition(pose->position);
    root.transform().SetRotation(pose->rotation);
  }
  if (prefab.build) prefab.build(root);
  if (--building_ == 0) {
    // Taken out of the member first, since an Awake below may instantiate another prefab, which
    // fills and empties buildObjects_ itself.
    std::vector<GameObject*> built;
    built.swap(buildObjects_);
    // Two passes, so that an OnEnable finds the other active objects of the copy already awake.
    for (GameObject* object : built) Wake(*object);
    for (GameObject* object : built) EnableAll(*object);
    // The list's room is kept for the next copy (waking may have built others meanwhile).
    built.clear();
    if (buildObjects_.empty()) buildObjects_.swap(built);
  }
  return root;
}

// An immediate destroy hides the object from Find, Start and the per-frame callbacks from now on;
// a delayed one leaves it working until it falls due. A negative delay counts as 0.
void Scene::Destroy(GameObject& object, double delay) {
  const Micros wait = std::max<Micros>(0, ToMicros(delay));
  if (wait == 0) MarkPending(object);
  destroyQueue_.push_back({&object, time_.now() + wait});
}

void Scene::Destroy(const ObjectRef& object, double delay) {
  if (GameObject* live = object.Get()) Destroy(*live, delay);
}

// If slot 3 held generation 1 and was reused as generation 2, id {3, 1} no longer matches. Before
// the reuse the generation still matches, but the slot is empty, so the result is nullptr too.
GameObject* Scene::Get(ObjectId id) const {
  if (id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.object.get() : nullptr;
}

// Searches in slot order, not creation order: a new object in a reused low slot is found before
// older ones with the same name.
GameObject* Scene::Find(std::string_view name) const {
  for (const auto& slot : slots_)
    if (slot.object && !slot.object->destroyPending_ && slot.object->name == name) return slot.object.get();
  return nullptr;
}

GameObject* Scene::FindActive(std::string_view name) const {
  for (const auto& slot : slots_)
    if (slot.object && !slot.object->destroyPending_ && slot.object->activeInHierarchy() &&
        slot.object->name == name)
      return slot.object.get();
  return nullptr;
}

GameObject& Scene::NewObject(std::string name, Transform* parent) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  // Raised before use, so a slot's first object has generation 1 and the default id {0, 0} matches
  // nothing.
  ++slot.generation;
  slot.object = std::make_unique<GameObject>(*this, ObjectId{index, slot.generation}, std::move(name));
  ++liveObjects_;
  GameObject& object = *slot.object;
  if (building_ > 0) buildObjects_.push_back(&object);
  if (parent) object.transform().SetParent(parent, false);
  return object;
}

void Scene::OnComponentAdded(Component& component) {
  components_.push_back(&component);
  component.order_ = nextOrder_++;
  GameObject& owner = *component.owner_;
  // The component is only registered for now; Build or UpdateActivation wakes it later.
  if (building_ > 0 || !owner.activeInHierarchy()) return;
  component.awoken_ = true;
  component.Awake();
  TryEnable(component);
}

void Scene::Wake(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.awoken_) continue;
    // Set before the call, so that an Awake that switches its own object off and on is not run a
    // second time.
    c.awoken_ = true;
    c.Awake();
  }
}

// An object is active when its own switch is on and its parent, if any, is active. Switching a
// parent off leaves the child's activeSelf_ alone, so the child comes back with the parent. An
// unchanged result ends the descent, as the children depend on nothing else above them.
void Scene::UpdateActivation(GameObject& object) {
  const Transform* parent = object.transform().parent();
  const bool active = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  if (active) {
    if (building_ == 0) {  // a copy being built wakes when it is complete
      Wake(object);
      EnableAll(object);
    }
  } else {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
      Component& c = *object.components_[i];
      if (c.live_) DisableComponent(c);
      // Not tied to live_: disabling a component does not stop its routines, so one already
      // switched off may still own some.
      if (c.startedRoutines_) routines_.StopAll(&c);
    }
  }
  const auto& children = object.transform().children();
  for (std::size_t i = 0; i < children.size(); ++i) UpdateActivation(children[i]->gameObject());
}

void Scene::TryEnable(Component& component) {
  // Awake may have switched it off, or deactivated its object.
  if (component.awoken_ && component.enabled_ && !component.live_ && component.owner_->activeInHierarchy_)
    EnableComponent(component);
}

void Scene::EnableAll(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) TryEnable(*object.components_[i]);
}

void Scene::EnableComponent(Component& component) {
  // Set before OnEnable, so that an OnEnable that deactivates its object still gets the matching
  // OnDisable.
  component.live_ = true;
  JoinPhases(component);
  // Switching off and on again before Start must not queue the component twice.
  if (!component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    startQueue_.push_back(&component);
  }
  component.OnEnable();
}

void Scene::DisableComponent(Component& component) {
  component.live_ = false;
  component.OnDisable();
}

void Scene::RunStarts() {
  // Start may enable more components; they start in this same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component& c = *startQueue_[i];
    c.startQueued_ = false;
    // A component switched off before its turn loses its entry; startQueued_ is already cleared,
    // so enabling it again queues it anew.
    if (!c.live_ || c.started_ || c.owner_->destroyPending_) continue;
    c.started_ = true;
    c.Start();
  }
  startQueue_.clear();
}

namespace {
constexpr unsigned char PhaseBit(int phase) { return static_cast<unsigned char>(1u << phase); }
}  // namespace

void Scene::JoinPhases(Component& component) {
  if (component.type_) component.withoutPhases_ |= component.type_->withoutPhases;
  if ((Component::allPhases & ~component.withoutPhases_ & ~component.inPhases_) == 0) return;
  // Inserting now would shift or reallocate the list being walked.
  if (walking_ > 0) {
    joining_.push_back(&component);
    return;
  }
  for (int phase = 0; phase < 3; ++phase) {
    const unsigned char bit = PhaseBit(phase);
    if ((component.withoutPhases_ | component.inPhases_) & bit) continue;
    // Sorted by order_, so a component enabled again regains its old place: order 7 goes between 5
    // and 9.
    std::vector<Component*>& list = phases_[phase];
    const auto at =
        std::upper_bound(list.begin(), list.end(), component.order_,
                         [](std::uint64_t order, const Component* c) { return order < c->order_; });
    list.insert(at, &component);
    component.inPhases_ |= bit;
  }
}

void Scene::FlushJoining() {
  // Joining may not add to the queue: nothing walks meanwhile.
  for (std::size_t i = 0; i < joining_.size(); ++i)
    if (joining_[i]->live_) JoinPhases(*joining_[i]);
  joining_.clear();
}

template <class Fn>
void Scene::ForEachLive(int phase, Fn&& fn) {
  FlushJoining();
  std::vector<Component*>& list = phases_[phase];
  const unsigned char bit = PhaseBit(phase);
  ++walking_;
  // Components that come alive during the walk get their first call next time.
  const std::size_t count = list.size();
  bool leaving = false;
  for (std::size_t i = 0; i < count; ++i) {
    Component& c = *list[i];
    if (c.live_ && c.started_ && !c.owner_->destroyPending_) fn(c);
    // A default callback, or a component no longer live, leaves this list (the second until it
    // comes alive again).
    if ((c.withoutPhases_ & bit) || !c.live_) {
      c.inPhases_ &= static_cast<unsigned char>(~bit);
      leaving = true;
    }
  }
  --walking_;
  // Must come before FlushJoining: a component that left and came alive again in the same walk has
  // its bit cleared and waits in joining_, so its old entry goes before the new one is inserted.
  if (leaving) std::erase_if(list, [bit](const Component* c) { return !(c->inPhases_ & bit); });
  FlushJoining();
}

void Scene::FlushDestroyQueue() {
  if (destroyQueue_.empty()) return;
  const Micros now = time_.now();
  std::vector<GameObject*>& dying = dyingScratch_;
  dying.clear();
  // First every callback (OnDestroy may destroy more), then the lists, then the memory.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    if (destroyQueue_[i].dueAt > now) continue;
    // Copied, because an OnDestroy that destroys more objects may reallocate the queue. Such
    // entries without a delay are due at once and handled in this same loop.
    const ObjectRef ref = destroyQueue_[i].object;
    destroyQueue_[i].dueAt = -1;  // done; removed below
    GameObject* object = ref.Get();
    if (!object || object->dying_) continue;
    MarkPending(*object);
    // Only the objects this entry adds get callbacks: if an earlier tree filled places 0 to 2,
    // this one starts at 3.
    const std::size_t first = dying.size();
    CollectDying(*object, dying);
    for (std::size_t d = first; d < dying.size(); ++d) DestroyTree(*dying[d]);
  }
  std::erase_if(destroyQueue_, [](const PendingDestroy& p) { return p.dueAt < 0; });
  if (dying.empty()) return;

  // The lists hold plain pointers, so they are cleaned while the components still exist to be
  // asked.
  DropDeadComponents();
  for (GameObject* object : dying) {
    Transform* parent = object->transform().parent();
    // Only a surviving parent needs its child list corrected.
    if (parent && !parent->gameObject().dying_) std::erase(parent->children_, &object->transform_);
  }
  for (GameObject* object : dying) {
    const std::uint32_t index = object->id_.index;
    slots_[index].object.reset();
    freeSlots_.push_back(index);
    --liveObjects_;
  }
}

// Handles this one object only. Every live component gets OnDisable before the first OnDestroy,
// and one that never woke gets no OnDestroy.
void Scene::DestroyTree(GameObject& object) {
  // Called parent first; children follow in the dying list.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.live_) DisableComponent(c);
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.startedRoutines_) routines_.StopAll(&c);
    if (c.awoken_) c.OnDestroy();
    c.destroyed_ = true;
  }
}

void Scene::DropDeadComponents() {
  const auto dead = [](const Component* c) { return c->destroyed_; };
  std::erase_if(components_, dead);
  for (std::vector<Component*>& list : phases_) std::erase_if(list, dead);
  std::erase_if(joining_, dead);
  std::erase_if(startQueue_, dead);
}

void Scene::MarkPending(GameObject& object) {
  object.destroyPending_ = true;
  for (Transform* child : object.transform().children()) MarkPending(child->gameObject());
}

// Lists parents before their children, which gives DestroyTree its order.
void Scene::CollectDying(GameObject& object, std::vector<GameObject*>& out) {
  if (object.dying_) return;  // a child destroyed earlier in this pass is already listed
  object.dying_ = true;
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectDying(child->gameObject(), out);
}

}  // namespace whirl
