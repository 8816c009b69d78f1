#pragma once
// frmPreferences ("Preferences"): the modal window in which the brand
// database and the logo pictures are edited. Three tabs: "Head Logo and
// Name" (institute and testing-department names and logos), "Cover Logo and
// Name" (three cover lines and the cover logo) and "Personnel Name" (15
// persons with their positions). Names are stored with "Change Name", a
// picture is chosen with "..." and copied into its logo file with "Change
// Logo", the personnel with "Save". Closing stores nothing.
//
// Each logo slot remembers the picture chosen for it; its "Change Logo"
// copies that picture. The path box shows the last picture chosen.
//
// When the brand database cannot be read at load, the names or the persons
// stay empty and their store commands are disabled, so empty texts are never
// written over data that was not shown.

#include <QDialog>
#include <QFrame>
#include <QRectF>
#include <array>

#include "store/logofiles.h"
#include "platform/surface/picture.h"

class CaptionFrame;
class CellEditor;
class GridWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace surface {
class PictureBox;
}

// A picture box with a sunken border: outer size as designed (twips), the
// drawing surface inside the border. It keeps what is painted into it.
class LogoBox : public QFrame {
 public:
  LogoBox(int widthTw, int heightTw, QWidget* parent);

  surface::PictureBox* surfaceBox() const { return box_; }
  // The designed outer width (B) and the inner scale size (SW x SH), twips.
  double outerWidthTw() const { return outerWidthTw_; }
  QSizeF innerTw() const;
  // Paints the whole picture by the fit (logos::FitIntoBox); returns where.
  QRectF paintFitted(const surface::Picture& picture);
  void clear();

 private:
  surface::PictureBox* box_;
  double outerWidthTw_;
};

class frmPreferences : public QDialog {
  Q_OBJECT
 public:
  using Slot = logos::Slot;

  // Builds the window and runs its load: names, persons and the three logo
  // pictures, each on its own (one that fails leaves only its own part empty).
  explicit frmPreferences(QWidget* parent = nullptr);
  ~frmPreferences() override;

  // Tab 0 "Head Logo and Name", 1 "Cover Logo and Name", 2 "Personnel Name";
  // any other number shows tab 0.
  void selectTab(int tab);

  // ---- Commands (what the buttons run) ----
  // "..." of a slot: asks for a picture ("Select Picture"). A cancelled
  // dialog changes nothing; a file that is not a readable picture is refused
  // with a message and the slot keeps its earlier choice.
  void chooseLogo(Slot slot);
  // "Change Logo": copies the slot's chosen picture into its logo file, then
  // stores the five names. Returns whether the picture was copied.
  bool changeLogo(Slot slot);
  // "Change Name": stores the five names as the boxes hold them.
  bool changeName();
  // "Save": stores the 15 persons in one transaction; more than one approver
  // is refused with "Please input only one approver." and nothing is stored.
  bool savePersons();
  // "Clear All": empties the name and position cells (nothing is stored).
  void clearPersons();

  // ---- State ----
  // The picture file chosen for a slot in this window; empty until one is.
  QString chosenPicture(Slot slot) const;
  // Where the slot's picture was last painted, in its box's inner twips.
  QRectF paintedRect(Slot slot) const;
  LogoBox* logoBox(Slot slot) const;
  QPushButton* changeLogoButton(Slot slot) const;
  QPushButton* openButton(Slot slot) const;
  bool namesLoaded() const { return namesLoaded_; }
  bool personsLoaded() const { return personsLoaded_; }

  // ---- Controls, by their names ----
  QTabWidget* sstPreference = nullptr;
  QLineEdit* txtLogo = nullptr;  // the path box
  QPushButton* cmdClose = nullptr;
  // "Head Logo and Name"
  CaptionFrame* Frame1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txtIsName = nullptr;
  QPushButton* cmdName1 = nullptr;
  QPushButton* cmdLogo1 = nullptr;
  QPushButton* cmdOpen = nullptr;
  QGroupBox* Frame2 = nullptr;
  LogoBox* picIns = nullptr;
  CaptionFrame* Frame3 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* txtDname = nullptr;
  QPushButton* cmdName2 = nullptr;
  QPushButton* cmdLogo2 = nullptr;
  QPushButton* cmdOpen1 = nullptr;
  QGroupBox* Frame4 = nullptr;
  LogoBox* picDep = nullptr;
  // "Cover Logo and Name"
  CaptionFrame* Frame6 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* txtCov1 = nullptr;
  QLineEdit* txtCov2 = nullptr;
  QLineEdit* txtCov3 = nullptr;
  QPushButton* cmdName3 = nullptr;
  QPushButton* cmdLogo3 = nullptr;
  QPushButton* cmdOpen2 = nullptr;
  QGroupBox* Frame5 = nullptr;
  LogoBox* picCover = nullptr;
  // "Personnel Name"
  QGroupBox* Frame7 = nullptr;
  GridWidget* mshPerson = nullptr;
  QLineEdit* txtData = nullptr;  // name editor
  QComboBox* cboList = nullptr;  // position editor
  QPushButton* cmdClear = nullptr;
  QPushButton* cmdPerson = nullptr;  // "Save"
  CellEditor* nameEditor = nullptr;
  CellEditor* positionEditor = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(class QKeyEvent* event) override;

 private:
  struct LogoSlot {
    LogoBox* box = nullptr;
    QPushButton* open = nullptr;
    QPushButton* change = nullptr;
    QString chosen;          // the file chosen with "..."
    surface::Picture image;  // the picture shown (imgBrand1..3)
    QRectF painted;
  };

  void build();
  void buildHeadTab(QWidget* page);
  void buildCoverTab(QWidget* page);
  void buildPersonTab(QWidget* page);
  void load();
  void placeWindow();
  // Places a control on a tab page in twips from the tab control's corner.
  void placeOnTab(QWidget* child, int left, int top, int width, int height);
  void relayoutTabs();
  QPushButton* makeButton(QWidget* parent, const QString& caption, int left, int top, int width,
                          int height);
  void showLogo(Slot slot, const surface::Picture& picture, bool clearFirst);
  LogoSlot& slotOf(Slot slot) { return slots_[size_t(slot)]; }
  const LogoSlot& slotOf(Slot slot) const { return slots_[size_t(slot)]; }
  void hideEditors();

  std::array<LogoSlot, logos::kSlotCount> slots_;
  bool namesLoaded_ = false;
  bool personsLoaded_ = false;
  QList<QWidget*> pages_;
  QWidget* stack_ = nullptr;
};

// Opens the preferences window modally on a tab (the Setting menu's entries).
void ShowPreferences(int tab, QWidget* parent = nullptr);
// Hands ShowPreferences to the main window's Setting menu; called at start.
void RegisterPreferencesWindow();
