// The five rounds of a daily tournament, in the order they are played.
#pragma once

namespace whirl {

/// 4 − the record's rounds left: Round1 while four rounds remain after it, Final when none.
enum class Round { Round1 = 0, Round2 = 1, QuarterFinal = 2, SemiFinal = 3, Final = 4 };

}  // namespace whirl
