#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

/// Static helpers shared across the game: searches in an object's children, the owned slot in
/// an object's name, colour text, money to gold, performance values and slider limits from
/// upgrade stages, and time texts. Arithmetic is single-precision in the order the formulas
/// are written; integer results wrap as 32-bit integers.
class Helper {
 public:
  // Hierarchy searches.
  /// The first descendant named `name`: a direct child wins, then each child's branch in order.
  static engine::SceneObject* GetChild(engine::SceneObject* aParent, std::string_view name);
  /// A new list of the matching descendants in pre-order (never `parent` itself); it also
  /// becomes `list`. Matching: name contains `name` with `useContains`, else every descendant
  /// with `getAllChildren`, else an exact name.
  static std::vector<engine::SceneObject*> GetChildren(engine::SceneObject* parent, std::string_view name,
                                                       bool useContains = false, bool getAllChildren = false);
  /// Appends the matches of GetChildren to `list`.
  static void GetAllChildren(engine::SceneObject* parent, std::string_view name, bool useContains = false,
                             bool getAllChildren = false);
  /// Calls `action` on `go` and on every descendant (inactive ones too), in pre-order; the
  /// hierarchy is collected before the first call.
  static void RunOnChildrenRecursive(engine::SceneObject* go, const std::function<void(engine::SceneObject&)>& action);
  /// The matches of the last GetChildren call.
  static inline std::vector<engine::Ref<engine::SceneObject>> list;

  // Names, numbers and text.
  /// The owned slot after "savedindex-" in an object's name ("Car_savedindex-7 (Clone)" gives 7), or -1.
  static int GetIndex(std::string_view name);
  /// The whole number in the text (white space around and a sign allowed), or 0.
  static int StringToInt(std::string_view num);
  /// The text without the white space (blanks, tabs, line ends) around it.
  static std::string_view Trim(std::string_view text);
  /// As StringToInt, telling whether the text was a whole number in the int range.
  static bool TryParseInt(std::string_view text, int& value);
  /// The pieces between occurrences of `delimiter`, empty ones included.
  static std::vector<std::string> Explode(std::string_view str, std::string_view delimiter);
  /// The text with the letters A-Z lowered and every other byte as it is, whatever the locale:
  /// names are matched this way.
  static std::string Lower(std::string_view text);
  /// The text with the letters a-z raised and every other byte as it is.
  static std::string Upper(std::string_view text);
  /// Whether `name` contains `part` in any case; `part` is written in lower case.
  static bool NameHas(std::string_view name, std::string_view part);
  /// "FrontBumpers" gives "Front Bumpers": a space before each upper-case letter but the first character.
  static std::string AddSpacesToUppercase(std::string_view text);
  /// The shown name of an axle.
  static std::string FilterAxleName(std::string_view nameOriginal);
  /// The thumbnail name of a body part of the group `modName`; `vehicleName` is not used.
  static std::string PartSpriteName(std::string_view name, std::string_view modName, std::string_view vehicleName);

  // Colours and money.
  /// "#RRGGBB" (or "#RRGGBBAA"), channels clamped to 0..1, times 255, truncated.
  static std::string ColorToString(const engine::Color& color, bool displayAlpha = false);
  /// Reads "#RRGGBB" or "#RRGGBBAA" (also "#RGB", "#RGBA"); `alpha` above -1 replaces the alpha.
  /// Text that is not a colour gives white, with a log line.
  static engine::Color StringToColor(std::string_view c, float alpha = -1.0f);
  /// Reads colour text as StringToColor does; false, `out` untouched and nothing logged, when
  /// the text is no colour.
  static bool TryStringToColor(std::string_view c, engine::Color& out);
  /// A hundredth of the price, truncated toward zero.
  static int MoneyToGold(int price);
  /// A random look's pick from a list of `count` variants: 1 to count - 1, never the stock
  /// variant 0, which a list of fewer than two keeps.
  static int RandomVariant(int count);
  /// A random look's paint: a saturated colour as "#RRGGBB", hue 0..1 drawn before value 0.5..1.
  static std::string RandomPaintColor();
  /// Whether a body-part group is a front or rear bumper (any case): painted like the body.
  static bool IsFrontOrRearBumper(std::string_view groupName);

  // Performance values from the bought power stages of an owned slot.
  static float CalculateMaxSpeed(int index, int start, int max, int maxStages = 4);
  static float CalculateAcceleration(int index, int start, int max, int maxStages = 4);
  static float CalculateHandling(int index, float start, float max, int maxStages = 4);
  static float CalculateGrip(int index, float start, float max, int maxStages = 4);
  static float CalculateBrakes(int index, float start, float max, int maxStages = 4);
  static float CalculateDurability(int index, float start, float max, int maxStages = 4);
  /// Steps down from `start` in whole steps (0 steps with no stages).
  static float CalculateWeight(int index, int start, int max, int maxStages = 4);
  /// Top speed, acceleration and handling stages together, each a third of the range.
  static float CalculatePower(int index, int start, int max, int maxStages = 4);

  // Slider limits from the stage bought so far (no stage is read).
  static float CalculateMaxStageValue(int index, float start, float max, int currentStage, int maxStages = 4);
  static float CalculateMinSize(int index, float start, float min, int currentStage, int maxStages = 4);
  static float CalculateMin(float defaultValue, float min, int currentStage, int maxStages = 4);
  static int CalculateRimSizeMin(int index, float start, float max, int currentStage, int maxStages = 4);
  static int CalculateSpringForceMin(int index, float start, float max, int currentStage, int maxStages = 4);
  static int CalculateDampingMin(int defaultValue, int pomak, int currentStage, int maxStages = 4);
  static int CalculateDampingMax(int defaultValue, int pomak, int currentStage, int maxStages = 4);

  // Time texts.
  /// "MM:SS:HH" (75.5 gives "01:15:50"); truncated, never rounded up.
  /// Thousands grouped with "," (the culture-invariant "N0"): 1234567 gives "1,234,567".
  static std::string FormatN0(long long value);
  /// The value rounded to 2 decimal places in its shortest form ("0.5", "1", "-0.25").
  static std::string FormatDecimals2(float value);
  static std::string FormatTime(float timeToFormat);
  /// "MM:SS.HH" (75.5 gives "01:15.50").
  static std::string FormatSeconds(float elapsed);

  /// The value wrapped to a 32-bit integer, as 32-bit arithmetic would leave it.
  static int Wrap32(long long value);
  /// Truncation toward zero that saturates at the int range (NaN gives 0).
  static int TruncToInt(float value);
};

}  // namespace game
