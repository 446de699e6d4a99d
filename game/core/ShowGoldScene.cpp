/*
 * Checks and takes payments against the gold and money balances in SaveSystem. Pay asks CanPay
 * first and deducts only on a yes; on a shortage CanPay logs it and goes through the scene's
 * instance to the dialog. Both are static and answer without an instance too, but then a refusal
 * opens no dialog.
 */
#include "game/core/ShowGoldScene.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/ClaimInstance.h"
#include "game/core/Dialogs.h"
#include "game/core/Helper.h"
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

bool ShowGoldScene::CanPay(int price, bool gold, std::string_view what) {
  const int held = gold ? SaveSystem::GetCurrentGold() : SaveSystem::GetCurrentMoney();
  // Holding exactly the price is enough: 500 held covers 500, 499 does not. A free item passes
  // whatever the balance.
  if (price <= 0 || held >= price) return true;
  engine::Log::Info("Not enough " + std::string(gold ? "gold" : "money") + " for " + std::string(what) + ": " +
                    Helper::FormatN0(price) + " asked, " + Helper::FormatN0(held) + " held");
  if (!instance)
    engine::Log::Error("ShowGoldScene: no ShowGoldScene in the scene to say the funds are short");
  else if (gold)
    instance->NotEnoughGold();
  else
    instance->NotEnoughMoney();
  return false;
}

bool ShowGoldScene::Pay(int price, bool gold, std::string_view what) {
  // The shortage has already been logged and shown by now, so a caller only has to stop on false.
  if (!CanPay(price, gold, what)) return false;
  // Must come before the deduction: a price of -50 would otherwise be negated and add 50 to the
  // balance.
  if (price <= 0) return true;
  if (gold)
    SaveSystem::AddGold(-price, false);
  else
    SaveSystem::AddMoney(-price, false);
  engine::Log::Info("Paid " + Helper::FormatN0(price) + " " + (gold ? "gold" : "money") + " for " + std::string(what));
  return true;
}

}  // namespace game
