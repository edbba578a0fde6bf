/*
 * Accepts the spinner's colour for a rage effect and ignores it.
 */
#include "spinners/RageParticle.h"

namespace whirl {

void RageParticle::Init(const glm::vec4& color) { (void)color; }

}  // namespace whirl
