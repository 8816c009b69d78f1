#pragma once
// Windows that the main window's menus open and that live in other modules.
// Each module registers its opener once at start; until then the menu entry
// does nothing.

#include <functional>

// "Setting" menu: opens the preferences window modally on tab 0 ("Head Logo
// and Name"), 1 ("Cover Logo and Name") or 2 ("Personnel Name").
void RegisterPreferencesOpener(std::function<void(int tab)> opener);

// "Overall Results": opens the project summary window modally. The summary
// takes its project path from mdiBack::recentPath().
void RegisterSummaryOpener(std::function<void()> opener);
// Registers the project summary window (frmSummary) as that opener.
void RegisterSummaryWindow();

// Used by the main window.
void OpenPreferences(int tab);
void OpenSummary();
