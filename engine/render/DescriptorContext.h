#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodec.h"
#include "engine/content/LoadContext.h"

namespace engine {

/// Reads the values of a small resource descriptor (a texture's size, a material's property
/// values, a clip's events) with the content field readers. Descriptors name no objects, so an
/// "@path" reference in one is an error. Only the keys a kind declares are accepted, so a typo
/// in a descriptor is reported instead of silently ignored.
class DescriptorContext : public LoadContext {
 public:
  /// Checks that `data` holds only "kind", "name" and the given keys.
  DescriptorContext(const nlohmann::json& data, std::initializer_list<std::string_view> keys);

  /// Reads `data[key]` into `out` when the descriptor has that key; faults name the key.
  template <class T>
  void Read(std::string_view key, T& out) {
    auto it = data_.find(key);
    if (it == data_.end()) return;
    where_ = std::string(key);
    FieldCodec<T>::Read(out, *it, *this);
    where_.clear();
  }
  /// Reads a value that is not under a key of its own (an entry of a table), naming it `where`.
  template <class T>
  void ReadValue(const std::string& where, const nlohmann::json& value, T& out) {
    where_ = where;
    FieldCodec<T>::Read(out, value, *this);
    where_.clear();
  }

  /// Reports the first fault; false when there was one.
  bool Finish(std::string& error) const;

  void Error(const std::string& message) override;
  void Defer(std::function<void()> fixup) override { fixup(); }
  SceneObject* ResolveObject(std::string_view /*path*/) override { return nullptr; }

 private:
  const nlohmann::json& data_;
  std::string where_;
  std::string error_;
};

}  // namespace engine
