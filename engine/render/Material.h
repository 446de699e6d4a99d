#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Resource.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

/// A property bag of a named shader: colours, floats and textures by property name, with a
/// texture scale and offset per texture property. Values are kept whatever the shader, so
/// swapping the shader keeps them; `HasProperty` tells whether the current shader uses one.
/// Unset values read as white, 0, no texture, scale (1, 1) and offset (0, 0).
///
/// Also a resource kind: { "kind": "Material", "shader": "VIS/Body", "colors": { "_Color": "#FF0000" },
/// "floats": { "_BlendFactor": 0.65 }, "textures": { "_MainTex": "res:Wraps/Flames" },
/// "textureScales": { "_MainTex": [1, 1] }, "textureOffsets": { "_MainTex": [0, 0] } }.
/// A loaded material is shared by every renderer naming it; renderers hand out copies to paint.
class Material : public Resource {
 public:
  static constexpr const char* kKind = "Material";

  Material() = default;
  explicit Material(const Shader& shader);
  Material(std::string name, const Shader& shader);
  /// A copy with every value; the copy is a separate material.
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  /// Its own name (the descriptor's name; copies made for a renderer end in " (Instance)").
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const Shader& shader() const { return shader_; }
  void SetShader(const Shader& shader) { shader_ = shader; }
  /// Swaps to the project's shader of that name (see Shader::Find); values stay.
  void SetShader(std::string_view shaderName) { shader_ = Shader::Find(shaderName); }
  bool HasProperty(std::string_view property) const { return shader_.HasProperty(property); }

  void SetColor(std::string_view property, const Color& color);
  Color GetColor(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property) const;
  /// Integers are stored as floats, as shaders read them.
  void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
  int GetInt(std::string_view property) const { return Mathf::ToInt(GetFloat(property)); }
  /// A null texture clears the property.
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  void SetTextureScale(std::string_view property, const Vector2& scale);
  Vector2 GetTextureScale(std::string_view property) const;
  void SetTextureOffset(std::string_view property, const Vector2& offset);
  Vector2 GetTextureOffset(std::string_view property) const;

  /// "_Color".
  Color color() const { return GetColor(kColor); }
  void SetColor(const Color& color) { SetColor(kColor, color); }
  /// "_MainTex" and its scale and offset.
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
  void SetMainTextureScale(const Vector2& scale) { SetTextureScale(kMainTex, scale); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
  void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(kMainTex, offset); }

  bool Parse(const nlohmann::json& data, std::string& error) override;

  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTex = "_MainTex";

 private:
  template <class V>
  using Table = std::map<std::string, V, std::less<>>;

  std::string name_;
  Shader shader_;
  Table<Color> colors_;
  Table<float> floats_;
  Table<std::shared_ptr<Texture>> textures_;
  Table<Vector2> scales_;
  Table<Vector2> offsets_;
};

}  // namespace engine
