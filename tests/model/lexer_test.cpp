#include "model/reading/lexer.h"

#include <gtest/gtest.h>
