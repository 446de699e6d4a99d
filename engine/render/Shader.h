#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named shader and the property names its materials can be given. The list comes from the
/// project's shader table, so `HasProperty` answers what the designers' shader really offers.
class Shader {
 public:
  Shader() = default;
  Shader(std::string name, std::vector<std::string> properties);

  /// The project's shader of that name; an unknown name is logged and gives a shader of that
  /// name with no properties.
  static Shader Find(std::string_view name);

  const std::string& name() const { return name_; }
  const std::vector<std::string>& properties() const { return properties_; }
  bool HasProperty(std::string_view property) const;

 private:
  std::string name_;
  std::vector<std::string> properties_;
};

}  // namespace engine
