// Writes the fuzz targets' seeds: small valid inputs made by the project's own code
// (program texts framed by its framing, numbers written by its number texts), one
// folder per target. "write DIR" writes them into DIR/<target>/; "check DIR" fails when
// a committed seed differs from what would be written, so the seeds follow the code.
// Another issue's reader adds its target's seeds to seedsByTarget().

#include "displayunits.h"
#include "fuzzinput.h"

#include "../../programfiles/support/yieldstartpage.h"
#include "numbers/numbertext.h"
#include "programfiles/codepage.h"
#include "programfiles/crc.h"
#include "programfiles/framing.h"
#include "programfiles/viscosityprogramtext.h"
#include "programfiles/yieldprogramtext.h"
#include "settings/sfpathlist.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace {

using Seeds = QMap<QString, QByteArray>; // file name -> bytes

// A seed text the framing refuses ends the whole run with exit code 1, so a seed set is never
// written or checked with a seed missing.
QByteArray framed(const QString &programText)
{
    const FramingResult result = frameProgramText(programText);
    if (!result.isFramed()) {
        std::fprintf(stderr, "seed text refused: %s\n", qPrintable(result.error()));
        std::exit(1);
    }
    return result.fileBytes();
}

QString number(double value)
{
    // Numbers in the seed texts come from the project's own general number text, with a point as
    // the separator. A change in how that text writes numbers therefore shows in check mode as
    // changed seeds.
    return generalNumberText(value, QLatin1Char('.'));
}

// A viscosity program as the writer lays it out: the general section, whose last value
// has no line break, then each step after two LFs.
QString viscosityProgram()
{
    // SMC holds 100/2.2 = 45.4545…, a quotient with no short exact form, so its digits depend on
    // generalNumberText.
    QString text = QStringLiteral("[GENERAL]\nFileRevision= 1\nSpindle=3\nSpindleName=QM-3\n"
                                  "SMC=%1\nSRC=%2\nSteps=2\nXAxis=6\nYAxis=4\nMathModel=6\n"
                                  "ResultsScreen=0\nUseResultsPath=0\nResultsPath=\n"
                                  "Instructions=Stir, then wait\nTestAveraging=0\n"
                                  "TestAveragingBitfield=3")
                       .arg(number(100.0 / 2.2), number(1.223));
    // Step n has speed 10·n, giving 10 and 20. Each step's text ends with an LF, while the general
    // section before the first step does not.
    for (int step = 1; step <= 2; ++step)
        text += QStringLiteral("\n\n[STEP %1]\nSpeed=%2\nTemperature=%3\nDensity=%4\nDataCol=1\n"
                               "IntTime=30\nEndType=0\nEndVal=%5\nEndTolerance=0\n"
                               "StablePeriod=0\nDropFromMax=0\nCollectPointAtEnd=1\nQCType=0\n"
                               "QCLow=%6\nQCHigh=%7\nAvgTime=10\n")
                    .arg(step)
                    .arg(number(10.0 * step), number(25.0), number(1.5), number(60), number(0.5),
                         number(1e6));
    return text;
}

QString yieldProgram()
{
    // The same layout for a yield program, with every line ended by LF and a results path that
    // holds the %PERSONAL% token.
    return QStringLiteral("[GENERAL]\nFileRevision= 1\nSpindle=71\nSpindleName=QY-71\nYMC=0.5\n"
                          "ImmersionMark=0\nRunSpeed=%1\nPreShearSpeed=0\nPreShearTime=30\n"
                          "ZeroSpeed=0\nTorqueReduction=%2\nTemperature=%3\nWaitTime=60\n"
                          "YieldLimitLow=0\nYieldLimitHigh=%4\nInstructions=\nUseResultsPath=0\n"
                          "ResultsPath=%PERSONAL%/QVN\n")
        .arg(number(0.5), number(80), number(25), number(1234.5));
}

Seeds checksumTestSeeds()
{
    // These are whole file bytes for the checksum test. Framed texts come first, then files made
    // by hand that the framing would never produce.
    Seeds seeds;
    seeds[QStringLiteral("viscosity.vsp")] = framed(viscosityProgram());
    seeds[QStringLiteral("yield.ysp")] = framed(yieldProgram());
    seeds[QStringLiteral("empty.vsp")] = framed(QString());
    // A value that itself begins with "CRC=" comes before the real checksum line the framing
    // appends.
    seeds[QStringLiteral("crc-in-free-text.vsp")] =
        framed(QStringLiteral("[GENERAL]\nInstructions=CRC=12\nSteps=0\n"));
    // The cases are 0x1F = 31, "0XFFFFFFFF" read as -1, and 2147483648 and 0x100000000 beyond 32
    // bits. There are also blanks around a key and a value, and a later "[general]" whose Steps=3
    // loses to the first section's Steps = 25.
    seeds[QStringLiteral("whole-numbers.vsp")] =
        framed(QStringLiteral("[General]\n Steps = 25 \nA=0x1F\nB=0XFFFFFFFF\nC=-2147483648\n"
                              "D=2147483648\nE=0x100000000\nF=+7\nG= \n[STEP 1]\nSpeed=1.5\n"
                              "[general]\nSteps=3\n"));
    seeds[QStringLiteral("latin1.vsp")] = framed(QStringLiteral("[GENERAL]\nUnit=\u00B0C\n"));
    // Values are read with at most 2,047 characters.
    seeds[QStringLiteral("long-value.vsp")] =
        framed(QStringLiteral("[GENERAL]\nInstructions= ") + QString(2050, QLatin1Char('i')) +
               QStringLiteral(" \nSteps=1\n"));
    // Written with CR LF line ends by hand: the loader reads them as LF.
    const QString lf = QStringLiteral("[GENERAL]\nSteps=1\n");
    QString crlf = lf;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The checksum is computed over the LF text while the file holds CR LF. framed() would refuse
    // the CRs, so the bytes are encoded directly.
    seeds[QStringLiteral("crlf-lines.vsp")] =
        encodeProgramFileText(crlf + QStringLiteral("CRC=%1\r\n").arg(ComputeCRC(lf)));
    // These raw bytes have no checksum line, a checksum containing a letter, and a checksum of 1
    // under a text.
    seeds[QStringLiteral("no-checksum.vsp")] = QByteArray("[GENERAL]\nSteps=1\n");
    seeds[QStringLiteral("letters-in-checksum.vsp")] = QByteArray("[GENERAL]\nCRC=12a\r\n");
    seeds[QStringLiteral("wrong-checksum.vsp")] = QByteArray("[GENERAL]\nSteps=1\nCRC=1\r\n");
    return seeds;
}

Seeds framingSeeds()
{
    Seeds seeds;
    // This target's seeds carry the text itself inside a FuzzSeed rather than framed bytes.
    seeds[QStringLiteral("viscosity")] = FuzzSeed().text(viscosityProgram()).data();
    seeds[QStringLiteral("yield")] = FuzzSeed().text(yieldProgram()).data();
    seeds[QStringLiteral("latin1")] =
        FuzzSeed().text(QStringLiteral("Unit=\u00B0C\nArea=cm\u00B2\n")).data();
    seeds[QStringLiteral("euro-utf16")] =
        FuzzSeed().text(QStringLiteral("Instructions=5 \u20AC\n")).data();
    // The emoji is stored as a surrogate pair, and the next seed ends the text with the high
    // surrogate 0xD83D and no low half.
    seeds[QStringLiteral("emoji-utf16")] =
        FuzzSeed().text(QStringLiteral("Instructions=\U0001F600\n")).data();
    seeds[QStringLiteral("lone-surrogate-utf16")] =
        FuzzSeed().text(QStringLiteral("Instructions=") + QChar(0xD83D)).data();
    return seeds;
}

Seeds numberConversionSeeds()
{
    Seeds seeds;
    int i = 0;
    for (const char *text :
         {"1.5", "-2,25e-3", "2147483647", "-2147483648", "2147483648", " 1 000,5 ", "0x10",
          "1e308", "1.7976931348623158e308", ".5", "5.", "+7", "1E-5000", "00012", "1,5.3",
          "12 345", "-0", "4.9406564584124654e-324", "1.18973149535723E4932",
          // numbers being typed: a second separator, a minus inside, no digit yet
          "30..5.6", "3-0-", "-."})
        seeds[QStringLiteral("number-%1").arg(++i, 2, 10, QLatin1Char('0'))] = QByteArray(text);
    // A digit outside ASCII, U+0663, follows a 1. Unlike the other number seeds it is written as
    // text through FuzzSeed, not as raw bytes.
    seeds[QStringLiteral("arabic-digit-utf16")] = FuzzSeed().text(QStringLiteral("1\u0663")).data();
    return seeds;
}

Seeds numberTextSeeds()
{
    Seeds seeds;
    struct Row
    {
        const char *name;
        double value;
        int decimals;
        int scaleChoice; // odd: the loaded value is kept × 100
        char separator;
    };
    const double largest = std::numeric_limits<double>::max();
    // 0.015 is held as a double just below 0.015 and 0.005 just above 0.005, so rounding to two
    // places meets both sides of a half. 21.25 is an exact half at one decimal.
    const Row rows[] = {
        {"zero", 0, 2, 2, '.'},
        {"quotient", 100.0 / 2.2, 2, 2, ','},
        {"stored-below-half", 0.015, 2, 2, '.'},
        {"stored-above-half", 0.005, 2, 2, '.'},
        {"half-away", 21.25, 1, 1, ','},
        {"rounds-to-100000", 99999.7, 2, 2, '.'},
        {"exponent-form", -123456, 2, 2, '.'},
        {"ten-to-fifteen", 999999999999999.9, 2, 2, '.'},
        {"below-0.0001", 0.00005, 4, 1, ','},
        {"largest", largest, 2, 2, '.'},
        {"near-largest", 1.79765e308, 2, 2, ','},
        {"smallest", std::numeric_limits<double>::denorm_min(), 29, 3, '.'},
        {"infinity", std::numeric_limits<double>::infinity(), 2, 2, '.'},
    };
    // Each row becomes the real, then its decimals plus 2 as one byte, then the scale choice byte,
    // then the separator. For example, 2 decimals is stored as byte 4 and 29 as byte 31.
    for (const Row &row : rows)
        seeds[QLatin1String(row.name)] = FuzzSeed()
                                             .real(row.value)
                                             .byte(quint8(row.decimals + 2))
                                             .byte(quint8(row.scaleChoice))
                                             .separator(QLatin1Char(row.separator))
                                             .data();
    return seeds;
}

Seeds bitTextSeeds()
{
    Seeds seeds;
    // Each seed is the value, then a width byte offset by 2 (8 + 2 for eight digits), then a text.
    // "00000101" is 5 in eight digits and "1111" is -1 in four.
    seeds[QStringLiteral("five")] =
        FuzzSeed().int32(5).byte(8 + 2).text(QStringLiteral("00000101")).data();
    seeds[QStringLiteral("negative")] =
        FuzzSeed().int32(-1).byte(4 + 2).text(QStringLiteral("1111")).data();
    // This gives the largest 32-bit value with a width of 40 and a text of 33 ones. The last
    // seed's width byte is 0, below the offset.
    seeds[QStringLiteral("widest")] = FuzzSeed()
                                          .int32(std::numeric_limits<qint32>::max())
                                          .byte(40 + 2)
                                          .text(QString(33, QLatin1Char('1')))
                                          .data();
    seeds[QStringLiteral("other-characters")] =
        FuzzSeed().int32(6).byte(0).text(QStringLiteral("x1y0")).data();
    return seeds;
}

Seeds durationTextSeeds()
{
    Seeds seeds;
    // Counts of seconds on each side of a minute and an hour, 360000 seconds (100 hours), the
    // 32-bit limit, and values below zero. A negative count is named by its size, so -125 becomes
    // below-zero-125.
    for (const qint32 seconds :
         {0, 59, 3599, 3600, 360000, std::numeric_limits<qint32>::max(), -1, -125})
        seeds[seconds < 0 ? QStringLiteral("below-zero-%1").arg(-seconds)
                          : QStringLiteral("seconds-%1").arg(seconds)] =
            FuzzSeed().int32(seconds).data();
    const char *const cells[] = {"2.5",          "3,5", "-0.4", "-1", "2147483647.4",
                                 "2147483647.5", "1e3", "12 ",  "",   "nan"};
    for (int i = 0; i < int(std::size(cells)); ++i) {
        // Even indexes get a point and odd ones a comma, so "2.5" (cell-01) has '.', and "3,5"
        // (cell-02) has ','.
        const QChar separator = i % 2 ? QLatin1Char(',') : QLatin1Char('.');
        seeds[QStringLiteral("cell-%1").arg(i + 1, 2, 10, QLatin1Char('0'))] =
            FuzzSeed().int32(125).separator(separator).text(QLatin1String(cells[i])).data();
    }
    return seeds;
}

Seeds pathTokenSeeds()
{
    Seeds seeds;
    // Each seed is one byte for the TPathCase, then the lines as raw bytes joined by LF. The cases
    // include an empty line, a root folder, a doubled trailing slash, relative paths and a path
    // that already holds a %TEMP% token.
    const auto seed = [](TPathCase pathCase, const char *lines) {
        return FuzzSeed().byte(quint8(pathCase)).bytes(QByteArray(lines)).data();
    };
    seeds[QStringLiteral("typical-user")] =
        seed(pcDontCare, "/tmp\n/work\n/home/u/Documents\n/home/u\n/home/u/.local/share\n\n"
                         "/home/u/Desktop\n/home/u/Desktop\n/home/u/Documents/QVN/a.vsp");
    seeds[QStringLiteral("word-capitals")] =
        seed(pcUpperName, "/tmp\n/work\n/Home/U/Documents\n/Home/U\n/Home/U/Documents/my test.vsp");
    seeds[QStringLiteral("upper")] = seed(pcUpper, "/tmp\n/work\n/HOME/U/DOCS\n/HOME/U/DOCS/x.vsp");
    seeds[QStringLiteral("lower")] = seed(pcLower, "/TMP\n/work\n/tmp/x.VSP");
    seeds[QStringLiteral("root-profile")] = seed(pcDontCare, "/tmp/\n/work\n\n/\n/etc/x");
    seeds[QStringLiteral("plain-path")] = seed(pcDontCare, "/data//");
    seeds[QStringLiteral("relative")] = seed(pcDontCare, "tmp\nwork\ndocs\ndocs/a/");
    seeds[QStringLiteral("token-path")] = seed(pcDontCare, "/tmp\n/work\n%TEMP%/x");
    return seeds;
}

// A step as the grid holds it, in the display units of the seed.
ViscosityStepRow viscosityStep(const QString &speed, const QString &temperature, int endType,
                               int qcType, const QString &qcLow, const QString &qcHigh)
{
    // Only speed, temperature, end type, QC type and the QC limits vary. Every other column gets
    // the same fixed text or zero, so two seeds' steps differ only where the calls say.
    return ViscosityStepRow{speed,
                            temperature,
                            0,
                            QStringLiteral("5"),
                            QStringLiteral("1"),
                            QStringLiteral("0"),
                            QStringLiteral("1.00"),
                            endType,
                            0,
                            QStringLiteral("30.00"),
                            QStringLiteral("0.00"),
                            QStringLiteral("0.00"),
                            QStringLiteral("0"),
                            qcType,
                            qcLow,
                            qcHigh,
                            QStringLiteral("1"),
                            {}};
}

// The viscosity program text the project's builder writes for the page, after the
// bytes that choose the display units.
QByteArray viscosityProgramSeed(const ViscosityProgram &program, int viscosity, int stress,
                                int temperature, int density, int speedUnit, QChar separator)
{
    FuzzSeed seed;
    // The unit bytes are written first, then read back with the target's own
    // takeViscosityDisplayUnits from the same bytes. The program text is therefore built with
    // exactly the units the target will pick, and it is then appended after those bytes.
    viscosityUnitsSeed(seed, viscosity, stress, temperature, density, speedUnit, separator);
    FuzzInput choice(reinterpret_cast<const uint8_t *>(seed.data().constData()),
                     size_t(seed.data().size()));
    const ViscosityTextResult text =
        viscosityProgramText(program, takeViscosityDisplayUnits(choice));
    // A program the builder refuses ends the run with exit code 1, as framed() does for a refused
    // text.
    if (!text.isBuilt()) {
        std::fprintf(stderr, "seed program stopped: %s\n", qPrintable(text.message()));
        std::exit(1);
    }
    return seed.text(text.programText()).data();
}

Seeds viscosityProgramSeeds()
{
    ViscosityProgram program;
    program.instructions = QStringLiteral("Stir, then wait");
    program.yAxis = 6;
    program.steps = {
        viscosityStep(QStringLiteral("12.5"), QStringLiteral("25.0"), 0, 4,
                      QStringLiteral("100.00"), QStringLiteral("250.50")),
        viscosityStep(QStringLiteral("100"), QStringLiteral("---"), 4, 5, QString(), QString())};
    ViscosityProgram fahrenheit = program;
    fahrenheit.steps = {viscosityStep(QStringLiteral("50"), QStringLiteral("77"), 5, 0,
                                      QStringLiteral("10"), QStringLiteral("25.5"))};
    fahrenheit.resultsPath = QStringLiteral("%PERSONAL%/QVN");
    fahrenheit.useResultsPath = true;
    ViscosityProgram shearRate = program;
    shearRate.spindle = 27; // QTX-25, with a shear rate constant
    // This keeps only the first step, the one at 12.5 with QC limits.
    shearRate.steps.resize(1);
    Seeds seeds;
    // All unit choices are 0 and the separator is a point; the unit arguments are viscosity,
    // stress, temperature, density and speed unit, in that order.
    seeds[QStringLiteral("default-units")] = viscosityProgramSeed(program, 0, 0, 0, 0, 0, '.');
    seeds[QStringLiteral("poise-fahrenheit")] =
        viscosityProgramSeed(fahrenheit, 1, 3, 1, 2, 0, '.');
    ViscosityProgram comma = program;
    // Every decimal column turns its point into a comma, so "12.5" becomes "12,5" and "250.50"
    // becomes "250,50", matching the ',' separator byte.
    for (ViscosityStepRow &step : comma.steps) {
        for (QString *text : {&step.speed, &step.temperature, &step.density, &step.endVal,
                              &step.endTolerance, &step.maxDrop, &step.qcLow, &step.qcHigh})
            text->replace(QLatin1Char('.'), QLatin1Char(','));
    }
    seeds[QStringLiteral("decimal-comma")] = viscosityProgramSeed(comma, 0, 0, 0, 0, 0, ',');
    seeds[QStringLiteral("centistokes-shear-rate")] =
        viscosityProgramSeed(shearRate, 4, 1, 0, 0, 1, '.');
    ViscosityProgram noSelection = program;
    // Every list selection is set to -1.
    noSelection.resultsScreen = noSelection.xAxis = noSelection.yAxis = -1;
    noSelection.mathModel = noSelection.testAveraging = -1;
    seeds[QStringLiteral("lists-without-selection")] =
        viscosityProgramSeed(noSelection, 0, 0, 0, 0, 0, '.');

    // Values at the edge of the range, in P and N/m²: the file holds speeds and
    // temperatures × 100, viscosities in cP and stresses in dyn/cm².
    ViscosityProgram extreme = program;
    extreme.steps = {viscosityStep(QStringLiteral("1.7976E306"), QStringLiteral("1.7976E306"), 4, 0,
                                   QStringLiteral("-1.7976E307"), QStringLiteral("1.7976E307"))};
    // The end value is at the same edge as the speed and temperature.
    extreme.steps[0].endVal = QStringLiteral("1.7976E306");
    seeds[QStringLiteral("largest-values")] = viscosityProgramSeed(extreme, 1, 3, 0, 0, 0, '.');
    // Files of other hands holding the largest values: speeds and temperatures, which
    // the file holds × 100, in RPM and in 1/S; then values converted to P, N/m² and °F.
    const QString hundredfold = QStringLiteral(
        "[GENERAL]\nFileRevision= 1\nSteps=2\n\n[STEP 1]\nSpeed=1.79769313486231E308\n"
        "Temperature=1.79769313486231E308\n\n[STEP 2]\nSpeed=-1.79769313486231E308\n"
        "Temperature=-19999\n");
    // The same hand-written text is stored once after the RPM speed unit (0) and once after 1/S
    // (1). Only the unit bytes differ between the two files.
    for (const int speedUnit : {0, 1}) {
        FuzzSeed seed;
        viscosityUnitsSeed(seed, 0, 0, 0, 0, speedUnit, '.');
        seeds[QStringLiteral("largest-hundredfold-by-hand-%1").arg(speedUnit ? "1-per-s" : "rpm")] =
            seed.text(hundredfold).data();
    }
    FuzzSeed converted;
    // The viscosity, stress and temperature choices are 1, 3 and 1, with density and speed unit 0.
    // The text holds the smallest positive double as a density and the largest doubles as limits.
    viscosityUnitsSeed(converted, 1, 3, 1, 0, 0, '.');
    seeds[QStringLiteral("largest-converted-by-hand")] =
        converted
            .text(QStringLiteral(
                "[GENERAL]\nFileRevision= 1\nSteps=2\n\n[STEP 1]\nDensity=4.94065645841247E-324\n"
                "EndType=13\nEndVal=1.79769313486231E308\nEndTolerance=-1.79769313486231E308\n"
                "DropFromMax=1E-300\nQCType=1\nQCLow=-1.79769313486231E308\n"
                "QCHigh=1.79769313486231E308\n\n[STEP 2]\nTemperature=1.79769313486231E308\n"
                "EndType=14\nEndTolerance=1.5\nDropFromMax=0.01\n"))
            .data();
    return seeds;
}

QByteArray yieldProgramSeed(const YieldPage &page, int stress, int temperature, bool speedIn1PerS)
{
    FuzzSeed seed;
    // This follows the same pattern as viscosityProgramSeed: the context bytes are written, read
    // back with takeYieldFileContext, and the built text is appended after them.
    yieldContextSeed(seed, stress, temperature, speedIn1PerS);
    FuzzInput choice(reinterpret_cast<const uint8_t *>(seed.data().constData()),
                     size_t(seed.data().size()));
    const YieldProgramText text = yieldProgramText(page, takeYieldFileContext(choice));
    if (!text.isBuilt()) {
        std::fprintf(stderr, "seed page stopped: %s\n", qPrintable(text.stopMessage()));
        std::exit(1);
    }
    return seed.text(text.text()).data();
}

Seeds yieldProgramSeeds()
{
    YieldPage test = yieldStartPage();
    test.spindleItem = 49; // QY-73
    test.runSpeed = QStringLiteral("0.5");
    test.preShearSpeed = QStringLiteral("10");
    test.useSetPoint = true;
    test.temperature = QStringLiteral("77.0");
    test.preShearMinutes = QStringLiteral("1");
    test.preShearSeconds = QStringLiteral("30");
    test.waitSeconds = QStringLiteral("45");
    test.torqueReduction = QStringLiteral("80.00");
    test.yieldLimitLow = QStringLiteral("10.00");
    test.yieldLimitHigh = QStringLiteral("1234.50");
    test.instructions = QStringLiteral("Lower the vane, then wait");
    test.resultsPath = QStringLiteral("%PERSONAL%/QVN");
    test.useResultsPath = true;
    Seeds seeds;
    // The start page exactly as yieldStartPage gives it, with every unit choice 0 and the speed
    // not in 1/S.
    seeds[QStringLiteral("start-page")] = yieldProgramSeed(yieldStartPage(), 0, 0, false);
    seeds[QStringLiteral("fahrenheit-pascal")] = yieldProgramSeed(test, 1, 1, false);
    // Longer than a value is read: the first load cuts them.
    YieldPage longTexts = yieldStartPage();
    longTexts.instructions = QString(2100, QLatin1Char('i'));
    // This gives 2046 'p's plus " /x", 2049 characters in all. A cut at 2047 keeps the 'p's and
    // the blank and leaves "/x" beyond it.
    longTexts.resultsPath = QString(2046, QLatin1Char('p')) + QStringLiteral(" /x");
    seeds[QStringLiteral("long-texts")] = yieldProgramSeed(longTexts, 0, 0, false);
    return seeds;
}

Seeds storeTextSeeds()
{
    // Keys and values, each ended by a NUL byte.
    const auto pairs = [](const QList<QByteArray> &fields) {
        FuzzSeed seed;
        for (const QByteArray &field : fields)
            seed.bytes(field + '\0');
        return seed.data();
    };
    Seeds seeds;
    // An empty input, with no field at all.
    seeds[QStringLiteral("empty")] = QByteArray();
    seeds[QStringLiteral("window-settings")] =
        pairs({"UserDirectories/SaveDir", "/data/out, old", "UserDirectories/Loaddir", "/data/in",
               "instrument/Instrument", "2", "units/Speed", "0", "units/Stress", "2"});
    // What the writer escapes or quotes, and keys it must encode.
    seeds[QStringLiteral("escaped")] =
        pairs({"UserDirectories/SaveDir", "/a=b/c", "odd [section]=/key=x", "[y]", "General/empty",
               "", "top", "a;b \"x\"\n\\"});
    // A value holding the bytes 0x01 and 0x02 around plain letters.
    seeds[QStringLiteral("list-value")] = pairs({"top", "\x01a\x02\x02b"});
    // The fields are written as text through FuzzSeed, each ended by a single 0 byte as the raw
    // fields are.
    seeds[QStringLiteral("utf16-key")] = FuzzSeed()
                                             .text(QStringLiteral("units/\u00e9\u4e2d"))
                                             .byte(0)
                                             .text(QStringLiteral("\u00e9"))
                                             .byte(0)
                                             .data();
    return seeds;
}

QMap<QString, Seeds> seedsByTarget()
{
    // Each key is both the target's name and its folder under the seed folder. QMap keeps targets
    // and file names sorted, so write and check walk them in name order.
    return {
        {QStringLiteral("fuzz_checksumtest"), checksumTestSeeds()},
        {QStringLiteral("fuzz_framing"), framingSeeds()},
        {QStringLiteral("fuzz_numberconversion"), numberConversionSeeds()},
        {QStringLiteral("fuzz_numbertext"), numberTextSeeds()},
        {QStringLiteral("fuzz_bittext"), bitTextSeeds()},
        {QStringLiteral("fuzz_durationtext"), durationTextSeeds()},
        {QStringLiteral("fuzz_pathtokens"), pathTokenSeeds()},
        {QStringLiteral("fuzz_storetext"), storeTextSeeds()},
        {QStringLiteral("fuzz_viscosityprogram"), viscosityProgramSeeds()},
        {QStringLiteral("fuzz_yieldprogram"), yieldProgramSeeds()},
    };
}

} // namespace

int main(int argc, char **argv)
{
    // Any argument count other than two, or a mode other than write or check, prints the usage and
    // returns 2.
    const QString mode = argc == 3 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != QLatin1String("write") && mode != QLatin1String("check")) {
        std::fprintf(stderr, "usage: %s write|check SEED_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[2]));
    int differences = 0;
    int count = 0;
    const QMap<QString, Seeds> targets = seedsByTarget();
    for (auto target = targets.cbegin(); target != targets.cend(); ++target) {
        const QString folder = root.filePath(target.key());
        if (mode == QLatin1String("write"))
            QDir().mkpath(folder);
        for (auto seed = target->cbegin(); seed != target->cend(); ++seed) {
            ++count;
            QFile file(QDir(folder).filePath(seed.key()));
            if (mode == QLatin1String("write")) {
                // A failed write stops at once with exit code 1. A failed check instead counts the
                // difference and goes on, so one run reports every stale seed.
                if (!file.open(QIODevice::WriteOnly) || file.write(*seed) != seed->size()) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
                    return 1;
                }
            } else if (!file.open(QIODevice::ReadOnly) || file.readAll() != *seed) {
                std::fprintf(stderr, "seed differs from what the code makes: %s\n",
                             qPrintable(file.fileName()));
                ++differences;
            }
        }
    }
    if (differences > 0) {
        // After listing the differing files, the command that rewrites them is printed with the
        // same seed folder, and the run returns 1.
        std::fprintf(stderr, "run: torvanel_fuzz_seeds write %s\n", argv[2]);
        return 1;
    }
    std::printf("%d seeds %s\n", count, mode == QLatin1String("write") ? "written" : "current");
    return 0;
}
