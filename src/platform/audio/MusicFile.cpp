/*
 * Turns JSON text into scores in two passes: the instruments go onto a shelf first, then each
 * theme copies from it those its tracks play. The readers build their value from checked fields
 * and throw a RecipeProblem at the first one they refuse. ReadEach catches it, adds a sentence to
 * the problems and goes on to the next recipe, so a bad recipe takes down only itself and the
 * themes that play it. Themes are built whole before they are stored, so no half-read score
 * reaches the result.
 */
#include "platform/audio/MusicFile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/audio/NoteName.h"
#include "platform/audio/RecipeFile.h"
#include "platform/audio/RecipeId.h"
#include "platform/audio/RecipeJson.h"
#include "platform/audio/ScorePlayer.h"
#include "platform/audio/VoiceRecipeJson.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

using Json = nlohmann::json;

/// The instruments that loaded, and the names of those left out.
struct InstrumentShelf {
  std::map<std::string, Instrument, std::less<>> loaded;
  // Kept so that ReadTrack can tell an instrument that failed to load from a name the file never
  // defined.
  std::set<std::string, std::less<>> leftOut;
};

// A layer that throws ends the whole instrument, so one on the shelf has every layer its recipe
// lists.
Instrument ReadInstrument(const Json& value) {
  RecipeFields fields(value, "", "the instrument");
  Instrument instrument;
  const Json& layers = ArrayOf(fields.Need("layers"), "layers", 1, 16);
  for (std::size_t i = 0; i < layers.size(); ++i)
    instrument.layers.push_back(ReadVoiceRecipe(layers[i], ItemPath("layers", i), LayerUse::Instrument));
  fields.Finish();
  return instrument;
}

// `every` is the length of the track's pattern in beats, which bounds where a note may start.
ScoreNote ReadNote(const Json& value, const std::string& where, double every) {
  const Json& parts = ArrayOf(value, where, 3, 4);
  ScoreNote note;
  const std::string nameWhere = ItemPath(where, 0);
  // The type is tested first because get_ref throws the JSON library's own exception on a
  // non-string, which ReadEach does not catch. This way a number and a misspelt name get the same
  // refusal.
  const std::optional<int> pitch =
      parts[0].is_string() ? NoteName::Parse(parts[0].get_ref<const std::string&>()) : std::nullopt;
  if (!pitch) RefuseValue(nameWhere, "a note name like \"C4\", \"F#3\" or \"Bb5\"", parts[0]);
  note.pitch = *pitch;
  note.start = NumberIn(parts[1], ItemPath(where, 1), 0.0, every);
  // A start at `every` itself would be beat 0 of the next repetition. With `every` at 8, a start
  // of 7.5 passes and 8 is refused.
  if (note.start >= every)
    RefuseValue(ItemPath(where, 1), fmt::format("a beat before the pattern's end ({})", every), parts[1]);
  // The length is not held against `every`, so a note may sound on past the end of its pattern.
  note.length = NumberIn(parts[2], ItemPath(where, 2), 1.0 / 64.0, 64.0);
  note.velocity = parts.size() > 3 ? NumberIn(parts[3], ItemPath(where, 3), 0.0, 1.0) : 1.0f;
  return note;
}

/// Reads a track, taking its instrument onto the score's list the first time a track plays it.
ScoreTrack ReadTrack(const Json& value, const std::string& where, const InstrumentShelf& shelf,
                     std::vector<std::string>& instrumentNames, Score& score) {
  RecipeFields fields(value, where);
  ScoreTrack track;
  const std::string name = fields.Text("instrument", 1, 40);
  if (shelf.leftOut.count(name))
    throw RecipeProblem{
        fmt::format("{} plays {}, which is left out", fields.Where("instrument"), Log::Quoted(name, 40))};
  const auto found = shelf.loaded.find(name);
  if (found == shelf.loaded.end())
    throw RecipeProblem{fmt::format("{} plays {}, which is not among the instruments",
                                    fields.Where("instrument"), Log::Quoted(name, 40))};
  // The names and score.instruments grow together, so a position in one is the position in the
  // other. For a new name the search ends at the list's size, which is the very index the two
  // push_backs below then fill.
  const auto known = std::find(instrumentNames.begin(), instrumentNames.end(), name);
  track.instrument = static_cast<std::size_t>(known - instrumentNames.begin());
  if (known == instrumentNames.end()) {
    instrumentNames.push_back(name);
    score.instruments.push_back(found->second);
  }
  track.gain = fields.Number("gain", 0.0, 4.0, track.gain);
  track.pan = fields.Number("pan", -1.0, 1.0, track.pan);
  // Without the key the pattern spans the whole loop and plays once. The score's bars must be set
  // by now, as its beats give both the upper limit and this default.
  track.every = fields.Number("every", 0.25, score.beats(), static_cast<float>(score.beats()));
  if (const Json* transpose = fields.Find("transpose")) {
    const std::string listWhere = fields.Where("transpose");
    const Json& list = ArrayOf(*transpose, listWhere, 1, 64);
    // The file's list replaces the default one instead of adding to it.
    track.transpose.clear();
    for (std::size_t i = 0; i < list.size(); ++i)
      track.transpose.push_back(static_cast<int>(WholeIn(list[i], ItemPath(listWhere, i), -48, 48)));
  }
  const std::string notesWhere = fields.Where("notes");
  const Json& notes = ArrayOf(fields.Need("notes"), notesWhere, 1, 1024);
  // Both iterators are dereferenced for each note, so the list must never be empty here; one read
  // from the file needs at least one entry.
  const auto [lowest, highest] = std::minmax_element(track.transpose.begin(), track.transpose.end());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const ScoreNote note = ReadNote(notes[i], ItemPath(notesWhere, i), track.every);
    // The other transpositions lie between these two, so checking the extremes covers the list.
    // With [0, 5], a pitch of 45 reaches 45 to 50 and passes, while 124 would reach 129 and is
    // refused.
    if (note.pitch + *lowest < 0 || note.pitch + *highest > 127)
      throw RecipeProblem{
          fmt::format("{} leaves the notes C-1 to G9 when transposed", ItemPath(notesWhere, i))};
    track.notes.push_back(note);
  }
  fields.Finish();
  return track;
}

/// Voices a loop of the score starts: every note of every repetition, once for each layer.
std::size_t VoicesOf(const Score& score) {
  std::size_t voices = 0;
  for (const ScoreStem& stem : score.stems)
    for (const ScoreTrack& track : stem.tracks) {
      // A last repetition cut short by the loop's end counts as a full one: 32 beats with a
      // pattern of 12 make 3 turns, so 10 notes on 2 layers count as 60 voices.
      const auto turns = static_cast<std::size_t>(std::ceil(score.beats() / track.every));
      voices += turns * track.notes.size() * score.instruments[track.instrument].layers.size();
    }
  return voices;
}

// The tempo and bars come first, because the loop's length and the limits of each track's pattern
// are worked out from them.
Score ReadTheme(const Json& value, const InstrumentShelf& shelf) {
  RecipeFields fields(value, "", "the theme");
  Score score;
  score.tempo = NumberIn(fields.Need("tempo"), "tempo", 40.0, 240.0);
  score.beatsPerBar = static_cast<int>(WholeIn(fields.Need("beatsPerBar"), "beatsPerBar", 1, 16));
  score.bars = static_cast<int>(WholeIn(fields.Need("bars"), "bars", 1, 64));
  // The ranges above allow far longer loops when combined, so the product has its own limit. At
  // tempo 96, 32 beats last 20 s.
  if (const double seconds = score.beats() * score.secondsPerBeat(); seconds > MusicFile::maxLoopSeconds)
    throw RecipeProblem{
        fmt::format("its loop lasts {:.1f} s, more than {} s", seconds, MusicFile::maxLoopSeconds)};
  score.peak = fields.Number("peak", 0.01, 1.0, score.peak);
  // Shared by the tracks of all stems, so an instrument is copied into the score once however many
  // tracks play it.
  std::vector<std::string> instrumentNames;
  const Json& stems = ArrayOf(fields.Need("stems"), "stems", 1, 8);
  for (std::size_t s = 0; s < stems.size(); ++s) {
    RecipeFields stemFields(stems[s], ItemPath("stems", s));
    ScoreStem stem;
    // A stem's name may become part of a file's name (tools/render-sounds), so it follows the ids' rule.
    stem.name = stemFields.Text("name", 1, 40);
    if (!RecipeId::Valid(stem.name)) RefuseValue(stemFields.Where("name"), RecipeId::rule, stems[s]["name"]);
    // The stem joins the score only after this loop, so it is never compared with itself.
    for (const ScoreStem& earlier : score.stems)
      if (earlier.name == stem.name)
        throw RecipeProblem{
            fmt::format("{} is {} again", stemFields.Where("name"), Log::Quoted(stem.name, 40))};
    const std::string tracksWhere = stemFields.Where("tracks");
    const Json& tracks = ArrayOf(stemFields.Need("tracks"), tracksWhere, 1, 32);
    for (std::size_t t = 0; t < tracks.size(); ++t)
      stem.tracks.push_back(ReadTrack(tracks[t], ItemPath(tracksWhere, t), shelf, instrumentNames, score));
    stemFields.Finish();
    score.stems.push_back(std::move(stem));
  }
  fields.Finish();
  // Counted last, since it needs every track's notes and the layers of the instruments they play.
  if (const std::size_t voices = VoicesOf(score); voices > MusicFile::maxVoices)
    throw RecipeProblem{fmt::format("it plays {} notes a loop, more than {}", voices, MusicFile::maxVoices)};
  return score;
}

/// Reads each recipe of the object `key` of `root` with `read`, keeping those that load and
/// saying why each other one is left out.
template <class Read>
void ReadEach(const Json& root, std::string_view key, std::string_view kind, std::string_view fileName,
              std::vector<std::string>& problems, Read read) {
  // A missing section is a problem of the file, not of one recipe, so it gets a single sentence
  // and `read` is not called.
  const auto found = root.find(key);
  if (found == root.end() || !found->is_object()) {
    problems.push_back(
        fmt::format("{}: no {}s: \"{}\" must be an object of them by name", fileName, kind, key));
    return;
  }
  for (const auto& [id, value] : found->items()) {
    // From here on the id is known to follow the rule, which is why the message below prints it as
    // it stands while this one quotes it.
    if (!RecipeId::Valid(id)) {
      problems.push_back(fmt::format("{}: the {} {} is left out: a name is {}", fileName, kind,
                                     Log::Quoted(id, 60), RecipeId::rule));
      read(id, nullptr);
      continue;
    }
    try {
      read(id, &value);
    } catch (const RecipeProblem& problem) {
      problems.push_back(fmt::format("{}: {} \"{}\" is left out: {}", fileName, kind, id, problem.text));
      // This is a second call for the same id, now with null to say it was left out. It runs
      // outside the try, so `read` must not throw a RecipeProblem when given null.
      read(id, nullptr);
    }
  }
}

}  // namespace

MusicFileResult MusicFile::Load(const std::filesystem::path& assetsDir) {
  return RecipeFile::Load<MusicFileResult>(assetsDir, assetPath, "music", Parse);
}

MusicFileResult MusicFile::Parse(std::string_view text, std::string_view fileName) {
  MusicFileResult result;
  // Without a top object there are no themes to read, and the result carries only the problems.
  const std::optional<Json> json = RecipeFile::TopObject(text, fileName, "music", result.problems);
  if (!json) return result;
  // An unknown key is reported but stops nothing; "about" is let through without a word.
  for (const auto& [key, value] : json->items())
    if (key != "instruments" && key != "themes" && key != "about")
      result.problems.push_back(
          fmt::format("{} has a key nothing reads: {}", fileName, Log::Quoted(key, 40)));

  InstrumentShelf shelf;
  // This pass must come before the themes, because ReadTrack looks its instruments up on the
  // finished shelf.
  ReadEach(*json, "instruments", "instrument", fileName, result.problems,
           [&](const std::string& id, const Json* value) {
             // ReadInstrument runs before emplace, so a throw leaves nothing in `loaded`, and the
             // null call that follows puts the name in `leftOut`.
             if (value)
               shelf.loaded.emplace(id, ReadInstrument(*value));
             else
               shelf.leftOut.insert(id);
           });
  ReadEach(*json, "themes", "theme", fileName, result.problems,
           [&](const std::string& id, const Json* value) {
             // Nothing refers to a theme by name here, so one left out needs no record beyond its
             // problem.
             if (value) result.themes.emplace(id, ReadTheme(*value, shelf));
           });
  return result;
}

}  // namespace whirl
