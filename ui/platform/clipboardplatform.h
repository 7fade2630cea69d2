#pragma once

class QString;

// What the system clipboard does differently by platform, around Qt's own clipboard.

// Why the system clipboard did not take a text, in the system's own words where it has them.
QString clipboardFailureReason();

// Makes the text that the program just put on the clipboard the clipboard's own, so that it
// no longer depends on the program: on Windows, where Qt offers it to be rendered on request,
// it is rendered now. A later Copy that fails then leaves it in place.
void settleClipboard();
