/*
 * Keeps the application's exit requests in one shared state that can be read back and reset, and
 * reads its identity from Settings on each call.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/PrintableText.h"
#include "engine/platform/Settings.h"

namespace engine {

Application::State& Application::state() {
  static State state;
  return state;
}

std::string Application::identifier() { return Settings::Get("applicationId"); }

std::string Application::version() { return Settings::Get("version"); }

void Application::OpenURL(const std::string& url) {
  // The list keeps the raw address; only the log line is escaped.
  state().openedUrls.push_back(url);
  Log::Info("Open URL: " + PrintableText::Escape(url));
}

const std::vector<std::string>& Application::openedUrls() { return state().openedUrls; }

void Application::Quit() {
  state().quitRequested = true;
  Log::Info("Quit requested");
}

bool Application::quitRequested() { return state().quitRequested; }

// Assigning a fresh State clears both fields together.
void Application::Reset() { state() = State{}; }

}  // namespace engine
