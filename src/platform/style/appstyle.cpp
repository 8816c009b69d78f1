/*
 * Gives the whole application one fixed look and font setup. It installs the Fusion style and a
 * palette built role by role on a default QPalette, so roles not set here keep Qt's defaults. It
 * then installs the font substitutions before setting the default widget font, and sets the
 * logical DPI used for twip conversions.
 */
#include "platform/style/appstyle.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>

#include "common/twips.h"
#include "platform/fonts/fontmap.h"

void ApplyApplicationStyle() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QPalette p;
  p.setColor(QPalette::Window, QColor(240, 240, 240));
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::Button, QColor(240, 240, 240));
  p.setColor(QPalette::ButtonText, Qt::black);
  p.setColor(QPalette::Highlight, QColor(0, 120, 215));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  p.setColor(QPalette::ToolTipText, Qt::black);
  // Disabled text, button text and window text all share one grey.
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
  QApplication::setPalette(p);
  // Windows ask for their fonts by the Windows names; the standard face of
  // the windows is "MS Sans Serif" 8.25.
  fonts::InstallSubstitutions();
  QApplication::setFont(fonts::WidgetFont(QStringLiteral("MS Sans Serif"), 8.25));
  // The primary screen's logical DPI is read at this call; with no primary screen the DPI is not
  // set here.
  if (QScreen* s = QApplication::primaryScreen()) twips::SetLogicalDpi(s->logicalDotsPerInch());
}
