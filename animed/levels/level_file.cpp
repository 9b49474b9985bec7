#include "animed/levels/level_file.h"
// Being written.
