#include <gtest/gtest.h>

#include <vector>

#include "engine/content/SceneLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/core/SaveSystem.h"
#include "game/driving/MultiplayerCar.h"
#include "game/driving/MultiplayerRecord.h"
#include "game/driving/VehicleSpawner.h"
#include "tests/game/driving/RaceScene.h"
#include "tests/game/driving/RaceScreenFixture.h"

namespace tarmac::test {
namespace {

using game::GamePlayData;
using game::SaveSystem;

/// What one player's race left behind.
struct RaceRun {
  /// The opponent's record the race was driven against.
  std::string opponent;
  /// The ghost's position after each frame of the race.
  std::vector<engine::Vector3> ghostPath;
  int money = 0;
  bool won = false;
};

/// One save from the race screen to the uploaded record: the player clicks the first race
/// card, the opponent's record comes from the server, the real map loads and the player drives
/// straight to the finish at `kmh` once the countdown has ended.
RaceRun Race(GameServer& server, const std::string& username, float kmh) {
  RaceRun run;
  RaceScreenFixture f;
  f.UseServer(server);
  SaveSystem::SetUsername(username);
  SaveSystem::OwnedVehicleSetIndex(0);
  SaveSystem::OwnedVehicleSetName("Car1");
  SaveSystem::SetOwnedVehiclesNumber();
  SaveSystem::SetSelectedVehicle(0);
  SaveSystem::AddMoney(RaceScene::kMoney, true);
  // The race map is the real one; the screens stay those of the fixture.
  engine::SceneManager::SetLoader([](const std::string& name, int index) -> std::unique_ptr<engine::Scene> {
    if (name == "Screens") return engine::SceneLoader::LoadText(RaceScreenFixture::kScene, name, index);
    return engine::SceneLoader::Load(name, index);
  });
  const auto uploads = [&server] {
    int n = 0;
    for (const auto& r : server.requests()) n += r.target.find("action=add") != std::string::npos;
    return n;
  };
  const int uploadsBefore = uploads();

  f.Card("Race", 0).Click();
  EXPECT_TRUE(f.RunUntil([] { return engine::SceneManager::activeSceneName() == "Map0"; }));
  if (!GamePlayData::multiplayerData) {
    ADD_FAILURE() << "no record was downloaded";
    return run;
  }
  run.opponent = GamePlayData::multiplayerData->ToJson();
  // The map's first frame brings the player's vehicle in.
  f.t.Frames(1);
  auto* player = game::VehicleSpawner::instance ? game::VehicleSpawner::instance->player.get() : nullptr;
  if (!player || !game::MultiplayerCar::instance) {
    ADD_FAILURE() << "the race map has no player's vehicle or no ghost";
    return run;
  }
  EXPECT_TRUE(f.RunUntil([player] { return player->GetComponent<game::MultiplayerRecord>()->canRecord; }));
  engine::CarController* car = game::VehicleSpawner::instance->carController.get();
  car->maxSpeed = kmh;
  car->SetSpeed(kmh);
  car->throttleInput = 1.0f;
  engine::SceneObject* result = RaceScene::Find("Canvas/Result");
  for (int frame = 0; frame < 120 * 60 && !result->activeSelf(); ++frame) {
    f.t.Frames(1);
    run.ghostPath.push_back(game::MultiplayerCar::instance->transform().position());
  }
  EXPECT_TRUE(result->activeSelf());
  run.won = RaceScene::Find("Canvas/Result/WinPanel")->activeSelf();
  EXPECT_TRUE(f.RunUntil([&] { return uploads() == uploadsBefore + 1 && server.answered() == static_cast<int>(server.requests().size()); }));
  run.money = SaveSystem::GetCurrentMoney();
  return run;
}

TEST(RaceEndToEnd, APlayersUploadedRaceIsTheGhostTheNextPlayerRacesThrough) {
  GameServer server;
  // Someone raced the map before, slowly.
  server.StoreRecord(0, RaceScene::Record(2000, 0.7f)->ToJson());

  const RaceRun first = Race(server, "first", 120.0f);
  EXPECT_TRUE(first.won) << "the slow opponent's ghost should be behind";
  EXPECT_EQ(first.money, RaceScene::kMoney - RaceScene::kBet + RaceScene::kPrize);
  const auto stored = server.Record(0);
  ASSERT_TRUE(stored);
  auto firstRecord = game::MultiplayerData::FromJson(*stored);
  ASSERT_TRUE(firstRecord);
  EXPECT_EQ(firstRecord->username, "first");
  ASSERT_GT(firstRecord->sampleCount(), 300);
  EXPECT_GT(firstRecord->Sample(firstRecord->sampleCount() - 1).z, 1390.0f);

  // A faster second player gets the first one's drive as the opponent.
  const RaceRun second = Race(server, "second", 180.0f);
  EXPECT_EQ(second.opponent, *stored);
  EXPECT_TRUE(second.won);
  EXPECT_EQ(second.money, RaceScene::kMoney - RaceScene::kBet + RaceScene::kPrize);
  // The ghost passes through the first player's samples: wherever it crossed a sample's z it
  // stood on that sample's line.
  int passed = 0;
  for (int i = 1; i < firstRecord->sampleCount(); ++i) {
    const engine::Vector3 sample = firstRecord->Sample(i);
    for (std::size_t k = 1; k < second.ghostPath.size(); ++k) {
      const engine::Vector3 a = second.ghostPath[k - 1], b = second.ghostPath[k];
      if (a.z > sample.z || b.z < sample.z) continue;
      const float t = b.z > a.z ? (sample.z - a.z) / (b.z - a.z) : 0.0f;
      const engine::Vector3 at = engine::Vector3::Lerp(a, b, t);
      EXPECT_NEAR(at.x, sample.x, 0.05f) << "sample " << i;
      EXPECT_NEAR(at.y, sample.y, 0.05f) << "sample " << i;
      ++passed;
      break;
    }
  }
  // The second player finished first, so the ghost got part of the way.
  EXPECT_GT(passed, 100);
}

}  // namespace
}  // namespace tarmac::test
