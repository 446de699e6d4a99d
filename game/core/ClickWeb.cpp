/*
 * Maps two button handlers to fixed page paths and opens them below the web site named in the
 * settings, which is read at each click.
 */
#include "game/core/ClickWeb.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"

namespace game {

TARMAC_REGISTER_COMPONENT(ClickWeb, engine::Component)

void ClickWeb::Describe(engine::ClassBuilder<ClickWeb>& c) {
  c.Method("ClickPrivacyPolicy", &ClickWeb::ClickPrivacyPolicy).Method("ClickTermsOfService", &ClickWeb::ClickTermsOfService);
}

void ClickWeb::ClickPrivacyPolicy() { OpenPage("/privacy.html"); }

void ClickWeb::ClickTermsOfService() { OpenPage("/terms.html"); }

void ClickWeb::OpenPage(std::string_view page) {
  if (!engine::Settings::Has("webSite")) {
    engine::Log::Warning("ClickWeb: no web site is set (setting webSite)");
    return;
  }
  // The page brings its own leading slash, so a site setting that ends in one gives a double
  // slash.
  engine::Application::OpenURL(engine::Settings::Get("webSite") + std::string(page));
}

}  // namespace game
