/*
 * Ties a mkdtemp folder's lifetime to an object; failed creation throws.
 */
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace tarmac::test {

TempDir::TempDir() {
  std::string pattern = "/tmp/tarmac-test-XXXXXX";
  // Rewrites the X's in place, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Passing ec keeps filesystem errors from throwing inside the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace tarmac::test
