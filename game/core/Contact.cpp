/*
 * At each click, builds a mailto address from the support setting and passes it to OpenURL.
 */
#include "game/core/Contact.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "game/core/ClaimInstance.h"

namespace game {

TARMAC_REGISTER_COMPONENT(Contact, engine::Component)

void Contact::Describe(engine::ClassBuilder<Contact>& c) { c.Method("ClickContact", &Contact::ClickContact); }

void Contact::OnCreate() {
  // The result is not needed: nothing follows that a losing copy would have to skip.
  ClaimInstance(instance, *this);
}

void Contact::ClickContact() {
  if (!engine::Settings::Has("supportMail")) {
    engine::Log::Warning("Contact: no support address is set (setting supportMail)");
    return;
  }
  engine::Application::OpenURL("mailto:" + engine::Settings::Get("supportMail") + "?subject=&body=");
}

}  // namespace game
