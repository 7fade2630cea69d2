#pragma once

#include "model/records/property.h"

// The inputs a property starts from: what the window's inputs show when it opens, what New
// Property puts back (the prefix and the change test apart, which carry over), and what the
// command line's table gives a key that is left out.
TProperty startingInputs();
