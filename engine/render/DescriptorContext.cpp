/*
 * Screens a descriptor's keys on construction, then gathers faults from the reads that follow
 * until Finish reports the outcome.
 */
#include "engine/render/DescriptorContext.h"

namespace engine {

DescriptorContext::DescriptorContext(const nlohmann::json& data, std::initializer_list<std::string_view> keys)
    : data_(data) {
  for (auto it = data.begin(); it != data.end(); ++it) {
    const std::string& key = it.key();
    if (key == "kind" || key == "name") continue;
    bool known = false;
    for (std::string_view k : keys) known = known || k == key;
    if (!known) Error("unknown field \"" + key + "\"");
  }
}

void DescriptorContext::Error(const std::string& message) {
  // The first fault wins, so an unknown key found by the constructor hides later bad values.
  if (!error_.empty()) return;
  error_ = where_.empty() ? message : "\"" + where_ + "\": " + message;
}

bool DescriptorContext::Finish(std::string& error) const {
  if (error_.empty()) return true;
  error = error_;
  return false;
}

}  // namespace engine
