#pragma once
#include <exception>
#include <string_view>

namespace engine {

class Component;

/// The one place an exception that leaves game code stops: hooks and timers of the frame loop,
/// routines and their wait conditions, pointer events, physics events, bound listeners and
/// animation events. It is logged with the class and the object's name, and the caller goes on.
class HookGuard {
 public:
  /// Runs `call` on behalf of `c` in `hook`; true when it returned without an exception.
  template <class F>
  static bool Run(const Component& c, std::string_view hook, F&& call) {
    try {
      call();
      return true;
    } catch (const std::exception& e) {
      Report(c, hook, e.what());
    } catch (...) {
      Report(c, hook, nullptr);
    }
    return false;
  }
  /// Logs "Exception in <hook> of <Class> on '<object>'", with the exception's text if it has one.
  static void Report(const Component& c, std::string_view hook, const char* what);
};

}  // namespace engine
