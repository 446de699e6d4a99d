/*
 * Queues lesson messages and shows them one per period. Report passes a message to the live
 * instance, AddMessage queues it and starts the repeating ShowMessage, and ShowMessage takes one
 * per tick until the queue is empty and HideAll stops the timer. isActive keeps a second timer
 * from starting.
 */
#include "game/driving/MessageDialog.h"

#include "engine/core/ClassBuilder.h"
#include "game/core/ClaimInstance.h"
#include "game/core/EventManager.h"
#include "game/core/GamePlayData.h"
#include "game/core/Helper.h"

namespace game {

TARMAC_REGISTER_COMPONENT(MessageDialog, engine::Component)

void MessageDialog::Describe(engine::ClassBuilder<MessageDialog>& c) {
  c.Field("background", &MessageDialog::background)
      .Field("text", &MessageDialog::text)
      .Method("ShowMessage", &MessageDialog::ShowMessage)
      .Method("ShowAll", &MessageDialog::ShowAll)
      .Method("HideAll", &MessageDialog::HideAll);
}

void MessageDialog::OnCreate() {
  ClaimInstance(instance, *this);
}

void MessageDialog::OnStart() {
  audio = GetComponent<engine::AudioSource>();
  HideAll();
}

void MessageDialog::AddMessage(const std::string& msg, int points) {
  if (GamePlayData::mode != 1) return;
  if (text) text->color = engine::Color::white();
  messages.push_back(msg);
  if (points < 0) {
    if (text) text->color = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    if (audio) audio->Play();
  }
  // Tests for equality, so counts beyond the limit do not raise the event again.
  if (GamePlayData::infractions == GamePlayData::maxInfractions) EventManager::Trigger("LevelFailed");
  EventManager::Trigger("RefreshCoins");
  // Only the first message starts the timer, with no delay; later ones wait in the queue.
  if (!isActive) {
    ShowAll();
    InvokeRepeating("ShowMessage", 0.0f, kMessagePeriod);
  }
}

void MessageDialog::ShowMessage() {
  // The empty queue is noticed one tick late, which gives the last message its full period: two
  // messages show at 0 and 1 periods, and the box closes at 2.
  if (messages.empty()) {
    HideAll();
    return;
  }
  if (text) text->text = messages.front();
  messages.pop_front();
}

void MessageDialog::ShowAll() {
  if (isActive) return;
  if (background) background->SetActive(true);
  isActive = true;
}

void MessageDialog::HideAll() {
  isActive = false;
  if (background) background->SetActive(false);
  if (text) text->text.clear();
  // Messages still waiting are dropped, and the timer is cancelled so that the next AddMessage can
  // start a fresh one.
  messages.clear();
  CancelInvoke();
}

void MessageDialog::Report(const std::string& msg, int points) {
  if (instance) instance->AddMessage(msg, points);
}

void MessageDialog::ReportMistake(const std::string& msg, int points) {
  // Counted before the report, so that AddMessage compares the new number with the limit. The
  // mistake counts even when no dialog exists.
  GamePlayData::infractions = Helper::Wrap32(static_cast<long long>(GamePlayData::infractions) + 1);
  Report(msg, points);
}

}  // namespace game
