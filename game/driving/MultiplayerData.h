#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"

namespace game {

/// A race record: who drove which owned vehicle on which map, the look of its body, and the
/// world positions sampled every 5 physics steps of the drive. It is the one format the race
/// code shares: the recorder builds it, the game server stores and returns it as JSON, and the
/// race scene replays the downloaded one.
///
/// The JSON form is one compact object with the keys in field order; each float is written as
/// the shortest text that reads back to the same 32-bit float, so a record round-trips exactly.
class MultiplayerData {
 public:
  /// Largest JSON text read as a record, as the reply cap of the download.
  static constexpr std::size_t kMaxJsonBytes = 1024 * 1024;
  /// Largest coordinate (metres from the origin) a raceable record may hold; the maps are a few
  /// kilometres across.
  static constexpr float kMaxCoordinate = 1.0e6f;

  std::string username;
  /// Owned-vehicle slot of the recorder.
  int vehicle = 0;
  /// Race map index.
  int map = 0;
  /// "#RRGGBB" text of the body colour; empty when none was stored.
  std::string bodyColor;
  int wrap = 0;
  std::vector<float> positionX;
  std::vector<float> positionY;
  std::vector<float> positionZ;

  /// Appends one sample to the three lists.
  void AddSample(const engine::Vector3& position);
  /// Sample `i` (0 <= i < sampleCount()).
  engine::Vector3 Sample(int i) const;
  /// Samples usable for a replay: the length of the shortest list.
  int sampleCount() const;
  /// True when the record can be raced: three lists of one length with at least two samples
  /// (the replay's first target is sample 1), every coordinate within kMaxCoordinate.
  /// Otherwise false with the reason.
  bool IsRaceable(std::string* why = nullptr) const;

  /// The compact JSON form.
  std::string ToJson() const;
  /// Reads a JSON form, matching keys by name; unknown keys are skipped and missing ones keep
  /// their defaults. Null (with the reason) for text that is not a JSON object, is longer than
  /// kMaxJsonBytes, gives a known key a value of another kind, or holds a number that is no
  /// finite 32-bit float or 32-bit integer.
  static std::shared_ptr<MultiplayerData> FromJson(std::string_view json, std::string* error = nullptr);

  /// The shortest text that reads back to the same float ("-0.0" keeps the sign of a negative
  /// zero, which a JSON reader would take for the integer 0).
  static std::string FloatText(float value);
};

}  // namespace game
