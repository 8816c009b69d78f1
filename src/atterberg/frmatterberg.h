#pragma once
// frmAtterberg: the window of the Atterberg limits test, on the test window
// shell. Page 0 "Data Monitor" takes the cup trials (MSHLL) and the thread
// trials (MSHPL) through their floating cell editors; Calculate fills the
// masses of water and dry soil and the water contents. Page 1 "Graph for
// Liquid Limit Determination" holds the flow curve graph (picgraph1 with the
// plot box picGraph inside it), the four result boxes and "Plot Graph",
// which fits the flow curve, shows the liquid and plastic limits and the
// plasticity and flow indices and writes them into the summary record.
//
// Test selection opens the window, the project loader fills it, toolbar
// button 1 saves it.

#include <QString>

#include "atterberg/atterberg_calc.h"
#include "shell/testwindow.h"

class CellEditor;
class GridWidget;
class QLabel;

namespace surface {
class PictureBox;
}

class frmAtterberg : public TestWindow {
  Q_OBJECT
 public:
  explicit frmAtterberg(QWidget* parent = nullptr);
  ~frmAtterberg() override;

  // ---- Controls ----
  // Page 0.
  CaptionFrame* FraLL = nullptr;  // "Liquid Limit Determination"
  CaptionFrame* FraPL = nullptr;  // "Plastic Limit Determination"
  GridWidget* MSHLL = nullptr;    // 8 x 6, cup trials
  GridWidget* MSHPL = nullptr;    // 9 x 6, thread trials
  QLineEdit* txtData = nullptr;   // floating editor over MSHLL
  QLineEdit* txtData1 = nullptr;  // floating editor over MSHPL
  CellEditor* llEditor = nullptr;
  CellEditor* plEditor = nullptr;
  // Page 1.
  CaptionFrame* Frame4 = nullptr;
  surface::PictureBox* picgraph1 = nullptr;  // outer graph box, 6975 x 4455
  surface::PictureBox* picGraph = nullptr;   // plot box inside it, 5055 x 3255
  QLabel* Text2 = nullptr;                   // "Summary"
  CaptionFrame* Frame5 = nullptr;
  QLineEdit* txtLL = nullptr;  // liquid limit, %
  QLineEdit* txtPL = nullptr;  // plastic limit, %
  QLineEdit* txtPI = nullptr;  // plasticity index
  QLineEdit* txtFI = nullptr;  // flow index
  QPushButton* cmdPlot = nullptr;  // "Plot Graph", disabled until Calculate has run

  // ---- Handlers (each also runs on its control's event) ----
  // Calculate: water contents of both grids and the average plastic limit.
  // False when refused (the message has been shown).
  bool cmdCal_Click();
  // Plot Graph: flow curve, the four results, the graph and the summary
  // entry. False when refused: the result boxes are emptied and the graph
  // shows its empty frame.
  bool cmdPlot_Click();

  // True while the result boxes show the results of a Plot Graph run in this
  // window (the save then writes them; otherwise it keeps the stored ones).
  bool plotRan() const { return plotRan_; }
  // What the graph shows.
  const atterberg::FlowGraphData& graphData() const { return graph_; }

 protected:
  // First page, empty result boxes, computed cells and graph.
  void resetForLoad() override;
  std::shared_ptr<report::ReportData> makeReportData() const override;
  void mouseMoveEvent(class QMouseEvent* event) override;

 private:
  void buildHeaderFields();
  void buildPage0(QWidget* page);
  void buildPage1(QWidget* page);
  void drawGraph();
  void clearPlot();
  void hideEditors();

  atterberg::FlowGraphData graph_;
  bool plotRan_ = false;
};

// The open Atterberg limits window, or nullptr.
frmAtterberg* AtterbergWindow();
