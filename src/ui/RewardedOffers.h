// Whether the screens offer what only a watched advertisement would pay for: the end and defeat
// cards' reward buttons with their multiplier badges, the store's reward buttons. This game has no
// advertisement provider, so they stay hidden (the multiplier is still drawn, so the matches and
// the record do not change); rewarded skins count the daily bonuses collected instead.
#pragma once

namespace whirl {

inline constexpr bool rewardedOffers = false;

}  // namespace whirl
