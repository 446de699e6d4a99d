/*
 * Carries out a listener bound by name: it resolves the target, picks the argument and dispatches
 * on the target's type. Component methods are looked up through ClassInfo, while a SceneObject
 * offers only SetActive. A missing target or method returns normally, so a Signal goes on to its
 * next binding.
 */
#include "engine/core/SignalBinding.h"

#include <exception>
#include <variant>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void SignalBinding::Call(const MethodArg& dynamicArg) const {
  Object* t = target.get();
  if (!t) {
    Log::Warning("A bound listener's target is gone; " + method + " not called");
    return;
  }
  // An empty variant means no fixed argument: a fixed 5 overrides a signal value of 2.
  const MethodArg& arg = std::holds_alternative<std::monostate>(this->arg) ? dynamicArg : this->arg;
  if (auto* c = dynamic_cast<Component*>(t)) {
    const MethodInfo* m = c->classInfo().FindMethod(method);
    if (!m) {
      Log::Warning("A bound listener names " + c->classInfo().name + "." + method + ", which does not exist");
      return;
    }
    HookGuard::Run(*c, m->name, [&] { m->call(*c, arg); });
    return;
  }
  if (auto* o = dynamic_cast<SceneObject*>(t)) {
    if (method == "SetActive") {
      o->SetActive(MethodArgAs<bool>(arg));
      return;
    }
    Log::Warning("A bound listener names the object method " + method + ", which does not exist");
  }
}

}  // namespace engine
