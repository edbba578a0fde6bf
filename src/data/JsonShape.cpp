/*
 * Runs the JSON library's event parser with a handler that keeps no values, only a nesting count
 * and a message. Each opening brace or bracket adds a level and each closing one takes it away; a
 * callback that returns false ends the parse there.
 */
#include "data/JsonShape.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace whirl {

namespace {

using Json = nlohmann::ordered_json;

class ShapeCheck final : public nlohmann::json_sax<Json> {
 public:
  explicit ShapeCheck(int maxDepth) : maxDepth_(maxDepth) {}

  std::string problem;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    problem = fmt::format("not valid JSON at byte {}", position);
    return false;
  }

 private:
  // With maxDepth_ 8, the eighth nested list brings depth_ to 8 and passes; the ninth brings it to
  // 9, sets the message and stops the parse.
  bool Enter() {
    if (++depth_ <= maxDepth_) return true;
    problem = fmt::format("nested deeper than {} levels", maxDepth_);
    return false;
  }
  bool Leave() {
    --depth_;
    return true;
  }
  int maxDepth_;
  int depth_ = 0;
};

}  // namespace

std::string CheckJsonShape(std::string_view text, int maxDepth) {
  ShapeCheck shape(maxDepth);
  if (Json::sax_parse(text, &shape)) return {};
  // A failed parse must not return an empty string, since callers read that as valid.
  return shape.problem.empty() ? "not valid JSON" : shape.problem;
}

}  // namespace whirl
