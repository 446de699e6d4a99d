#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// An asset loaded from content/resources/<path>.json: a template, or a small descriptor (a
/// texture, a sprite, a clip) with a name and the kind's own values. Loaded once, shared, and
/// never changed after loading.
class Resource {
 public:
  virtual ~Resource() = default;
  /// The path it was loaded by ("PlayerVehicles/Car1").
  const std::string& path() const { return path_; }
  /// Its own name (the file's "name", else the last part of the path).
  const std::string& name() const { return name_; }
  const nlohmann::json& data() const { return data_; }
  /// Reads the kind's own values; on a fault it fills `error` and answers false.
  virtual bool Parse(const nlohmann::json& /*data*/, std::string& /*error*/) { return true; }

 private:
  friend class Resources;
  std::string path_;
  std::string name_;
  nlohmann::json data_;
};

}  // namespace engine
