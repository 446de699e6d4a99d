#include "game/core/ShowGoldScene.h"

#include "engine/core/Log.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Dialogs.h"
#include "game/core/SaveSystem.h"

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
  ClaimInstance(instance, *this);
}

void ShowGoldScene::NotEnoughMoney() { ShowNotEnoughFunds(); }

void ShowGoldScene::NotEnoughGold() { ShowNotEnoughFunds(); }

bool ShowGoldScene::Pay(int price, bool gold) {
  if ((gold ? SaveSystem::GetCurrentGold() : SaveSystem::GetCurrentMoney()) < price) {
    if (!instance)
      engine::Log::Error("ShowGoldScene: no ShowGoldScene in the scene to say the funds are short");
    else if (gold)
      instance->NotEnoughGold();
    else
      instance->NotEnoughMoney();
    return false;
  }
  if (gold)
    SaveSystem::AddGold(-price);
  else
    SaveSystem::AddMoney(-price);
  return true;
}

}  // namespace game
