#pragma once
#include <string>

#include "engine/core/ClassInfo.h"
#include "engine/core/Ref.h"

namespace engine {

/// A designer-bound listener of a Signal: a method called by name on a target with a fixed
/// argument (or, when none is given, the signal's own value).
struct SignalBinding {
  Ref<Object> target;
  std::string method;
  MethodArg arg;
  /// Calls the method; a missing target or method is logged and skipped.
  void Call(const MethodArg& dynamicArg) const;
};

}  // namespace engine
