/*
 * Tests how renderers share and copy materials, how property values relate to the shader, and how
 * material files are loaded. Renderers start from shared materials, and the first access through
 * materials() or material() gives a renderer copies of its own to paint. The content tests write
 * small JSON files into a temporary resource root and load them by resource name. Root and shader
 * definitions are global, so the fixture sets them before each test and puts them back after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Project.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Vector2;

/// A resource folder of its own and two project shaders; both put back afterwards.
class MaterialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before the root changes, so that TearDown can restore it.
    oldRoot_ = engine::Resources::root();
    engine::Resources::SetRoot(dir_.path());
    engine::Project::DefineShader("VIS/Body", {"_Color", "_MainTex", "_CubeTex", "_BlendFactor", "_DecalTex"});
    engine::Project::DefineShader("VIS/Glass", {"_Color", "_Transparency"});
  }
  void TearDown() override {
    engine::Resources::SetRoot(oldRoot_);
    engine::Project::Reset();
  }
  void Write(const std::string& path, const std::string& json) {
    // Resource names may contain folders, which an output stream would not create. The ".json" is
    // added here, so callers use the same name for writing and loading.
    std::filesystem::create_directories(std::filesystem::path(dir_.File(path)).parent_path());
    std::ofstream(dir_.File(path + ".json")) << json;
  }

  tarmac::test::TestEngine t;
  tarmac::test::TempDir dir_;
  std::string oldRoot_;
};

TEST_F(MaterialTest, EachRendererPaintsItsOwnCopy) {
  auto paint = std::make_shared<Material>("car_bodycolor", engine::Shader::Find("VIS/Body"));
  auto glass = std::make_shared<Material>("windows", engine::Shader::Find("VIS/Glass"));
  auto& a = t.engine().CreateObject("A").AddComponent<engine::MeshRenderer>();
  auto& b = t.engine().CreateObject("B").AddComponent<engine::MeshRenderer>();
  // Both renderers point at the same two objects, so paint that leaked through one would show on
  // the other.
  a.sharedMaterials = {paint, glass};
  b.sharedMaterials = {paint, glass};

  a.materials()[0]->SetColor(Color::red());
  a.material()->SetFloat("_BlendFactor", 0.65f);

  EXPECT_EQ(a.materials()[0], a.material()) << "material() is the first of the same copies";
  EXPECT_EQ(a.material()->color(), Color::red()) << "a second access must not copy again";
  EXPECT_FLOAT_EQ(a.material()->GetFloat("_BlendFactor"), 0.65f);
  EXPECT_EQ(a.materials()[0]->name(), "car_bodycolor (Instance)");
  // Only slot 0 was painted, yet slot 1 is a copy as well: access copies all the slots, not just
  // the one used.
  EXPECT_NE(a.materials()[1], glass);
  EXPECT_EQ(paint->color(), Color::white()) << "the shared material is untouched";
  EXPECT_EQ(b.sharedMaterial(), paint);
  EXPECT_EQ(b.material()->color(), Color::white());

  // A copy of the object starts from the painted material but paints its own copy.
  engine::SceneObject* clone = engine::Instantiate(a.gameObject());
  auto* c = clone->GetComponent<engine::MeshRenderer>();
  // Red shows that the clone starts from the painted copy, not from the white shared material.
  EXPECT_EQ(c->material()->color(), Color::red());
  c->material()->SetColor(Color::blue());
  EXPECT_EQ(a.material()->color(), Color::red());

  // A new shared material put in a slot is copied on the next access.
  auto fresh = std::make_shared<Material>("fresh", engine::Shader::Find("VIS/Body"));
  // The renderer already has a painted copy for this slot; the new shared material must replace
  // it, or green would go to the old one.
  a.SetSharedMaterial(fresh);
  a.material()->SetColor(Color::green());
  EXPECT_EQ(fresh->color(), Color::white());
}

TEST_F(MaterialTest, TwoCarsOfOneTemplatePaintApart) {
  Write("Materials/Body", R"({ "kind": "Material", "name": "car_bodycolor", "shader": "VIS/Body",
    "colors": { "_Color": "#FFFFFF" } })");
  Write("Cars/Car", R"({ "name": "Car", "children": [ { "name": "Chassis", "children": [
    { "name": "body", "components": [ { "type": "MeshRenderer", "materials": ["res:Materials/Body"], "sortingOrder": 2 } ] } ] } ] })");
  auto car = engine::Resources::Load<engine::Template>("Cars/Car");
  ASSERT_NE(car, nullptr);
  engine::SceneObject* first = engine::Instantiate(car);
  engine::SceneObject* second = engine::Instantiate(car);
  ASSERT_TRUE(first && second);
  auto* a = first->Find("Chassis/body")->GetComponent<engine::MeshRenderer>();
  auto* b = second->Find("Chassis/body")->GetComponent<engine::MeshRenderer>();
  // Compares pointers: both instances refer to one loaded material, which makes the separate paint
  // below worth checking.
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial()) << "content materials are shared";
  EXPECT_EQ(a->sortingOrder, 2);

  for (const auto& m : a->materials())
    if (m->name().find("bodycolor") != std::string::npos) m->SetColor(Color::red());
  // The loop painted through materials() and this reads through material(), so both must reach the
  // same lasting copy.
  EXPECT_EQ(a->material()->color(), Color::red());
  EXPECT_EQ(b->material()->color(), Color::white());
  // Loading by name again must still give white, which shows that painting did not reach the
  // loaded content.
  EXPECT_EQ(engine::Resources::Load<Material>("Materials/Body")->color(), Color::white());
}

TEST_F(MaterialTest, HasPropertyFollowsTheShaderAndSwapsKeepValues) {
  Material m(engine::Shader::Find("VIS/Body"));
  // The current shader does not list this property; the value is stored all the same and is there
  // once a shader that does is set.
  m.SetFloat("_Transparency", 0.3f);
  m.SetTexture("_DecalTex", nullptr);
  // Scale and offset are kept for the property name, even though its texture is null.
  m.SetTextureScale("_DecalTex", {1.4f, 1.0f});
  m.SetTextureOffset("_DecalTex", {-0.27f, 0.0f});

  struct Case {
    const char* property;
    bool body, glass;
  };
  for (const Case& c : {Case{"_Color", true, true}, Case{"_CubeTex", true, false}, Case{"_Transparency", false, true},
                        Case{"_color", false, false}, Case{"", false, false}}) {
    // Goes back to the first shader for each case, since the previous round ended on the other
    // one. Names are case-sensitive, so "_color" is found in neither.
    m.SetShader(engine::Shader::Find("VIS/Body"));
    EXPECT_EQ(m.HasProperty(c.property), c.body) << c.property;
    m.SetShader("VIS/Glass");
    EXPECT_EQ(m.HasProperty(c.property), c.glass) << c.property;
  }
  EXPECT_EQ(m.shader().name(), "VIS/Glass");
  EXPECT_FLOAT_EQ(m.GetFloat("_Transparency"), 0.3f) << "values survive shader swaps";
  EXPECT_EQ(m.GetTextureScale("_DecalTex"), (Vector2{1.4f, 1.0f}));
  EXPECT_EQ(m.GetTextureOffset("_DecalTex"), (Vector2{-0.27f, 0.0f}));
  // A property whose scale was not set reports one, not zero.
  EXPECT_EQ(m.GetTextureScale("_Other"), Vector2::one());
  EXPECT_EQ(m.GetTexture("_DecalTex"), nullptr);

  engine::LogCapture log;
  m.SetShader("VIS/Missing");
  EXPECT_TRUE(log.Contains("VIS/Missing"));
  // An unknown shader leaves the material without properties, but the stored values are still
  // readable, as the next line shows.
  EXPECT_FALSE(m.HasProperty("_Color"));
  EXPECT_FLOAT_EQ(m.GetFloat("_Transparency"), 0.3f);
}

TEST_F(MaterialTest, LoadsFromContentAndRejectsBadDescriptors) {
  Write("Wraps/Flames", R"({ "kind": "Texture", "width": 512, "height": 256 })");
  Write("Cubemaps/bodyColorCubeMap", R"({ "kind": "Cubemap", "width": 64, "height": 64 })");
  Write("Sprites/Coin", R"({ "kind": "Sprite", "width": 32, "height": 32 })");
  Write("Materials/Body", R"({ "kind": "Material", "name": "Body_bodycolor", "shader": "VIS/Body",
    "colors": { "_Color": "#FF000080" }, "floats": { "_BlendFactor": 0.65 },
    "textures": { "_DecalTex": "res:Wraps/Flames", "_CubeTex": "res:Cubemaps/bodyColorCubeMap" },
    "textureScales": { "_DecalTex": [2, 3] }, "textureOffsets": { "_DecalTex": [0.5, 0] } })");

  std::string error;
  auto body = engine::Resources::Load<Material>("Materials/Body", &error);
  ASSERT_NE(body, nullptr) << error;
  EXPECT_EQ(body->name(), "Body_bodycolor");
  EXPECT_TRUE(body->HasProperty("_DecalTex"));
  // The last two hex digits are alpha: 80 is 128, so alpha is 128 / 255, about 0.5.
  EXPECT_EQ(body->color(), (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  EXPECT_FLOAT_EQ(body->GetFloat("_BlendFactor"), 0.65f);
  ASSERT_NE(body->GetTexture("_DecalTex"), nullptr);
  EXPECT_EQ(body->GetTexture("_DecalTex")->width(), 512);
  // The texture must keep its real type, so that a cubemap can be got back from the general
  // texture pointer.
  EXPECT_NE(std::dynamic_pointer_cast<engine::Cubemap>(body->GetTexture("_CubeTex")), nullptr);
  EXPECT_EQ(body->GetTextureScale("_DecalTex"), (Vector2{2, 3}));
  EXPECT_EQ(body->GetTextureOffset("_DecalTex"), (Vector2{0.5f, 0}));
  EXPECT_EQ(engine::Resources::Load<engine::Texture>("Sprites/Coin"), nullptr) << "a sprite is no texture";

  struct Bad {
    const char* json;
    // A piece of text the error must contain. It names the faulty entry, for example
    // "colors._Color", so that an author can find it in the file.
    const char* reason;
  };
  int n = 0;
  for (const Bad& bad : {Bad{R"({ "kind": "Material", "colour": {} })", "colour"},
                         Bad{R"({ "kind": "Material", "colors": { "_Color": "#GG0000" } })", "colors._Color"},
                         Bad{R"({ "kind": "Material", "floats": { "_X": "high" } })", "floats._X"},
                         Bad{R"({ "kind": "Material", "textures": { "_MainTex": "res:Wraps/None" } })", "Wraps/None"},
                         Bad{R"({ "kind": "Material", "textures": { "_MainTex": "res:Sprites/Coin" } })", "Texture"},
                         Bad{R"({ "kind": "Material", "textures": [] })", "textures"},
                         Bad{R"({ "kind": "Texture", "width": -1 })", "negative"}}) {
    // Each case gets a name of its own, from Bad/M0 to Bad/M6, so no result can come from an
    // earlier one.
    const std::string path = "Bad/M" + std::to_string(n++);
    Write(path, bad.json);
    // Emptied first, so the search below cannot find its text in the message of the case before.
    error.clear();
    // LoadAny is given no type, so the "kind" in the file decides, which lets a bad texture share
    // the table with the materials.
    EXPECT_EQ(engine::Resources::LoadAny(path, &error), nullptr) << bad.json;
    EXPECT_NE(error.find(bad.reason), std::string::npos) << error;
  }
}

}  // namespace
