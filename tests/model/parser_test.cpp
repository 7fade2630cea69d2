#include "model/reading/module.h"

#include <gtest/gtest.h>
