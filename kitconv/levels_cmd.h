#pragma once
#include <memory>
#include <string>

#include "animed/levels/core/level_set.h"

namespace kitconv {

// A level file read as `kitconv levels` reads it: the reader the open sequence chooses, each
// unknown-code question printed on stderr with its answer (Yes when answerYes), clipped levels
// named there too. Throws kit::Error for a file no reader takes. `exited` is set when the user's
// Yes ended a caves import, after which the editor closes without saving.
std::unique_ptr<levels::LevelSet> readLevelsAsTheEditor(const std::string& path, bool answerYes, bool& exited);

}  // namespace kitconv
