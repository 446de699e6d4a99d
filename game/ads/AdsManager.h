#pragma once
#include <chrono>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class ClassBuilder;
}  // namespace engine

namespace game {

/// The interstitial hook that the driving screens call where a full-screen advert between games
/// may come. It shows nothing: it notes the time since the hook was first used and returns at
/// once, so the caller goes on with its own step in the same call.
class AdsManager : public engine::Component {
  TARMAC_COMPONENT(AdsManager)
 public:
  /// The scene's hook; a later copy destroys its own object.
  static inline engine::Ref<AdsManager> instance;

  /// From the hook's first use to the last ShowInterstitial.
  std::chrono::system_clock::duration elapsed{};

  static void Describe(engine::ClassBuilder<AdsManager>& c);
  void OnCreate() override;
  void ShowInterstitial();
};

}  // namespace game
