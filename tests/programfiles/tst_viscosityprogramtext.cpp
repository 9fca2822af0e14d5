/*
 * Checks that viscosityProgramText turns a ViscosityProgram and its display units into program
 * text, and that frameProgramText turns that text into the exact bytes of stored golden files.
 * Each data row builds a program from newViscosityProgram, plainViscosityStep or the golden cases,
 * runs it through viscosityProgramText, and reads back isBuilt, message, stop, step and
 * programText. Unit conversions are set up once for all rows. Rows that set the decimal separator
 * rely on cleanup to put the period back before the next row. Expected refusals are compared as
 * whole messages, except in freeTexts, which compares only their start.
 */
#include "numbers/decimalseparator.h"
#include "programfiles/framing.h"
#include "programfiles/programfilesize.h"
#include "programfiles/viscosityprogramtext.h"
#include "support/viscosityprograms.h"
#include "units/unitconversions.h"

#include <QtTest>

// These declarations let QTest::addColumn and QFETCH carry the four custom types as data-row
// columns.
Q_DECLARE_METATYPE(ViscosityProgram)
Q_DECLARE_METATYPE(ViscosityStepRow)
Q_DECLARE_METATYPE(ViscosityDisplayUnits)
Q_DECLARE_METATYPE(ViscosityTextStop)

namespace {

// Every refusal the rows expect starts with this text, except the cSt density one; freeTexts uses
// this prefix to tell an expected refusal from an expected line.
const QString ErrorSaving = QStringLiteral("Error Saving Test!");

} // namespace

class TestViscosityProgramText : public QObject
{
    Q_OBJECT

private slots:
    // Unit conversions are set up once, before the first row, and released in cleanupTestCase
    // after the last row.
    void initTestCase() { initialiseUnitConversions(); }
    void cleanupTestCase() { finaliseUnitConversions(); }
    // Runs after every row, so a separator taken from one row's units in goldenFiles cannot change
    // how a later row writes numbers.
    void cleanup() { setDecimalSeparator(QLatin1Char('.')); }

    void goldenFiles_data()
    {
        QTest::addColumn<ViscosityProgram>("program");
        QTest::addColumn<ViscosityDisplayUnits>("units");
        QTest::addColumn<QByteArray>("expected");
        // One row per golden case, named after its file; the expected bytes are read here, so a
        // golden file that cannot be read shows up as the empty-array check in goldenFiles.
        for (const GoldenViscosityCase &golden : goldenViscosityCases())
            QTest::newRow(qPrintable(golden.file))
                << golden.program << golden.units << goldenViscosityFile(golden.file);
    }
    void goldenFiles()
    {
        QFETCH(ViscosityProgram, program);
        QFETCH(ViscosityDisplayUnits, units);
        QFETCH(QByteArray, expected);
        // An empty array means the golden file gave no bytes, and the byte comparison would then
        // fail with a less clear message.
        QVERIFY(!expected.isEmpty());
        // The golden text was written with this separator, so numbers must be formatted with it to
        // match byte for byte.
        setDecimalSeparator(units.decimalSeparator);
        const ViscosityTextResult text = viscosityProgramText(program, units);
        QVERIFY2(text.isBuilt(), qPrintable(text.message()));
        // Building and framing are checked one after the other, so a failure names the stage that
        // refused.
        const FramingResult framed = frameProgramText(text.programText());
        QVERIFY2(framed.isFramed(), qPrintable(framed.error()));
        QCOMPARE(framed.fileBytes(), expected);
    }

    // Free texts go on one line; what would break the file stops the save and names
    // the field.
    void freeTexts_data()
    {
        QTest::addColumn<QString>("instructions");
        QTest::addColumn<QString>("resultsPath");
        QTest::addColumn<QString>("expectedLine"); // or the stop message's start
        // The leading blank and tab and the trailing blank are dropped, and CR and LF each become
        // one space: " \tMix\r\nthen wait \n" gives "Mix", two spaces, then "then wait".
        QTest::newRow("two lines, blanks at both ends") << " \tMix\r\nthen wait \n"
                                                        << ""
                                                        << "Instructions=Mix  then wait\n";
        QTest::newRow("lone LF in the folder") << ""
                                               << "D:/a\nb"
                                               << "ResultsPath=D:/a b\n";
        QTest::newRow("CRC= in the instructions")
            << "see CRC=12"
            << "" << ErrorSaving + "\nKey \"Instructions\": The text \"CRC=\"";
        QTest::newRow("euro sign in the folder")
            << ""
            << "D:/\u20AC" << ErrorSaving + "\nKey \"ResultsPath\": The character \"\u20AC\"";
        // MaxProgramFileSize characters of instructions already exceed what a program file may
        // hold, before any other key is counted.
        QTest::newRow("instructions too large for a program file alone")
            << QString(MaxProgramFileSize, QLatin1Char('a')) << ""
            << ErrorSaving + "\nKey \"Instructions\": The program is too large";
    }
    void freeTexts()
    {
        QFETCH(QString, instructions);
        QFETCH(QString, resultsPath);
        QFETCH(QString, expectedLine);
        ViscosityProgram program = newViscosityProgram();
        program.instructions = instructions;
        program.resultsPath = resultsPath;
        const ViscosityTextResult text = viscosityProgramText(program, defaultViscosityUnits());
        // These refusals concern general keys, so no step is named and step() stays 0.
        if (expectedLine.startsWith(ErrorSaving)) {
            QVERIFY(!text.isBuilt());
            QVERIFY2(text.message().startsWith(expectedLine), qPrintable(text.message()));
            QCOMPARE(text.step(), 0);
        } else {
            QVERIFY2(text.isBuilt(), qPrintable(text.message()));
            // A built text is only checked for containing the line, not for the rest of the
            // program.
            QVERIFY2(text.programText().contains(expectedLine), qPrintable(text.programText()));
        }
    }

    // Values that cannot be written end the save with one message and the step it
    // names; the second of two steps is the broken one.
    void stops_data()
    {
        QTest::addColumn<ViscosityStepRow>("broken");
        QTest::addColumn<ViscosityDisplayUnits>("units");
        QTest::addColumn<ViscosityTextStop>("stop");
        QTest::addColumn<QString>("message");
        const ViscosityDisplayUnits defaults = defaultViscosityUnits();
        const ViscosityStepRow plain = plainViscosityStep("10");
        // The second line names the step, the key and why.
        const auto errorAt = [](const char *key, const QString &reason) {
            return ErrorSaving +
                   QStringLiteral("\nStep 2, key \"%1\": %2").arg(QLatin1String(key), reason);
        };
        const QString noItem = QStringLiteral("No item of its list is chosen.");
        const QString pastTheRange =
            QStringLiteral("The value written would be beyond the largest real number.");
        // Each case below first resets row to plain, so it changes only the field under test; the
        // QC cases are the exception.
        const auto add = [&](const char *name, ViscosityStepRow row, ViscosityDisplayUnits units,
                             ViscosityTextStop stop, QString message) {
            QTest::newRow(name) << row << units << stop << message;
        };
        const auto error = ViscosityTextStop::Error;

        ViscosityStepRow row = plain;
        row.speed = "ten";
        add("speed no number", row, defaults, error,
            errorAt("Speed", "\"ten\" is not a valid number."));
        row = plain;
        row.speed = "10,5";
        add("speed with the other separator", row, defaults, error,
            errorAt("Speed", "\"10,5\" is not a valid number."));
        // The file keeps speeds and temperatures × 100: past the largest double, no
        // reader could load it.
        row = plain;
        // "1" followed by 308 zeros is 1e308, which still reads as a double; times 100 it is
        // 1e310, past the largest double of about 1.8e308.
        row.speed = "1" + QString(308, u'0');
        add("speed a hundredfold past the range", row, defaults, error,
            errorAt("Speed", pastTheRange));
        row = plain;
        // -1e307 times 100 is -1e309, which is past the range on the negative side.
        row.temperature = "-1" + QString(307, u'0');
        add("temperature a hundredfold past the range", row, defaults, error,
            errorAt("Temperature", pastTheRange));
        row = plain;
        row.dataCol = -1;
        add("data collection without item", row, defaults, error, errorAt("DataCol", noItem));
        row = plain;
        row.intTime = "2.5";
        add("interval time not whole", row, defaults, error,
            errorAt("IntTime", "\"2.5\" is not a valid whole number."));
        row = plain;
        row.avgTime = "-1";
        add("averaging time negative", row, defaults, error,
            errorAt("AvgTime", "\"-1\" is below 0."));
        row = plain;
        // An empty text is refused as not a whole number rather than read as zero.
        row.stablePeriod = "";
        add("stable period empty", row, defaults, error,
            errorAt("StablePeriod", "\"\" is not a valid whole number."));
        row = plain;
        row.endType = -1;
        add("end condition without item", row, defaults, error, errorAt("EndType", noItem));
        row = plain;
        // With EndType 3 the EndOp list must have an item chosen, and -1 chooses none.
        row.endType = 3;
        row.endOp = -1;
        add("torque without operation", row, defaults, error, errorAt("EndOp", noItem));
        row = plain;
        row.endTolerance = "x";
        add("tolerance no number", row, defaults, error,
            errorAt("EndTolerance", "\"x\" is not a valid number."));
        row = plain;
        row.maxDrop = "";
        add("drop from maximum empty", row, defaults, error,
            errorAt("DropFromMax", "\"\" is not a valid number."));
        row = plain;
        row.qcType = -1;
        add("QC type without item", row, defaults, error, errorAt("QCType", noItem));
        row = plain;
        // QC type 2 compares the two limits; this row and the next two keep qcType 2 and qcLow
        // "10", because row is not reset to plain between them.
        row.qcType = 2;
        row.qcLow = "10";
        row.qcHigh = "10";
        // Equal limits count as not above, which gives the dedicated stop instead of Error and a
        // message without the ErrorSaving head.
        add("QC high equal to low", row, defaults, ViscosityTextStop::QcHighNotAboveLow,
            "In step 2 high limit is less or equal to low limit.");
        row.qcHigh = "9.99";
        add("QC high below low", row, defaults, ViscosityTextStop::QcHighNotAboveLow,
            "In step 2 high limit is less or equal to low limit.");
        // An empty high limit fails as a number first, so the limit comparison is never reached
        // and the stop is Error.
        row.qcHigh = "";
        add("QC high empty", row, defaults, error,
            errorAt("QCHigh", "\"\" is not a valid number."));

        ViscosityDisplayUnits centistokes = defaults;
        centistokes.viscosity = kvu_cSt;
        // This is the one refusal here that does not start with ErrorSaving; its step line follows
        // a trailing blank and a newline.
        const QString noDensity = "Density have to be greater than 0 in order to use cSt units "
                                  "\nStep 2, key \"Density\".";
        row = plain;
        // Both "0.00" and "0" count as zero density.
        row.density = "0.00";
        row.endType = 4;
        row.endOp = 0;
        add("cSt end value, density 0", row, centistokes, error, noDensity);
        row = plain;
        row.density = "0";
        row.qcType = 4;
        row.qcLow = "1";
        row.qcHigh = "2";
        add("cSt QC limits, density 0", row, centistokes, error, noDensity);
        // The same density 0 and QC limits pass in the default units, so density matters only when
        // cSt values must be converted.
        add("the same limits in cP", row, defaults, ViscosityTextStop::None, QString());
    }
    void stops()
    {
        QFETCH(ViscosityStepRow, broken);
        QFETCH(ViscosityDisplayUnits, units);
        QFETCH(ViscosityTextStop, stop);
        QFETCH(QString, message);
        ViscosityProgram program = newViscosityProgram();
        // The broken row sits between two good steps, so every refusal must name step 2, and the
        // good step after it must not hide that.
        program.steps = {plainViscosityStep("10"), broken, plainViscosityStep("20")};
        const ViscosityTextResult text = viscosityProgramText(program, units);
        QCOMPARE(text.stop(), stop);
        QCOMPARE(text.message(), message);
        // The text is built exactly when the stop is None; a refused text has empty program text,
        // and a built one reports step 0.
        QCOMPARE(text.isBuilt(), stop == ViscosityTextStop::None);
        QCOMPARE(text.step(), text.isBuilt() ? 0 : 2);
        QCOMPARE(text.programText().isEmpty(), !text.isBuilt());
    }

    // 1/S needs the spindle's shear rate; list positions outside their lists have no
    // code to write.
    void generalStops_data()
    {
        QTest::addColumn<ViscosityProgram>("program");
        QTest::addColumn<int>("speedUnit");
        QTest::addColumn<QString>("message");
        ViscosityProgram program = newViscosityProgram();
        program.steps = {plainViscosityStep("10")};
        // In these rows speedUnit 1 asks for 1/S, which this spindle refuses; speedUnit 0 passes
        // with the same program.
        program.spindle = 1; // no shear rate
        QTest::newRow("1/S with SRC 0")
            << program << 1
            << ErrorSaving +
                   "\nStep 1, key \"Speed\": The spindle has no shear rate to convert 1/S.";
        QTest::newRow("the same spindle in RPM") << program << 0 << QString();
        program = newViscosityProgram();
        // 64 is refused and 63 loads, so 63 is the last position in the spindle list.
        program.spindle = 64;
        QTest::newRow("spindle past the list")
            << program << 0 << ErrorSaving + "\nKey \"Spindle\": No item of its list is chosen.";
        program.spindle = 63;
        QTest::newRow("last spindle") << program << 0 << QString();
        program = newViscosityProgram();
        program.xAxis = 7;
        QTest::newRow("x axis past the list")
            << program << 0 << ErrorSaving + "\nKey \"XAxis\": No item of its list is chosen.";
        program = newViscosityProgram();
        program.testAveraging = -2;
        QTest::newRow("averaging before the list")
            << program << 0
            << ErrorSaving + "\nKey \"TestAveraging\": No item of its list is chosen.";
        program = newViscosityProgram();
        // 31 steps is the most a file holds; appending a 32nd step gives the Steps refusal.
        program.steps = QVector<ViscosityStepRow>(31, plainViscosityStep("1"));
        QTest::newRow("31 steps") << program << 0 << QString();
        program.steps.append(plainViscosityStep("1"));
        QTest::newRow("32 steps: a flag would be the sign")
            << program << 0
            << ErrorSaving + "\nKey \"Steps\": A program file holds at most 31 steps.";
    }
    void generalStops()
    {
        QFETCH(ViscosityProgram, program);
        QFETCH(int, speedUnit);
        QFETCH(QString, message);
        ViscosityDisplayUnits units = defaultViscosityUnits();
        // Only the speed unit varies between rows; every other unit stays at its default.
        units.speedUnit = speedUnit;
        const ViscosityTextResult text = viscosityProgramText(program, units);
        QCOMPARE(text.message(), message);
        QCOMPARE(text.isBuilt(), message.isEmpty());
    }
};

// Builds a main function that runs the test object without creating an application object.
QTEST_APPLESS_MAIN(TestViscosityProgramText)
#include "tst_viscosityprogramtext.moc"
