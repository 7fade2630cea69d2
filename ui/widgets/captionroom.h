#pragma once

class QAbstractButton;

// Gives a dialog's button an average character's room on either side of its caption, inside
// its frame: some styles (the native one on Windows) size a button to its caption with hardly a
// pixel to spare. A button already wider keeps its width.
void giveCaptionRoom(QAbstractButton* button);
