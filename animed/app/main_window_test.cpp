#include "animed/app/main_window.h"
