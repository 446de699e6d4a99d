#pragma once
#include <string_view>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

namespace game {

/// Opens the privacy and terms pages of the game's web site (setting "webSite").
class ClickWeb : public engine::Component {
  TARMAC_COMPONENT(ClickWeb)
 public:
  static void Describe(engine::ClassBuilder<ClickWeb>& c);
  void ClickPrivacyPolicy();
  void ClickTermsOfService();

 private:
  /// Opens the page on the web site; without a site it is logged and nothing opens.
  static void OpenPage(std::string_view page);
};

}  // namespace game
