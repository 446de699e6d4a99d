#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/packages/ShowResult.h"

namespace engine {

/// What a rewarded video reports back to: the result handler and the component it belongs to
/// (the result is dropped when that component is gone by then).
struct ShowOptions {
  Ref<Component> owner;
  std::function<void(ShowResult)> resultCallback;
};

}  // namespace engine
