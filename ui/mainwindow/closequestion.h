#pragma once

#include "ui/services/errorbox.h"

// What closing the window asks when the list has changed since Copy last took its code: the
// list ends with the window.
enum class CloseAnswer { CopyAndClose, Close, Cancel };

// The question with its buttons in CloseAnswer's order, in the window's language: Copy and
// Close is the default, Cancel the escape.
ErrorBox::Question closeQuestion();

// What closing the window asks, in place of the list's question, while the inputs hold a property
// that Edit took out of the list: it is in neither the list nor its code until Create puts it
// back, so Copy cannot keep it.
enum class TakenCloseAnswer { Close, Cancel };

// The question with its buttons in TakenCloseAnswer's order: Cancel is the default and the
// escape, as closing loses the property.
ErrorBox::Question takenPropertyCloseQuestion();
