#include "game/driving/MultiplayerData.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::json;

std::string Quote(const std::string& text) {
  // Bytes that are not UTF-8 become U+FFFD instead of failing the whole record.
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendList(std::string& out, const char* key, const std::vector<float>& list) {
  out += ",\"";
  out += key;
  out += "\":[";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += MultiplayerData::FloatText(list[i]);
  }
  out += ']';
}

/// Reads the JSON form straight into a record. A SAX reader, because it sees each number's own
/// text: a float is read from that text in one correct rounding, never through a double.
class RecordReader : public nlohmann::json_sax<Json> {
 public:
  explicit RecordReader(MultiplayerData& record) : record_(record) {}
  std::string error;

  bool null() override { return Scalar("null"); }
  bool boolean(bool) override { return Scalar("true or false"); }
  bool number_integer(number_integer_t value) override { return Integer(value); }
  bool number_unsigned(number_unsigned_t value) override {
    return Integer(value > static_cast<number_unsigned_t>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(value));
  }
  bool number_float(number_float_t value, const string_t& text) override {
    if (std::vector<float>* list = List()) {
      float f = 0.0f;
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
      // Out of range: an overflow is caught below; an underflow keeps the double's value (0 or subnormal).
      if (ec != std::errc() || end != text.data() + text.size()) f = static_cast<float>(value);
      if (!std::isfinite(f)) return Fail("the number " + text + " is not a 32-bit float");
      list->push_back(f);
      return true;
    }
    return Scalar("a number with a fraction");
  }
  bool string(string_t& value) override {
    if (depth_ == 1 && (slot_ == Slot::Username || slot_ == Slot::BodyColor)) {
      (slot_ == Slot::Username ? record_.username : record_.bodyColor) = value;
      slot_ = Slot::None;
      return true;
    }
    return Scalar("a text");
  }
  bool binary(binary_t&) override { return Scalar("binary data"); }

  bool start_object(std::size_t) override {
    if (depth_ == 0) return ++depth_, true;
    if (!Skippable()) return Fail(Expected() + " is " + "an object");
    return ++depth_, true;
  }
  bool end_object() override { return End(); }
  bool start_array(std::size_t) override {
    if (depth_ == 0) return Fail("the record is a list, not an object");
    if (depth_ == 1 && IsList(slot_)) {
      listOpen_ = true;
      ListOf(slot_).clear();  // a repeated key replaces the list
      return ++depth_, true;
    }
    if (!Skippable()) return Fail(Expected() + " is a list");
    return ++depth_, true;
  }
  bool end_array() override {
    listOpen_ = false;
    return End();
  }
  bool key(string_t& name) override {
    if (depth_ != 1) return true;
    static const std::pair<const char*, Slot> kKeys[] = {
        {"username", Slot::Username}, {"vehicle", Slot::Vehicle},     {"map", Slot::Map},
        {"bodyColor", Slot::BodyColor}, {"wrap", Slot::Wrap},         {"positionX", Slot::X},
        {"positionY", Slot::Y},       {"positionZ", Slot::Z}};
    slot_ = Slot::Unknown;
    for (const auto& [text, slot] : kKeys)
      if (name == text) slot_ = slot;
    key_ = name;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    return Fail(std::string("not JSON: ") + ex.what());
  }

 private:
  enum class Slot { None, Unknown, Username, Vehicle, Map, BodyColor, Wrap, X, Y, Z };
  static bool IsList(Slot s) { return s == Slot::X || s == Slot::Y || s == Slot::Z; }
  std::vector<float>& ListOf(Slot s) {
    return s == Slot::X ? record_.positionX : s == Slot::Y ? record_.positionY : record_.positionZ;
  }
  /// The list whose numbers are being read, or null.
  std::vector<float>* List() { return listOpen_ && depth_ == 2 ? &ListOf(slot_) : nullptr; }
  /// The value opened now belongs to no known key (an unknown key's value, or something inside one).
  bool Skippable() const { return (depth_ == 1 && slot_ == Slot::Unknown) || (depth_ >= 2 && !listOpen_); }
  std::string Expected() const {
    return listOpen_ ? "an entry of \"" + key_ + "\"" : "the value of \"" + key_ + "\"";
  }
  bool End() {
    if (--depth_ == 1) slot_ = Slot::None;
    return true;
  }
  bool Fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }
  /// A value that is not a list entry: at the top it is not a record; under a known key it is of
  /// the wrong kind.
  bool Scalar(const char* kind) {
    if (depth_ == 0) return Fail(std::string("the record is ") + kind + ", not an object");
    if (!Skippable()) return Fail(Expected() + " is " + kind);
    if (depth_ == 1) slot_ = Slot::None;
    return true;
  }
  bool Integer(long long value) {
    if (std::vector<float>* list = List()) {
      list->push_back(static_cast<float>(value));
      return true;
    }
    if (depth_ == 1 && (slot_ == Slot::Vehicle || slot_ == Slot::Map || slot_ == Slot::Wrap)) {
      if (value < INT_MIN || value > INT_MAX) return Fail(Expected() + " is beyond the 32-bit range");
      (slot_ == Slot::Vehicle ? record_.vehicle : slot_ == Slot::Map ? record_.map : record_.wrap) =
          static_cast<int>(value);
      slot_ = Slot::None;
      return true;
    }
    return Scalar("a whole number");
  }

  MultiplayerData& record_;
  int depth_ = 0;
  Slot slot_ = Slot::None;
  bool listOpen_ = false;
  std::string key_;
};

/// Every coordinate lies where a map can be: the replay steers toward it and the race measures
/// distances to it, and a far one (3e38 next to -3e38) would make both infinite or NaN.
bool WithinReach(const std::vector<float>& list) {
  return std::all_of(list.begin(), list.end(),
                     [](float v) { return std::fabs(v) <= MultiplayerData::kMaxCoordinate; });
}

}  // namespace

void MultiplayerData::AddSample(const engine::Vector3& position) {
  positionX.push_back(position.x);
  positionY.push_back(position.y);
  positionZ.push_back(position.z);
}

engine::Vector3 MultiplayerData::Sample(int i) const {
  const auto k = static_cast<std::size_t>(i);
  return {positionX[k], positionY[k], positionZ[k]};
}

int MultiplayerData::sampleCount() const {
  return static_cast<int>(std::min({positionX.size(), positionY.size(), positionZ.size()}));
}

bool MultiplayerData::IsRaceable(std::string* why) const {
  const char* reason = nullptr;
  if (positionX.size() != positionY.size() || positionX.size() != positionZ.size())
    reason = "its position lists differ in length";
  else if (positionX.size() < 2)
    reason = "it has fewer than two samples";
  else if (!WithinReach(positionX) || !WithinReach(positionY) || !WithinReach(positionZ))
    reason = "a position lies beyond any map's reach";
  if (reason && why) *why = reason;
  return !reason;
}

std::string MultiplayerData::FloatText(float value) {
  if (!std::isfinite(value)) return "0";  // the JSON form has no such numbers
  if (value == 0.0f && std::signbit(value)) return "-0.0";
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string MultiplayerData::ToJson() const {
  std::string out;
  out.reserve(96 + username.size() + bodyColor.size() + 10 * (positionX.size() + positionY.size() + positionZ.size()));
  out += "{\"username\":";
  out += Quote(username);
  out += ",\"vehicle\":" + std::to_string(vehicle);
  out += ",\"map\":" + std::to_string(map);
  out += ",\"bodyColor\":" + Quote(bodyColor);
  out += ",\"wrap\":" + std::to_string(wrap);
  AppendList(out, "positionX", positionX);
  AppendList(out, "positionY", positionY);
  AppendList(out, "positionZ", positionZ);
  out += '}';
  return out;
}

std::shared_ptr<MultiplayerData> MultiplayerData::FromJson(std::string_view json, std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<MultiplayerData> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (json.size() > kMaxJsonBytes) return fail("longer than " + std::to_string(kMaxJsonBytes) + " bytes");
  auto record = std::make_shared<MultiplayerData>();
  RecordReader reader(*record);
  if (!Json::sax_parse(json.begin(), json.end(), &reader)) return fail(reader.error.empty() ? "not JSON" : reader.error);
  return record;
}

}  // namespace game
