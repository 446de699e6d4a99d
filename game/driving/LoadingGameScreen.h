#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
template <class T>
class ClassBuilder;
}

namespace game {

/// The loading card of a track: each time it is shown it tells the chosen track mode, the
/// track's title and picture, the targets and awards of the first three places (points for
/// drift and battle, times for time attack, nothing for training) and the player's best result
/// on the track and direction when there is one.
class LoadingGameScreen : public engine::Component {
  TARMAC_COMPONENT(LoadingGameScreen)
 public:
  engine::Ref<engine::Text> titleMode;
  engine::Ref<engine::Text> titleMap;
  /// Shows entry GamePlayData::terrain of backgroundImage.
  engine::Ref<engine::Image> bgPanel;
  /// One picture per track number.
  std::vector<std::shared_ptr<engine::Sprite>> backgroundImage;
  /// The place targets and awards.
  engine::Ref<engine::SceneObject> mapInfoBox;
  engine::Ref<engine::SceneObject> bestResultBox;
  engine::Ref<engine::Text> bestResult;
  engine::Ref<engine::SceneObject> battleBox;
  engine::Ref<engine::Text> firstPlacePointsOrTime, secondPlacePointsOrTime, thirdPlacePointsOrTime;
  engine::Ref<engine::Text> firstPlaceAward, secondPlaceAward, thirdPlaceAward;

  static void Describe(engine::ClassBuilder<LoadingGameScreen>& c);
  /// Fills the card from GamePlayData.
  void OnEnable() override;
};

}  // namespace game
