/*
 * Stores material values in one table per value type and fills them from a descriptor. Setters and
 * getters go through Put and Get, and Parse feeds its tables through the same setters, so loaded
 * and painted values end up in the same place. Nothing here checks a property against the shader.
 */
#include "engine/render/Material.h"

#include "engine/content/Resources.h"
#include "engine/render/DescriptorContext.h"

namespace engine {
namespace {

const bool kRegistered = [] {
  Resources::RegisterKind(Material::kKind, [] { return std::make_shared<Material>(); });
  return true;
}();

// Inserts or overwrites, so the last value for a name stays. The tables compare with std::less<>,
// so the lookup takes the view as it is and a string is built only for a new key.
template <class Map, class V>
void Put(Map& map, std::string_view key, V value) {
  auto it = map.find(key);
  if (it == map.end()) map.emplace(std::string(key), std::move(value));
  else it->second = std::move(value);
}

// Returns a copy of the value and never adds an entry for a missing name.
template <class Map, class V>
V Get(const Map& map, std::string_view key, V fallback) {
  auto it = map.find(key);
  return it == map.end() ? fallback : it->second;
}

/// Reads one table of the descriptor ("colors": { "_Color": ... }) through `set`.
template <class V, class Set>
void ReadTable(DescriptorContext& ctx, const nlohmann::json& data, const char* key, Set set) {
  auto it = data.find(key);
  if (it == data.end()) return;
  // Only object iterators have keys: entry.key() below would throw on an array.
  if (!it->is_object()) {
    std::string message(1, '"');
    ctx.Error(message.append(key).append("\" is a table of property values"));
    return;
  }
  for (auto entry = it->begin(); entry != it->end(); ++entry) {
    V value{};
    // The label joins table and property, so a fault in a float reads as "floats._BlendFactor".
    ctx.ReadValue(std::string(key) + "." + entry.key(), entry.value(), value);
    set(entry.key(), std::move(value));
  }
}

}  // namespace

Material::Material(const Shader& shader) : shader_(shader) {}

Material::Material(std::string name, const Shader& shader) : name_(std::move(name)), shader_(shader) {}

void Material::SetColor(std::string_view property, const Color& color) { Put(colors_, property, color); }
Color Material::GetColor(std::string_view property) const { return Get(colors_, property, Color::white()); }
void Material::SetFloat(std::string_view property, float value) { Put(floats_, property, value); }
float Material::GetFloat(std::string_view property) const { return Get(floats_, property, 0.0f); }

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  Put(textures_, property, std::move(texture));
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  return Get(textures_, property, std::shared_ptr<Texture>());
}
void Material::SetTextureScale(std::string_view property, const Vector2& scale) { Put(scales_, property, scale); }
Vector2 Material::GetTextureScale(std::string_view property) const { return Get(scales_, property, Vector2::one()); }
void Material::SetTextureOffset(std::string_view property, const Vector2& offset) { Put(offsets_, property, offset); }
Vector2 Material::GetTextureOffset(std::string_view property) const {
  return Get(offsets_, property, Vector2::zero());
}

bool Material::Parse(const nlohmann::json& data, std::string& error) {
  // The qualified call is needed because Material::name() hides the base's and returns name_
  // itself.
  name_ = Resource::name();
  DescriptorContext ctx(data, {"shader", "colors", "floats", "textures", "textureScales", "textureOffsets"});
  std::string shaderName;
  ctx.Read("shader", shaderName);
  // A missing or empty shader name keeps the shader already set.
  if (!shaderName.empty()) shader_ = Shader::Find(shaderName);
  ReadTable<Color>(ctx, data, "colors", [this](const std::string& p, Color c) { SetColor(p, c); });
  ReadTable<float>(ctx, data, "floats", [this](const std::string& p, float f) { SetFloat(p, f); });
  ReadTable<std::shared_ptr<Texture>>(ctx, data, "textures",
                                      [this](const std::string& p, std::shared_ptr<Texture> t) { SetTexture(p, std::move(t)); });
  ReadTable<Vector2>(ctx, data, "textureScales", [this](const std::string& p, Vector2 v) { SetTextureScale(p, v); });
  ReadTable<Vector2>(ctx, data, "textureOffsets", [this](const std::string& p, Vector2 v) { SetTextureOffset(p, v); });
  // Error does not stop the reading, so after a false result the material may hold some of the
  // values.
  return ctx.Finish(error);
}

}  // namespace engine
