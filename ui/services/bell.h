#pragma once

#include <functional>

// The system's beep, for a command that finds nothing to act on. A test can hear it instead.
namespace Bell {

void ring();

// An empty function puts the system's beep back.
void setForTesting(std::function<void()> ringer);

} // namespace Bell
