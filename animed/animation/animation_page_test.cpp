#include "animed/animation/animation_page.h"

#include <gtest/gtest.h>
