/*
 * Looks through the touches once a frame and plays the object's audio source for a lone new one;
 * without a source it does nothing.
 */
#include "game/settings/TouchSound.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Input.h"

namespace game {

TARMAC_REGISTER_COMPONENT(TouchSound, engine::Component)

void TouchSound::Describe(engine::ClassBuilder<TouchSound>&) {}

void TouchSound::OnStart() { audioSource = gameObject().GetComponent<engine::AudioSource>(); }

void TouchSound::OnFrame() {
  if (!audioSource) return;
  const int touches = engine::Input::touchCount();
  for (int i = 0; i < touches; ++i) {
    if (engine::Input::GetTouch(i).phase != engine::Touch::Phase::Began) continue;
    // The count includes fingers already resting, so a second finger landing makes it 2 and stays
    // silent.
    if (touches == 1 && !audioSource->isPlaying()) audioSource->Play();
  }
}

}  // namespace game
