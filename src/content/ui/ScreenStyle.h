// The look every screen shares: the colours of cards, buttons and counters, and the margins that
// keep widgets clear of a phone's rounded corners, so that a change of taste is made in one place.
#pragma once

#include <glm/glm.hpp>

namespace whirl::screen_style {

// Surfaces.
inline const glm::vec4 backdropDim{0.03f, 0.04f, 0.12f, 0.72f};
inline const glm::vec4 pill{0.06f, 0.08f, 0.2f, 0.6f};
inline const glm::vec4 cardBorder{0.45f, 0.52f, 1.0f, 1.0f};
inline const glm::vec4 cardFill{0.15f, 0.17f, 0.42f, 1.0f};
inline const glm::vec4 cardLight{0.98f, 0.98f, 1.0f, 0.95f};
inline const glm::vec4 ink{0.13f, 0.16f, 0.32f, 1.0f};
inline const glm::vec4 white{1.0f};
inline const glm::vec4 gold{1.0f, 0.84f, 0.2f, 1.0f};
inline const glm::vec4 textShadow{0.02f, 0.03f, 0.1f, 0.45f};

// Button faces; each gets a darker shadow under it (ButtonLook).
inline const glm::vec4 green{0.3f, 0.8f, 0.3f, 1.0f};
inline const glm::vec4 orange{1.0f, 0.56f, 0.12f, 1.0f};
inline const glm::vec4 blue{0.22f, 0.58f, 1.0f, 1.0f};
inline const glm::vec4 purple{0.6f, 0.38f, 0.96f, 1.0f};
inline const glm::vec4 pink{1.0f, 0.35f, 0.5f, 1.0f};
inline const glm::vec4 grey{0.56f, 0.6f, 0.7f, 1.0f};

// Gauges.
inline const glm::vec4 rankFill{0.45f, 0.92f, 0.35f, 1.0f};
inline const glm::vec4 rageFill{1.0f, 0.45f, 0.1f, 1.0f};
inline const glm::vec4 badgeRed{0.95f, 0.2f, 0.25f, 1.0f};

/// Reference pixels kept free along the sides and the top of the portrait screen.
inline constexpr float sideMargin = 40.0f;
inline constexpr float topMargin = 60.0f;
/// How far a button's face stands above its shadow, reference pixels.
inline constexpr float buttonDepth = 14.0f;

/// The sort order of the end card's dim, a canvas below the screens' own (order 0): the winner's
/// confetti is raised to it, so that it falls over the dim and under the card and every screen.
inline constexpr int endCardDimOrder = -1;

/// `colour` with its brightness scaled by `factor` (alpha kept), for shadows and borders.
inline glm::vec4 Shade(const glm::vec4& colour, float factor) {
  return {glm::vec3(colour) * factor, colour.a};
}

}  // namespace whirl::screen_style
