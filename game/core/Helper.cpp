/*
 * Searches the scene tree, parses and formats text and colours, and turns a vehicle's saved
 * upgrade stages into stat values. GetChildren and GetAllChildren work through a shared result
 * list, while the first group of Calculate functions reads the save through Stage. Conversions
 * from float to int go through TruncToInt, and int sums that could overflow go through Wrap32, so
 * out-of-range input still gives a defined result.
 */
#include "game/core/Helper.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "game/core/SaveSystem.h"

namespace game {
namespace {

// Covers the space and the five control characters from tab to carriage return, independent of the
// locale.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// |a - b| as a float, without overflow.
float AbsDifference(int a, int b) { return static_cast<float>(std::llabs(static_cast<long long>(a) - b)); }

/// |a - b| divided by `divisor` in integers (0 when the divisor is 0), as a float.
float WholeStep(int a, int b, int divisor) {
  // Integer division by zero is undefined, so it is caught here. Otherwise the remainder is
  // dropped: a difference of 310 over 4 gives 77.
  if (divisor == 0) return 0.0f;
  return static_cast<float>(std::llabs(static_cast<long long>(a) - b) / divisor);
}

/// n + 1 as the int it would be, as a float.
float Next(int n) { return static_cast<float>(Helper::Wrap32(static_cast<long long>(n) + 1)); }

// The option selects the upgrade: 0 speed, 1 acceleration, 2 handling, 3 grip and brakes, 4
// weight, 5 durability.
float Stage(int index, int option) { return static_cast<float>(SaveSystem::OwnedVehiclePowerStageGet(index, option)); }

/// At least two digits; a negative value keeps its "-" in front of them.
std::string TwoDigits(int value) {
  // Widened first, because the lowest int has no positive counterpart in 32 bits. As an example,
  // -5 becomes "-05".
  const long long v = value;
  char text[24];
  std::snprintf(text, sizeof text, "%s%02lld", v < 0 ? "-" : "", std::llabs(v));
  return text;
}

// Returns -1 for a character that is not a hex digit, which TryStringToColor uses as its validity
// test.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The 8-bit channel of a 0..1 float channel: clamped, times 255, truncated.
int Channel(float value) { return Helper::TruncToInt(engine::Mathf::Clamp01(value) * 255.0f); }

}  // namespace

engine::SceneObject* Helper::GetChild(engine::SceneObject* aParent, std::string_view name) {
  if (!aParent || aParent->destroyed()) return nullptr;
  // A match found from this parent wins over one deeper down; only then is each child's subtree
  // searched, in child order.
  if (engine::SceneObject* direct = aParent->FindChild(name)) return direct;
  for (const auto& child : aParent->children())
    if (engine::SceneObject* found = GetChild(child.get(), name)) return found;
  return nullptr;
}

std::vector<engine::SceneObject*> Helper::GetChildren(engine::SceneObject* parent, std::string_view name,
                                                      bool useContains, bool getAllChildren) {
  // The list is shared, so each call discards the previous search. Callers receive a separate
  // vector of plain pointers, which do not notice when an object is destroyed later.
  list.clear();
  GetAllChildren(parent, name, useContains, getAllChildren);
  std::vector<engine::SceneObject*> found;
  found.reserve(list.size());
  for (const auto& ref : list)
    if (ref) found.push_back(ref.get());
  return found;
}

void Helper::GetAllChildren(engine::SceneObject* parent, std::string_view name, bool useContains,
                            bool getAllChildren) {
  if (!parent) return;
  for (const auto& child : parent->children()) {
    // With useContains set, getAllChildren has no effect; an empty name then matches every child.
    // Otherwise getAllChildren accepts any name, and without it the name must be equal.
    const bool matches = useContains ? child->name().find(name) != std::string::npos
                                     : getAllChildren || child->name() == name;
    // A match is added before its own descendants, and the descent continues whether or not the
    // child matched.
    if (matches) list.emplace_back(child.get());
    GetAllChildren(child.get(), name, useContains, getAllChildren);
  }
}

void Helper::RunOnChildrenRecursive(engine::SceneObject* go, const std::function<void(engine::SceneObject&)>& action) {
  if (!go || !action) return;
  // The objects are collected before the action runs, so it may change the hierarchy without
  // disturbing the walk. An object destroyed by an earlier action is skipped through its
  // reference.
  std::vector<engine::Ref<engine::SceneObject>> all;
  go->ForEachInHierarchy([&](engine::SceneObject& o) { all.emplace_back(&o); });
  for (const auto& ref : all)
    if (ref) action(*ref);
}

// Reads the number behind the mark, or -1 if there is none. In "wheel savedindex-12(Clone)" the
// piece is "12(Clone)"; it does not parse whole, so it is cut at the bracket and gives 12.
int Helper::GetIndex(std::string_view name) {
  constexpr std::string_view kMark = "savedindex-";
  const std::size_t at = name.find(kMark);
  if (at == std::string_view::npos) return -1;
  std::string_view piece = name.substr(at + kMark.size());
  // Only the text up to a second mark counts: "savedindex-3savedindex-5" gives 3.
  piece = piece.substr(0, piece.find(kMark));
  int value = 0;
  if (TryParseInt(piece, value) && value != -1) return value;
  if (TryParseInt(piece.substr(0, piece.find('(')), value)) return value;
  return -1;
}

// Unreadable text and a real "0" both give 0; use TryParseInt where the difference matters.
int Helper::StringToInt(std::string_view num) {
  int value = 0;
  return TryParseInt(num, value) ? value : 0;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Helper::Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Accepts surrounding whitespace and one sign. On failure `value` is left unchanged.
bool Helper::TryParseInt(std::string_view text, int& value) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars accepts a minus of its own, so without this digit check "--5" would pass.
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  long long magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Rejects trailing characters, as in "12abc", and numbers too large for long long.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  const long long signedValue = negative ? -magnitude : magnitude;
  // The range is tested after the sign is applied, so -2147483648 is accepted and 2147483648 is
  // not.
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
  value = static_cast<int>(signedValue);
  return true;
}

std::vector<std::string> Helper::Explode(std::string_view str, std::string_view delimiter) {
  std::vector<std::string> pieces;
  // An empty delimiter matches without advancing, so the loop below would never end.
  if (delimiter.empty()) {
    pieces.emplace_back(str);
    return pieces;
  }
  std::size_t from = 0;
  for (std::size_t at = str.find(delimiter); at != std::string_view::npos; at = str.find(delimiter, from)) {
    pieces.emplace_back(str.substr(from, at - from));
    from = at + delimiter.size();
  }
  // The rest is added even when empty: "a,,b," split at commas gives "a", "", "b" and "", and an
  // empty text gives one empty piece.
  pieces.emplace_back(str.substr(from));
  return pieces;
}

std::string Helper::AddSpacesToUppercase(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Each capital after the first character gets a space, so "FrontBumper" becomes "Front Bumper"
    // but "ABC" becomes "A B C".
    if (text[i] >= 'A' && text[i] <= 'Z' && i > 0) out += ' ';
    out += text[i];
  }
  return out;
}

// Changes ASCII letters only; other bytes, including those of UTF-8 characters, pass through.
std::string Helper::Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Helper::Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool Helper::NameHas(std::string_view name, std::string_view part) {
  // Only `name` is lowered, so `part` must be given in lower case to match.
  return Lower(name).find(part) != std::string::npos;
}

std::string Helper::FilterAxleName(std::string_view nameOriginal) {
  const std::string lower = Lower(nameOriginal);
  if (lower == "trophy") return "Champion";
  if (lower == "solidpro" || lower == "solid pro") return "Solid Master";
  return std::string(nameOriginal);
}

std::string Helper::PartSpriteName(std::string_view name, std::string_view modName, std::string_view /*vehicleName*/) {
  struct Rule {
    std::string_view group;
    std::string_view sprite;
  };
  static constexpr Rule kRules[] = {
      {"frontbumpers", "FrontBumper"}, {"rearbumpers", "RearBumper"},     {"spoilers", "Spoilers"},
      {"fenders", "Fenders"},          {"hoodintake", "HoodIntake"},      {"roofintake", "RoofIntake"},
      {"sideintake", "SideIntake"},    {"sidemirrors", "SideMirror"},     {"sidepanel", "SidePanel"},
      {"cage", "Cage"},                {"steeringwheel", "SteeringWheel"}, {"seats", "Seat"},
      {"gearshifter", "GearShifter"},
  };
  const std::string part = Lower(name);
  // Tested before the group rules, so an empty part gives "none" in any group.
  if (part.find("empty") != std::string::npos) return "none";
  const std::string group = Lower(modName);
  for (const Rule& rule : kRules)
    if (group.find(rule.group) != std::string::npos) return std::string(rule.sprite);
  // A group without a rule falls back to the part's own name in lower case.
  return part;
}

std::string Helper::ColorToString(const engine::Color& color, bool displayAlpha) {
  char text[16];
  if (displayAlpha)
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b),
                  Channel(color.a));
  else
    std::snprintf(text, sizeof text, "#%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
  return text;
}

bool Helper::TryStringToColor(std::string_view c, engine::Color& out) {
  // Text without a leading "#" leaves no digits and then fails the length check.
  const std::string_view digits = c.empty() || c.front() != '#' ? std::string_view() : c.substr(1);
  const std::size_t n = digits.size();
  bool valid = n == 3 || n == 4 || n == 6 || n == 8;
  for (char d : digits) valid = valid && HexDigit(d) >= 0;
  if (!valid) return false;
  const bool shortForm = n <= 4;
  auto channel = [&](std::size_t i) {
    // Multiplying by 17 doubles a short digit: "8" becomes 136, the same as "88".
    const int value = shortForm ? HexDigit(digits[i]) * 17 : HexDigit(digits[2 * i]) * 16 + HexDigit(digits[2 * i + 1]);
    return static_cast<float>(value) / 255.0f;
  };
  // Written only after all digits have passed, so a failed call leaves `out` alone; StringToColor
  // relies on that to keep its white.
  out = {channel(0), channel(1), channel(2), (n == 4 || n == 8) ? channel(3) : 1.0f};
  return true;
}

engine::Color Helper::StringToColor(std::string_view c, float alpha) {
  engine::Color color = engine::Color::white();
  if (!TryStringToColor(c, color))
    engine::Log::Warning("Helper: \"" + std::string(c) + "\" is not colour text; white is used");
  // An alpha above -1 replaces the one from the text, also on the white fallback; -1 or lower
  // keeps it.
  if (alpha > -1.0f) color.a = alpha;
  return color;
}

// Rounds towards zero: 250 gives 2, and a price under 100 gives 0.
int Helper::MoneyToGold(int price) { return price / 100; }

// The upper bound is exclusive, so a count of 4 gives 1 to 3. Variant 0 comes back only when there
// are fewer than two.
int Helper::RandomVariant(int count) { return count >= 2 ? engine::Random::Range(1, count) : 0; }

std::string Helper::RandomPaintColor() {
  // Drawn one after the other: the order of two draws inside one call's arguments is unspecified.
  const float hue = engine::Random::Range(0.0f, 1.0f);
  const float value = engine::Random::Range(0.5f, 1.0f);
  return ColorToString(engine::Color::HSVToRGB(hue, 1.0f, value));
}

bool Helper::IsFrontOrRearBumper(std::string_view groupName) {
  return NameHas(groupName, "bumper") && (NameHas(groupName, "front") || NameHas(groupName, "rear"));
}

// Adds an equal share of the distance per stage: from 100 to 180 in 4 stages, stage 2 gives 80 / 4
// * 2 + 100 = 140. The distance is absolute, so a `max` below `start` still raises the result.
// maxStages must not be 0, as the float division would give infinity or NaN.
float Helper::CalculateMaxSpeed(int index, int start, int max, int maxStages) {
  return AbsDifference(max, start) / static_cast<float>(maxStages) * Stage(index, 0) + static_cast<float>(start);
}

float Helper::CalculateAcceleration(int index, int start, int max, int maxStages) {
  return AbsDifference(max, start) / static_cast<float>(maxStages) * Stage(index, 1) + static_cast<float>(start);
}

float Helper::CalculateHandling(int index, float start, float max, int maxStages) {
  return std::fabs(max - start) / static_cast<float>(maxStages) * Stage(index, 2) + start;
}

float Helper::CalculateGrip(int index, float start, float max, int maxStages) {
  return std::fabs(max - start) / static_cast<float>(maxStages) * Stage(index, 3) + start;
}

float Helper::CalculateBrakes(int index, float start, float max, int maxStages) {
  return std::fabs(max - start) / static_cast<float>(maxStages) * Stage(index, 3) + start;
}

float Helper::CalculateDurability(int index, float start, float max, int maxStages) {
  return std::fabs(max - start) / static_cast<float>(maxStages) * Stage(index, 5) + start;
}

// Weight goes down with each stage, in whole steps: from 1500 to 1190 in 4 stages the step is 77,
// so the last stage gives 1192, not 1190.
float Helper::CalculateWeight(int index, int start, int max, int maxStages) {
  return static_cast<float>(start) - WholeStep(max, start, maxStages) * Stage(index, 4);
}

// Speed, acceleration and handling stages each contribute a third of the gain. The third is a
// whole number, so a gain of 100 splits into 33 each and full upgrades add 99.
float Helper::CalculatePower(int index, int start, int max, int maxStages) {
  const float third = WholeStep(max, start, 3);
  float power = static_cast<float>(start);
  for (int option = 0; option < 3; ++option) power += third / static_cast<float>(maxStages) * Stage(index, option);
  return power;
}

// Both counts are raised by one, so stage 0 already moves one step and the last stage reaches
// `max`. From 10 to 20 with maxStages 4, the step is 2: stage 0 gives 12 and stage 4 gives 20.
float Helper::CalculateMaxStageValue(int /*index*/, float start, float max, int currentStage, int maxStages) {
  return std::fabs(max - start) / Next(maxStages) * Next(currentStage) + start;
}

// The downward counterpart of CalculateMaxStageValue: from 10 to 5 with maxStages 4, stage 1 gives
// 10 - 1 * 2 = 8.
float Helper::CalculateMinSize(int /*index*/, float start, float min, int currentStage, int maxStages) {
  return start - std::fabs(start - min) / Next(maxStages) * Next(currentStage);
}

float Helper::CalculateMin(float defaultValue, float min, int currentStage, int maxStages) {
  return defaultValue - std::fabs(defaultValue - min) / Next(maxStages) * Next(currentStage);
}

int Helper::CalculateRimSizeMin(int /*index*/, float start, float /*max*/, int currentStage, int maxStages) {
  // The cut is a share of `start` itself: 20 with maxStages 4 at stage 1 loses 20 / 5 * 2 = 8 and
  // leaves 12.
  const int cut = TruncToInt(start / Next(maxStages) * Next(currentStage));
  return Wrap32(static_cast<long long>(TruncToInt(start)) - cut);
}

int Helper::CalculateSpringForceMin(int /*index*/, float start, float /*max*/, int currentStage, int /*maxStages*/) {
  // Takes off 1000 for stage 0 and 1000 more for each later one, so 35000 at stage 2 gives 32000.
  // There is no lower limit.
  return Wrap32(static_cast<long long>(TruncToInt(start)) - 1000LL * (static_cast<long long>(currentStage) + 1));
}

int Helper::CalculateDampingMin(int defaultValue, int pomak, int currentStage, int /*maxStages*/) {
  // `pomak` is the change per step: 3000 with 200 at stage 1 gives 2600 here and 3400 in
  // CalculateDampingMax.
  return Wrap32(static_cast<long long>(defaultValue) - static_cast<long long>(pomak) * (currentStage + 1LL));
}

int Helper::CalculateDampingMax(int defaultValue, int pomak, int currentStage, int /*maxStages*/) {
  return Wrap32(static_cast<long long>(defaultValue) + static_cast<long long>(pomak) * (currentStage + 1LL));
}

std::string Helper::FormatDecimals2(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(std::round(value * 100.0f) / 100.0f));
  std::string shown = text;
  // Strips zeros only while a point remains, and stops once it is removed: "2.50" becomes "2.5"
  // and "100.00" becomes "100".
  while (shown.find('.') != std::string::npos && (shown.back() == '0' || shown.back() == '.')) {
    const bool dot = shown.back() == '.';
    shown.pop_back();
    if (dot) break;
  }
  // A small negative such as -0.001 rounds to negative zero and would otherwise show its sign.
  if (shown == "-0") shown = "0";
  return shown;
}

std::string Helper::FormatTime(float timeToFormat) {
  // Minutes do not roll over into hours. 75.5 seconds gives "01:15:50", and an hour gives
  // "60:00:00".
  const int minutes = TruncToInt(timeToFormat) / 60;
  const float rest = std::fmod(timeToFormat, 60.0f);
  const int seconds = TruncToInt(rest);
  const int hundredths = TruncToInt((rest - std::trunc(rest)) * 100.0f);
  return TwoDigits(minutes) + ":" + TwoDigits(seconds) + ":" + TwoDigits(hundredths);
}

std::string Helper::FormatSeconds(float elapsed) {
  // All three parts come from one count of hundredths: 75.5 becomes 7550, shown as "01:15.50".
  const int a = TruncToInt(elapsed * 100.0f);
  return TwoDigits(a / 6000) + ":" + TwoDigits(a % 6000 / 100) + "." + TwoDigits(a % 100);
}

int Helper::Wrap32(long long value) {
  // Keeps the low 32 bits, so 2147483648 wraps to -2147483648 without signed overflow.
  return static_cast<int>(static_cast<std::uint32_t>(static_cast<unsigned long long>(value)));
}

// Casting a NaN or an out-of-range float to int is undefined, so NaN becomes 0 and large values
// stop at the int limits.
int Helper::TruncToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return INT32_MAX;
  if (value <= -2147483648.0f) return INT32_MIN;
  return static_cast<int>(value);
}

std::string Helper::FormatN0(long long value) {
  const bool negative = value < 0;
  // Unsigned, so the most negative value has a magnitude too.
  unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits left are a multiple of three: 1234567 becomes
    // "1,234,567". The test on `i` prevents a leading comma in 123456.
    if (i && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

}  // namespace game
