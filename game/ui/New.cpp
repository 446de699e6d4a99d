/*
 * Decides once, in OnStart, whether the marker stays visible, from the running version and the
 * saved count of its starts.
 */
#include "game/ui/New.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "game/core/Helper.h"
#include "game/core/SaveSystem.h"

namespace game {

TARMAC_REGISTER_COMPONENT(New, engine::Component)

void New::Describe(engine::ClassBuilder<New>& c) { c.Field("inMenu", &New::inMenu).Field("versions", &New::versions); }

void New::OnStart() {
  version = Helper::StringToInt(engine::Application::version());
  // Counted before the test below, so the current start is included: counts 1 and 2 show the
  // marker, 3 hides it.
  if (inMenu) SaveSystem::SetNumberOfRunsVersion(version);
  if (!CanDisplay(version) || SaveSystem::GetNumberOfRunsVersion(version) > 2) gameObject().SetActive(false);
}

bool New::CanDisplay(int appVersion) const {
  // An empty list matches no version, so the marker is then hidden.
  return std::find(versions.begin(), versions.end(), appVersion) != versions.end();
}

}  // namespace game
