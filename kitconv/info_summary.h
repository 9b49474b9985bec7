#pragma once
// The short text of `kitconv info` (without --json), made from a reader's JSON summary.
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace kitconv {

// "16 x 16 (100 images), 32 x 32 (20 images)": the sizes that occur, the most frequent first,
// the first four of them and how many others there are. `noun` is singular ("image").
inline std::string countedSizes(const std::vector<std::pair<int, int>>& sizes, const std::string& noun) {
    std::map<std::pair<int, int>, int> counts;
    for (const auto& s : sizes) ++counts[s];
    std::vector<std::pair<std::pair<int, int>, int>> byCount(counts.begin(), counts.end());
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string out;
    const std::size_t shown = std::min<std::size_t>(byCount.size(), 4);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& [size, count] = byCount[i];
        if (i) out += ", ";
        out += std::to_string(size.first) + " x " + std::to_string(size.second) + " (" + std::to_string(count) + " " +
               noun + (count == 1 ? "" : "s") + ")";
    }
    if (byCount.size() > shown) {
        const std::size_t others = byCount.size() - shown;
        out += " and " + std::to_string(others) + " other size" + (others == 1 ? "" : "s");
    }
    return out;
}

// A value of the JSON as one short text: a number or a text as it is, an array or an object
// by how many entries it has.
inline std::string shortValue(const nlohmann::ordered_json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_array()) return std::to_string(v.size()) + (v.size() == 1 ? " entry" : " entries");
    if (v.is_object()) return std::to_string(v.size()) + (v.size() == 1 ? " field" : " fields");
    return v.dump();
}

// For a kind that brings no summary of its own: the kind, then each top-level field.
inline std::string genericSummary(const std::string& file, const std::string& kind,
                                  const nlohmann::ordered_json& info) {
    std::string out = file + ": " + info.value("kind", kind);
    for (const auto& [key, value] : info.items())
        if (key != "kind" && key != "file") out += "\n  " + key + ": " + shortValue(value);
    return out;
}

}  // namespace kitconv
