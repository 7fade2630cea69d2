#pragma once

#include "property.h"

// The i-th of a list of varied properties: names, types, defaults and help of the kinds people
// type, as the window's benchmarks create or paste them.
TProperty sampleProperty(int i);
