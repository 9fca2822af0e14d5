/*
 * Tests parseViscosityProgram, which reads verified program text under a set of display units. It
 * returns either a ViscosityProgram, with general settings and step rows as shown texts and list
 * positions, or a single refusal message. Golden files must survive checksum test, parse,
 * viscosityProgramText and frameProgramText back to the same bytes. Table rows compare only chosen
 * "name=value" lines built by described(). Extreme values must save and load back unchanged,
 * durations are held to what their fields show, and bad values are refused with the key and
 * section named. Unit conversions are set up once for the whole class, and the decimal separator
 * is reset to a period after every row.
 */
#include "numbers/decimalseparator.h"
#include "programfiles/checksumtest.h"
#include "programfiles/framing.h"
#include "programfiles/viscosityprogramparser.h"
#include "programfiles/viscosityprogramtext.h"
#include "support/viscosityprograms.h"
#include "units/unitconversions.h"

#include <QtTest>

Q_DECLARE_METATYPE(ViscosityDisplayUnits)

namespace {

// The parsed page as "name=value" lines, steps prefixed by their number, so a table row
// names only the values it is about.
QStringList described(const ViscosityParseResult::Accepted &parsed)
{
    const ViscosityProgram &p = parsed.program;
    QStringList lines{
        QStringLiteral("revision=%1").arg(parsed.fileRevision),
        QStringLiteral("switched=%1").arg(parsed.speedUnitSwitchedToRpm),
        QStringLiteral("spindle=%1").arg(p.spindle),
        QStringLiteral("steps=%1").arg(p.steps.size()),
        QStringLiteral("screen=%1").arg(p.resultsScreen),
        QStringLiteral("usePath=%1").arg(p.useResultsPath),
        QStringLiteral("path=") + p.resultsPath,
        QStringLiteral("axes=%1,%2").arg(p.xAxis).arg(p.yAxis),
        QStringLiteral("model=%1").arg(p.mathModel),
        QStringLiteral("averaging=%1").arg(p.testAveraging),
        QStringLiteral("instructions=") + p.instructions,
    };
    for (int i = 0; i < p.steps.size(); ++i) {
        const ViscosityStepRow &r = p.steps.at(i);
        // Step lines get a prefix such as "1." for the first step, so rows can name a single
        // step's value.
        const QString n = QString::number(i + 1) + QLatin1Char('.');
        lines << n + "speed=" + r.speed << n + "temperature=" + r.temperature
              << n + QStringLiteral("dataCol=%1").arg(r.dataCol) << n + "intTime=" + r.intTime
              << n + "collect=" + r.collectPointAtEnd << n + "avgTime=" + r.avgTime
              << n + "density=" + r.density
              << n + QStringLiteral("end=%1,%2").arg(r.endType).arg(r.endOp)
              << n + "endVal=" + r.endVal << n + "tolerance=" + r.endTolerance
              << n + "drop=" + r.maxDrop << n + "stable=" + r.stablePeriod
              << n + QStringLiteral("qc=%1").arg(r.qcType) << n + "qcLow=" + r.qcLow
              << n + "qcHigh=" + r.qcHigh << n + "avg=" + r.calcAvrg;
    }
    return lines;
}

QString generalWith(const QString &lines)
{
    // FileRevision 1 and one step. Rows that pass their own lines add them to the end of GENERAL.
    return QStringLiteral("[GENERAL]\nFileRevision= 1\nSteps=1\n") + lines;
}

QString stepWith(const QString &lines)
{
    // The blank line and the "[STEP 1]" header come after GENERAL, and the row's lines become keys
    // of step 1.
    return generalWith(QString()) + QStringLiteral("\n[STEP 1]\n") + lines;
}

} // namespace

class TestViscosityProgramParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initialiseUnitConversions(); }
    void cleanupTestCase() { finaliseUnitConversions(); }
    // cleanup runs after every row, so a row that switches to a comma cannot affect the next one.
    void cleanup() { setDecimalSeparator(QLatin1Char('.')); }

    void goldenFilesRebuildToTheSameBytes_data()
    {
        QTest::addColumn<QByteArray>("fileBytes");
        QTest::addColumn<ViscosityDisplayUnits>("units");
        for (const GoldenViscosityCase &golden : goldenViscosityCases())
            QTest::newRow(qPrintable(golden.file))
                << goldenViscosityFile(golden.file) << golden.units;
    }
    void goldenFilesRebuildToTheSameBytes()
    {
        QFETCH(QByteArray, fileBytes);
        QFETCH(ViscosityDisplayUnits, units);
        // The separator is set to the golden case's own before parsing and rebuilding, because the
        // shown numbers and the rebuilt text both depend on it.
        setDecimalSeparator(units.decimalSeparator);
        const ChecksumTestResult verified = testProgramFileChecksum(fileBytes);
        QVERIFY2(verified.isAccepted(), qPrintable(verified.refusalMessage()));
        const ViscosityParseResult parsed = parseViscosityProgram(verified.programText(), units);
        QVERIFY2(parsed.isAccepted(), qPrintable(parsed.message()));
        // No golden file needs its speed unit switched to RPM.
        QVERIFY(!parsed.value().speedUnitSwitchedToRpm);
        const ViscosityTextResult rebuilt = viscosityProgramText(parsed.value().program, units);
        QVERIFY2(rebuilt.isBuilt(), qPrintable(rebuilt.message()));
        // The rebuilt, framed text must match the golden file byte for byte, checksum included.
        QCOMPARE(frameProgramText(rebuilt.programText()).fileBytes(), fileBytes);
    }

    void defaultUnitsFileShowsItsTexts()
    {
        const ChecksumTestResult verified =
            testProgramFileChecksum(goldenViscosityFile("default_units.vsp"));
        const ViscosityParseResult parsed =
            parseViscosityProgram(verified.programText(), defaultViscosityUnits());
        QVERIFY(parsed.isAccepted());
        ViscosityProgram expected = goldenViscosityCases().at(0).program;
        // Every real with at least its decimals; QC limits under "None" read as absent.
        ViscosityStepRow &first = expected.steps[0];
        // The file's speed reads as 12.5 and is shown with two decimals as "12.50".
        first.speed = "12.50";
        first.qcHigh = "250.50";
        ViscosityStepRow &second = expected.steps[1];
        second.speed = "100.00";
        second.qcLow = second.qcHigh = "0.00";
        QCOMPARE(parsed.value().program, expected);
        QCOMPARE(parsed.value().fileRevision, 1);
    }

    void values_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ViscosityDisplayUnits>("units");
        QTest::addColumn<QStringList>("expected");
        const ViscosityDisplayUnits cP = defaultViscosityUnits();
        ViscosityDisplayUnits fahrenheit = cP;
        fahrenheit.temperature = tu_F;
        ViscosityDisplayUnits shearRate = cP;
        shearRate.speedUnit = 1;
        ViscosityDisplayUnits centistokes = cP;
        centistokes.viscosity = kvu_cSt;
        ViscosityDisplayUnits pascalSeconds = cP;
        pascalSeconds.viscosity = vu_Pas;
        ViscosityDisplayUnits comma = cP;
        comma.decimalSeparator = QLatin1Char(',');

        // What every missing key reads as: revision 0 because FileRevision is absent, model 6,
        // data column 4, QC type 5, and reals with their decimals, such as "0.00".
        const QStringList defaults{
            "revision=0",       "switched=0",   "spindle=0",         "steps=1",     "screen=0",
            "usePath=0",        "path=",        "axes=0,0",          "model=6",     "averaging=0",
            "instructions=",    "1.speed=0.00", "1.temperature=0.0", "1.dataCol=4", "1.intTime=0",
            "1.collect=0",      "1.avgTime=0",  "1.density=0.00",    "1.end=0,0",   "1.endVal=0",
            "1.tolerance=0.00", "1.drop=0.00",  "1.stable=0",        "1.qc=5",      "1.qcLow=0.00",
            "1.qcHigh=0.00",    "1.avg=0"};
        QTest::newRow("empty text: every key missing") << QString() << cP << defaults;
        QTest::newRow("general section only") << QStringLiteral("[GENERAL]\n") << cP << defaults;

        const QString sample =
            QStringLiteral("[GENERAL]\nFileRevision= 1\nSpindle=25\nSteps=1\nResultsScreen=3\n"
                           "UseResultsPath=1\nResultsPath=D:/r\nXAxis=7\nYAxis=1\nMathModel=0\n"
                           "TestAveraging=1\nInstructions=Go\nTestAveragingBitfield=1\n\n"
                           "[STEP 1]\nSpeed=1250\nDensity=1.05\nQCType=3\nQCLow=90\nQCHigh=120\n");
        // Traced from the sample: Spindle 25 shows as position 27, XAxis 7 as 6, YAxis 1 as 0, and
        // QCType 3 as 2. Speed 1250 is divided by 100 and shown as "12.50". Bit 0 of
        // TestAveragingBitfield turns averaging on for step 1.
        const QStringList sampleValues{
            "revision=1",     "spindle=27", "screen=3",    "usePath=1",       "path=D:/r",
            "axes=6,0",       "model=0",    "averaging=1", "instructions=Go", "1.speed=12.50",
            "1.density=1.05", "1.qc=2",     "1.qcLow=90",  "1.qcHigh=120",    "1.avg=1"};
        QTest::newRow("LF lines") << sample << cP << sampleValues;
        // CR LF line ends give the same values as LF alone.
        QTest::newRow("CR LF lines") << QString(sample).replace("\n", "\r\n") << cP << sampleValues;
        QTest::newRow("comma locale shows commas")
            << sample << comma << QStringList{"1.speed=12,50", "1.density=1,05"};

        // Codes 1 to 7 stand for three families each.
        const struct
        {
            const char *code;
            const char *name;
            int position;
        } spindles[] = {{"3", "QN-3", 10}, {"3", "qp-3", 17}, {"3", "QX-3", 3},
                        {"3", "", 3},      {"1", "QP-1", 15}, {"7", "QN-7", 14},
                        {"96", "", 63},    {"8", "QM-8", 0},  {" 2 ", "", 2}};
        // The list position depends on the name as well as the code: code 3 gives 10, 17 or 3
        // depending on the name. A lower-case name matches, an empty name falls back to one
        // position, and the blanks in " 2 " are ignored.
        for (const auto &s : spindles)
            QTest::addRow("spindle %s \"%s\"", s.code, s.name)
                << generalWith(QStringLiteral("Spindle=%1\nSpindleName=%2\n")
                                   .arg(QLatin1String(s.code), QLatin1String(s.name)))
                << cP << QStringList{QStringLiteral("spindle=%1").arg(s.position)};

        // Code 15 gives end 5,4. Codes 0 to 2 give themselves with 0. Codes 3 to 14 give code % 3
        // + 3 and code / 3 - 1, so 14 gives 5,3 and 4 gives 4,0. Anything else, such as -1 and 16,
        // gives 0,0.
        for (int code = -1; code <= 16; ++code) {
            const int endType = code == 15                 ? 5
                                : (code >= 0 && code < 3)  ? code
                                : (code >= 3 && code < 15) ? code % 3 + 3
                                                           : 0;
            const int endOp = code == 15 ? 4 : (code >= 3 && code < 15) ? code / 3 - 1 : 0;
            QTest::addRow("end type code %d", code)
                << stepWith(QStringLiteral("EndType=%1\n").arg(code)) << cP
                << QStringList{QStringLiteral("1.end=%1,%2").arg(endType).arg(endOp)};
        }

        // Speed 10000 in the file is 100 RPM. With spindle 0, which has a shear-rate factor, it
        // shows as 122.30 in 1/s.
        QTest::newRow("1/S, spindle with SRC")
            << stepWith("Speed=10000\n") << shearRate
            << QStringList{"switched=0", "spindle=0", "1.speed=122.30"};
        // Spindle 1 has no shear-rate factor, so the speed unit switches to RPM and 100 RPM shows
        // as "100.00".
        QTest::newRow("1/S, spindle without SRC: speeds in RPM")
            << generalWith("Spindle=1\n") + "\n[STEP 1]\nSpeed=10000\n"
            << shearRate << QStringList{"switched=1", "spindle=1", "1.speed=100.00"};

        // -20000 marks "no set point" and shows as "---". One above it is an ordinary value,
        // divided by 100.
        QTest::newRow("no set point")
            << stepWith("Temperature=-20000\n") << cP << QStringList{"1.temperature=---"};
        QTest::newRow("just above no set point")
            << stepWith("Temperature=-19999\n") << cP << QStringList{"1.temperature=-199.99"};
        // 2500 is 25.00 °C, and 25 × 1.8 + 32 gives 77.0 °F.
        QTest::newRow("25 degrees in F")
            << stepWith("Temperature=2500\n") << fahrenheit << QStringList{"1.temperature=77.0"};
        // EndType 14 is a temperature end. EndVal 100 °C converts absolutely to 212 °F. Tolerance
        // 2 and drop 1 are differences, so they are only multiplied by 1.8, giving 3.60 and 1.80.
        QTest::newRow("temperature end in F: tolerance as a difference")
            << stepWith("EndType=14\nEndVal=100\nEndTolerance=2\nDropFromMax=1\n") << fahrenheit
            << QStringList{"1.endVal=212.00", "1.tolerance=3.60", "1.drop=1.80"};
        // Converted by the scale alone; the difference of two absolute conversions lost
        // digits and rounded these halves down.
        QTest::newRow("temperature end in F: differences by their scale")
            << stepWith("EndType=14\nEndTolerance=0.075\nDropFromMax=0.275\n") << fahrenheit
            << QStringList{"1.tolerance=0.135", "1.drop=0.495"};
        QTest::newRow("viscosity of a million cP")
            << stepWith("EndType=4\nEndVal=1000000\n") << cP << QStringList{"1.endVal=1000000.00"};
        // A million cP shown in Pa.s is 1000.
        QTest::newRow("the same in Pa.s") << stepWith("EndType=4\nEndVal=1000000\n")
                                          << pascalSeconds << QStringList{"1.endVal=1000.00"};
        // In cSt a viscosity is divided by the density: 8 / 0.8 gives 10 and 16 / 0.8 gives 20.
        QTest::newRow("cSt with a density")
            << stepWith("Density=0.8\nEndType=4\nEndVal=8\nQCType=5\nQCLow=8\nQCHigh=16\n")
            << centistokes << QStringList{"1.endVal=10.00", "1.qcLow=10.00", "1.qcHigh=20.00"};
        // A density of 0 is accepted in cSt as long as the step holds no viscosity: EndType 3 and
        // QCType 4 need none.
        QTest::newRow("cSt, density 0, no viscosity in the step")
            << stepWith("Density=0\nEndType=3\nQCType=4\n") << centistokes
            << QStringList{"1.end=3,0", "1.qc=3"};
        QTest::newRow("cP, density 0")
            << stepWith("Density=0\nEndType=4\nEndVal=5\n") << cP << QStringList{"1.endVal=5.00"};

        // Without FileRevision the file counts as revision 0. With DataCol 1, its IntTime is moved
        // to the averaging time.
        QTest::newRow("old file moves the averaging time")
            << QStringLiteral("[GENERAL]\nSteps=1\n[STEP 1]\nDataCol=1\nIntTime=30\n") << cP
            << QStringList{"revision=0", "1.intTime=0", "1.avgTime=30"};
        QTest::newRow("revision 1 keeps it") << stepWith("DataCol=1\nIntTime=30\n") << cP
                                             << QStringList{"1.intTime=30", "1.avgTime=0"};
        // IntTime 12.5 rounds to 13. AvgTime 2.5 and StablePeriod "x" are not whole, so they take
        // 0 rather than being refused. CollectPointAtEnd 2 shows as 1.
        QTest::newRow("interval time rounds, whole keys default")
            << stepWith("IntTime=12.5\nAvgTime=2.5\nStablePeriod=x\nCollectPointAtEnd=2\n") << cP
            << QStringList{"1.intTime=13", "1.avgTime=0", "1.stable=0", "1.collect=1"};
        // Only the value 1 turns the results path on; 2 reads as off.
        QTest::newRow("use path only for 1")
            << generalWith("UseResultsPath=2\n") << cP << QStringList{"usePath=0"};

        // 13 is binary 1101: bit 0 turns step 1 on, bit 1 leaves step 2 off, and bit 2 turns step
        // 3 on.
        QTest::newRow("bit field 5, 3 steps")
            << generalWith("").replace("Steps=1", "Steps=3") + "TestAveragingBitfield=13\n"
            << cP << QStringList{"steps=3", "1.avg=1", "2.avg=0", "3.avg=1"};
        // -1 has every bit set, so every step averages.
        QTest::newRow("bit field -1, 2 steps")
            << generalWith("").replace("Steps=1", "Steps=2") + "TestAveragingBitfield=-1\n"
            << cP << QStringList{"1.avg=1", "2.avg=1"};
        QTest::newRow("Steps 0") << generalWith("").replace("Steps=1", "Steps=0") << cP
                                 << QStringList{"steps=0"};
        // Steps that have no section of their own still get a row, filled with the defaults.
        QTest::newRow("Steps 30, sections missing")
            << generalWith("").replace("Steps=1", "Steps=30") << cP
            << QStringList{"steps=30", "30.dataCol=4", "30.qc=5"};

        // Each list position just inside its list.
        const struct
        {
            const char *line;
            const char *expected;
        } inside[] = {{"ResultsScreen=0", "screen=0"}, {"ResultsScreen=3", "screen=3"},
                      {"XAxis=1", "axes=0,0"},         {"XAxis=7", "axes=6,0"},
                      {"YAxis=7", "axes=0,6"},         {"MathModel=0", "model=0"},
                      {"MathModel=6", "model=6"},      {"TestAveraging=1", "averaging=1"}};
        for (const auto &row : inside)
            QTest::addRow("%s", row.line) << generalWith(QLatin1String(row.line) + '\n') << cP
                                          << QStringList{QLatin1String(row.expected)};
        // Below the first item a list is left without a selection.
        const struct
        {
            const char *line;
            const char *expected;
        } noSelection[] = {{"ResultsScreen=-1", "screen=-1"},
                           {"ResultsScreen=-2147483648", "screen=-1"},
                           {"XAxis=0", "axes=-1,0"},
                           {"XAxis=-3", "axes=-1,0"},
                           {"YAxis=0", "axes=0,-1"},
                           {"MathModel=-1", "model=-1"},
                           {"TestAveraging=-1", "averaging=-1"},
                           {"TestAveraging=-9", "averaging=-1"}};
        for (const auto &row : noSelection)
            QTest::addRow("%s", row.line) << generalWith(QLatin1String(row.line) + '\n') << cP
                                          << QStringList{QLatin1String(row.expected)};
        const struct
        {
            const char *line;
            const char *expected;
        } insideStep[] = {{"DataCol=0", "1.dataCol=0"},
                          {"DataCol=4", "1.dataCol=4"},
                          {"QCType=1", "1.qc=0"},
                          {"QCType=6", "1.qc=5"}};
        for (const auto &row : insideStep)
            QTest::addRow("%s", row.line) << stepWith(QLatin1String(row.line) + '\n') << cP
                                          << QStringList{QLatin1String(row.expected)};
    }
    void values()
    {
        QFETCH(QString, text);
        QFETCH(ViscosityDisplayUnits, units);
        QFETCH(QStringList, expected);
        const ViscosityParseResult parsed = parseViscosityProgram(text, units);
        QVERIFY2(parsed.isAccepted(), qPrintable(parsed.message()));
        // An accepted parse carries no message.
        QVERIFY(parsed.message().isEmpty());
        const QStringList lines = described(parsed.value());
        // Only the listed lines are checked; every other value of the program may be anything.
        for (const QString &line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line + " not in " + lines.join(" | ")));
    }

    // A value at the edge of the range is shown so that a save keeps it: rounded up, it
    // would leave the range once the file's scale is applied again (speeds × 100, a
    // viscosity in P × 100). The saved program loads back unchanged.
    void extremeValuesSaveAndLoadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ViscosityDisplayUnits>("units");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("written"); // a line of the saved text
        const ViscosityDisplayUnits cP = defaultViscosityUnits();
        ViscosityDisplayUnits shearRate = cP;
        shearRate.speedUnit = 1;
        ViscosityDisplayUnits poiseAndPascal = cP;
        poiseAndPascal.viscosity = vu_P;
        poiseAndPascal.stress = ssu_Npm2;
        ViscosityDisplayUnits centistokes = cP;
        centistokes.viscosity = kvu_cSt;
        // The largest finite double, to 15 significant digits.
        const QString largest = QStringLiteral("1.79769313486231E308");

        // RPM is the file value divided by 100, so the exponent drops by two.
        QTest::newRow("speed in RPM")
            << stepWith("Speed=" + largest + "\n") << cP
            << QStringList{"1.speed=1.79769313486231E306"} << "Speed=1.79769313486231E308";
        QTest::newRow("negative speed")
            << stepWith("Speed=-" + largest + "\n") << cP
            << QStringList{"1.speed=-1.79769313486231E306"} << "Speed=-1.79769313486231E308";
        // The file's RPM is multiplied by spindle 0's shear-rate factor: 1.79769313486231E306 ×
        // 1.223 gives 2.19857870393661E306.
        QTest::newRow("speed in 1/S")
            << stepWith("Speed=" + largest + "\n") << shearRate
            << QStringList{"1.speed=2.19857870393661E306"} << "Speed=1.79769313486231E308";
        QTest::newRow("temperature in C") << stepWith("Temperature=" + largest + "\n") << cP
                                          << QStringList{"1.temperature=1.79769313486231E306"}
                                          << "Temperature=1.79769313486231E308";
        QTest::newRow("end viscosity in P")
            << stepWith("EndType=4\nEndVal=" + largest + "\n") << poiseAndPascal
            << QStringList{"1.endVal=1.79769313486231E306"} << "EndVal=1.79769313486231E308";
        // Shown in cSt, the file viscosity is divided by the density: E308 / 2 gives
        // 8.98846567431155E307.
        QTest::newRow("end viscosity in cSt, density 2")
            << stepWith("Density=2\nEndType=4\nEndVal=" + largest + "\n") << centistokes
            << QStringList{"1.endVal=8.98846567431155E307"} << "EndVal=1.79769313486231E308";
        // Under these units both stress limits show as a tenth of the file value.
        QTest::newRow("QC stress in N/m2")
            << stepWith("QCType=1\nQCLow=-" + largest + "\nQCHigh=" + largest + "\n")
            << poiseAndPascal
            << QStringList{"1.qcLow=-1.79769313486231E307", "1.qcHigh=1.79769313486231E307"}
            << "QCHigh=1.79769313486231E308";
    }
    void extremeValuesSaveAndLoadBack()
    {
        QFETCH(QString, text);
        QFETCH(ViscosityDisplayUnits, units);
        QFETCH(QStringList, shown);
        QFETCH(QString, written);
        const ViscosityParseResult loaded = parseViscosityProgram(text, units);
        QVERIFY2(loaded.isAccepted(), qPrintable(loaded.message()));
        const QStringList lines = described(loaded.value());
        for (const QString &line : shown)
            QVERIFY2(lines.contains(line), qPrintable(line + " not in " + lines.join(" | ")));

        // Saving in the same units must give back the file's exact text for the value, with
        // nothing rounded up past the range.
        const ViscosityTextResult saved = viscosityProgramText(loaded.value().program, units);
        QVERIFY2(saved.isBuilt(), qPrintable(saved.message()));
        QVERIFY2(saved.programText().contains("\n" + written),
                 qPrintable(written + " not in " + saved.programText()));
        const ChecksumTestResult verified =
            testProgramFileChecksum(frameProgramText(saved.programText()).fileBytes());
        QVERIFY2(verified.isAccepted(), qPrintable(verified.refusalMessage()));
        const ViscosityParseResult again = parseViscosityProgram(verified.programText(), units);
        QVERIFY2(again.isAccepted(), qPrintable(again.message()));
        // The reloaded program equals the first load field for field.
        QCOMPARE(again.value().program, loaded.value().program);
    }

    // One message naming the key and the section, and nothing given back.
    // A duration loads only up to the longest its time group in the step panel shows, as
    // the grid's cell takes it; other values in the same keys are no durations.
    void durationsUpToWhatTheirFieldShows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        // Builds the expected refusal: the value as written in the file, the limit in seconds,
        // then the key and section.
        const auto above = [](const char *key, const char *value, int longest) {
            return QStringLiteral("The value %1 is above %2, the longest duration in seconds its "
                                  "field shows.\nKey \"%3\" in section [STEP 1].")
                .arg(QLatin1String(value))
                .arg(longest)
                .arg(QLatin1String(key));
        };
        // 359999 s is 99:59:59, 1799 s is 29:59 and 1859 s is 30:59. EndType 0 and QCType 3 make
        // EndVal and the QC limits durations, so each value here is at its maximum and still
        // accepted.
        QTest::newRow("each at its longest")
            << stepWith("IntTime=359999\nAvgTime=1799\nStablePeriod=1859\nEndType=0\n"
                        "EndVal=359999\nQCType=3\nQCLow=359999\nQCHigh=359999\n")
            << "";
        // EndType 1 and QCType 4 make these values counts and torque limits, so there is no
        // duration cap.
        QTest::newRow("no durations: counts and torque limits")
            << stepWith("EndType=1\nEndVal=999999\nQCType=4\nQCHigh=999999\n") << "";
        QTest::newRow("interval") << stepWith("IntTime=360000\n")
                                  << above("IntTime", "360000", 359999);
        QTest::newRow("averaging time")
            << stepWith("AvgTime=99999\n") << above("AvgTime", "99999", 1799);
        QTest::newRow("averaging time 30:00")
            << stepWith("AvgTime=1800\n") << above("AvgTime", "1800", 1799);
        QTest::newRow("stable period")
            << stepWith("StablePeriod=1860\n") << above("StablePeriod", "1860", 1859);
        QTest::newRow("end time") << stepWith("EndType=0\nEndVal=360000\n")
                                  << above("EndVal", "360000", 359999);
        // 359999.5 rounds to 360000, which is over the limit. The message quotes the value as
        // written.
        QTest::newRow("QC time limit rounded up")
            << stepWith("QCType=3\nQCHigh=359999.5\n") << above("QCHigh", "359999.5", 359999);
        // Old files kept the averaging time of "Single Point Averaging" in the interval time.
        QTest::newRow("old file's averaging time")
            << "[GENERAL]\nSteps=1\n[STEP 1]\nDataCol=1\nIntTime=1800\n"
            << above("IntTime", "1800", 1799);
    }
    void durationsUpToWhatTheirFieldShows()
    {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        const ViscosityParseResult parsed = parseViscosityProgram(text, defaultViscosityUnits());
        QCOMPARE(parsed.message(), refusal);
        // The parse is accepted exactly when no message is given.
        QCOMPARE(parsed.isAccepted(), refusal.isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ViscosityDisplayUnits>("units");
        QTest::addColumn<QString>("message");
        const ViscosityDisplayUnits cP = defaultViscosityUnits();
        ViscosityDisplayUnits centistokes = cP;
        centistokes.viscosity = kvu_cSt;
        // The second line of every refusal message: the key and, in brackets, the section.
        const auto at = [](const char *key, const char *section) {
            return QStringLiteral("\nKey \"%1\" in section [%2].")
                .arg(QLatin1String(key), QLatin1String(section));
        };
        const auto outside = [&](const char *key, const char *section, const char *value) {
            return QStringLiteral("The value %1 is outside its list.").arg(QLatin1String(value)) +
                   at(key, section);
        };

        // Whole-number keys say "whole number"; the real-number keys in the rows below say
        // "number".
        QTest::newRow("spindle no number")
            << generalWith("Spindle=QKV\n") << cP
            << "\"QKV\" is not a valid whole number." + at("Spindle", "GENERAL");
        QTest::newRow("speed no number")
            << stepWith("Speed=fast\n") << cP
            << "\"fast\" is not a valid number." + at("Speed", "STEP 1");
        // An empty value is refused, not defaulted, unlike a missing key.
        QTest::newRow("empty temperature")
            << stepWith("Temperature=\n") << cP
            << "\"\" is not a valid number." + at("Temperature", "STEP 1");
        // With a period separator, "1.000,5" holds both separators and is refused; it is not read
        // as grouped digits.
        QTest::newRow("two separators in the density")
            << stepWith("Density=1.000,5\n") << cP
            << "\"1.000,5\" is not a valid number." + at("Density", "STEP 1");
        QTest::newRow("QC limit no number")
            << stepWith("QCType=3\nQCHigh=1e\n") << cP
            << "\"1e\" is not a valid number." + at("QCHigh", "STEP 1");
        // The message names the section of the step that holds the bad value, here step 3.
        QTest::newRow("bad value in step 3")
            << generalWith("").replace("Steps=1", "Steps=3") + "\n[STEP 3]\nEndVal=x\n"
            << cP << "\"x\" is not a valid number." + at("EndVal", "STEP 3");

        // Steps must lie in 0 to 31, and the message states that range.
        QTest::newRow("Steps -1") << generalWith("").replace("Steps=1", "Steps=-1") << cP
                                  << "The value -1 is outside 0 to 31." + at("Steps", "GENERAL");
        QTest::newRow("Steps 32") << generalWith("").replace("Steps=1", "Steps=32") << cP
                                  << "The value 32 is outside 0 to 31." + at("Steps", "GENERAL");
        QTest::newRow("Steps 1000")
            << generalWith("").replace("Steps=1", "Steps=1000") << cP
            << "The value 1000 is outside 0 to 31." + at("Steps", "GENERAL");

        const struct
        {
            const char *key;
            const char *value;
        } general[] = {{"ResultsScreen", "4"},  {"XAxis", "8"},     {"YAxis", "8"},
                       {"YAxis", "2147483647"}, {"MathModel", "7"}, {"TestAveraging", "2"}};
        for (const auto &row : general)
            QTest::addRow("%s %s", row.key, row.value)
                << generalWith(QStringLiteral("%1=%2\n").arg(QLatin1String(row.key),
                                                             QLatin1String(row.value)))
                << cP << outside(row.key, "GENERAL", row.value);
        const struct
        {
            const char *key;
            const char *value;
        } step[] = {{"DataCol", "5"}, {"DataCol", "-1"}, {"QCType", "7"}, {"QCType", "-1"}};
        for (const auto &row : step)
            QTest::addRow("%s %s", row.key, row.value)
                << stepWith(QStringLiteral("%1=%2\n").arg(QLatin1String(row.key),
                                                          QLatin1String(row.value)))
                << cP << outside(row.key, "STEP 1", row.value);

        // The message is compared exactly, including the blank before the line break.
        const QString noDensity = "Density have to be greater than 0 in order to use cSt units " +
                                  at("Density", "STEP 1");
        // EndType 10 gives 10 % 3 + 3 = 4, a viscosity end, which in cSt needs a density above 0.
        QTest::newRow("cSt end value, density 0")
            << stepWith("Density=0\nEndType=10\nEndVal=5\n") << centistokes << noDensity;
        // A missing density reads as 0, so cSt QC limits are refused just as with a density of 0.
        QTest::newRow("cSt QC limits, density missing")
            << stepWith("QCType=5\nQCLow=1\nQCHigh=2\n") << centistokes << noDensity;
    }
    void refusals()
    {
        QFETCH(QString, text);
        QFETCH(ViscosityDisplayUnits, units);
        QFETCH(QString, message);
        const ViscosityParseResult parsed = parseViscosityProgram(text, units);
        QVERIFY(!parsed.isAccepted());
        QCOMPARE(parsed.message(), message);
        // A refusal gives back a default-constructed program, with no values from the partly read
        // text.
        QCOMPARE(parsed.value().program, ViscosityProgram());
    }
};

QTEST_APPLESS_MAIN(TestViscosityProgramParser)
#include "tst_viscosityprogramparser.moc"
