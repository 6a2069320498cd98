#pragma once

#include "rt/pb/Message.h"

#include <nlohmann/json.hpp>

namespace host::proto {

// A launcher message as JSON: present fields by accessor name in field-number order, lists as
// arrays, nested messages as objects, and retained fields under "unknown" as
// [{"tag": N, "hex": "<value bytes>"}] (for a block, its contents without the length).
nlohmann::ordered_json toJson(const rt::pb::Message& message);

// Merges JSON of that form into message. Throws std::invalid_argument naming the first
// field that does not fit (unknown name, wrong type, integer out of range, bad retained value).
void fromJson(const nlohmann::json& json, rt::pb::Message& message);

}  // namespace host::proto
