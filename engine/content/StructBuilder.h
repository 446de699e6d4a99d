/*
 * Reads a plain record from a JSON object through a table of named entries, one for each Field
 * call. S::Describe fills that table once per record type, on first use. Read and Remap then look
 * up their functions there for every record.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/FieldCodec.h"

namespace engine {

/// Declares the fields of a plain record of designers' values (a price entry, a wheel setting)
/// so content can write it as a JSON object.
template <class S>
class StructBuilder {
 public:
  template <class M>
  StructBuilder& Field(std::string key, M S::*member) {
    Entry e;
    e.name = std::move(key);
    e.read = [member](S& s, const nlohmann::json& j, LoadContext& ctx) { FieldCodec<M>::Read(s.*member, j, ctx); };
    // Set only for member types whose codec can remap; otherwise it stays empty, which Remap tests
    // before calling.
    if constexpr (FieldCodecRemaps<M>::value)
      e.remap = [member](S& s, const std::function<Object*(Object*)>& map) { FieldCodec<M>::Remap(s.*member, map); };
    entries_.push_back(std::move(e));
    return *this;
  }

  static void Read(S& out, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("expected an object, found " + detail::JsonKind(j));
    // Walks the keys of the JSON, not the entries, so a member the content leaves out keeps its
    // value in out.
    for (auto it = j.begin(); it != j.end(); ++it) {
      const Entry* entry = nullptr;
      for (const Entry& e : Entries())
        if (e.name == it.key()) entry = &e;
      if (!entry) {
        // Reading goes on after an unknown key, so one pass can report several.
        ctx.Error("unknown field \"" + it.key() + "\"");
        continue;
      }
      entry->read(out, it.value(), ctx);
    }
  }

  static void Remap(S& out, const std::function<Object*(Object*)>& map) {
    for (const Entry& e : Entries())
      if (e.remap) e.remap(out, map);
  }

 private:
  struct Entry {
    std::string name;
    std::function<void(S&, const nlohmann::json&, LoadContext&)> read;
    std::function<void(S&, const std::function<Object*(Object*)>&)> remap;
  };
  static const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = [] {
      StructBuilder builder;
      S::Describe(builder);
      // entries_ is a member of the local builder, so without the move it would be copied.
      return std::move(builder.entries_);
    }();
    return entries;
  }
  std::vector<Entry> entries_;
};

}  // namespace engine
