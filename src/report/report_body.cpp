/*
 * Keeps one table from test code to body factory: registering fills or clears an entry, and making
 * a body looks up the snapshot's code and calls that factory.
 */
#include "report/report_body.h"

#include <QHash>

namespace report {
namespace {

QHash<QString, BodyFactory>& Factories() {
  // Built on first use, so registrations made from any static initialiser find the table ready.
  static QHash<QString, BodyFactory> factories;
  return factories;
}

}  // namespace

QPageLayout::Orientation ReportBody::orientation(int) const { return QPageLayout::Portrait; }

void RegisterReportBody(const QString& testCode, BodyFactory factory) {
  if (factory) Factories().insert(testCode, std::move(factory));
  else Factories().remove(testCode);
}

std::unique_ptr<ReportBody> MakeReportBody(std::shared_ptr<const ReportData> data) {
  if (!data) return nullptr;
  const auto it = Factories().constFind(data->testCode);
  if (it == Factories().constEnd()) return nullptr;
  return it.value()(std::move(data));
}

}  // namespace report
