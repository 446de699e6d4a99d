/*
 * Passes the arguments after the program's name to Runner and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Runner.h"

int main(int argc, char** argv) {
  app::Runner runner(std::cout, std::cerr);
  return runner.Main(std::vector<std::string>(argv + 1, argv + argc));
}
