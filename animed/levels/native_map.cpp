#include "animed/levels/native_map.h"
// Being written.
