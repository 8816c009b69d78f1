#pragma once
// The one map from the Windows font faces the windows and reports ask for
// ("DilleniaUPC", "Times New Roman", "MS Sans Serif", "Cordia New", ...) to
// the faces installed here (fonts-thai-tlwg, fonts-liberation), with the size
// factor that makes an installed face draw as large as the Windows one.
//
// The Thai "UPC" and "New" faces draw their glyphs much smaller than their
// point size says, so their stand-ins are drawn at a fraction of it. The
// report face also keeps its own line pitch, which the page layouts are
// built on.
//
// Widgets take WidgetFont(); drawing surfaces in twips take TwipsFont().

#include <QFont>
#include <QString>
#include <QStringList>

namespace fonts {

struct Profile {
  QString face;            // the Windows face name, as the windows ask for it
  QStringList families;    // installed faces, in order: the first draws what it has,
                           // the next fill in glyphs it lacks (Thai)
  double sizeFactor = 1.0;  // installed size = point size x sizeFactor
  // Line pitch as a multiple of the nominal size (point size x 20 twips);
  // 0 = the installed face's own line spacing at the scaled size.
  double lineHeight = 0.0;
};

// The profile for a Windows face name (case and surrounding blanks ignored).
// An unknown face gets the profile of "MS Sans Serif".
const Profile& ProfileFor(const QString& face);

// Every face the map knows, for checks and start-up diagnostics.
const QList<Profile>& AllProfiles();

// A font for widgets: the installed face at points x sizeFactor.
QFont WidgetFont(const QString& face, double points, bool bold = false, bool italic = false);

// A font for drawing in twip coordinates: its pixel size is the size in
// twips (points x 20 x sizeFactor, rounded to whole twips), hinting off so
// that widths scale linearly and every device measures the same.
QFont TwipsFont(const QString& face, double points, bool bold = false, bool italic = false);

// Registers the map with QFont's substitution table, so a QFont made from a
// Windows face name alone (QFont("Times New Roman")) finds the installed
// face. Sizes are not scaled by this; use WidgetFont() for that.
void InstallSubstitutions();

// Installed faces that the map names but the system lacks (empty when all
// are present).
QStringList MissingFamilies();

}  // namespace fonts
