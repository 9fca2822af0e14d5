/*
 * Builds the programs and display units behind the golden viscosity files and reads those files'
 * bytes. Each GoldenViscosityCase pairs a file name with a ViscosityProgram and the
 * ViscosityDisplayUnits it goes with. Every case starts from the default units and, through
 * withSteps, from newViscosityProgram, then changes only the fields that case is about.
 * goldenViscosityFile loads a named file from the test data directory.
 */
#include "viscosityprograms.h"

#include "units/unitconversions.h"

#include <QFile>
#include <QtTest>

namespace {

// Arguments are passed positionally in aggregate initialization, so their order must follow the
// member order of ViscosityStepRow; the trailing {} value-initializes the member after calcAvrg.
ViscosityStepRow step(QString speed, QString temperature, int dataCol, QString intTime,
                      QString collect, QString avgTime, QString density, int endType, int endOp,
                      QString endVal, QString tolerance, QString drop, QString stable, int qcType,
                      QString qcLow, QString qcHigh, QString calcAvrg)
{
    return ViscosityStepRow{speed,   temperature, dataCol, intTime, collect,   avgTime,
                            density, endType,     endOp,   endVal,  tolerance, drop,
                            stable,  qcType,      qcLow,   qcHigh,  calcAvrg,  {}};
}

ViscosityProgram withSteps(QVector<ViscosityStepRow> steps)
{
    // Starts from the new-test page, so only the steps differ from it.
    ViscosityProgram program = newViscosityProgram();
    program.steps = std::move(steps);
    return program;
}

} // namespace

ViscosityDisplayUnits defaultViscosityUnits()
{
    // Each case copies these and changes only the units it tests, so every other unit stays at its
    // default.
    return ViscosityDisplayUnits{vu_cP, ssu_Dpcm2, tu_C, dnu_gpcm3, 0, QLatin1Char('.')};
}

ViscosityProgram newViscosityProgram()
{
    ViscosityProgram program;
    program.spindle = 0;
    program.instructions = QStringLiteral("Instruction");
    program.yAxis = 6;
    program.mathModel = 6;
    return program;
}

// Only the speed varies; cases then change single members of the result, such as temperature or
// calcAvrg, to isolate one field.
ViscosityStepRow plainViscosityStep(const QString &speed)
{
    return step(speed, "---", 0, "5", "0", "0", "1.00", 0, 0, "30", "0.00", "0.00", "0", 5, "0.00",
                "0.00", "1");
}

QVector<GoldenViscosityCase> goldenViscosityCases()
{
    QVector<GoldenViscosityCase> cases;
    const ViscosityDisplayUnits defaults = defaultViscosityUnits();

    // The first case sets nearly every column across two steps, one with QC limits and one with
    // empty limit cells and "---" temperature.
    cases.append({"default_units.vsp",
                  withSteps({step("12.5", "25.0", 2, "10", "1", "0", "1.00", 0, 0, "60", "0.00",
                                  "0.00", "0", 4, "100.00", "250.50", "1"),
                             step("100", "---", 4, "0", "0", "0", "0.00", 4, 1, "1500.00", "5.00",
                                  "0.00", "30", 5, "", "", "0")}),
                  defaults});

    ViscosityProgram shearRate = withSteps({plainViscosityStep("10")});
    shearRate.spindle = 27; // QTX-25, SRC 0.22
    ViscosityDisplayUnits inShearRate = defaults;
    // The shear-rate case changes only the spindle and the speed unit; the step speed stays "10".
    inShearRate.speedUnit = 1;
    cases.append({"shear_rate_src_022.vsp", shearRate, inShearRate});

    ViscosityStepRow hot = plainViscosityStep("10");
    hot.temperature = "100";
    ViscosityDisplayUnits fahrenheit = defaults;
    fahrenheit.temperature = tu_F;
    // Only the temperature unit differs from the defaults, with the step's set point at 100.
    cases.append({"fahrenheit_100.vsp", withSteps({hot}), fahrenheit});

    // Differences of °F: by the scale alone, 1.50 °F is 0.833333333333333 °C.
    ViscosityStepRow differences = plainViscosityStep("10");
    differences.endType = 5;
    differences.endOp = 3;
    differences.endVal = "212";
    differences.endTolerance = "1.50";
    differences.maxDrop = "0.01";
    cases.append({"fahrenheit_differences.vsp", withSteps({differences}), fahrenheit});

    ViscosityDisplayUnits poise = defaults;
    poise.viscosity = vu_P;
    poise.stress = ssu_Npm2;
    poise.temperature = tu_F;
    cases.append({"poise_npm2_fahrenheit_tolerances.vsp",
                  withSteps({step("50", "77", 3, "2", "1", "10", "1.20", 5, 4, "212", "3.60",
                                  "0.00", "5", 0, "10", "25.5", "1"),
                             step("20", "---", 0, "5", "0", "0", "1.00", 4, 3, "2", "0.5", "0.25",
                                  "0", 1, "32", "212", "1")}),
                  poise});

    ViscosityDisplayUnits centistokes = defaults;
    centistokes.viscosity = kvu_cSt;
    cases.append({"centistokes_density.vsp",
                  withSteps({step("10", "---", 0, "5", "0", "0", "0.85", 4, 0, "100", "2", "0", "0",
                                  4, "50", "200", "1")}),
                  centistokes});

    // Three steps cover calcAvrg as "1", as "0" and as an empty cell.
    ViscosityStepRow uncounted = plainViscosityStep("20");
    uncounted.calcAvrg = "0";
    ViscosityStepRow emptyCell = plainViscosityStep("30");
    emptyCell.calcAvrg.clear();
    cases.append({"three_steps_bitfield_5.vsp",
                  withSteps({plainViscosityStep("10"), uncounted, emptyCell}), defaults});

    // A new program with no steps at all, under the default units.
    cases.append({"no_steps.vsp", newViscosityProgram(), defaults});

    // Every list but the spindle's without a selection: the axes as 0, the others as -1.
    ViscosityProgram noSelection = withSteps({plainViscosityStep("10")});
    noSelection.resultsScreen = noSelection.xAxis = noSelection.yAxis = -1;
    noSelection.mathModel = noSelection.testAveraging = -1;
    cases.append({"no_selection.vsp", noSelection, defaults});

    // Limits left in the cells under "None" are neither read nor written.
    ViscosityStepRow noQc = plainViscosityStep("10");
    noQc.qcLow = "abc";
    noQc.qcHigh = "-1";
    cases.append({"qc_none.vsp", withSteps({noQc}), defaults});

    // Values are written with commas, and the free texts hold commas too, under units whose
    // decimal separator is a comma.
    ViscosityProgram comma =
        withSteps({step("12,5", "25,5", 0, "5", "0", "0", "1,05", 3, 0, "12,50", "0,50", "0,00",
                        "0", 3, "-1,50", "2,50", "1")});
    comma.instructions = "Stir, then wait";
    comma.resultsPath = "D:/Results, old";
    comma.useResultsPath = true;
    ViscosityDisplayUnits commaUnits = defaults;
    commaUnits.decimalSeparator = QLatin1Char(',');
    cases.append({"comma_locale.vsp", comma, commaUnits});
    return cases;
}

QByteArray goldenViscosityFile(const QString &file)
{
    // QFINDTESTDATA looks the path up relative to the data directory beside the tests.
    QFile golden(QFINDTESTDATA("../data/" + file));
    // A file that can't be opened gives an empty array, which a caller can't tell apart from an
    // empty file.
    if (!golden.open(QIODevice::ReadOnly))
        return {};
    return golden.readAll();
}
