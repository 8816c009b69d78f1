/*
 * Keeps a process-wide table from test code to window factory, held in a function-local static
 * that is built on first use. SelectTestEntry finds the entry in the catalogue, then its factory.
 * It closes the open test windows, and only then makes, shows and opens the new window.
 */
#include "shell/testselection.h"

#include <QHash>

#include "common/catalogue.h"
#include "shell/testwindow.h"
#include "shell/testwindows.h"

namespace shell {
namespace {

QHash<QString, WindowFactory>& Factories() {
  static QHash<QString, WindowFactory> factories;
  return factories;
}

}  // namespace

void RegisterTestWindow(const QString& testCode, WindowFactory factory) {
  // An empty factory removes the code, after which HasTestWindow is false for it.
  if (factory) Factories().insert(testCode, std::move(factory));
  else Factories().remove(testCode);
}

bool HasTestWindow(const QString& testCode) { return Factories().contains(testCode); }

TestWindow* SelectTestEntry(const QString& entryKey) {
  const catalogue::TestEntry* entry = catalogue::FindEntry(entryKey);
  if (!entry) return nullptr;
  const auto it = Factories().constFind(entry->code);
  if (it == Factories().constEnd()) return nullptr;
  const WindowFactory factory = it.value();  // a factory may re-register
  testwindows::CloseAll();
  TestWindow* w = factory();
  if (!w) return nullptr;
  testwindows::Show(entry->window, w);
  w->openFor(*entry);
  return w;
}

}  // namespace shell
