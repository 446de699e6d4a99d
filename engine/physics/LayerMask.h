#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodec.h"

namespace engine {

/// A set of layers as bits (bit n = layer n), with the lookups between layer names and numbers
/// of the project. Converts to and from int, so it goes wherever a mask does. Content writes a
/// number or a list of layer names: "mask": ["Default", "VHC"].
struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}
  constexpr operator int() const { return value; }

  /// The mask of the named layers; an unknown name is logged and left out.
  static int GetMask(std::initializer_list<std::string_view> layerNames);
  /// The layer number of a name, -1 when the project has no such layer.
  static int NameToLayer(std::string_view name);
  /// The name of a layer number ("" when unused).
  static std::string LayerToName(int layer);
  static constexpr bool Contains(int mask, int layer) {
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(mask) & (1u << layer)) != 0;
  }
};

template <>
struct FieldCodec<LayerMask> {
  static void Read(LayerMask& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_number_integer()) {
      // A mask is 32 bits, written signed (-1: every layer) or unsigned.
      std::int64_t bits = 0;
      if (!FieldCodec<std::int64_t>::Parse(bits, j, ctx)) return;
      if (bits < std::numeric_limits<std::int32_t>::min() || bits > std::numeric_limits<std::uint32_t>::max())
        return ctx.Error(detail::OutOfRange(j, "-2147483648", "4294967295"));
      out.value = static_cast<int>(static_cast<std::uint32_t>(bits));
      return;
    }
    if (!j.is_array()) return ctx.Error("expected a layer mask: a number or a list of layer names");
    unsigned mask = 0;
    for (const auto& name : j) {
      if (!name.is_string()) return ctx.Error("expected layer names in the mask");
      const int layer = LayerMask::NameToLayer(name.get<std::string>());
      if (layer < 0) return ctx.Error("unknown layer \"" + name.get<std::string>() + "\" in the mask");
      mask |= 1u << layer;
    }
    out.value = static_cast<int>(mask);
  }
};

}  // namespace engine
