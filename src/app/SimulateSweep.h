// Sweeps over seeds, spread over any job runner: `simulate --seeds FIRST..LAST` plays one shard
// (each seed a whole run on a fresh record) and prints the shard's document; `simulate merge FILE...`
// joins shards of one sweep into the document the whole sweep would have printed (the matches and
// their summary; the timings are the shards' sums).
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/SimulateOptions.h"

namespace whirl {

/// Plays `options.seeds` and prints the shard (JSON with --json). Returns the exit code.
int RunSweep(const SimulateOptions& options);

/// Joins shard documents (the text of each file) into one sweep document, or says in `error`
/// why they cannot be joined: not a sweep, another sweep's options, a seed played twice.
nlohmann::ordered_json MergeSweeps(const std::vector<std::string>& shards, std::string& error);

/// Reads the files, joins them and prints the sweep. Returns the exit code.
int RunMerge(const std::vector<std::string>& files);

/// "FIRST..LAST" (whole numbers, FIRST at most LAST, at most `maxSeeds` seeds); false otherwise.
bool ParseSeedRange(const std::string& text, std::pair<std::uint64_t, std::uint64_t>& range);
inline constexpr std::uint64_t maxSeeds = 100000;

}  // namespace whirl
