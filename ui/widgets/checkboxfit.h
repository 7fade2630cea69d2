#pragma once

class QCheckBox;

// Widens a check box laid out in fixed pixels to what its caption needs in the style and font
// in use. It keeps its left edge and grows to the right, up to a few pixels before the control on
// its right in its row; when it needs more, it moves left by what is missing, up to a few pixels
// after the control on its left, so that its caption runs up to neither.
void widenToCaption(QCheckBox* box);
