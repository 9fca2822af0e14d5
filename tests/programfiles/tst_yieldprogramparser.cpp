/*
 * Checks that parseYieldProgram reads the [GENERAL] section of a yield program text into a
 * YieldPage of display strings. Values are converted to the stress and temperature units of a
 * YieldFileContext, or the whole file is refused with one message naming a key. Rows build small
 * texts with general, compare the whole page through described, and check refusals against text
 * built by refusalOf. The separator is reset to a period before every row, because wholePage sets
 * a comma for one row. goldenFileWritesItselfAgain closes the loop: a golden file passes the
 * checksum test and parses, then yieldProgramText writes it again and framing must give back the
 * same bytes.
 */
#include "numbers/decimalseparator.h"
#include "programfiles/checksumtest.h"
#include "programfiles/framing.h"
#include "programfiles/yieldprogramparser.h"
#include "programfiles/yieldprogramtext.h"
#include "units/unitconversions.h"

#include <QFile>
#include <QtTest>

namespace {

QString general(const QString &lines)
{
    // Every key the parser reads sits in [GENERAL], so each row only lists its key lines.
    return QStringLiteral("[GENERAL]\n") + lines;
}

YieldFileContext defaultUnits()
{
    // Stresses in dyn/cm² and temperatures in °C; most rows use this context.
    return {ssu_Dpcm2, tu_C, false};
}

// Every field of the page on one line, so a table row shows what differs.
QString described(const YieldPage &p)
{
    // Each arg call fills the lowest-numbered markers still left, so the argument order must
    // follow %1 to %20 exactly.
    return QStringLiteral("spindle %1, mark %2, screen %3, x %4, y %5 | speeds %6 %7 %8 | "
                          "set point %9 %10 | pre-shear %11:%12, wait %13:%14 | torque %15 | "
                          "limits %16 %17 | path \"%18\" %19 | instructions \"%20\"")
        .arg(p.spindleItem)
        .arg(p.immersionMark)
        .arg(p.resultsScreen)
        .arg(p.xAxis)
        .arg(p.yAxis)
        .arg(p.runSpeed, p.preShearSpeed, p.zeroSpeed)
        .arg(QLatin1String(p.useSetPoint ? "on" : "off"), p.temperature)
        .arg(p.preShearMinutes, p.preShearSeconds, p.waitMinutes, p.waitSeconds)
        .arg(p.torqueReduction, p.yieldLimitLow, p.yieldLimitHigh)
        .arg(p.resultsPath, QLatin1String(p.useResultsPath ? "ticked" : "clear"), p.instructions);
}

YieldPage loaded(const QString &text, const YieldFileContext &context = defaultUnits())
{
    // A refusal is only logged, and the page is returned anyway, so rows that use loaded compare
    // the refused page's fields instead of failing here.
    const YieldProgramParse parse = parseYieldProgram(text, context);
    if (!parse.isLoaded())
        qWarning("refused: %s", qPrintable(parse.message()));
    return parse.page();
}

QString refusalOf(const QString &key, const QString &reason)
{
    // Every refusal of a [GENERAL] key shares this wording; durations passes "%1" as the key and
    // swaps in each key name later.
    return QStringLiteral("The file cannot be loaded. Key \"%1\" in section [GENERAL]: %2")
        .arg(key, reason);
}

} // namespace

class TestYieldProgramParser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initialiseUnitConversions(); }
    void init() { setDecimalSeparator(QLatin1Char('.')); }

    void wholePage_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<TConvType>("temperatureUnit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QChar period('.');
        // With no keys at all the page still loads: spindle item 47, speeds and limits 0.00, set
        // point on at 0.0, and the path box clear.
        QTest::newRow("every key missing")
            << period << tu_C << general(QString())
            << "spindle 47, mark 0, screen 0, x 0, y 0 | speeds 0.00 0.00 0.00 | set point on "
               "0.0 | pre-shear 0:0, wait 0:0 | torque 0.00 | limits 0.00 0.00 | path \"\" clear "
               "| instructions \"\"";
        // These are the same defaults in °F with a comma as separator: 0 °C shows as 32,0, and
        // every number uses the comma.
        QTest::newRow("every key missing, F, comma")
            << QChar(',') << tu_F << general(QString())
            << "spindle 47, mark 0, screen 0, x 0, y 0 | speeds 0,00 0,00 0,00 | set point on "
               "32,0 | pre-shear 0:0, wait 0:0 | torque 0,00 | limits 0,00 0,00 | path \"\" clear "
               "| instructions \"\"";
        // Key names match in any letter case, and blanks around key and value are dropped. "1 00"
        // reads as 100, and "0,25" reads as 0.25 even with the period set. WaitTime 125 splits
        // into 2:5, and a low limit above the high one is not refused. Spindle 74 gives item 50.
        QTest::newRow("all keys, letter case and blanks ignored")
            << period << tu_C
            << general("spindle = 74\nSMC=543\nSRC=0\nYMC=100\nResultsPath= /data/out \n"
                       "UseResultsPath=1\nResultsScreen=20\nInstructions=Stir, then wait\n"
                       "XAxis=6\nYAxis=7\nRunSpeed=2.5\nPreShearSpeed=1 00\nZeroSpeed=0,25\n"
                       "TorqueReduction=5\nTemperature=25.55\nWaitTime=125\nPreShearTime=359\n"
                       "ImmersionMark=1\nYieldLimitHigh=12345.678\nYieldLimitLow=1000000\n")
            << "spindle 50, mark 1, screen 20, x 6, y 7 | speeds 2.50 100.00 0.25 | set point "
               "on 25.55 | pre-shear 5:59, wait 2:5 | torque 5.00 | limits 1000000.00 12345.678 | "
               "path "
               "\"/data/out\" ticked | instructions \"Stir, then wait\"";
        // A .vsp chosen under the yield filter: the shared keys apply, the rest default.
        QTest::newRow("viscosity file")
            << period << tu_C
            << general("FileRevision= 1\nSpindle=72\nSpindleName=QY-72\nSMC=11.1\nSRC=0\nYMC=0\n"
                       "Steps=1\nInstructions=Mix\nResultsPath=/v\nUseResultsPath=0\n"
                       "ResultsScreen=1\nXAxis=3\nYAxis=7\nMathModel=6\nTestAveraging=0\n"
                       "TestAveragingBitfield=1\n\n[STEP 1]\nSpeed=10000\nTemperature=2500\n"
                       "DataCol=0\nIntTime=5\nCollectPointAtEnd=0\nAvgTime=0\nDensity=1\n"
                       "EndType=0\nEndVal=60\nEndTolerance=0\nDropFromMax=0\nStablePeriod=0\n"
                       "QCType=0\n")
            << "spindle 48, mark 0, screen 1, x 3, y 7 | speeds 0.00 0.00 0.00 | set point on "
               "0.0 | pre-shear 0:0, wait 0:0 | torque 0.00 | limits 0.00 0.00 | path \"/v\" "
               "clear | instructions \"Mix\"";
    }
    void wholePage()
    {
        QFETCH(QChar, separator);
        QFETCH(TConvType, temperatureUnit);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        const YieldProgramParse parse =
            parseYieldProgram(text, YieldFileContext{ssu_Dpcm2, temperatureUnit, false});
        QVERIFY2(parse.isLoaded(), qPrintable(parse.message()));
        QCOMPARE(described(parse.page()), expected);
        // A loaded file leaves no message.
        QVERIFY(parse.message().isEmpty());
    }

    void temperature_data()
    {
        QTest::addColumn<TConvType>("unit");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("setPoint");
        QTest::addColumn<QString>("shown");
        // A stored -200 means no set point, and the shown temperature falls back to "0.00" in
        // either unit.
        QTest::newRow("-200: no set point") << tu_C << "-200" << false << "0.00";
        QTest::newRow("-200.0 too") << tu_F << "-200.0" << false << "0.00";
        // Anything above -200 turns the set point on; in °F, -199.9 becomes -199.9 × 9/5 + 32 =
        // -327.82.
        QTest::newRow("-199.9") << tu_C << "-199.9" << true << "-199.9";
        QTest::newRow("-199.9 in F") << tu_F << "-199.9" << true << "-327.82";
        QTest::newRow("25 in F") << tu_F << "25" << true << "77.0";
        // 400 loads and is shown unchanged; the parser sets no upper limit on the temperature.
        QTest::newRow("out of range is shown") << tu_C << "400" << true << "400.0";
    }
    void temperature()
    {
        QFETCH(TConvType, unit);
        QFETCH(QString, stored);
        QFETCH(bool, setPoint);
        QFETCH(QString, shown);
        const YieldPage page = loaded(general("Temperature=" + stored + "\n"),
                                      YieldFileContext{ssu_Dpcm2, unit, false});
        QCOMPARE(page.useSetPoint, setPoint);
        QCOMPARE(page.temperature, shown);
    }

    void yieldLimitsInTheShownUnit()
    {
        // Limits are stored in dyn/cm², and 1 N/m² is 10 dyn/cm², so 100 shows as 10.00 and 25 as
        // 2.50.
        const YieldPage page = loaded(general("YieldLimitHigh=100\nYieldLimitLow=25\n"),
                                      YieldFileContext{ssu_Npm2, tu_C, false});
        QCOMPARE(page.yieldLimitHigh, QStringLiteral("10.00"));
        QCOMPARE(page.yieldLimitLow, QStringLiteral("2.50"));
    }

    void durations_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("minutes"); // or the refusal
        QTest::addColumn<QString>("seconds");
        // Stored seconds split into minutes and seconds: 125 is 2:5 and 359 is 5:59.
        QTest::newRow("125") << "125"
                             << "2"
                             << "5";
        QTest::newRow("359") << "359"
                             << "5"
                             << "59";
        // 360 loads as 6:0; the parser does not cap the minutes.
        QTest::newRow("360: the page's rule answers") << "360"
                                                      << "6"
                                                      << "0";
        // A value that is not a whole number reads as 0 rather than being refused, unlike a
        // negative one.
        QTest::newRow("not a whole number: 0") << "1.5"
                                               << "0"
                                               << "0";
        // "%1" stands for the key and is replaced in durations, so this one row checks the refusal
        // for both keys.
        QTest::newRow("-1") << "-1" << refusalOf("%1", "-1 is not a duration in seconds.") << "";
    }
    void durations()
    {
        QFETCH(QString, stored);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        // Every row runs for both duration keys; when the file is refused, the minutes column
        // holds the expected message instead.
        for (const QString &key : {QStringLiteral("WaitTime"), QStringLiteral("PreShearTime")}) {
            const YieldProgramParse parse =
                parseYieldProgram(general(key + "=" + stored + "\n"), defaultUnits());
            const YieldPage &p = parse.page();
            const bool wait = key == QLatin1String("WaitTime");
            QCOMPARE(parse.isLoaded() ? (wait ? p.waitMinutes : p.preShearMinutes)
                                      : parse.message(),
                     QString(minutes).replace("%1", key));
            if (parse.isLoaded())
                QCOMPARE(wait ? p.waitSeconds : p.preShearSeconds, seconds);
        }
    }

    // Only a spindle the yield list offers loads; a file without the key gets its first.
    void spindle_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("refusal"); // empty: loaded
        // 71 and 75 give items 47 and 51, the same offset of 24 that 72 and 74 show in
        // wholePage_data.
        QTest::newRow("71") << "Spindle=71\n" << 47 << "";
        QTest::newRow("75") << "Spindle=75\n" << 51 << "";
        QTest::newRow("missing: QY-71") << "" << 47 << "";
        const auto refused = [](const char *code) {
            return refusalOf("Spindle",
                             QStringLiteral("%1 is not a spindle of the yield list.").arg(code));
        };
        // The item column is not read for refused rows, so 0 there is only filler.
        QTest::newRow("1: viscosity spindles only") << "Spindle=1\n" << 0 << refused("1");
        QTest::newRow("0: QKV") << "Spindle=0\n" << 0 << refused("0");
        QTest::newRow("70: no yield constant") << "Spindle=70\n" << 0 << refused("70");
        QTest::newRow("96: the last spindle") << "Spindle=96\n" << 0 << refused("96");
        QTest::newRow("unknown") << "Spindle=99\n" << 0 << refused("99");
    }
    void spindle()
    {
        QFETCH(QString, lines);
        QFETCH(int, item);
        QFETCH(QString, refusal);
        const YieldProgramParse parse =
            parseYieldProgram(general(lines), YieldFileContext{ssu_Dpcm2, tu_C});
        QCOMPARE(parse.message(), refusal);
        QCOMPARE(parse.isLoaded(), refusal.isEmpty());
        if (parse.isLoaded())
            QCOMPARE(parse.page().spindleItem, item);
    }

    void positions_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("refusal"); // empty: loaded
        // The screen and axis keys share the range 0 to 20: both ends load, and one past either
        // end is refused with the range in the message.
        for (const char *key : {"ResultsScreen", "XAxis", "YAxis"}) {
            QTest::addRow("%s 0", key) << key << "0"
                                       << "";
            QTest::addRow("%s 20", key) << key << "20"
                                        << "";
            QTest::addRow("%s 21", key)
                << key << "21" << refusalOf(key, "21 is not an item of its list (0 to 20).");
            QTest::addRow("%s -1", key)
                << key << "-1" << refusalOf(key, "-1 is not an item of its list (0 to 20).");
        }
        // ImmersionMark takes only 0 and 1.
        QTest::newRow("ImmersionMark 1") << "ImmersionMark"
                                         << "1"
                                         << "";
        QTest::newRow("ImmersionMark 2")
            << "ImmersionMark"
            << "2" << refusalOf("ImmersionMark", "2 is not an item of its list (0 to 1).");
        QTest::newRow("ImmersionMark -1")
            << "ImmersionMark"
            << "-1" << refusalOf("ImmersionMark", "-1 is not an item of its list (0 to 1).");
        // A hexadecimal spelling loads, and so does "3.0"; only the refusal is checked here, not
        // the value read.
        QTest::newRow("hexadecimal") << "XAxis"
                                     << "0x14"
                                     << "";
        QTest::newRow("not a whole number: 0") << "XAxis"
                                               << "3.0"
                                               << "";
    }
    void positions()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        const YieldProgramParse parse =
            parseYieldProgram(general(key + "=" + stored + "\n"), defaultUnits());
        QCOMPARE(parse.message(), refusal);
        QCOMPARE(parse.isLoaded(), refusal.isEmpty());
    }

    void useResultsPath_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("0 with a path") << "UseResultsPath=0\nResultsPath=/out\n" << false;
        QTest::newRow("1 with a path") << "UseResultsPath=1\nResultsPath=/out\n" << true;
        QTest::newRow("0 without a path") << "UseResultsPath=0\n" << false;
        QTest::newRow("1 without a path") << "UseResultsPath=1\n" << true;
        // Without UseResultsPath, the box follows the path: ticked when a path is given, clear
        // when it is empty.
        QTest::newRow("missing, with a path") << "ResultsPath=/out\n" << true;
        QTest::newRow("missing, empty path") << "ResultsPath=\n" << false;
        // A value that is not a number clears the box rather than refusing the file.
        QTest::newRow("not a number: clear") << "UseResultsPath=yes\nResultsPath=/out\n" << false;
    }
    void useResultsPath()
    {
        QFETCH(QString, lines);
        QFETCH(bool, ticked);
        QCOMPARE(loaded(general(lines)).useResultsPath, ticked);
    }

    // Nothing of a refused file reaches the page: one message names the first bad key.
    void numberKeysThatDoNotRead_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("refusal");
        // Spindle, YieldLimitHigh, Temperature and RunSpeed read fine, yet the page stays at its
        // defaults; PreShearSpeed is named rather than the later ZeroSpeed.
        QTest::newRow("bad key after good ones")
            << "Spindle=71\nYieldLimitHigh=5\nTemperature=20\nRunSpeed=1\nPreShearSpeed=x1\n"
               "ZeroSpeed=zz\n"
            << refusalOf("PreShearSpeed", "\"x1\" is not a valid number.");
        // Spindle must be a whole number, so "71.0" is refused here, while XAxis "3.0" loads in
        // positions_data.
        QTest::newRow("spindle with decimals")
            << "Spindle=71.0\n"
            << refusalOf("Spindle", "\"71.0\" is not a valid whole number.");
        QTest::newRow("empty limit") << "YieldLimitLow=\n"
                                     << refusalOf("YieldLimitLow", "\"\" is not a valid number.");
        QTest::newRow("temperature") << "Temperature=warm\n"
                                     << refusalOf("Temperature", "\"warm\" is not a valid number.");
        QTest::newRow("torque reduction")
            << "TorqueReduction=5%\n"
            << refusalOf("TorqueReduction", "\"5%\" is not a valid number.");
    }
    void numberKeysThatDoNotRead()
    {
        QFETCH(QString, lines);
        QFETCH(QString, refusal);
        const YieldProgramParse parse = parseYieldProgram(general(lines), defaultUnits());
        QVERIFY(!parse.isLoaded());
        QCOMPARE(parse.message(), refusal);
        // A refused parse hands back a default-constructed YieldPage, not a partly filled one.
        QCOMPARE(described(parse.page()), described(YieldPage()));
    }

    // A file the writer made loads to texts that write the same bytes again.
    void goldenFileWritesItselfAgain_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<TConvType>("stressUnit");
        QTest::addColumn<TConvType>("temperatureUnit");
        // Each golden file is read in the units it was written in, so writing it again reproduces
        // its converted values.
        QTest::newRow("start") << "yield_start.ysp" << ssu_Dpcm2 << tu_C;
        QTest::newRow("N/m2") << "yield_stress_nm2.ysp" << ssu_Npm2 << tu_C;
        QTest::newRow("F") << "yield_fahrenheit.ysp" << ssu_Dpcm2 << tu_F;
        QTest::newRow("two lines") << "yield_two_lines.ysp" << ssu_Dpcm2 << tu_C;
    }
    void goldenFileWritesItselfAgain()
    {
        QFETCH(QString, file);
        QFETCH(TConvType, stressUnit);
        QFETCH(TConvType, temperatureUnit);
        QFile golden(QFINDTESTDATA("data/" + file));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QByteArray bytes = golden.readAll();
        const YieldFileContext context{stressUnit, temperatureUnit, false};

        // testProgramFileChecksum accepts the bytes and gives the program text inside them, and
        // frameProgramText must later turn the rewritten text back into those same bytes.
        const ChecksumTestResult verified = testProgramFileChecksum(bytes);
        QVERIFY(verified.isAccepted());
        const YieldProgramParse parse = parseYieldProgram(verified.programText(), context);
        QVERIFY2(parse.isLoaded(), qPrintable(parse.message()));
        const YieldProgramText text = yieldProgramText(parse.page(), context);
        QVERIFY2(text.isBuilt(), qPrintable(text.stopMessage()));
        QCOMPARE(frameProgramText(text.text()).fileBytes(), bytes);
    }
};

// Builds a main function that runs the test object without creating an application object.
QTEST_APPLESS_MAIN(TestYieldProgramParser)
#include "tst_yieldprogramparser.moc"
