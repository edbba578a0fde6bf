/*
 * Turns one JSON layer into a VoiceRecipe, starting from the struct's defaults and replacing what
 * the JSON gives. ReadVoiceRecipe walks the fields and hands nested objects to a reader for each
 * kind, which in turn check single values against a range or a table of names. A path to the
 * current value is passed down all the way, so that a refusal can say where it happened. The
 * layer's use decides how its pitch is measured and whether it must or must not carry a length.
 */
#include "platform/audio/VoiceRecipeJson.h"

#include <string_view>
#include <utility>

#include "platform/audio/NoteName.h"
#include "platform/audio/RecipeJson.h"

namespace whirl {

namespace {

// Longest time accepted for a sweep, an envelope stage, a layer's start and its length; the gap
// between steps has its own, shorter limit.
constexpr double maxSeconds = 10.0;

constexpr std::pair<std::string_view, Waveform> waveforms[] = {
    {"sine", Waveform::Sine},         {"square", Waveform::Square}, {"saw", Waveform::Saw},
    {"triangle", Waveform::Triangle}, {"noise", Waveform::Noise},
};

// A recipe can name only the curves listed here, spelled exactly so; a new Ease needs a row before
// a recipe can use it.
constexpr std::pair<std::string_view, Ease> curves[] = {
    {"linear", Ease::Linear},
    {"inSine", Ease::InSine},
    {"outSine", Ease::OutSine},
    {"inOutSine", Ease::InOutSine},
    {"inQuad", Ease::InQuad},
    {"outQuad", Ease::OutQuad},
    {"inOutQuad", Ease::InOutQuad},
    {"inCubic", Ease::InCubic},
    {"outCubic", Ease::OutCubic},
    {"inOutCubic", Ease::InOutCubic},
    {"inQuart", Ease::InQuart},
    {"outQuart", Ease::OutQuart},
    {"inOutQuart", Ease::InOutQuart},
    {"inQuint", Ease::InQuint},
    {"outQuint", Ease::OutQuint},
    {"inOutQuint", Ease::InOutQuint},
    {"inExpo", Ease::InExpo},
    {"outExpo", Ease::OutExpo},
    {"inOutExpo", Ease::InOutExpo},
    {"inCirc", Ease::InCirc},
    {"outCirc", Ease::OutCirc},
    {"inOutCirc", Ease::InOutCirc},
    {"inBack", Ease::InBack},
    {"outBack", Ease::OutBack},
    {"inOutBack", Ease::InOutBack},
    {"inBounce", Ease::InBounce},
    {"outBounce", Ease::OutBounce},
    {"inOutBounce", Ease::InOutBounce},
    {"inElastic", Ease::InElastic},
    {"outElastic", Ease::OutElastic},
    {"inOutElastic", Ease::InOutElastic},
};

// Looks a string up in a table by exact match and returns its partner. Anything else, a value of
// another kind included, ends in RefuseValue, which has to throw because no value is returned
// after it. The table's size is deduced, so rows can be added freely.
template <class T, std::size_t N>
T Choice(const nlohmann::json& value, const std::string& where,
         const std::pair<std::string_view, T> (&names)[N], std::string_view expected) {
  if (value.is_string())
    for (const auto& [name, choice] : names)
      if (value.get_ref<const std::string&>() == name) return choice;
  RefuseValue(where, expected, value);
}

/// What the ends of a sweep may be.
struct SweepRange {
  double low, high;
  /// Note names stand for their frequencies.
  bool notes = false;
};

// The only range that takes note names. Its low end, like those of ratio and cutoff, is above 0
// because these sweeps move by equal ratios.
constexpr SweepRange hertz{1.0, 22050.0, true};
// Four octaves below the note's own frequency to four above.
constexpr SweepRange ratio{1.0 / 16.0, 16.0};
// As 0 lies outside the range, a recipe leaves a filter out by omitting its field, not by writing
// 0.
constexpr SweepRange cutoff{10.0, 22050.0};
// Silence is allowed as an end here, since volume moves in a straight line and not by ratios.
constexpr SweepRange level{0.0, 1.0};

float SweepEnd(const nlohmann::json& value, const std::string& where, const SweepRange& range) {
  if (range.notes && value.is_string()) {
    // A note's frequency is returned directly; low and high are applied to plain numbers only.
    if (const std::optional<int> note = NoteName::Parse(value.get_ref<const std::string&>()))
      return NoteName::Frequency(*note);
    RefuseValue(where, "a note name like \"C4\", \"F#3\" or \"Bb5\"", value);
  }
  return NumberIn(value, where, range.low, range.high);
}

/// A steady value, or {"from", "to", "time", "curve"}; "to" is "from" when absent.
Sweep ReadSweep(const nlohmann::json& value, const std::string& where, const SweepRange& range) {
  // The short form: a bare 4000 becomes a sweep from 4000 to 4000.
  if (!value.is_object()) return Sweep::Steady(SweepEnd(value, where, range));
  RecipeFields fields(value, where);
  Sweep sweep;
  sweep.from = SweepEnd(fields.Need("from"), fields.Where("from"), range);
  const nlohmann::json* to = fields.Find("to");
  // Without "to" both ends are equal, so steady() holds and Voice sets such a filter's cut-off
  // just once.
  sweep.to = to ? SweepEnd(*to, fields.Where("to"), range) : sweep.from;
  // Left out, the time is 0, which spreads the move over the voice's whole life.
  sweep.seconds = fields.Number("time", 0.0, maxSeconds, 0.0f);
  if (const nlohmann::json* curve = fields.Find("curve"))
    sweep.curve = Choice(*curve, fields.Where("curve"), curves,
                         "an easing curve such as \"linear\", \"outQuad\" or \"inOutExpo\"");
  fields.Finish();
  return sweep;
}

// Both fields are required, but a 0 in either is accepted and leaves the wobble off. The caller
// gives the largest depth because the unit differs: semitones for vibrato, a share of the level
// for tremolo, where more than 1 would turn the level negative.
Wobble ReadWobble(const nlohmann::json& value, const std::string& where, double maxDepth) {
  RecipeFields fields(value, where);
  Wobble wobble;
  wobble.rate = NumberIn(fields.Need("rate"), fields.Where("rate"), 0.0, 50.0);
  wobble.depth = NumberIn(fields.Need("depth"), fields.Where("depth"), 0.0, maxDepth);
  fields.Finish();
  return wobble;
}

// Each field falls back to the value a fresh Envelope already holds, so a recipe may give just the
// stages it changes. Sustain is a level from 0 to 1; the other three are seconds.
Envelope ReadEnvelope(const nlohmann::json& value, const std::string& where) {
  RecipeFields fields(value, where);
  Envelope envelope;
  envelope.attack = fields.Number("attack", 0.0, maxSeconds, envelope.attack);
  envelope.decay = fields.Number("decay", 0.0, maxSeconds, envelope.decay);
  envelope.sustain = fields.Number("sustain", 0.0, 1.0, envelope.sustain);
  envelope.release = fields.Number("release", 0.0, maxSeconds, envelope.release);
  fields.Finish();
  return envelope;
}

VoiceSteps ReadSteps(const nlohmann::json& value, const std::string& where) {
  RecipeFields fields(value, where);
  VoiceSteps steps;
  // With 0 all copies start together, which makes a chord of the list.
  steps.every = NumberIn(fields.Need("every"), fields.Where("every"), 0.0, 2.0);
  const std::string listWhere = fields.Where("semitones");
  const nlohmann::json& list = ArrayOf(fields.Need("semitones"), listWhere, 1, 16);
  // The default list already holds one untransposed copy, which would otherwise sound ahead of the
  // recipe's own. With "every" at 0.07, the list [0, 4, 7] gives three copies, starting 0, 0.07
  // and 0.14 seconds in.
  steps.semitones.clear();
  for (std::size_t i = 0; i < list.size(); ++i)
    steps.semitones.push_back(NumberIn(list[i], ItemPath(listWhere, i), -48, 48));
  // The fade compounds from copy to copy: 0.5 gives levels of 1, 0.5 and 0.25.
  steps.fade = fields.Number("fade", 0.0, 1.0, 1.0f);
  fields.Finish();
  return steps;
}

}  // namespace

VoiceRecipe ReadVoiceRecipe(const nlohmann::json& value, const std::string& where, LayerUse use) {
  RecipeFields fields(value, where);
  VoiceRecipe layer;
  layer.waveform = Choice(fields.Need("waveform"), fields.Where("waveform"), waveforms,
                          "one of \"sine\", \"square\", \"saw\", \"triangle\" and \"noise\"");
  const bool noise = layer.waveform == Waveform::Noise;
  layer.pulseWidth = fields.Number("pulseWidth", 0.01, 0.99, layer.pulseWidth);
  // A given pitch is read in Hz or as a ratio, depending on the use. When it is absent, noise
  // becomes white, a sound is refused through Need, and an instrument keeps the default of 1, the
  // note's own frequency.
  if (const nlohmann::json* pitch = fields.Find("pitch"))
    layer.pitch = ReadSweep(*pitch, fields.Where("pitch"), use == LayerUse::Sound ? hertz : ratio);
  else if (noise)
    layer.pitch = Sweep::Steady(0.0f);  // white
  else if (use == LayerUse::Sound)
    fields.Need("pitch");
  if (const nlohmann::json* vibrato = fields.Find("vibrato"))
    layer.vibrato = ReadWobble(*vibrato, fields.Where("vibrato"), 24.0);
  if (const nlohmann::json* volume = fields.Find("volume"))
    layer.volume = ReadSweep(*volume, fields.Where("volume"), level);
  if (const nlohmann::json* tremolo = fields.Find("tremolo"))
    layer.tremolo = ReadWobble(*tremolo, fields.Where("tremolo"), 1.0);
  if (const nlohmann::json* lowPass = fields.Find("lowPass"))
    layer.lowPass = ReadSweep(*lowPass, fields.Where("lowPass"), cutoff);
  if (const nlohmann::json* highPass = fields.Find("highPass"))
    layer.highPass = ReadSweep(*highPass, fields.Where("highPass"), cutoff);
  if (const nlohmann::json* envelope = fields.Find("envelope"))
    layer.envelope = ReadEnvelope(*envelope, fields.Where("envelope"));
  // Gain may boost up to four times, while the volume sweep can only lower the level.
  layer.gain = fields.Number("gain", 0.0, 4.0, layer.gain);
  layer.start = fields.Number("start", 0.0, maxSeconds, layer.start);
  // A sound has no note to hold its gate open, so it must state a length. In an instrument the
  // field is refused outright, so that nobody writes a length that would have no effect.
  if (use == LayerUse::Sound) {
    layer.length = NumberIn(fields.Need("length"), fields.Where("length"), 0.0, maxSeconds);
  } else if (fields.Find("length")) {
    throw RecipeProblem{fields.Where("length") +
                        " cannot be set: an instrument's notes give their own lengths"};
  }
  if (const nlohmann::json* steps = fields.Find("steps"))
    layer.steps = ReadSteps(*steps, fields.Where("steps"));
  // The bounds are those of a 32-bit unsigned number, so the cast keeps every accepted seed as
  // written.
  if (const nlohmann::json* seed = fields.Find("seed"))
    layer.seed = static_cast<std::uint32_t>(WholeIn(*seed, fields.Where("seed"), 0, 4294967295));
  fields.Finish();
  return layer;
}

}  // namespace whirl
