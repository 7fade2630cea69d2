#pragma once

#include "model/records/property.h"

#include <string>

// The i-th of a list of varied properties: names, types, defaults and help of the kinds people
// type, as the window's benchmarks create or paste them.
TProperty sampleProperty(int i);

// The code of the first count of them, with CR LF as the clipboard carries it on Windows: what
// the window's benchmarks paste.
std::string sampleCode(int count);
