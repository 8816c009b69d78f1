#pragma once
// What the sieve analysis report is drawn from: a copy of the sieve analysis
// window's values taken when the preview opens.

#include <QString>

#include "platform/surface/picture.h"
#include "report/snapshot.h"
#include "sieve/sieve_plot.h"

namespace sieve {

struct SieveReportData : report::ReportData {
  // Page 1: the sample block.
  QString txtGsoil, txtDwp, txtWl;  // masses as typed or computed
  QString txtP4, txtP200;           // percent passing No. 4 and No. 200
  bool wetSieving = false;          // optYes selected
  // The sieve table (MSHSieve, 11 x 8, row 0 the captions) and the mass loss.
  report::GridTexts MSHSieve;
  QString txtErr;
  // Results and classification.
  QString txtD10, txtD30, txtD60, txtCu, txtCc;
  QString txtLL, txtPL;
  QString txtSuscs, txtNuscs, txtSaash, txtMtype;
  // Page 2: the sieve points of MSHSieve and the curve of the last plot
  // (MSHData, or MSH3 when smoothed), and the vertical axis title picture.
  GradingGraphData graph;
  surface::Picture Image3;
};

}  // namespace sieve
