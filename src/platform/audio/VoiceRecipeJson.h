// Reads one layer of a recipe file (a sound's or an instrument's) into a VoiceRecipe, checking
// every field's kind and range; a problem is thrown as a RecipeProblem.
//
//   {"waveform": "square", "pulseWidth": 0.25,
//    "pitch": {"from": "A5", "to": 220, "time": 0.1, "curve": "outExpo"},
//    "vibrato": {"rate": 6, "depth": 0.3}, "volume": {"from": 1, "to": 0}, "tremolo": {...},
//    "lowPass": 4000, "highPass": {"from": 200, "to": 2000},
//    "envelope": {"attack": 0.005, "decay": 0.1, "sustain": 0.5, "release": 0.2},
//    "gain": 0.8, "start": 0.05, "length": 0.1, "steps": {"every": 0.07, "semitones": [0, 4, 7]},
//    "seed": 7}
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/audio/VoiceRecipe.h"

namespace whirl {

/// Where a layer belongs: a sound's pitches are in Hz or note names and it has a `length`; an
/// instrument's pitches are multiples of the note's frequency, and the note gives the length.
enum class LayerUse { Sound, Instrument };

VoiceRecipe ReadVoiceRecipe(const nlohmann::json& value, const std::string& where, LayerUse use);

}  // namespace whirl
