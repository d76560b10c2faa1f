// corvanta-sim: plays levels and saved games without a window (see
// SimCommand.h and corvanta-sim --help).

#include <iostream>
#include <string>
#include <vector>

#include "game/sim/SimCommand.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return Corvanta::RunSimCommand(arguments, argc > 0 ? argv[0] : "corvanta-sim", std::cout, std::cerr);
}
