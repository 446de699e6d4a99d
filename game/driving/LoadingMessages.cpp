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

void LoadingMessages::OnStart() {
  m = engine::Random::Range(0, static_cast<int>(messages.size()));
  const auto k = static_cast<std::size_t>(m);
  if (image) {
    if (k < images.size() && images[k]) image->sprite = images[k];
    else image->gameObject().SetActive(false);
  }
  if (message && k < messages.size()) message->text = messages[k];
}

}  // namespace game
