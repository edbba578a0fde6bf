#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

namespace whirl {

namespace {

// Negative or NaN spans are programming slips in game data; they run as zero rather than stall.
Micros SafeSpan(double seconds, const char* what) {
  if (seconds >= 0.0) return ToMicros(seconds);
  Log::Warn("Tween", "{} of {} s replaced by 0", what, seconds);
  return 0;
}

template <class Fn>
void WithTrack(TweenRecord& record, Fn&& fn) {
  std::visit(
      [&](auto& track) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>) fn(track);
      },
      record.track);
}

}  // namespace

TweenSystem::TweenSystem(Scene& scene) : scene_(scene) {
  // Room for a busy screen, so that the first frames do not grow these.
  order_.reserve(64);
  releaseAfterPass_.reserve(64);
}

TweenSystem::~TweenSystem() = default;

Tween TweenSystem::Add(TweenTrack track, double seconds) {
  std::uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<TweenRecord>());
    slots_.back()->slot = index;
  }
  TweenRecord& r = *slots_[index];
  r.track = std::move(track);
  r.duration = SafeSpan(seconds, "Duration");
  r.delay = 0;
  r.elapsed = 0;
  r.holdFrame = scene_.time().frameCount();
  r.loops = 1;
  r.loopType = LoopType::Restart;
  r.ease = Ease::Linear;
  r.relative = false;
  r.unscaled = false;
  r.playing = true;
  r.started = false;
  r.hasTarget = false;
  r.live = true;
  order_.push_back({index, r.generation});
  return Tween(this, index, r.generation);
}

Tween TweenSystem::Move(Transform& transform, const glm::vec3& end, double seconds) {
  Transform* t = &transform;
  return To([t] { return t->position(); }, [t](const glm::vec3& v) { t->SetPosition(v); }, end, seconds)
      .SetTarget(transform.gameObject());
}

Tween TweenSystem::LocalMove(Transform& transform, const glm::vec3& end, double seconds) {
  Transform* t = &transform;
  return To([t] { return t->localPosition(); }, [t](const glm::vec3& v) { t->SetLocalPosition(v); }, end,
            seconds)
      .SetTarget(transform.gameObject());
}

Tween TweenSystem::Scale(Transform& transform, const glm::vec3& end, double seconds) {
  Transform* t = &transform;
  return To([t] { return t->localScale(); }, [t](const glm::vec3& v) { t->SetLocalScale(v); }, end, seconds)
      .SetTarget(transform.gameObject());
}

Tween TweenSystem::PunchRotation(Transform& transform, const glm::vec3& punchDegrees, double seconds,
                                 int vibrato, float elasticity) {
  PunchTrack track;
  track.transform = &transform;
  track.punch = punchDegrees;
  track.vibrato = vibrato;
  track.elasticity = elasticity;
  return Add(TweenTrack(track), seconds).SetTarget(transform.gameObject());
}

TweenRecord* TweenSystem::Find(std::uint32_t index, std::uint32_t generation) const {
  if (index >= slots_.size()) return nullptr;
  TweenRecord* r = slots_[index].get();
  return r->live && r->generation == generation ? r : nullptr;
}

void TweenSystem::AfterRoutines() {
  const Time& time = scene_.time();
  const Micros scaled = ToMicros(time.deltaTime());
  const Micros unscaled = ToMicros(time.unscaledDeltaTime());
  {
    const Busy busy(*this);
    // Only the tweens made before the pass: a completion that starts a zero-length tween cannot
    // keep this loop going.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) Update(order_[i], scaled, unscaled);
  }
  std::erase_if(order_, [this](const Entry& e) { return !Find(e.index, e.generation); });
}

TweenSystem::Busy::Busy(TweenSystem& system) : system_(system) { ++system_.busy_; }

TweenSystem::Busy::~Busy() {
  if (--system_.busy_ > 0) return;
  for (std::size_t i = 0; i < system_.releaseAfterPass_.size(); ++i)
    system_.Release(system_.releaseAfterPass_[i]);
  system_.releaseAfterPass_.clear();
}

bool TweenSystem::StillRuns(TweenRecord& r, std::uint32_t generation) {
  if (!r.live || r.generation != generation) return false;
  if (r.hasTarget) {
    // Destroyed this frame counts as gone: the object is still there but must hear nothing more.
    const GameObject* target = r.target.Get();
    if (!target || target->destroyPending()) {
      Finish(r);
      return false;
    }
  }
  return true;
}

void TweenSystem::Update(Entry entry, Micros scaled, Micros unscaled) {
  TweenRecord* found = Find(entry.index, entry.generation);
  if (!found) return;
  TweenRecord& r = *found;
  // Anything reached through the record may have gone: the target first (paused or not), and
  // after every call into game code (getter, setter, callbacks) the tween itself.
  if (!StillRuns(r, entry.generation) || !r.playing) return;
  if (r.holdFrame != scene_.time().frameCount()) r.elapsed += r.unscaled ? unscaled : scaled;
  if (!r.started) {
    if (r.elapsed < r.delay) return;
    r.started = true;
    WithTrack(r, [&](auto& track) { track.Begin(r.relative); });
    if (!StillRuns(r, entry.generation)) return;
  }

  const Micros played = r.elapsed - r.delay;
  const bool yoyo = r.loopType == LoopType::Yoyo;
  const std::int64_t legs = std::max(1, r.loops);
  bool done;
  double eased;
  bool backward;
  if (r.duration <= 0 || (r.loops >= 0 && played / r.duration >= legs)) {
    // A zero-length tween ends on its first update, loops or not.
    done = true;
    backward = yoyo && r.loops >= 0 && legs % 2 == 0;
    eased = backward ? 0.0 : 1.0;
  } else {
    done = false;
    const std::int64_t leg = played / r.duration;
    const double position = static_cast<double>(played % r.duration) / static_cast<double>(r.duration);
    backward = yoyo && leg % 2 == 1;
    // A backward leg is the forward one played in reverse.
    eased = EaseAt(r.ease, backward ? 1.0 - position : position);
  }

  const std::uint32_t restarts = r.restarts;
  WithTrack(r, [&](auto& track) { track.Write(eased, backward); });
  if (!StillRuns(r, entry.generation)) return;
  if (r.onUpdate) {
    // Held outside the record while it runs, in case the callback gives the tween a new one.
    std::function<void()> update = std::move(r.onUpdate);
    update();
    const bool runs = StillRuns(r, entry.generation);
    if (runs && !r.onUpdate) r.onUpdate = std::move(update);
    if (!runs) return;
  }
  if (!done || r.restarts != restarts) return;
  // Gone before its completion runs, so that the callback may reuse the id freely.
  std::function<void()> complete = std::move(r.onComplete);
  Finish(r);
  if (complete) complete();
}

void TweenSystem::Finish(TweenRecord& r) {
  r.live = false;
  ++r.generation;
  if (busy_ > 0)
    releaseAfterPass_.push_back(r.slot);
  else
    Release(r.slot);
}

void TweenSystem::Release(std::uint32_t index) {
  TweenRecord& r = *slots_[index];
  r.track = std::monostate{};
  r.onUpdate = nullptr;
  r.onComplete = nullptr;
  r.id.clear();
  r.target = ObjectRef();
  freeSlots_.push_back(index);
}

void TweenSystem::DoPause(TweenRecord& r) { r.playing = false; }

void TweenSystem::DoPlay(TweenRecord& r) {
  if (r.playing) return;
  r.playing = true;
  // This frame's time passed while it was paused.
  r.holdFrame = scene_.time().frameCount();
}

void TweenSystem::DoRestart(TweenRecord& r) {
  const std::uint32_t generation = r.generation;
  if (r.started) {
    const Busy busy(*this);
    if (!StillRuns(r, generation)) return;  // never write to an object that is gone
    WithTrack(r, [](auto& track) { track.Write(0.0, false); });
    if (!StillRuns(r, generation)) return;
  }
  r.elapsed = 0;
  r.started = false;
  r.playing = true;
  r.holdFrame = scene_.time().frameCount();
  ++r.restarts;
}

int TweenSystem::Kill(std::string_view id) {
  if (id.empty()) return 0;
  int killed = 0;
  for (const auto& slot : slots_)
    if (slot->live && slot->id == id) {
      Finish(*slot);
      ++killed;
    }
  return killed;
}

void TweenSystem::KillAll() {
  for (const auto& slot : slots_)
    if (slot->live) Finish(*slot);
}

void TweenSystem::Pause(std::string_view id) {
  if (id.empty()) return;
  for (const auto& slot : slots_)
    if (slot->live && slot->id == id) DoPause(*slot);
}

void TweenSystem::Play(std::string_view id) {
  if (id.empty()) return;
  for (const auto& slot : slots_)
    if (slot->live && slot->id == id) DoPlay(*slot);
}

void TweenSystem::Restart(std::string_view id) {
  if (id.empty()) return;
  // Setters run here and may make tweens; those are new and need no restart.
  const std::size_t count = slots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenRecord& r = *slots_[i];
    if (r.live && r.id == id) DoRestart(r);
  }
}

bool TweenSystem::IsTweening(std::string_view id) const {
  if (id.empty()) return false;
  return std::any_of(slots_.begin(), slots_.end(),
                     [&](const auto& slot) { return slot->live && slot->id == id; });
}

std::size_t TweenSystem::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->live; }));
}

}  // namespace whirl
