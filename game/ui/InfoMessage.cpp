/*
 * Fades a message in and out with two flags and one counter: ShowMessage sets the text and
 * canFadeIn, and OnFrame does the rest. When the fade-in is over it hands on to the fade-out,
 * which hides the message at its end.
 */
#include "game/ui/InfoMessage.h"

#include "engine/core/SceneObject.h"
#include "game/core/ClaimInstance.h"

namespace game {

TARMAC_REGISTER_COMPONENT(InfoMessage, engine::Component)

void InfoMessage::Describe(engine::ClassBuilder<InfoMessage>& c) {
  c.Field("message", &InfoMessage::message)
      .Field("fadeDuration", &InfoMessage::fadeDuration)
      .Method("ShowMessage", &InfoMessage::ShowMessage)
      .Method("Show", &InfoMessage::Show)
      .Method("Hide", &InfoMessage::Hide);
}

void InfoMessage::OnCreate() {
  ClaimInstance(instance, *this);
}

void InfoMessage::OnStart() {
  if (message) {
    originalColor = message->color;
    // Only the alpha differs, so the fades never shift the hue.
    transparentColor = originalColor;
    transparentColor.a = 0.0f;
  }
  Hide();
}

void InfoMessage::Show() {
  if (message) message->gameObject().SetActive(true);
}

void InfoMessage::Hide() {
  if (message) message->gameObject().SetActive(false);
}

void InfoMessage::ShowMessage(const std::string& msg) {
  Hide();
  if (message) message->text = msg;
  Show();
  canFadeIn = true;
}

void InfoMessage::OnFrame() {
  // Both phases may run in one frame on the one count; the fade-out's colour is the one shown.
  if (canFadeIn) {
    timePassed += 0.01f;
    // The share is timePassed / fadeDuration: 0.15 of 0.3 gives half the alpha. With a duration of
    // 0 the first 0.01 already exceeds it, so the division is not reached.
    if (timePassed <= fadeDuration) {
      if (message) message->color = engine::Color::Lerp(transparentColor, originalColor, timePassed / fadeDuration);
    } else {
      canFadeIn = false;
      canFadeOut = true;
      // The fade-out counts from 0 on the same counter, starting in this very frame: 0.01 / 0.3 is
      // one thirtieth of the way to transparent.
      timePassed = 0.0f;
    }
  }
  if (canFadeOut) {
    timePassed += 0.01f;
    if (timePassed <= fadeDuration) {
      if (message) message->color = engine::Color::Lerp(originalColor, transparentColor, timePassed / fadeDuration);
    } else {
      Hide();
      canFadeOut = false;
      timePassed = 0.0f;
    }
  }
}

}  // namespace game
