#pragma once

class QWidget;

// What a screen reader sees of the window: the window as a frame named with its caption (a
// plain top-level widget is otherwise shown as a nameless filler), and its controls in the
// order the Tab key visits them, each label just before the box it names.
//
// windowClassName is the window's class, for which the frame is made; first is the control
// the tab order starts with, inside client.
void makeWindowAccessible(const char* windowClassName, QWidget* client, QWidget* first);
