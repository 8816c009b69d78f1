/*
 * Test helpers read PDF files back through poppler's pdfinfo, pdftotext and pdftoppm. Each helper
 * starts its tool with Run and parses the tool's standard output. Check Available first: if a tool
 * is missing, Run returns an empty string, and the readers then give -1, empty lists or a null
 * image.
 */
#pragma once
// Reading PDF files back with poppler's command-line tools (pdfinfo,
// pdftotext, pdftoppm), so tests can check what a document holds.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pdftools {

inline bool Available() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

inline QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  // Waits up to 60 seconds. A timeout or a failed start returns an empty string, and standard
  // error is never read.
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

inline int PageCount(const QString& pdf) {
  const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
  const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  // Returns -1 when pdfinfo printed no Pages line.
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Page sizes in points, "595 x 842" for each page.
inline QStringList PageSizes(const QString& pdf) {
  // pdfinfo lists per-page sizes only for the range given with -f and -l, so the page count is
  // fetched first.
  const int n = PageCount(pdf);
  const QString info = Run(QStringLiteral("pdfinfo"),
                           {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                            QString::number(n), pdf});
  QStringList sizes;
  auto it = QRegularExpression(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)")).globalMatch(info);
  while (it.hasNext()) {
    const auto m = it.next();
    // Sizes are rounded to whole points, so 595.28 x 841.89 reads "595 x 842".
    sizes << QStringLiteral("%1 x %2").arg(qRound(m.captured(1).toDouble())).arg(qRound(m.captured(2).toDouble()));
  }
  return sizes;
}

// The text of one page (0 = all pages).
inline QString Text(const QString& pdf, int page = 0) {
  QStringList args;
  if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  // -layout keeps horizontal positions as spacing, and "-" sends the text to standard output.
  args << QStringLiteral("-layout") << pdf << QStringLiteral("-");
  return Run(QStringLiteral("pdftotext"), args);
}

struct Word {
  QString text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points
};

inline QList<Word> Words(const QString& pdf, int page = 1) {
  const QString xml = Run(QStringLiteral("pdftotext"),
                          {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                           QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
  QList<Word> words;
  // Matches each word element of the -bbox output. Entities in the word text are kept as written,
  // not unescaped.
  auto it = QRegularExpression(QStringLiteral(
                                   "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"))
                .globalMatch(xml);
  while (it.hasNext()) {
    const auto m = it.next();
    // Captures 1 to 4 hold the box and capture 5 holds the word; they are reordered to match the
    // struct's text-first layout.
    words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                  m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return words;
}

// A region of one page rendered in grey at the given dpi (x, y, w, h in pixels of that dpi).
inline QImage Render(const QString& pdf, int page, int dpi, int x, int y, int w, int h) {
  // The temporary folder is removed when Render returns. By then the QImage constructor has
  // already read the file.
  QTemporaryDir dir;
  const QString base = dir.filePath(QStringLiteral("r"));
  Run(QStringLiteral("pdftoppm"),
      {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
       QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-x"), QString::number(x),
       QStringLiteral("-y"), QString::number(y), QStringLiteral("-W"), QString::number(w),
       QStringLiteral("-H"), QString::number(h), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
       pdf, base});
  // With -singlefile and -gray, pdftoppm writes the base name plus ".pgm", with no page number in
  // the name.
  return QImage(base + QStringLiteral(".pgm"));
}

}  // namespace pdftools
