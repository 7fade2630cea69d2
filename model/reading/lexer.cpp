#include "model/reading/lexer.h"
