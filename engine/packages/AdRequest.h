#pragma once
#include <string>
#include <vector>

namespace engine {

/// What an ad load asks for: the test devices named get test ads.
struct AdRequest {
  std::vector<std::string> testDevices;

  /// Adds a test device id; returns the request so calls chain.
  AdRequest& AddTestDevice(std::string id) {
    testDevices.push_back(std::move(id));
    return *this;
  }
};

}  // namespace engine
