/*
 * Keeps the table of component classes by content name and answers lookups in it and along the
 * base chain. The table stores only addresses, so a registered ClassInfo must outlive its use.
 */
#include "engine/core/ClassInfo.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Created on first call, because registrars in other source files may run before this file's
// statics are set up.
std::map<std::string, const ClassInfo*, std::less<>>& Table() {
  static std::map<std::string, const ClassInfo*, std::less<>> table;
  return table;
}

}  // namespace

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
  // Starts at the class itself, so its own field hides a base field of the same name.
  for (const ClassInfo* c = this; c; c = c->base)
    for (const FieldInfo& f : c->fields)
      if (f.name == field) return &f;
  return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(std::string_view method) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (const MethodInfo& m : c->methods)
      if (m.name == method) return &m;
  return nullptr;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (c == &other) return true;
  return false;
}

const ClassInfo* ClassInfo::Find(std::string_view name) {
  auto& table = Table();
  auto it = table.find(name);
  return it == table.end() ? nullptr : it->second;
}

void ClassInfo::Register(const ClassInfo& info) {
  auto [it, inserted] = Table().emplace(info.name, &info);
  // The first class keeps the name; registering the same record again is silent.
  if (!inserted && it->second != &info) Log::Error("Two component classes registered as " + info.name);
}

std::vector<const ClassInfo*> ClassInfo::All() {
  std::vector<const ClassInfo*> out;
  for (auto& [name, info] : Table()) out.push_back(info);
  return out;
}

}  // namespace engine
