#pragma once

#include "ui/services/errorbox.h"

// What closing the window asks when the list has changed since Copy last took its code: the
// list ends with the window.
enum class CloseAnswer { CopyAndClose, Close, Cancel };

// The question with its buttons in CloseAnswer's order, in the window's language: Copy and
// Close is the default, Cancel the escape.
ErrorBox::Question closeQuestion();
