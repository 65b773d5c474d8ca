// Mutations that keep a JSON input JSON, for fuzzers of content files: byte mutations seldom get past the
// parser, so most inputs that parse are changed as JSON (a value swapped for an edge case, another value of
// the file or a value of another type, an element removed or doubled), the rest by libFuzzer's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace fuzzsupport {

// Every value of the document, parents before children.
inline void collectValues(nlohmann::json& j, std::vector<nlohmann::json*>& out) {
  out.push_back(&j);
  if (j.is_structured())
    for (auto& child : j) collectValues(child, out);
}

inline void mutateValue(std::vector<nlohmann::json*>& values, std::mt19937& rng) {
  using nlohmann::json;
  json& target = *values[rng() % values.size()];
  const json& other = *values[rng() % values.size()];
  // Past float's range (3.4e38) and below its smallest (1.4e-45) too: content numbers are read as floats.
  static const json kEdges[] = {0,     -1,      1,     2147483647,    -2147483648LL, 4294967296LL, 1e30,
                                -1e30, 3.5e38,  1e-46, -0.0,          0.5,           1e-30,        "",
                                "x",   nullptr, true,  json::array(), json::object()};
  switch (rng() % 5) {
    case 0:
      target = kEdges[rng() % std::size(kEdges)];
      break;
    case 1:
      if (&other != &target) target = json(other);  // a copy: `other` may be inside `target`
      break;
    case 2:
      if (target.is_array() && !target.empty())
        target.erase(rng() % target.size());
      else if (target.is_object() && !target.empty())
        target.erase(std::next(target.begin(), rng() % target.size()));
      break;
    case 3:
      if (target.is_array() && !target.empty()) target.push_back(json(target[rng() % target.size()]));
      break;
    default:
      if (target.is_number())
        target = target.dump();
      else if (target.is_string())
        target = json::array({target});
      else
        target = 1;
      break;
  }
}

// The body of a LLVMFuzzerCustomMutator for JSON inputs.
inline size_t mutateJson(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  std::mt19937 rng(seed);
  if (rng() % 4 != 0) {
    nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (!doc.is_discarded()) {
      std::vector<nlohmann::json*> values;
      collectValues(doc, values);
      const int changes = 1 + static_cast<int>(rng() % 3);
      for (int i = 0; i < changes; ++i) {
        mutateValue(values, rng);
        values.clear();  // a change may have freed some of them
        collectValues(doc, values);
      }
      const std::string text = doc.dump();
      if (text.size() <= maxSize) {
        std::memcpy(data, text.data(), text.size());
        return text.size();
      }
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}

}  // namespace fuzzsupport
