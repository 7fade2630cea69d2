#pragma once

class QString;

// Why the system clipboard did not take a text, in the system's own words where it has them.
QString clipboardFailureReason();
