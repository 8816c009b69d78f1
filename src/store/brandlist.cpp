/*
 * Makes a brand folder ready for use: it creates the brand database through branddb when none is
 * present, then paints three default emblems with QPainter and saves each one as a JPEG. The three
 * painting functions share one square canvas size, a small set of colours and the WavyBand helper
 * for soil layers. Each returns a finished image and keeps no state. MakeFreshBrandList is the
 * only entry point; it makes the folder, then the database, then the pictures, and skips whatever
 * is already on disk.
 */
#include "store/brandlist.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QtMath>
#include <functional>

#include "store/branddb.h"
#include "store/dbconnect.h"

namespace {

// All coordinates below are fractions of this size, so changing it rescales every drawing without
// changing its layout.
constexpr int kSize = 480;  // the default logos are square pictures

const QColor kNavy(0x1f, 0x3a, 0x5f);
const QColor kGreen(0x2e, 0x6b, 0x3a);
const QColor kSand(0xe4, 0xc5, 0x8a);
const QColor kOchre(0xc0, 0x8a, 0x3e);
const QColor kClay(0x8b, 0x5a, 0x2b);
const QColor kPeat(0x4a, 0x33, 0x22);

// A band between two wavy lines across the width, for soil layers.
QPainterPath WavyBand(double top, double bottom, double amp, double phase) {
  QPainterPath path;
  const int steps = 48;
  // There are 49 points (steps + 1) from x = 0 to x = kSize, and the sine argument grows by 3π
  // across the width, so the edge shows one and a half waves. At i = 24, x = 240 and y = top +
  // amp·sin(phase + 1.5π).
  for (int i = 0; i <= steps; ++i) {
    const double x = kSize * i / double(steps);
    const double y = top + amp * qSin(phase + x / kSize * 2.0 * M_PI * 1.5);
    if (i == 0)
      path.moveTo(x, y);
    else
      path.lineTo(x, y);
  }
  path.lineTo(kSize, bottom);
  path.lineTo(0, bottom);
  path.closeSubpath();
  return path;
}

// A circular sieve seen from above: rim and a square mesh inside it.
void DrawSieve(QPainter& p, QPointF centre, double radius, const QColor& rim) {
  QPainterPath inside;
  inside.addEllipse(centre, radius, radius);
  // The clip and fill sit inside save/restore, so the rim drawn after restore is not clipped and
  // shows its full stroke width.
  p.save();
  p.setClipPath(inside);
  p.fillPath(inside, QColor(0xf4, 0xf1, 0xea));
  p.setPen(QPen(QColor(0x7a, 0x7a, 0x7a), radius / 40.0));
  const double step = radius / 5.0;
  // Mesh lines run radius/5 apart, both ways, across the whole square; the clip trims them to the
  // circle.
  for (double d = -radius; d <= radius; d += step) {
    p.drawLine(QPointF(centre.x() + d, centre.y() - radius),
               QPointF(centre.x() + d, centre.y() + radius));
    p.drawLine(QPointF(centre.x() - radius, centre.y() + d),
               QPointF(centre.x() + radius, centre.y() + d));
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(rim, radius / 7.0));
  p.drawEllipse(centre, radius, radius);
}

// Institute emblem: a ring around a cut through soil layers under a sieve.
QImage InstituteLogo() {
  QImage img(kSize, kSize, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(kSize / 2.0, kSize / 2.0);
  const double r = kSize * 0.40;

  QPainterPath disc;
  disc.addEllipse(c, r, r);
  p.save();
  // Each band reaches the bottom of the image, so each later, lower band paints over the lower
  // part of the earlier ones. This order leaves four stacked layers, all cut to the disc.
  p.setClipPath(disc);
  p.fillRect(img.rect(), QColor(0xdd, 0xea, 0xf3));
  p.fillPath(WavyBand(kSize * 0.52, kSize, 6, 0.0), kSand);
  p.fillPath(WavyBand(kSize * 0.62, kSize, 7, 1.2), kOchre);
  p.fillPath(WavyBand(kSize * 0.72, kSize, 6, 2.1), kClay);
  p.fillPath(WavyBand(kSize * 0.82, kSize, 5, 0.7), kPeat);
  // Grains in the top layer.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x9c, 0x7b, 0x4c));
  // The nine grains are spaced 0.07·kSize apart from x = 0.22·kSize. Because (i·7) % 3 cycles 0,
  // 1, 2, their heights step through 0.565, 0.577 and 0.589 of kSize.
  for (int i = 0; i < 9; ++i)
    p.drawEllipse(QPointF(kSize * (0.22 + 0.07 * i), kSize * (0.565 + 0.012 * ((i * 7) % 3))),
                  kSize * 0.008, kSize * 0.008);
  // This ends the disc clip and the grain brush before the sieve, which sets its own pens.
  p.restore();
  DrawSieve(p, QPointF(c.x(), kSize * 0.34), kSize * 0.11, kNavy);

  // The rings come last so they cover the edge of the clipped fill. The green ring lies
  // 0.045·kSize (21.6 px) outside the navy one.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kNavy, kSize * 0.035));
  p.drawEllipse(c, r, r);
  p.setPen(QPen(kGreen, kSize * 0.012));
  p.drawEllipse(c, r + kSize * 0.045, r + kSize * 0.045);
  return img;
}

// Department emblem: a shield holding a compaction mould and its rammer.
QImage DepartmentLogo() {
  QImage img(kSize, kSize, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = kSize;
  QPainterPath shield;
  shield.moveTo(w * 0.18, w * 0.12);
  shield.lineTo(w * 0.82, w * 0.12);
  shield.lineTo(w * 0.82, w * 0.50);
  // The sides drop to mid-height, then two cubic curves meet at (0.5, 0.90)·w to form the pointed
  // bottom.
  shield.cubicTo(w * 0.82, w * 0.72, w * 0.64, w * 0.84, w * 0.50, w * 0.90);
  shield.cubicTo(w * 0.36, w * 0.84, w * 0.18, w * 0.72, w * 0.18, w * 0.50);
  shield.closeSubpath();
  p.fillPath(shield, kGreen);
  p.setPen(QPen(kNavy, w * 0.025));
  p.drawPath(shield);

  // The mould: a cylinder seen from the side, filled with layers of soil.
  const QRectF mould(w * 0.36, w * 0.42, w * 0.28, w * 0.28);
  p.setPen(Qt::NoPen);
  const QColor layers[] = {kSand, kOchre, kClay};
  // Three equal strips, each a third of the mould's height, are filled top to bottom in the order
  // of `layers`.
  for (int i = 0; i < 3; ++i)
    p.fillRect(QRectF(mould.left(), mould.top() + mould.height() * i / 3.0, mould.width(),
                      mould.height() / 3.0),
               layers[i]);
  p.setPen(QPen(Qt::white, w * 0.014));
  p.setBrush(Qt::NoBrush);
  p.drawRect(mould);
  p.drawLine(QPointF(mould.left() - w * 0.04, mould.bottom()),
             QPointF(mould.right() + w * 0.04, mould.bottom()));
  // The rammer above it.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The shaft ends at y = 0.36·w and the foot spans 0.34 to 0.39·w, so the two overlap while the
  // foot stays above the mould top at 0.42·w.
  p.drawRect(QRectF(w * 0.485, w * 0.20, w * 0.03, w * 0.16));
  p.drawRoundedRect(QRectF(w * 0.42, w * 0.34, w * 0.16, w * 0.05), w * 0.01, w * 0.01);
  return img;
}

// Cover emblem: a grading curve on a chart inside a double ring.
QImage CoverLogo() {
  QImage img(kSize, kSize, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(kSize / 2.0, kSize / 2.0);
  const double r = kSize * 0.42;
  QPainterPath disc;
  disc.addEllipse(c, r, r);
  p.fillPath(disc, QColor(0xf7, 0xf3, 0xe8));

  const QRectF chart(kSize * 0.24, kSize * 0.28, kSize * 0.52, kSize * 0.40);
  p.setPen(QPen(QColor(0xb8, 0xb0, 0xa0), kSize * 0.004));
  for (int i = 1; i < 5; ++i) {
    const double x = chart.left() + chart.width() * i / 5.0;
    const double y = chart.top() + chart.height() * i / 5.0;
    p.drawLine(QPointF(x, chart.top()), QPointF(x, chart.bottom()));
    p.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
  }
  p.setPen(QPen(kNavy, kSize * 0.008));
  p.drawLine(chart.bottomLeft(), chart.bottomRight());
  p.drawLine(chart.bottomLeft(), chart.topLeft());
  // An S-shaped curve of percentage passing against grain size.
  QPainterPath curve;
  // The curve takes 61 samples of y = 1/(1 + e^(-10(t − 0.5))). t = 0 gives about 0.007, t = 0.5
  // gives 0.5 and t = 1 gives about 0.993, so the curve nearly spans the chart's height.
  for (int i = 0; i <= 60; ++i) {
    const double t = i / 60.0;
    const double y = 1.0 / (1.0 + qExp(-(t - 0.5) * 10.0));
    const QPointF pt(chart.left() + chart.width() * t, chart.bottom() - chart.height() * y);
    if (i == 0)
      curve.moveTo(pt);
    else
      curve.lineTo(pt);
  }
  p.setPen(QPen(QColor(0xb0, 0x30, 0x20), kSize * 0.016, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(curve);
  // Soil layers under the chart.
  p.save();
  p.setClipPath(disc);
  // The bands start at 0.74·kSize with amplitude 4, below the chart's bottom at 0.68·kSize, so
  // they never cover the chart.
  p.fillPath(WavyBand(kSize * 0.74, kSize, 4, 0.3), kOchre);
  p.fillPath(WavyBand(kSize * 0.81, kSize, 4, 1.7), kClay);
  p.restore();

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kGreen, kSize * 0.03));
  p.drawEllipse(c, r, r);
  p.setPen(QPen(kNavy, kSize * 0.01));
  p.drawEllipse(c, r + kSize * 0.035, r + kSize * 0.035);
  return img;
}

bool SavePicture(const QString& path, const QImage& img, QString* error) {
  // QSaveFile writes to a temporary file, and only commit() puts it at `path`. When open or save
  // fails, commit is skipped and nothing partial is left at `path`. The JPEG quality is 92.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !img.save(&file, "JPG", 92) || !file.commit()) {
    if (error) *error = QStringLiteral("Cannot write the picture ") + path;
    return false;
  }
  return true;
}

}  // namespace

bool MakeFreshBrandList(const QString& folder, QString* error) {
  if (!QDir().mkpath(folder)) {
    if (error) *error = QStringLiteral("Cannot make the folder ") + folder;
    return false;
  }
  const QDir dir(folder);
  // An existing brand database (in any case of letters) is never replaced.
  const QString dbFile = BrandDbFileIn(folder);
  // BrandDbFileIn also finds a Logo.mdb whose name differs only in case; when there is none it
  // returns the exact name, which is then created.
  if (!QFileInfo::exists(dbFile) && !branddb::CreateBrandDb(dbFile, error)) return false;

  const struct {
    const char* name;
    std::function<QImage()> draw;
  } pictures[] = {
      {"ins_logo.jpg", InstituteLogo},
      {"dep_logo.jpg", DepartmentLogo},
      {"cov_logo.jpg", CoverLogo},
  };
  // Pictures are looked for under their exact names only. The first failure returns at once, and
  // pictures already written stay in place.
  for (const auto& pic : pictures) {
    const QString path = dir.filePath(QString::fromLatin1(pic.name));
    if (QFileInfo::exists(path)) continue;
    if (!SavePicture(path, pic.draw(), error)) return false;
  }
  return true;
}
