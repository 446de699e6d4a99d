#pragma once
#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Opens a mail to the support address (setting "supportMail") with an empty subject and body.
class Contact : public engine::Component {
  TARMAC_COMPONENT(Contact)
 public:
  /// The scene's Contact; a later copy destroys its own object.
  static inline engine::Ref<Contact> instance;

  static void Describe(engine::ClassBuilder<Contact>& c);
  void OnCreate() override;
  /// Opens "mailto:<address>?subject=&body="; without an address it is logged and nothing opens.
  void ClickContact();
};

}  // namespace game
