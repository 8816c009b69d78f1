/*
 * Binds the specific gravity window's grid cells to stored columns. Each calibration point fills
 * one record, and the trial rows and the average are attached to the first kTrials records.
 */
#include "specific_gravity/specific_gravity_storage.h"

#include "platform/grid/gridwidget.h"
#include "specific_gravity/frmspecific.h"
#include "specific_gravity/specific_gravity_grids.h"

namespace specific_gravity {

std::unique_ptr<shell::StorageTable> MakeSpecificGravityStorage(frmSpecific& w) {
  auto t = std::make_unique<shell::StorageTable>(kCalibrationPoints, QStringLiteral("point"));
  GridModel* cal = w.MSHCalibration->model();
  GridModel* spec = w.MSHSpecific->model();
  // The saved-only column takes its value from this lambda, which reads MSHSpecific's merged
  // average cell. Returning nullopt before Calculate has run leaves the stored average untouched.
  auto average = [&w, spec]() -> std::optional<QString> {
    // The compaction window reads the stored average: a window that has not
    // calculated leaves it as it is.
    if (!w.calculated()) return std::nullopt;
    return spec->text(kAverageRow, 1);
  };
  // Record i takes row i of MSHCalibration. Note that "temp1" holds the mass and "fwater" holds
  // the temperature.
  t->column(QStringLiteral("temp1"), QStringLiteral("Flask + Water (g)"), cal, kMassCol)
      .column(QStringLiteral("fwater"), QStringLiteral("Temperature (celsius)"), cal,
              kTemperatureCol)
      .upToRecord(kTrials, QStringLiteral("trial"))
      .row(QStringLiteral("temp2"), QStringLiteral("Temperature, (Degree Celsius)"), spec,
           kTrialTemperatureRow)
      .row(QStringLiteral("swsoil"), QStringLiteral("Mass of Flask + Water + Soil, (g)"), spec,
           kFlaskWaterSoilRow)
      .row(QStringLiteral("can"), QStringLiteral("Container No."), spec, kContainerNoRow)
      .row(QStringLiteral("dscan"), QStringLiteral("Mass of Dry Soil + Container, (g)"), spec,
           kDrySoilContainerRow)
      .row(QStringLiteral("wcan"), QStringLiteral("Mass of Container, (g)"), spec, kContainerRow)
      .savedOnly(QStringLiteral("gs"), QStringLiteral("Average Specific Gravity"), average)
      .trimCellsOnLoad(false);
  return t;
}

}  // namespace specific_gravity
