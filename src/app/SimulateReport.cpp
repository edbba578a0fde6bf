// The printouts of `whirl simulate`: one JSON document, or lines for a person.
#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/Simulate.h"
#include "content/SceneAsset.h"

namespace whirl {

namespace {

// Gives the enumerators' own spelling, which goes into both printouts. There is no default case,
// so a compiler that checks enum switches can point out an enumerator added without a name; the
// "?" after the switch answers for values outside the enum.
const char* TypeName(Spinner::AIType type) {
  switch (type) {
    case Spinner::AIType::aggresive:
      return "aggresive";
    case Spinner::AIType::offansive:
      return "offansive";
    case Spinner::AIType::defansive:
      return "defansive";
    case Spinner::AIType::clumpsy:
      return "clumpsy";
    case Spinner::AIType::aggresive2:
      return "aggresive2";
    case Spinner::AIType::center:
      return "center";
  }
  return "?";
}

// MatchFromJson compares against the exact text "player" to restore the flag, and KingsJson writes
// the same two words itself, so a change here has to be made in those places too.
const char* ControllerName(const SpinnerResult& spinner) { return spinner.player ? "player" : "AI"; }

// Figures over all matches of a report, filled by Summarize and shared by the JSON and the text so
// that both print the same numbers. Everything starts at zero, which is also what a report without
// matches prints.
struct Summary {
  int wins = 0;
  double winRate = 0.0, mean = 0.0, shortest = 0.0, longest = 0.0, median = 0.0;
  double gamePerWall = 0.0, stepsPerWall = 0.0;
  // Crown: Kings a match, and the matches won by the first spinner to take the crown.
  int crownMatches = 0, crownedMatches = 0, firstKingWins = 0;
  double medianKings = 0.0;
  // Coins the matches paid, and how many such matches buy every coin skin.
  long long coins = 0;
  double meanCoins = 0.0;
  // Stays 0 when the mean is not positive, as no number of such matches would then reach the
  // price.
  int matchesForCoinSkins = 0;
};

// Takes its values by copy because it sorts them. An odd count gives the middle one, {3, 1, 2}
// giving 2; an even count averages the middle pair, {1, 2, 3, 4} giving 0.5 * (2 + 3) = 2.5. The
// empty case must return early, or the even branch would index before the start.
double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : 0.5 * (values[half - 1] + values[half]);
}

// Compares name and side, since neither record keeps a link to the spinner itself. A player and an
// opponent sharing a name stay apart; two opponents sharing one count as the same.
bool Same(const KingChange& king, const SpinnerResult& spinner) {
  return king.name == spinner.name && king.player == spinner.player;
}

// Makes one pass to gather totals and lists, then derives the averages. It reads from a match only
// what MatchFromJson restores, so matches read back from a printed document can be summed up as
// well.
Summary Summarize(const SimulateReport& report) {
  Summary s;
  std::vector<double> lengths;
  std::vector<double> kings;
  for (const MatchResult& match : report.matches) {
    s.wins += match.playerWon ? 1 : 0;
    s.coins += match.coinsEarned;
    lengths.push_back(match.gameSeconds);
    if (match.mode != GameMode::Crown) continue;
    ++s.crownMatches;
    // A Crown match without a King still adds a 0 here, so it pulls the median down: counts of 0,
    // 2 and 3 give 2. It is left out of crownedMatches, the base for firstKingWins.
    kings.push_back(static_cast<double>(match.kingChanges.size()));
    if (match.kingChanges.empty()) continue;
    ++s.crownedMatches;
    if (match.winner && Same(match.kingChanges.front(), *match.winner)) ++s.firstKingWins;
  }
  // Guards the divisions by `count` and the dereferences of min_element and max_element, which
  // need a non-empty list.
  if (!lengths.empty()) {
    const double count = static_cast<double>(lengths.size());
    s.winRate = s.wins / count;
    s.mean = std::accumulate(lengths.begin(), lengths.end(), 0.0) / count;
    s.shortest = *std::min_element(lengths.begin(), lengths.end());
    s.longest = *std::max_element(lengths.begin(), lengths.end());
    // Must come after the mean, shortest and longest, because the list is moved away here.
    s.median = Median(std::move(lengths));
    s.meanCoins = static_cast<double>(s.coins) / count;
    // Rounded up, since a part of a match pays for nothing: a price of 1000 at a mean of 150 is
    // 6.67, so 7 matches. The test also keeps a zero mean out of the division.
    if (s.meanCoins > 0.0)
      s.matchesForCoinSkins = static_cast<int>(std::ceil(report.coinSkinsPrice / s.meanCoins));
  }
  s.medianKings = Median(std::move(kings));
  // Over the matches alone: the boot is a fixed cost that would hide their speed.
  if (report.matchWallSeconds > 0.0) {
    s.gamePerWall = report.matchGameSeconds / report.matchWallSeconds;
    s.stepsPerWall = static_cast<double>(report.matchFixedSteps) / report.matchWallSeconds;
  }
  return s;
}

/// Game seconds are whole fixed steps; rounding to the microsecond keeps the text exact and stable.
double Seconds(double seconds) { return std::round(seconds * 1e6) / 1e6; }

// The ordered JSON type keeps keys in the order they are added, so the printed order is the order
// written here. The hill's share is added just for King of the Hill.
nlohmann::ordered_json SpinnerJson(const SpinnerResult& spinner, GameMode mode) {
  nlohmann::ordered_json json{{"name", spinner.name},
                              {"controller", ControllerName(spinner)},
                              {"aiType", TypeName(spinner.aiType)},
                              {"baseType", TypeName(spinner.baseType)},
                              {"rank", spinner.rank},
                              {"kills", spinner.kills},
                              {"experience", spinner.experience}};
  if (mode == GameMode::KingOfTheHill) json["hillExperience"] = spinner.hillExperience;
  return json;
}

nlohmann::ordered_json KingsJson(const MatchResult& match) {
  // Made an array explicitly, because a default JSON value is null: a Crown match without Kings
  // then prints [] and not null.
  nlohmann::ordered_json kings = nlohmann::ordered_json::array();
  for (const KingChange& king : match.kingChanges)
    kings.push_back({{"seconds", Seconds(king.seconds)},
                     {"name", king.name},
                     {"controller", king.player ? "player" : "AI"}});
  return kings;
}

}  // namespace

// Builds the document that SimulateJson prints. Its match entries are what MatchFromJson reads
// back, so a key renamed here must be renamed there.
nlohmann::ordered_json SimulateDocument(const SimulateReport& report) {
  using Json = nlohmann::ordered_json;
  Json matches = Json::array();
  for (const MatchResult& match : report.matches) {
    Json spinners = Json::array();
    for (const SpinnerResult& spinner : match.spinners) spinners.push_back(SpinnerJson(spinner, match.mode));
    // Stays an explicit null when nobody is named the winner. The key is still written, and
    // MatchFromJson relies on that: it looks the key up with at() and then tests for null.
    Json winner = nullptr;
    if (match.winner)
      winner = Json{{"name", match.winner->name},
                    {"controller", ControllerName(*match.winner)},
                    {"aiType", TypeName(match.winner->aiType)}};
    Json entry{{"index", match.index},
               {"mode", SceneAsset::ModeName(match.mode)},
               {"gameSeconds", Seconds(match.gameSeconds)},
               {"playerWon", match.playerWon},
               {"playerRank", match.playerRank},
               {"playerKills", match.playerKills},
               {"coinsEarned", match.coinsEarned},
               {"winner", winner},
               {"spinners", spinners}};
    if (match.mode == GameMode::Crown) entry["kingChanges"] = KingsJson(match);
    matches.push_back(std::move(entry));
  }
  const Summary s = Summarize(report);
  // Game times go through Seconds, while wall times and rates are written as measured, so the
  // latter differ between two runs of the same seed.
  Json summary{{"matches", report.matches.size()},
               {"playerWins", s.wins},
               {"playerWinRate", s.winRate},
               {"meanGameSeconds", Seconds(s.mean)},
               {"shortestGameSeconds", Seconds(s.shortest)},
               {"longestGameSeconds", Seconds(s.longest)},
               {"medianGameSeconds", Seconds(s.median)},
               {"totalGameSeconds", Seconds(report.gameSeconds)},
               {"fixedSteps", report.fixedSteps},
               {"wallSeconds", report.wallSeconds},
               {"bootWallSeconds", report.bootWallSeconds},
               {"gameSecondsPerWallSecond", s.gamePerWall},
               {"fixedStepsPerSecond", s.stepsPerWall},
               {"matchGameSeconds", Seconds(report.matchGameSeconds)},
               {"matchFixedSteps", report.matchFixedSteps},
               {"matchWallSeconds", report.matchWallSeconds},
               {"coinsEarned", s.coins},
               {"meanCoinsPerMatch", s.meanCoins},
               {"coinSkinsPrice", report.coinSkinsPrice},
               {"matchesToBuyCoinSkins", s.matchesForCoinSkins}};
  // The Crown keys appear once at least one match was played in that mode, so readers must treat
  // them as optional.
  if (s.crownMatches > 0) {
    summary["medianKings"] = s.medianKings;
    summary["firstKingWins"] = s.firstKingWins;
    summary["matchesWithAKing"] = s.crownedMatches;
  }
  Json document{{"seed", report.seed},
                {"mode", SceneAsset::ModeName(report.mode)},
                {"matches", matches},
                {"summary", summary}};
  // Present when the run stopped early; the matches finished before that are still listed above.
  if (!report.error.empty()) document["error"] = report.error;
  return document;
}

std::string SimulateJson(const SimulateReport& report) { return DumpDocument(SimulateDocument(report)); }

// Indents by one space, leaves non-ASCII characters unescaped, and ends with a newline so that the
// text can go straight to the output.
std::string DumpDocument(const nlohmann::ordered_json& document) {
  // Names come from a shipped file and the record; replace bad UTF-8 rather than throw.
  return document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Rebuilds the fields Summarize needs from one entry of SimulateDocument. Keys read with at() are
// required and throw when absent; the spinner list stays empty.
MatchResult MatchFromJson(const nlohmann::ordered_json& match) {
  MatchResult result;
  result.index = match.at("index").get<int>();
  SceneAsset::ParseMode(match.at("mode").get<std::string>(), result.mode);
  result.gameSeconds = match.at("gameSeconds").get<double>();
  result.playerWon = match.at("playerWon").get<bool>();
  result.playerRank = match.at("playerRank").get<int>();
  result.playerKills = match.at("playerKills").get<int>();
  // Unlike the keys above, this one may be absent and then counts as 0.
  result.coinsEarned = match.value("coinsEarned", 0);
  if (const auto& winner = match.at("winner"); !winner.is_null()) {
    // Name and side are enough, as Same compares just those two when counting first-King wins; the
    // other fields keep their defaults.
    SpinnerResult w;
    w.name = winner.at("name").get<std::string>();
    w.player = winner.at("controller").get<std::string>() == "player";
    result.winner = w;
  }
  // The key is written for Crown matches alone, so its absence is normal and leaves the list
  // empty.
  if (const auto kings = match.find("kingChanges"); kings != match.end())
    for (const auto& king : *kings)
      result.kingChanges.push_back({king.at("seconds").get<double>(), king.at("name").get<std::string>(),
                                    king.at("controller").get<std::string>() == "player"});
  return result;
}

// Prints a line per match with its spinners below it, then the figures of Summarize. It works from
// the report directly, not from the JSON document.
std::string SimulateText(const SimulateReport& report) {
  std::string out = fmt::format("seed {}, mode {}\n", report.seed, SceneAsset::ModeName(report.mode));
  for (const MatchResult& match : report.matches) {
    const std::string winner =
        match.winner ? fmt::format("{} ({}, {})", match.winner->name, ControllerName(*match.winner),
                                   TypeName(match.winner->aiType))
                     : std::string("none (the player went out)");
    // The index counts from 0 and is printed from 1, so index 0 reads "match 1"; the JSON keeps
    // the raw index.
    out +=
        fmt::format("match {}: {}, {:.2f} s, winner {}, player {} rank {} kills {} coins {}\n",
                    match.index + 1, SceneAsset::ModeName(match.mode), match.gameSeconds, winner,
                    match.playerWon ? "won" : "lost", match.playerRank, match.playerKills, match.coinsEarned);
    for (const SpinnerResult& spinner : match.spinners) {
      out += fmt::format("  {:<6} {:<20} {:<10} rank {:>2}  kills {:>2}  experience {:>3}",
                         ControllerName(spinner), spinner.name, TypeName(spinner.aiType), spinner.rank,
                         spinner.kills, spinner.experience);
      if (match.mode == GameMode::KingOfTheHill) out += fmt::format(" (hill {})", spinner.hillExperience);
      out += '\n';
    }
    if (match.mode != GameMode::Crown) continue;
    out += fmt::format("  kings {}:", match.kingChanges.size());
    for (const KingChange& king : match.kingChanges)
      out += fmt::format(" {} {:.1f} s,", king.name, king.seconds);
    // Overwrites the last character with the line end. After Kings that is the trailing comma;
    // with none it is the colon, so the line reads "kings 0".
    out.back() = '\n';
  }
  const Summary s = Summarize(report);
  // The rate is a fraction, scaled here for display: 3 wins in 4 matches is 0.75 and prints as
  // 75.0 %.
  out +=
      fmt::format("{} matches, player won {} ({:.1f} %)\n", report.matches.size(), s.wins, 100.0 * s.winRate);
  out += fmt::format("match length: mean {:.2f} s, median {:.2f} s, shortest {:.2f} s, longest {:.2f} s\n",
                     s.mean, s.median, s.shortest, s.longest);
  out += fmt::format("coins: {:.0f} a match; every coin skin ({} coins) takes {} such matches\n", s.meanCoins,
                     report.coinSkinsPrice, s.matchesForCoinSkins);
  if (s.crownMatches > 0)
    out += fmt::format("crown: median {:.1f} Kings a match; the first King won {} of {} matches with one\n",
                       s.medianKings, s.firstKingWins, s.crownedMatches);
  out += fmt::format(
      "throughput: {:.1f} game s in {:.2f} wall s = {:.0f} game s per wall s, {:.0f} fixed steps per s\n",
      report.matchGameSeconds, report.matchWallSeconds, s.gamePerWall, s.stepsPerWall);
  out += fmt::format("boot: {:.0f} ms\n", 1000.0 * report.bootWallSeconds);
  return out;
}

}  // namespace whirl
