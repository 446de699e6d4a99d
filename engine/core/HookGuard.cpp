/*
 * Turns an exception caught by Run into a single line at error level.
 */
#include "engine/core/HookGuard.h"

#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void HookGuard::Report(const Component& c, std::string_view hook, const char* what) {
  std::string line = "Exception in " + std::string(hook) + " of " + c.classInfo().name + " on '" + c.name() + "'";
  // Null when what was thrown is not a std::exception.
  if (what) line += std::string(": ") + what;
  Log::Error(line);
}

}  // namespace engine
