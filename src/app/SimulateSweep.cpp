/*
 * Plays a range of seeds one after another and gathers each run's document into one sweep
 * document, or rebuilds such a document from the text of several shards. Both ways end in
 * SweepDocument, which sorts the runs by seed and computes the summary afresh from the runs' JSON,
 * so shard order does not matter. A merge accepts shards only when their recorded options are
 * equal and no seed occurs twice.
 */
#include "app/SimulateSweep.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "app/Simulate.h"

namespace whirl {

namespace {

using Json = nlohmann::ordered_json;

/// What every shard of one sweep must share: the options its seeds were played with.
Json SweepOptions(const SimulateOptions& options) {
  // An unset option is stored as null rather than left out, so a merge tells "no mode given" from
  // a mode whose number is 0. The seeds are not part of it, as they differ between shards.
  return Json{{"matches", options.matches},
              {"mode", options.mode ? Json(static_cast<int>(*options.mode)) : Json(nullptr)},
              {"opponents", options.opponents ? Json(*options.opponents) : Json(nullptr)},
              {"difficulty", options.difficulty ? Json(*options.difficulty) : Json(nullptr)},
              {"autopilot", options.autopilot}};
}

/// The runs' matches summed up as one report would sum them, from their printed form, so that a
/// sweep run whole and its shards merged say the same.
Json SweepSummary(const Json& runs) {
  // Matches are appended and times and steps added up, but the price is overwritten, so the last
  // run's value stands. A field absent from a run's summary counts as zero, while a missing
  // "matches" or "summary" throws.
  SimulateReport all;
  for (const Json& run : runs) {
    for (const Json& match : run.at("matches")) all.matches.push_back(MatchFromJson(match));
    const Json& summary = run.at("summary");
    all.coinSkinsPrice = summary.value("coinSkinsPrice", 0);
    all.gameSeconds += summary.value("totalGameSeconds", 0.0);
    all.fixedSteps += summary.value("fixedSteps", std::int64_t{0});
    all.wallSeconds += summary.value("wallSeconds", 0.0);
    all.bootWallSeconds += summary.value("bootWallSeconds", 0.0);
    all.matchGameSeconds += summary.value("matchGameSeconds", 0.0);
    all.matchFixedSteps += summary.value("matchFixedSteps", std::int64_t{0});
    all.matchWallSeconds += summary.value("matchWallSeconds", 0.0);
  }
  // The totals and rates are computed again from all the matches; averaging the runs' own rates
  // would weigh a short run like a long one.
  Json summary = SimulateDocument(all).at("summary");
  summary["seeds"] = runs.size();
  return summary;
}

Json SweepDocument(std::uint64_t first, std::uint64_t last, Json options, Json runs) {
  // Must come before the summary, which takes the matches in run order.
  std::sort(runs.begin(), runs.end(), [](const Json& a, const Json& b) {
    return a.at("seed").get<std::uint64_t>() < b.at("seed").get<std::uint64_t>();
  });
  // Computed while `runs` is still whole; the return below moves it away.
  Json summary = SweepSummary(runs);
  return Json{{"sweep", {{"first", first}, {"last", last}, {"options", std::move(options)}}},
              {"runs", std::move(runs)},
              {"summary", std::move(summary)}};
}

}  // namespace

// Leaves `range` untouched when it returns false.
bool ParseSeedRange(const std::string& text, std::pair<std::uint64_t, std::uint64_t>& range) {
  const std::size_t dots = text.find("..");
  if (dots == std::string::npos) return false;
  // The whole part must be digits that fit 64 bits: "5.." fails on its empty end, "1..5x" on the
  // leftover x, and "1...5" because its second part is ".5".
  const auto whole = [](std::string_view part, std::uint64_t& value) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return !part.empty() && error == std::errc() && end == part.data() + part.size();
  };
  std::uint64_t first = 0, last = 0;
  if (!whole(std::string_view(text).substr(0, dots), first) ||
      !whole(std::string_view(text).substr(dots + 2), last))
    return false;
  // The order check comes first because the unsigned difference would wrap. The difference is one
  // less than the count: 1..100000 gives 99999 and passes, 0..100000 gives 100000 and is refused.
  if (first > last || last - first >= maxSeeds) return false;
  range = {first, last};
  return true;
}

// Needs `options.seeds` to be set. Output is held back until the last seed is done, so a run
// without a report ends the sweep with its code and none of the gathered results printed.
int RunSweep(const SimulateOptions& options) {
  int code = 0;
  Json runs = Json::array();
  std::string text;
  // The end is tested after the run, not in the loop's head: with the largest 64-bit value as last
  // seed, `seed <= last` would hold forever.
  for (std::uint64_t seed = options.seeds->first;; ++seed) {
    SimulateOptions run = options;
    run.seeds.reset();
    run.seed = seed;
    const std::optional<SimulateReport> report = PlayRun(run, code);
    if (!report) return code;
    runs.push_back(SimulateDocument(*report));
    if (!options.json) text += SimulateText(*report);
    if (seed == options.seeds->second) break;
  }
  const Json document =
      SweepDocument(options.seeds->first, options.seeds->second, SweepOptions(options), std::move(runs));
  if (options.json) {
    std::fputs(DumpDocument(document).c_str(), stdout);
  } else {
    const Json& s = document.at("summary");
    text += fmt::format("sweep of seeds {}..{}: {} matches, player won {} ({:.1f} %)\n", options.seeds->first,
                        options.seeds->second, s.at("matches").get<int>(), s.at("playerWins").get<int>(),
                        100.0 * s.at("playerWinRate").get<double>());
    std::fputs(text.c_str(), stdout);
  }
  return code;
}

// `error` is written only on failure, so callers pass it in empty and test it afterwards.
Json MergeSweeps(const std::vector<std::string>& shards, std::string& error) {
  Json runs = Json::array();
  Json options;
  std::set<std::uint64_t> seeds;
  // Starting at opposite extremes lets the first shard replace both: 1..50 and 51..100 merge to
  // 1..100.
  std::uint64_t first = UINT64_MAX, last = 0;
  for (std::size_t i = 0; i < shards.size(); ++i) {
    // With exceptions off, bad text yields a discarded value, tested below.
    const Json shard = Json::parse(shards[i], nullptr, false);
    const auto fail = [&](std::string_view why) {
      error = fmt::format("shard {}: {}", i + 1, why);
      return Json();
    };
    if (shard.is_discarded()) return fail("not JSON");
    if (!shard.is_object() || !shard.contains("sweep") || !shard.contains("runs") ||
        !shard["runs"].is_array())
      return fail("not a sweep's document (print one with simulate --seeds FIRST..LAST --json)");
    try {
      const Json& sweep = shard.at("sweep");
      if (options.is_null()) options = sweep.at("options");
      if (sweep.at("options") != options) return fail("its seeds were played with other options");
      first = std::min(first, sweep.at("first").get<std::uint64_t>());
      last = std::max(last, sweep.at("last").get<std::uint64_t>());
      for (const Json& run : shard.at("runs")) {
        if (!seeds.insert(run.at("seed").get<std::uint64_t>()).second)
          return fail(fmt::format("seed {} is in another shard too", run.at("seed").get<std::uint64_t>()));
        runs.push_back(run);
      }
    } catch (const Json::exception& e) {
      return fail(fmt::format("a field is missing or of the wrong kind ({})", e.what()));
    }
  }
  if (runs.empty()) {
    error = "no runs to merge";
    return Json();
  }
  try {
    return SweepDocument(first, last, options, std::move(runs));
  } catch (const Json::exception& e) {
    error = fmt::format("a match is missing a field ({})", e.what());
    return Json();
  }
}

int RunMerge(const std::vector<std::string>& files) {
  std::vector<std::string> shards;
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file passes here and is refused later as "not JSON".
    if (!in) {
      std::fprintf(stderr, "whirl simulate merge: %s cannot be read\n", file.c_str());
      return 2;
    }
    shards.push_back(text.str());
  }
  std::string error;
  const Json merged = MergeSweeps(shards, error);
  if (!error.empty()) {
    std::fprintf(stderr, "whirl simulate merge: %s\n", error.c_str());
    return 2;
  }
  std::fputs(DumpDocument(merged).c_str(), stdout);
  return 0;
}

}  // namespace whirl
