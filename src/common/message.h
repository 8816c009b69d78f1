#pragma once
// A message that a calculation hands to its window: the window shows it in a
// message box with this title. Calculations never open a box themselves.

#include <QString>

struct CalcMessage {
  QString title;  // "Warning", "Error", "Data not complete", ...
  QString text;
};
