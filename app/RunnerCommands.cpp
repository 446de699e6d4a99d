/*
 * Turns one line of text into an action on the running game and answers with a string: empty when
 * the command was done or there was nothing to do, otherwise the complaint to show. The
 * constructor fills a table of names, usage lines and handlers; Execute splits a line, finds the
 * name in the table and hands the remaining words to the handler. Handlers check their arguments
 * before they touch the game, then run frames through the Runner or work a control through
 * UiDriver. The screen command only reads: it gathers its lines from the game's live objects and
 * save, and skips what is not there.
 */
#include "app/RunnerCommands.h"

#include <cstdint>
#include <cstdio>

#include "app/Runner.h"
#include "app/RunnerScreen.h"
#include "app/RunnerText.h"
#include "engine/content/FieldCodec.h"
#include "engine/core/FindObjectOfType.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/packages/ColorPicker.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiScreen.h"
#include "game/core/Data.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"
#include "game/effects/camDemo.h"
#include "game/effects/visEffects.h"
#include "game/garage/ChangeAxle.h"
#include "game/garage/DrivetrainTune.h"
#include "game/garage/GarageController.h"
#include "game/garage/OwnedVehiclesController.h"
#include "game/garage/PowerUpgrade.h"
#include "game/garage/UnlockedLockedVehicles.h"
#include "game/garage/WheelsAndTires.h"
#include "game/rewards/SpinScroller.h"
#include "game/rewards/WheelSpinManager.h"
#include "game/vehicles/Suspension.h"
#include "game/vehicles/TempCustomize.h"
#include "game/vehicles/VehicleBuilder.h"

namespace app {
namespace {

/// Longer waits are typing slips, not plans: a day of frames.
constexpr double kMaxWaitSeconds = 86400.0;
// Must stay within the range of int, because Frames and Hold parse into 64 bits and then cast the
// count down to int.
constexpr std::int64_t kMaxFrames = 10'000'000;

// The count is checked against 0 to kMaxFrames before any frame runs, so a bad argument leaves the
// game untouched. "frames 0" is accepted and asks for no frames.
std::string Frames(Runner& runner, const RunnerCommands::Args& args) {
  std::int64_t count = 0;
  if (args.size() != 1 || !RunnerText::ToInt(args[0], 0, kMaxFrames, count)) {
    return "frames needs a whole number of frames from 0 to " + std::to_string(kMaxFrames);
  }
  runner.RunFrames(static_cast<int>(count));
  return "";
}

std::string Wait(Runner& runner, const RunnerCommands::Args& args) {
  double seconds = 0;
  // The complaint below spells the limit out as 86400, so it has to be changed together with
  // kMaxWaitSeconds.
  if (args.size() != 1 || !RunnerText::ToNumber(args[0], 0.0, kMaxWaitSeconds, seconds)) {
    return "wait needs a number of seconds from 0 to 86400";
  }
  runner.RunSeconds(seconds);
  return "";
}

std::string State(Runner& runner, const RunnerCommands::Args& args) {
  if (!args.empty()) return "state takes no arguments";
  runner.PrintState();
  return "";
}

std::string Quit(Runner& runner, const RunnerCommands::Args& args) {
  if (!args.empty()) return "quit takes no arguments";
  runner.RequestQuit();
  return "";
}

/// A number as short plain text ("0", "0.25", "13").
std::string Plain(float value) {
  // %g keeps six significant digits and drops trailing zeros, so 0.250000 prints as 0.25 while
  // 1234567 turns into 1.23457e+06. The longest such text is far shorter than 32 characters.
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

/// The garage vehicle in view: the one being customised, else the showroom's shown one.
const game::VehicleBuilder* VehicleOnShow() {
  const auto* temp = game::TempCustomize::instance.get();
  // The vehicle being customised is the first child of its parent object. Each link is tested
  // before the next is followed, and GetChild(0) is reached only when there is a child; if a test
  // fails, the showroom is tried instead.
  if (temp && temp->vehicleParent && temp->vehicleParent->gameObject().activeInHierarchy() &&
      temp->vehicleParent->childCount() > 0) {
    const engine::SceneObject& car = temp->vehicleParent->GetChild(0)->gameObject();
    // An active car here settles the answer: when it has no VehicleBuilder the result is null and
    // the showroom is not consulted. Callers must therefore handle null.
    if (car.activeInHierarchy()) return car.GetComponent<game::VehicleBuilder>();
  }
  const auto* showroom = game::OwnedVehiclesController::instance.get();
  if (!showroom || !showroom->vehiclesParent || !showroom->gameObject().activeInHierarchy()) return nullptr;
  // The shown index has to name an existing child. With no children at all every index fails this
  // test, so GetChild is never called on an empty showroom.
  if (showroom->active < 0 || showroom->active >= showroom->vehiclesParent->childCount()) return nullptr;
  return showroom->vehiclesParent->GetChild(showroom->active)->gameObject().GetComponent<game::VehicleBuilder>();
}

/// What the vehicle's materials show besides its paint: " tint T" (window transparency) and
/// " wrap NAME" (the decal's texture, "none" without one), each where the vehicle has it.
std::string LookOf(const game::VehicleBuilder& car) {
  // Each part begins with its own blank, so the caller can append the result straight after the
  // paint, and a vehicle with neither material adds nothing.
  std::string look;
  if (car.windowsMaterial) look += " tint " + Plain(car.windowsMaterial->GetFloat("_Transparency"));
  if (car.bodyColorMaterial) {
    const auto decal = car.bodyColorMaterial->GetTexture("_DecalTex");
    look += " wrap " + (decal ? decal->name() : std::string("none"));
  }
  return look;
}

/// The unlock bar, the vehicle shop and the spin wheel in words, where they are shown.
std::vector<std::string> GarageOffers() {
  std::vector<std::string> lines;
  const auto* bar = game::UnlockedLockedVehicles::instance.get();
  if (bar && bar->gameObject().activeInHierarchy() && (bar->lockedBar || bar->unlockedBar)) {
    const int slot = game::Data::selectedVehicle;
    // The locked bar wins if both are active, and neither being active prints no line. A missing
    // price label shows as "?" rather than dropping the line.
    if (bar->lockedBar && bar->lockedBar->activeInHierarchy())
      lines.push_back("unlock bar: slot " + std::to_string(slot) + " locked, unlock for " +
                      (bar->priceText ? bar->priceText->text : std::string("?")));
    else if (bar->unlockedBar && bar->unlockedBar->activeInHierarchy())
      lines.push_back("unlock bar: slot " + std::to_string(slot) + " unlocked");
  }
  const auto* shop = engine::FindObjectOfType<game::GarageController>();
  if (shop && shop->vehiclesParent && shop->active >= 0 && shop->active < shop->vehiclesParent->childCount()) {
    // The enum's value is used as an index into its names, so the names table must follow the
    // order of the enum's values.
    const auto type = engine::EnumText<game::VehicleType>::names[static_cast<std::size_t>(shop->type)];
    lines.push_back("shop " + std::string(type) + ": \"" + shop->vehiclesParent->GetChild(shop->active)->gameObject().name() +
                    "\" for " + (shop->priceCoins ? shop->priceCoins->text : std::string("?")) + " or " +
                    (shop->priceGold ? shop->priceGold->text : std::string("?")) + " gold");
  }
  const auto* wheel = game::WheelSpinManager::instance.get();
  if (wheel && wheel->gameObject().activeInHierarchy()) {
    std::string line = "wheel: " + std::to_string(game::SaveSystem::GetWheelSpins()) + " tickets";
    const auto* strip = game::Whirlo::SpinScroller::Instance();
    // A missing strip gives a null slice, so one test covers no strip, no slice under the pointer
    // and a slice without a label. In each case the tickets are still printed.
    if (const auto* under = strip ? strip->SliceUnderPointer() : nullptr; under && under->valueText) {
      const auto type = engine::EnumText<game::Whirlo::RewardType>::names[static_cast<std::size_t>(under->rewardType)];
      line += ", pointer on " + std::string(type) + " " + under->valueText->text;
    }
    if (wheel->spinning()) line += ", spinning";
    lines.push_back(line);
  }
  return lines;
}

/// The axle type name of index `i` of an axle's list, as the axle screen titles it.
std::string AxleTypeName(const game::Suspension* suspension, bool front, int i) {
  // The two fallbacks mean different things: "?" says there is no suspension to ask, "not offered"
  // says the index lies outside this vehicle's list. With three types, indices 0 to 2 get a title
  // and 3 is not offered.
  if (!suspension) return "?";
  const auto& types = front ? suspension->frontSuspensions : suspension->rearSuspensions;
  if (i < 0 || i >= static_cast<int>(types.size())) return "not offered";
  return game::ChangeAxle::TypeTitle(types[static_cast<std::size_t>(i)]);
}

/// What the drivetrain screens work on: the installed axles, or the tuned value.
void PrintDrivetrain(Runner& runner) {
  const int slot = game::Data::selectedVehicle;
  // The installed indices come from the save for the selected slot, while their names come from
  // the suspension the axle screen holds. The two ends of the vehicle have separate lists, so each
  // index must be looked up with its matching front flag.
  if (const auto* axles = engine::FindObjectOfType<game::ChangeAxle>()) {
    const int front = game::SaveSystem::OwnedVehicleGetCustomization(slot, "FrontAxle");
    const int rear = game::SaveSystem::OwnedVehicleGetCustomization(slot, "RearAxle");
    const game::Suspension* suspension = axles->suspension.get();
    runner.Print("axles slot " + std::to_string(slot) + ": front " + std::to_string(front) + " " +
                 AxleTypeName(suspension, true, front) + ", rear " + std::to_string(rear) + " " +
                 AxleTypeName(suspension, false, rear) + "; browsing the " +
                 (axles->activeFrontView ? "front" : "rear"));
  }
  if (auto* tune = engine::FindObjectOfType<game::DrivetrainTune>(); tune && tune->slider) {
    const std::string option = tune->GetOptionName();
    runner.Print("tuning slot " + std::to_string(slot) + ": " + option + " " + Plain(tune->slider->value()) +
                 " (from " + Plain(tune->slider->minValue()) + " to " + Plain(tune->slider->maxValue()) + "), stage " +
                 std::to_string(tune->Stage()));
  }
}

/// The effect viewer's last effect: its number, place and parts, the particles its emitters
/// gave so far and the delayed parts still waiting in the timer pool.
void PrintViewer(Runner& runner) {
  const auto* viewer = engine::FindObjectOfType<game::camDemo>();
  if (!viewer) return;
  // The sum runs over all emitters in the shared list, not just those of the last effect, and
  // passes over entries without a particle system.
  long long particles = 0;
  for (const game::particleEmitters& emitter : game::visEffects::emitters)
    if (const engine::ParticleSystem* ps = emitter.ps.get()) particles += ps->emittedTotal();
  const std::string waiting = std::to_string(game::visEffects::evTimers.nTimers) + " delayed parts waiting";
  // This must come before vEffects is indexed below. An index outside 0 to effectsNumber - 1 is
  // reported as no effect shown, still with the count of delayed parts.
  if (viewer->eIndex < 0 || viewer->eIndex >= game::visEffects::effectsNumber) {
    runner.Print("effects viewer: no effect shown yet (key Space shows the next), " + waiting);
    return;
  }
  // The index is printed as it is, counted from zero, so with ten effects the last one reads
  // "effect 9 of 10".
  const game::visEffect& effect = game::visEffects::vEffects[static_cast<std::size_t>(viewer->eIndex)];
  const engine::Vector3& at = viewer->eOffset;
  runner.Print("effects viewer: effect " + std::to_string(viewer->eIndex) + " of " +
               std::to_string(game::visEffects::effectsNumber) + (effect.ground ? " (ground)" : "") + " at (" +
               Plain(at.x) + ", " + Plain(at.y) + ", " + Plain(at.z) + "), " + std::to_string(effect.nComponents) +
               " parts; " + std::to_string(particles) + " particles emitted so far, " + waiting);
}

// A missing label reads as empty text, which lets the upgrade lines be joined without a null test
// for each label.
std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : std::string(); }

/// "$1,750 or 17 gold", or a label such as "MAX" that both price labels show.
std::string Prices(const engine::Ref<engine::Text>& money, const engine::Ref<engine::Text>& gold) {
  // Equal texts are printed once, which is how "MAX" on both labels stays "MAX" without "gold"
  // after it. Two missing labels are equal too and give an empty string.
  const std::string m = TextOf(money), g = TextOf(gold);
  return m == g ? m : m + " or " + g + " gold";
}

// Both sliders are needed for a bar. With `now` at 40 on a slider that ends at 100 and `full` at
// 60, the text is "brakes 40 of 60 (scale 100)"; the scale is taken from `now` alone.
std::string Bar(const char* name, const engine::Ref<engine::Slider>& now, const engine::Ref<engine::Slider>& full) {
  if (!now || !full) return "";
  return std::string(name) + " " + Plain(now->value()) + " of " + Plain(full->value()) + " (scale " + Plain(now->maxValue()) + ")";
}

/// The upgrade tab in view in one line: the option, its stage and prices, and the bars or the
/// value range.
void PrintUpgrades(Runner& runner) {
  if (const auto* power = engine::FindObjectOfType<game::PowerUpgrade>()) {
    // These two options are shown on the static labels, which have no stage text. The other
    // options use the staged labels, so reading the wrong set would print texts that do not belong
    // to the option in view.
    const bool fitted = power->active == game::PowerUpgrade::kDieselOption || power->active == game::PowerUpgrade::kTracksOption;
    std::string line = "power ";
    if (fitted) line += TextOf(power->textTitleStatic) + ": " + Prices(power->textPriceMoneyStatic, power->textPriceGoldStatic);
    else line += TextOf(power->textTitle) + " " + TextOf(power->textStage) + ": " + Prices(power->textPriceMoney, power->textPriceGold);
    line += "; " + Bar("top speed", power->sliderMaxSpeed, power->sliderCarMaxSpeed) + ", " +
            Bar("acceleration", power->sliderAcceleration, power->sliderCarMaxAcceleration) + ", " +
            Bar("handling", power->sliderHandling, power->sliderCarMaxHandling) + ", " +
            Bar("brakes", power->sliderBrakes, power->sliderCarMaxBrakes);
    runner.Print(line);
  }
  if (const auto* wheels = engine::FindObjectOfType<game::WheelsAndTires>()) {
    std::string line = "wheels " + TextOf(wheels->textTitle) + " " + TextOf(wheels->textStage) + ": " +
                       Prices(wheels->textPriceMoney, wheels->textPriceGold);
    // Two upper limits are printed: currentMax for the present stage and the slider's own maximum
    // for the last one. The title and prices above appear even when there is no slider.
    if (wheels->slider) {
      line += "; " + wheels->GetOptionName() + " " + game::Helper::FormatDecimals2(wheels->slider->value()) + " (" +
              game::Helper::FormatDecimals2(wheels->slider->minValue()) + " to " + game::Helper::FormatDecimals2(wheels->currentMax) +
              " at this stage, " + game::Helper::FormatDecimals2(wheels->slider->maxValue()) + " at the last)";
    }
    runner.Print(line);
  }
}

std::string Screen(Runner& runner, const RunnerCommands::Args& args) {
  if (!args.empty()) return "screen takes no arguments";
  const auto lines = RunnerScreen::Lines();
  // An empty screen is reported but does not end the command, since the vehicle, garage and viewer
  // lines below are gathered separately and may still have something to say.
  if (lines.empty()) runner.Print("the screen shows nothing");
  for (const std::string& line : lines) runner.Print(line);
  for (const std::string& line : RunnerScreen::Strips()) runner.Print(line);
  if (const game::VehicleBuilder* car = VehicleOnShow()) {
    const std::string paint = car->GetCurrentBodyColor();
    runner.Print("vehicle \"" + car->gameObject().name() + "\" slot " + std::to_string(car->index) + " paint " +
                 (paint.empty() ? std::string("none") : paint) + LookOf(*car));
    runner.Print(RunnerScreen::Wears(*car));
  }
  for (const std::string& line : GarageOffers()) runner.Print(line);
  const auto* temp = game::TempCustomize::instance.get();
  // The bill needs a pending change, a shown customise screen and both price labels, because both
  // texts are read below without a further test.
  if (temp && temp->modified && temp->gameObject().activeInHierarchy() && temp->textPriceMoney && temp->textPriceGold) {
    // The bill as its pay buttons show it.
    const std::string& money = temp->textPriceMoney->text;
    // "FREE" stands alone. Any other money text is followed by the gold price, so "$500" and "5"
    // print as "bill $500 or 5 gold".
    runner.Print("bill " + (money == "FREE" ? money : money + " or " + temp->textPriceGold->text + " gold"));
  }
  PrintDrivetrain(runner);
  PrintUpgrades(runner);
  PrintViewer(runner);
  return "";
}

/// Presses a key and lets it go: it goes down in the next frame, which is run.
std::string Key(Runner& runner, const RunnerCommands::Args& args) {
  if (args.size() != 1 || args[0].empty()) return "key needs a key name, as Space or Return";
  engine::Input::SetKey(args[0], true);
  runner.RunFrames(1);
  // The release comes after the frame, so that frame sees the key down. No further frame is run
  // here; the next command that runs frames carries on with the key up.
  engine::Input::SetKey(args[0], false);
  runner.Print("pressed key " + args[0]);
  return "";
}

/// Sets a control's value as a player would: a slider's number, a colour picker's "#RRGGBB", a
/// dropdown's option number or a text field's text.
std::string Set(Runner& runner, const RunnerCommands::Args& args) {
  if (args.size() != 2) return "set needs a path or label and a value (quote a value with blanks)";
  engine::SceneObject* target = engine::UiScreen::FindControl(args[0]);
  // Falls back to a search of the whole scene, for objects FindControl does not return. The search
  // may give an object that is not shown, hence the activeInHierarchy test that follows.
  if (!target && engine::SceneManager::activeScene()) target = engine::SceneManager::activeScene()->Find(args[0]);
  if (!target || !target->activeInHierarchy())
    return "nothing shown is called \"" + args[0] + "\" (screen lists what is shown)";
  // The path is taken before the change, because the game may hide or replace the control in
  // answer to it and the messages below still need its name.
  const std::string path = engine::UiScreen::PathOf(*target);
  const std::string& value = args[1];
  engine::UiDriver ui(runner.frameSeconds());
  bool done = false;
  // The first matching component decides how the value is read, so the order of these branches
  // matters for an object that carries more than one. A value that does not parse returns before
  // the control is touched.
  if (auto* slider = target->GetComponent<engine::Slider>()) {
    double number = 0;
    if (!RunnerText::ToNumber(value, slider->minValue(), slider->maxValue(), number))
      return "the slider " + path + " takes a number from " + Plain(slider->minValue()) + " to " + Plain(slider->maxValue());
    done = ui.SetSlider(*slider, static_cast<float>(number));
  } else if (auto* picker = target->GetComponent<engine::ColorPicker>()) {
    engine::Color color;
    if (!engine::detail::ReadColorText(value, color)) return "the colour picker " + path + " takes a colour as #RRGGBB";
    // The picker is set directly instead of through the driver, so this branch has no failure to
    // report and marks itself done.
    picker->Pick(color);
    done = true;
  } else if (auto* dropdown = target->GetComponent<engine::Dropdown>()) {
    std::int64_t option = 0;
    // The size is made signed before one is taken off, so an empty list gives -1 and is refused
    // rather than wrapping to a huge number. Five options give 4 as the last valid choice.
    const auto last = static_cast<std::int64_t>(dropdown->options.size()) - 1;
    if (last < 0 || !RunnerText::ToInt(value, 0, last, option))
      return "the dropdown " + path + " takes an option number from 0 to " + std::to_string(last);
    done = ui.Choose(*dropdown, static_cast<int>(option));
  } else if (auto* field = target->GetComponent<engine::InputField>()) {
    done = ui.Type(*field, value);
  } else {
    return path + " is not a slider, colour picker, dropdown or text field";
  }
  // Comes before the result is judged, so a scene change or a request to quit is printed even when
  // the command then returns a complaint.
  runner.Step();
  if (!done) return "the change of " + path + " did not reach it (something covers it, or it is hidden)";
  runner.Print("set " + path + " to " + value);
  return "";
}

// Only FindControl is asked here, without the scene search that Set falls back to, so an object it
// does not find cannot be tapped by its scene name.
std::string Tap(Runner& runner, const RunnerCommands::Args& args) {
  if (args.size() != 1) return "tap needs one path or label (quote a label with blanks)";
  engine::SceneObject* target = engine::UiScreen::FindControl(args[0]);
  if (!target) return "nothing shown is called \"" + args[0] + "\" (screen lists what is shown)";
  const std::string path = engine::UiScreen::PathOf(*target);
  // What covers the target has to be found before the click, as the screen may look different
  // afterwards. It is used only when the click does not land, to name the obstacle.
  const std::string cover = RunnerScreen::CoverOf(*target);
  const bool landed = engine::UiDriver(runner.frameSeconds()).Click(*target);
  runner.Step();
  if (!landed && !cover.empty()) return "the tap on " + path + " did not reach it: it is covered by " + cover;
  if (!landed) return "the tap on " + path + " did not reach it (something covers it, or it is hidden)";
  runner.Print("tapped " + path);
  return "";
}

std::string Hold(Runner& runner, const RunnerCommands::Args& args) {
  std::int64_t frames = 0;
  // The argument count is tested first, so args[1] is never read when it is absent. At least one
  // frame is required, unlike the frames command, which takes 0.
  if (args.size() != 2 || !RunnerText::ToInt(args[1], 1, kMaxFrames, frames))
    return "hold needs a path or label and a number of frames from 1 to " + std::to_string(kMaxFrames);
  engine::SceneObject* target = engine::UiScreen::FindControl(args[0]);
  if (!target) return "nothing shown is called \"" + args[0] + "\" (screen lists what is shown)";
  const std::string path = engine::UiScreen::PathOf(*target);
  const bool landed = engine::UiDriver(runner.frameSeconds()).Hold(*target, static_cast<int>(frames));
  runner.Step();
  if (!landed) return "the hold on " + path + " did not reach it (something covers it, or it is hidden)";
  runner.Print("held " + path + " for " + std::to_string(frames) + " frames");
  return "";
}

}  // namespace

// The name is matched exactly against the first word of a line, and the usage text is printed as
// written by help, so its columns are aligned by hand. A new command needs only a handler and one
// Add call here.
RunnerCommands::RunnerCommands() {
  Add("frames", "frames N        run N frames", Frames);
  Add("wait", "wait SECONDS    run frames for SECONDS of unscaled time", Wait);
  Add("state", "state           print the scene, time scale and frame count", State);
  Add("screen", "screen          list the buttons, texts and sliders shown", Screen);
  Add("tap", "tap PATH|LABEL  tap a button by its path or its label", Tap);
  Add("hold", "hold PATH|LABEL FRAMES  press and hold a control for FRAMES frames, then let go", Hold);
  Add("key", "key NAME        press a key (as Space) for one frame", Key);
  Add("set", "set PATH|LABEL VALUE  set a slider, colour picker (#RRGGBB), dropdown (option number) or text field",
      Set);
  Add("quit", "quit            stop playing", Quit);
  // The lambda keeps this object's address to read the table when help is run, so the object must
  // stay where it was built. Runner holds it by value and cannot be copied itself.
  Add("help", "help            list the commands", [this](Runner& runner, const Args&) {
    for (const std::string& usage : Usages()) runner.Print(usage);
    return std::string();
  });
}

// Adding a name that is already in the table replaces its usage and handler, so the last Add for a
// name wins.
void RunnerCommands::Add(std::string name, std::string usage, Handler handler) {
  commands_.insert_or_assign(std::move(name), Command{std::move(usage), std::move(handler)});
}

std::string RunnerCommands::Execute(Runner& runner, std::string_view line) const {
  const std::size_t first = line.find_first_not_of(" \t\r");
  // Blank lines and lines that start with # count as done. Only the first character after the
  // blanks is tested, so the colour in "set Paint #FF0000" does not make that line a comment.
  if (first == std::string_view::npos || line[first] == '#') return "";
  std::vector<std::string> words;
  std::string error;
  if (!RunnerText::Split(line, words, error)) return error;
  // Relies on Split giving at least one word, which is why blank lines have to be turned away
  // above.
  auto found = commands_.find(words.front());
  if (found == commands_.end()) return "unknown command \"" + words.front() + "\" (help lists the commands)";
  // The command's own name is left out, so "hold Gas 30" reaches Hold with "Gas" as args[0] and
  // "30" as args[1].
  const Args args(words.begin() + 1, words.end());
  return found->second.handler(runner, args);
}

// Follows the table's own order, which need not be the order of the Add calls in the constructor.
std::vector<std::string> RunnerCommands::Usages() const {
  std::vector<std::string> usages;
  for (const auto& [name, command] : commands_) usages.push_back(command.usage);
  return usages;
}

}  // namespace app
