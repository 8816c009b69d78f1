#pragma once
// The program's pictures, drawn in code: the test toolbar's icons, the
// program icon, the splash picture and the About box's pictures.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace artwork {

// Icon of a test by its toolbar key stem: "mnuAtt", "mnuSei" (or "mnuSie"),
// "mnuSpe", "mnuStd", "mnuMod", "mnuCBR", "mnuDen". A null icon for others.
QIcon TestIcon(const QString& stem);

// Icon of a material entry: soil (a brown mound) or crushed rock (stones).
QIcon MaterialIcon(bool crushedRock);

// The program's icon and logo.
QIcon AppIcon();
QPixmap Logo(int sizePx);

// The splash window's picture (542 x 345 pixels).
QPixmap SplashPicture();

// The About box's banner (412 x 56) and its picture of the tests (391 x 88).
QPixmap AboutBanner();
QPixmap AboutTestsPicture();

}  // namespace artwork
