#pragma once

class QCheckBox;

// Widens a check box laid out in fixed pixels to what its caption needs in the style and font
// in use. It grows to the right while that keeps the gap it has to the control on its right in
// its row; when it needs more, it sits in the middle of the room between its two neighbours, so
// that its caption runs up to neither.
void widenToCaption(QCheckBox* box);
