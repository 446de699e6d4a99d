/*
 * Draws one random tip and decides at each showing whether it is visible. OnEnable clears the
 * lesson flag, ShowOverlay sets it as the caller asks, and ShowTip applies it once OnStart has
 * drawn the tip.
 */
#include "game/driving/LoadingMessages.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace game {

TARMAC_REGISTER_COMPONENT(LoadingMessages, engine::Component)

void LoadingMessages::Describe(engine::ClassBuilder<LoadingMessages>& c) {
  c.Field("image", &LoadingMessages::image)
      .Field("message", &LoadingMessages::message)
      .Field("images", &LoadingMessages::images)
      .Field("messages", &LoadingMessages::messages);
}

void LoadingMessages::OnEnable() {
  lessonFollows_ = false;
  ShowTip();
}

void LoadingMessages::OnStart() {
  // The draw is sized by messages alone, so each list is checked on its own: with 5 messages and 3
  // pictures, index 4 has a text but no picture.
  m = engine::Random::Range(0, static_cast<int>(messages.size()));
  const auto k = static_cast<std::size_t>(m);
  if (image && k < images.size() && images[k]) image->sprite = images[k];
  if (message && k < messages.size()) message->text = messages[k];
  started_ = true;
  ShowTip();
}

void LoadingMessages::ShowTip() {
  // Before the draw there is nothing to show; OnStart calls again and picks up a flag set in the
  // meantime.
  if (!started_) return;
  const auto k = static_cast<std::size_t>(m);
  if (image) image->gameObject().SetActive(lessonFollows_ && k < images.size() && images[k]);
  if (message) message->SetEnabled(lessonFollows_);
}

void LoadingMessages::ShowOverlay(engine::SceneObject* overlay, bool lessonFollows) {
  if (!overlay) return;
  // Activation has to come first: it runs OnEnable, which would clear a flag set earlier.
  overlay->SetActive(true);
  if (auto* tips = overlay->GetComponent<LoadingMessages>()) {
    tips->lessonFollows_ = lessonFollows;
    tips->ShowTip();
  }
}

}  // namespace game
