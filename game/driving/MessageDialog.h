#pragma once
#include <deque>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The lesson's rule-message feed: the zones queue their judgements here and the banner shows
/// one message every 1.5 s of game time, oldest first. The message that brings the lesson's
/// mistake count to the limit raises "LevelFailed". Outside a career lesson it shows nothing.
class MessageDialog : public engine::Component {
  TARMAC_COMPONENT(MessageDialog)
 public:
  /// The scene's feed; a later copy destroys its own object.
  static inline engine::Ref<MessageDialog> instance;

  /// How long each message stays on the banner, in seconds of game time.
  static constexpr float kMessagePeriod = 1.5f;

  /// The banner shown behind the message.
  engine::Ref<engine::SceneObject> background;
  /// The text every message is shown on.
  engine::Ref<engine::Text> text;
  /// The banner is shown and the tick runs.
  bool isActive = false;
  /// Messages waiting their turn, oldest first.
  std::deque<std::string> messages;
  /// The sound source on the feed's own object, played for a message with negative points.
  engine::Ref<engine::AudioSource> audio;

  static void Describe(engine::ClassBuilder<MessageDialog>& c);
  void OnCreate() override;
  /// Hides the banner and takes the object's sound source.
  void OnStart() override;

  /// Queues a message; in a career lesson only. `points` below 0 shows the banner in red.
  void AddMessage(const std::string& msg, int points);
  /// The feed's tick (a repeating timer): shows the oldest message, or hides the feed when none waits.
  void ShowMessage();
  /// Shows the banner and marks the feed active; nothing while it is active.
  void ShowAll();
  /// Hides the banner, empties the text and the queue and stops the tick.
  void HideAll();

  /// Queues a respected rule on the scene's feed (skipped when the scene has none).
  static void Report(const std::string& msg, int points);
  /// Counts a broken rule (one more in the lesson's mistakes) and queues its message.
  static void ReportMistake(const std::string& msg, int points);
};

}  // namespace game
