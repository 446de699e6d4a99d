/*
 * Helpers behind the JSON field readers: they decode colour and reference texts, name JSON kinds
 * for error lines, and read one signal binding. The text helpers only answer false, and the caller
 * words the error. ReadBinding reports through the LoadContext itself and passes each value on to
 * the codec of its type.
 */
#include "engine/content/FieldCodec.h"

#include <cctype>

namespace engine::detail {

std::string JsonKind(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "true/false";
    case nlohmann::json::value_t::string: return "a text";
    case nlohmann::json::value_t::array: return "a list";
    case nlohmann::json::value_t::object: return "an object";
    default: return "a number";
  }
}

bool ReadColorText(std::string_view text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  float channels[4] = {0, 0, 0, 1};
  // Seven characters give i = 0..2, so alpha keeps its preset 1; nine give i = 0..3.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    int value = 0;
    for (int k = 0; k < 2; ++k) {
      char ch = text[1 + i * 2 + static_cast<std::size_t>(k)];
      int digit = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                  : (ch >= 'a' && ch <= 'f')                  ? ch - 'a' + 10
                  : (ch >= 'A' && ch <= 'F')                  ? ch - 'A' + 10
                                                              : -1;
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    // "#FF8000" ends as 1, 128/255 (about 0.502), 0.
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  // Written only once every digit has passed, so a bad text leaves the field's earlier value.
  out = Color{channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool SplitReference(std::string_view text, std::string& path, std::string& cls) {
  if (text.empty() || text.front() != '@') return false;
  text.remove_prefix(1);
  auto hash = text.find('#');
  path = std::string(text.substr(0, hash));
  cls = hash == std::string_view::npos ? std::string() : std::string(text.substr(hash + 1));
  // "@Car/Body#Light" gives "Car/Body" and "Light"; "@Car/Body" gives an empty class and is
  // accepted, while "@Car/Body#" is refused.
  return hash == std::string_view::npos || !cls.empty();
}

std::string OutOfRange(const nlohmann::json& j, const std::string& lo, const std::string& hi) {
  return j.dump() + " is outside the field's range " + lo + ".." + hi;
}

void ReadBinding(SignalBinding& out, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("target") || !j.contains("method") || !j["method"].is_string())
    return ctx.Error("a binding needs \"target\" and \"method\"");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "target" && it.key() != "method" && it.key() != "arg")
      return ctx.Error("unknown binding field \"" + it.key() + "\"");
  out.method = j["method"].get<std::string>();
  if (j.contains("arg")) {
    const auto& a = j["arg"];
    // Integers are tested before is_number(), which is true for them as well and would turn them
    // into floats.
    if (a.is_boolean()) out.arg = a.get<bool>();
    else if (a.is_number_integer()) {
      int value = 0;
      if (FieldCodec<int>::Parse(value, a, ctx)) out.arg = value;
    } else if (a.is_number()) {
      float value = 0;
      FieldCodec<float>::Read(value, a, ctx);
      out.arg = value;
    }
    else if (std::string path, cls; a.is_string() && SplitReference(a.get<std::string>(), path, cls)) {
      // The argument must hold its Ref before Read, because the deferred fix-up keeps the address
      // of that Ref and writes through it later.
      out.arg = Ref<Object>{};  // resolved when the file's objects are all there
      FieldCodec<Ref<Object>>::Read(std::get<Ref<Object>>(out.arg), a, ctx);
    } else if (a.is_string()) out.arg = a.get<std::string>();
    else return ctx.Error("a binding's \"arg\" is a number, true/false, a text or a reference \"@path\"");
  }
  FieldCodec<Ref<Object>>::Read(out.target, j["target"], ctx);
}

}  // namespace engine::detail
