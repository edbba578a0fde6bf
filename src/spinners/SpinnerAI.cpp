// The computer's steering: each behaviour drives toward its target by its own rule, either adding
// an acceleration (a gentle, physical approach) or setting the velocity outright (a charge).
#include <glm/glm.hpp>

#include "platform/scene/GameObject.h"
#include "spinners/Spinner.h"

namespace whirl {

namespace {

glm::vec3 ClampLength(const glm::vec3& v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}

/// The target still exists and, when it is a spinner, has not broken.
bool Standing(const ObjectRef& target) {
  const GameObject* object = target.Get();
  if (!object) return false;
  const Spinner* spinner = object->GetComponent<Spinner>();
  return !spinner || !spinner->isBroken;
}

}  // namespace

void Spinner::AI3() {
  // A target that is gone, broken or was never given is replaced first; with nobody else in play
  // there is none to take, and the spinner coasts rather than steer at a wreck.
  if (!Standing(target)) PickATarget();
  const GameObject* aim = target.Get();
  if (!aim) return;

  const glm::vec3 t = aim->transform().position();
  const glm::vec3 o = (spinner ? *spinner : transform()).position();
  // The defensive rule adds the positions on purpose: near its target that points away from the
  // arena's centre, so a defender keeps to the rim.
  p_d = aiType == AIType::defansive ? t + o : t - o;
  s_ex_y = glm::vec3(o.x, 0.0f, o.z);
  t_ex_y = glm::vec3(t.x, 0.0f, t.z);
  s_d_t = glm::distance(s_ex_y, t_ex_y);
  p_d_c = ClampLength(p_d);
  const glm::vec3 d(p_d_c.x, 0.0f, p_d_c.z);
  const float s = speed;

  switch (aiType) {
    case AIType::aggresive:
    case AIType::aggresive2:
      if (s_d_t > 20.0f)
        MoveAI(d * s * 1.25f);
      else
        MoveSpinner(d * s * 1.5f);
      break;
    case AIType::offansive:
      multi = s_d_t > 10.0f ? 1.25f : 0.75f;
      MoveAI(d * s * multi);
      break;
    case AIType::defansive:
      MoveAI(d * s * 1.25f);
      break;
    case AIType::center:
      if (s_d_t >= 8.0f && s_d_t < 11.0f)
        MoveSpinner(d * s * 2.5f);
      else
        MoveAI(d * s * 0.5f);
      break;
    case AIType::clumpsy:
      break;
  }
}

}  // namespace whirl
