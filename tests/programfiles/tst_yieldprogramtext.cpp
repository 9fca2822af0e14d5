/*
 * Checks the text built from a yield page against stored program files, and checks the ways that
 * build can stop or throw. Each data row starts from yieldStartPage() and applies a Change lambda
 * to it. The page is then built with a stress unit and a temperature unit. fileBytes frames the
 * built text and compares its bytes with a golden file found by QFINDTESTDATA under data/. A stop
 * comes back inside the YieldProgramText with a message, while a number that cannot be read
 * escapes as a thrown ConversionError, which conversionRefusal catches. The decimal separator is
 * process-wide state, so init resets it to a period before every run, and the comma row sets its
 * own.
 */
#include "numbers/conversionerror.h"
#include "numbers/decimalseparator.h"
#include "programfiles/framing.h"
#include "programfiles/yieldprogramtext.h"
#include "support/yieldstartpage.h"
#include "units/unitconversions.h"

#include <QFile>
#include <QtTest>

#include <functional>

// Registers the lambda type so it can be a QTest data column; each row carries the edit it makes
// to the start page.
Q_DECLARE_METATYPE(std::function<void(YieldPage &)>)

namespace {

YieldFileContext defaultUnits()
{
    // Stress unit ssu_Dpcm2 and temperature unit tu_C with the third field false, the same units
    // most fileBytes rows use.
    return {ssu_Dpcm2, tu_C, false};
}

QByteArray golden(const QString &name)
{
    // QFINDTESTDATA looks the file up beside the test's sources or binary; a missing golden file
    // ends the whole run through qFatal instead of failing one row.
    QFile file(QFINDTESTDATA(QStringLiteral("data/") + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("golden file %s missing", qPrintable(name));
    // Read as raw bytes, so the line endings and encoding in the golden file must match the
    // framing output exactly.
    return file.readAll();
}

using Change = std::function<void(YieldPage &)>;

// The message of the conversion error the build raises, or "<not refused>".
QString conversionRefusal(const YieldPage &page)
{
    // Only a ConversionError is caught here; a build that stops with a message returns normally
    // and gives "<not refused>", as does one that builds.
    try {
        yieldProgramText(page, defaultUnits());
    } catch (const ConversionError &error) {
        return error.message();
    }
    return QStringLiteral("<not refused>");
}

} // namespace

class TestYieldProgramText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initialiseUnitConversions(); }
    // QtTest calls init before every data row, so the comma row's separator cannot leak into the
    // next row or test.
    void init() { setDecimalSeparator(QLatin1Char('.')); }

    void fileBytes_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<TConvType>("stressUnit");
        QTest::addColumn<TConvType>("temperatureUnit");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("goldenFile");

        const QChar period('.');
        // The start page as it is; its set point is off.
        QTest::newRow("untouched start, set point off")
            << period << ssu_Dpcm2 << tu_C << Change([](YieldPage &) {}) << "yield_start.ysp";
        // With the set point off, a temperature that is no number still gives the same golden
        // file; in the "set point in use" row of numberThatDoesNotRead the same text throws.
        QTest::newRow("hidden set point text is not read")
            << period << ssu_Dpcm2 << tu_C << Change([](YieldPage &p) { p.temperature = "-"; })
            << "yield_start.ysp";
        QTest::newRow("limits in N/m2") << period << ssu_Npm2 << tu_C << Change([](YieldPage &p) {
            p.yieldLimitHigh = "10.00";
            p.yieldLimitLow = "2.50";
        }) << "yield_stress_nm2.ysp";
        QTest::newRow("set point in F") << period << ssu_Dpcm2 << tu_F << Change([](YieldPage &p) {
            p.useSetPoint = true;
            p.temperature = "77.0";
        }) << "yield_fahrenheit.ysp";
        // The instruction loses its leading and trailing blanks and tabs, and its inner line break
        // must not split the line in the file.
        QTest::newRow("two-line instruction trimmed")
            << period << ssu_Dpcm2 << tu_C
            << Change([](YieldPage &p) { p.instructions = " \tStir well\r\nthen wait \r\n"; })
            << "yield_two_lines.ysp";
        // Unlike the instruction, the path is not trimmed: its two leading and two trailing blanks
        // reach the file.
        QTest::newRow("results path keeps its blanks")
            << period << ssu_Dpcm2 << tu_C << Change([](YieldPage &p) {
                   p.resultsPath = "  /data/yield out  ";
                   p.useResultsPath = true;
               })
            << "yield_path_blanks.ysp";
        // Every number is typed with a comma and the process separator is set to a comma, so the
        // build must read them under the comma.
        QTest::newRow("comma locale")
            << QChar(',') << ssu_Dpcm2 << tu_C << Change([](YieldPage &p) {
                   p.spindleItem = 50; // QY-74
                   p.runSpeed = "2,50";
                   p.preShearSpeed = "100,00";
                   p.zeroSpeed = "0,25";
                   p.torqueReduction = "5,5";
                   p.useSetPoint = true;
                   p.temperature = "25,5";
                   p.waitMinutes = "2";
                   p.waitSeconds = "05";
                   p.preShearMinutes = "5";
                   p.preShearSeconds = "59";
                   p.yieldLimitHigh = "12,34";
                   p.yieldLimitLow = "1,50";
                   p.instructions = "Stir, then wait";
               })
            << "yield_comma.ysp";
    }
    void fileBytes()
    {
        QFETCH(QChar, separator);
        QFETCH(TConvType, stressUnit);
        QFETCH(TConvType, temperatureUnit);
        QFETCH(Change, change);
        QFETCH(QString, goldenFile);
        // Set before anything is built or read, so the build reads numbers under the row's
        // separator.
        setDecimalSeparator(separator);
        YieldPage page = yieldStartPage();
        change(page);

        const YieldProgramText text =
            yieldProgramText(page, YieldFileContext{stressUnit, temperatureUnit, false});
        // On a stop, the failure shows the stop message instead of a bare false.
        QVERIFY2(text.isBuilt(), qPrintable(text.stopMessage()));
        // Framing turns the built text into the file's bytes; it can itself refuse, and its error
        // is shown if so.
        const FramingResult framed = frameProgramText(text.text());
        QVERIFY2(framed.isFramed(), qPrintable(framed.error()));
        QCOMPARE(framed.fileBytes(), golden(goldenFile));
    }

    // Stops that leave no file, each naming what stopped it.
    void stops_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("message");
        // A torque reduction that is no number is a stop naming the field, not a thrown error as
        // in numberThatDoesNotRead.
        QTest::newRow("torque reduction no number")
            << Change([](YieldPage &p) { p.torqueReduction = "-"; })
            << "Torque Reduction cannot be saved. \"-\" is not a valid number.";
        QTest::newRow("torque reduction empty")
            << Change([](YieldPage &p) { p.torqueReduction = ""; })
            << "Torque Reduction cannot be saved. \"\" is not a valid number.";
        QTest::newRow("CRC= in the instruction")
            << Change([](YieldPage &p) { p.instructions = "see CRC=1"; })
            << "Instruction cannot be saved. The text \"CRC=\" cannot be written to a program "
               "file.";
        QTest::newRow("CRC= in the results path")
            << Change([](YieldPage &p) { p.resultsPath = "/x/CRC=/y"; })
            << "Results Path cannot be saved. The text \"CRC=\" cannot be written to a program "
               "file.";
        // Line breaks in free texts become blanks (see freeTextsStayOnOneLine), so this writes
        // "CRC =5" and the build goes through.
        QTest::newRow("CRC= made by the line break")
            << Change([](YieldPage &p) { p.instructions = "CRC\n=5"; }) << "<built>";
        // The message quotes the character that cannot be carried together with its code point.
        QTest::newRow("character the file cannot carry")
            << Change([](YieldPage &p) { p.instructions = "5 \u20AC"; })
            << "Instruction cannot be saved. The character \"\u20AC\" (U+20AC) cannot be "
               "written to a program file.";
        QTest::newRow("in the results path")
            << Change([](YieldPage &p) { p.resultsPath = "/data/\u03A9"; })
            << "Results Path cannot be saved. The character \"\u03A9\" (U+03A9) cannot be "
               "written to a program file.";
    }
    void stops()
    {
        QFETCH(Change, change);
        QFETCH(QString, message);
        YieldPage page = yieldStartPage();
        change(page);
        const YieldProgramText text = yieldProgramText(page, defaultUnits());
        // A build is shown as "<built>", so one expected column holds the text for both outcomes.
        QCOMPARE(text.isBuilt() ? QStringLiteral("<built>") : text.stopMessage(), message);
        // A built text has an empty stop message, and a stopped one always has a message.
        QCOMPARE(text.isBuilt(), text.stopMessage().isEmpty());
    }

    // A CR or LF in a free text would start a line of its own in the file.
    void freeTextsStayOnOneLine()
    {
        YieldPage page = yieldStartPage();
        // Each CR and each LF becomes one blank: "a\r\nb\nc\rd" turns into "a  b c d", with two
        // blanks where CR LF stood.
        page.instructions = "a\r\nb\nc\rd";
        page.resultsPath = "\r\n/data\n";
        const YieldProgramText text = yieldProgramText(page, defaultUnits());
        QVERIFY(text.isBuilt());
        QVERIFY(text.text().contains("\nInstructions=a  b c d\n"));
        // The path keeps its blanks: CR LF gives two leading blanks and the final LF one trailing
        // blank.
        QVERIFY(text.text().contains("\nResultsPath=  /data \n"));
        // The line count of a start-page text is fixed, so any line break let through from either
        // free text would raise it.
        QCOMPARE(text.text().count('\n'), 21);
        QVERIFY(!text.text().contains('\r'));
    }

    // Numbers the writer must read raise the platform's conversion error.
    void numberThatDoesNotRead_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("message");
        // Under a period, "1,5" is no number; this throws rather than stopping with a field name.
        QTest::newRow("yield limit with the other separator")
            << Change([](YieldPage &p) { p.yieldLimitHigh = "1,5"; })
            << "\"1,5\" is not a valid number.";
        QTest::newRow("set point in use") << Change([](YieldPage &p) {
            p.useSetPoint = true;
            p.temperature = "-";
        }) << "\"-\" is not a valid number.";
        // An empty speed throws the same error, quoting the empty text.
        QTest::newRow("empty speed")
            << Change([](YieldPage &p) { p.zeroSpeed = ""; }) << "\"\" is not a valid number.";
    }
    void numberThatDoesNotRead()
    {
        QFETCH(Change, change);
        QFETCH(QString, message);
        YieldPage page = yieldStartPage();
        change(page);
        // Any build that does not throw shows as "<not refused>" and fails the compare.
        QCOMPARE(conversionRefusal(page), message);
    }
};

QTEST_APPLESS_MAIN(TestYieldProgramText)
#include "tst_yieldprogramtext.moc"
