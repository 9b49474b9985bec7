#pragma once
#include <string>
#include <utility>
#include <vector>

#include "common/core/bytes.h"

// The demo folder's samples of the files other games and tools write, made here byte by
// byte in each file's own layout, so that every example in the README has a file to read.
namespace demo_files {

// Each file's name in the demo folder and its bytes.
std::vector<std::pair<std::string, kit::Bytes>> sampleFiles();

}  // namespace demo_files
