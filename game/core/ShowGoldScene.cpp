#include "game/core/ShowGoldScene.h"

#include "engine/core/Log.h"
#include "game/core/Dialogs.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ShowGoldScene, engine::Component)

namespace {
void ShowNotEnoughFunds() {
  if (!Dialogs::instance) {
    engine::Log::Error("ShowGoldScene: no Dialogs in the scene");
    return;
  }
  Dialogs::instance->ShowDialogs(ShowGoldScene::kNotEnoughFundsDialog, false, 0, false);
}
}  // namespace

void ShowGoldScene::Describe(engine::ClassBuilder<ShowGoldScene>& c) {
  c.Method("NotEnoughMoney", &ShowGoldScene::NotEnoughMoney).Method("NotEnoughGold", &ShowGoldScene::NotEnoughGold);
}

void ShowGoldScene::OnCreate() {
  if (instance && instance.get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance = this;
}

void ShowGoldScene::NotEnoughMoney() { ShowNotEnoughFunds(); }

void ShowGoldScene::NotEnoughGold() { ShowNotEnoughFunds(); }

}  // namespace game
