/*
 * Stores the two menu openers in function-local statics, so each exists on first use whatever the
 * order of static start-up. The Register calls replace the stored function. The Open calls run it
 * only when one has been set.
 */
#include "app/apphooks.h"

#include "app/mainwindow.h"
#include "summary/frmsummary.h"

namespace {
std::function<void(int)>& PreferencesOpener() {
  static std::function<void(int)> opener;
  return opener;
}
std::function<void()>& SummaryOpener() {
  static std::function<void()> opener;
  return opener;
}
}  // namespace

void RegisterPreferencesOpener(std::function<void(int tab)> opener) {
  PreferencesOpener() = std::move(opener);
}
void RegisterSummaryOpener(std::function<void()> opener) { SummaryOpener() = std::move(opener); }

void RegisterSummaryWindow() {
  RegisterSummaryOpener([] {
    mdiBack* main = MainWindow();
    ShowSummary(main ? main->recentPath() : QString(), main);
  });
}

void OpenPreferences(int tab) {
  if (const auto opener = PreferencesOpener()) opener(tab);
}
void OpenSummary() {
  if (const auto opener = SummaryOpener()) opener();
}
