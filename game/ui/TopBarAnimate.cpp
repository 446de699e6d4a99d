/*
 * Puts the bar above the screen at each enabling and slides it in at the next frame callback.
 * canSlideIn carries that request from OnEnable to OnFrame, which clears it so that the clip
 * starts once per enabling; both slides go through PlayClip.
 */
#include "game/ui/TopBarAnimate.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "game/core/EventManager.h"

namespace game {

TARMAC_REGISTER_COMPONENT(TopBarAnimate, engine::Component)

void TopBarAnimate::Describe(engine::ClassBuilder<TopBarAnimate>& c) {
  c.Method("SlideIn", &TopBarAnimate::SlideIn).Method("SlideOut", &TopBarAnimate::SlideOut);
}

void TopBarAnimate::OnEnable() {
  EventManager::StartListening("SlideOut", {this, &TopBarAnimate::SlideOut});
  // Looked up at every enabling: a copy made by Instantiate must drive its own bar.
  rectTransform = GetComponent<engine::RectTransform>();
  anim = GetComponent<engine::Animation>();
  if (!rectTransform || !anim) engine::Log::Error("TopBarAnimate on '" + name() + "' needs a RectTransform and an Animation");
  // After a missing component is logged, the one that is there is still set up; without an
  // Animation both slides do nothing.
  if (anim) anim->Stop();
  if (rectTransform) rectTransform->anchoredPosition.y = kHiddenY;
  canSlideIn = true;
}

void TopBarAnimate::OnDisable() { EventManager::StopListening("SlideOut", {this, &TopBarAnimate::SlideOut}); }

void TopBarAnimate::OnFrame() {
  if (!canSlideIn) return;
  canSlideIn = false;
  SlideIn();
}

void TopBarAnimate::SlideIn() { PlayClip(kSlideInClip); }

void TopBarAnimate::SlideOut() { PlayClip(kSlideOutClip); }

void TopBarAnimate::PlayClip(const char* clip) {
  if (!anim) return;
  anim->SetEnabled(true);
  anim->Play(clip);
}

}  // namespace game
