/*
 * Drives the bar through two animation clips instead of moving it in code: OnEnable subscribes to
 * the event and arms canSlideIn, and the next OnFrame starts the slide-in clip.
 */
#include "game/ui/BottomBarAnimate.h"

#include "engine/core/ClassBuilder.h"
#include "engine/core/Log.h"
#include "game/core/EventManager.h"

namespace game {

TARMAC_REGISTER_COMPONENT(BottomBarAnimate, engine::Component)

void BottomBarAnimate::Describe(engine::ClassBuilder<BottomBarAnimate>& c) {
  c.Method("SlideIn", &BottomBarAnimate::SlideIn).Method("SlideOut", &BottomBarAnimate::SlideOut);
}

void BottomBarAnimate::OnEnable() {
  EventManager::StartListening("SlideOut", {this, &BottomBarAnimate::SlideOut});
  // Looked up at every enabling: a copy made by Instantiate must drive its own bar.
  rectTransform = GetComponent<engine::RectTransform>();
  anim = GetComponent<engine::Animation>();
  if (!anim) engine::Log::Error("BottomBarAnimate on '" + name() + "' has no Animation to play");
  canSlideIn = true;
}

// Names the same object and method as OnEnable, so each enabling is paired with one removal.
void BottomBarAnimate::OnDisable() { EventManager::StopListening("SlideOut", {this, &BottomBarAnimate::SlideOut}); }

void BottomBarAnimate::OnFrame() {
  if (!canSlideIn) return;
  // Cleared before the clip starts, so it plays once per enabling and is not restarted every
  // frame.
  canSlideIn = false;
  SlideIn();
}

void BottomBarAnimate::SlideIn() {
  // A missing Animation was already reported in OnEnable, so it is passed over quietly here.
  if (anim) anim->Play(kSlideInClip);
}

void BottomBarAnimate::SlideOut() {
  if (anim) anim->Play(kSlideOutClip);
}

}  // namespace game
