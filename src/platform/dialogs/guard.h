#pragma once
// Event handlers run through RunGuarded: anything a handler throws is shown
// in an "Error" message box and the program goes on with its data intact.

#include <functional>

class QWidget;

void RunGuarded(const std::function<void()>& handler, QWidget* parent = nullptr);
