/*
 * Qt Test suite for the window's yield page: it builds a WindowFixture, fills the page's controls
 * and clicks Save or calls LoadYieldTest, then checks file bytes, recorded dialogs, control texts
 * and program globals. Most tests are data driven: each row supplies a Compose lambda that edits
 * the page after showYieldPage, and the shared test body runs the save. The fixture's
 * RecordingDialogs records each message, error and file request and returns answers scripted in
 * advance, so no dialog ever blocks. Globals such as SaveFolder, Waittime, preSheartime and
 * TotalStep_Count outlive a single fixture, so tests read them directly or snapshot them before
 * acting.
 */
#include "support/windowfixture.h"
#include "support/yieldpagehelpers.h"

#include "app/platform/checkbox.h"
#include "app/platform/combolist.h"
#include "app/platform/edit.h"
#include "app/platform/memo.h"
#include "editor/editorstate.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

using Kind = RecordingDialogs::Kind;
using Compose = std::function<void(WindowFixture &)>;

// Expected file bytes come from the programfiles/data folder, located with QFINDTESTDATA relative
// to the test sources. A missing file ends the whole run through qFatal instead of failing only
// one row.
QByteArray golden(const QString &name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("../programfiles/data/") + name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("golden file %s missing", qPrintable(name));
    return file.readAll();
}

// A file that cannot be opened yields an empty array. A save that wrote nothing therefore fails
// the byte comparison against a non-empty golden file instead of throwing.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text is set through the Edit's setTextAndRunOnChange rather than a plain setText, so
// whatever the page runs on a change has run before the save or check reads the field.
void setTextAndRunOnChange(WindowFixture &f, const char *name, const QString &text)
{
    f.control<Edit>(name)->setTextAndRunOnChange(text);
}

// QPushButton::click emits its signals at once, so with direct connections the whole save,
// including any scripted dialog, is over when this returns.
void clickSave(WindowFixture &f)
{
    f.control<QPushButton>("SaveYldProgram_bttn")->click();
}

// The texts and selections of the yield page, one line per control.
QStringList yieldPageState(WindowFixture &f)
{
    // The order of names fixes the order of lines, which the expected lists in savedTestLoadsBack
    // and refusedLoadChangesNothing depend on: edit texts first, then list indexes, then check
    // states, then the memo.
    QStringList state;
    for (const char *name :
         {"PreShearSpeed", "ZeroSpeed", "RunSpeed", "Temperature1", "PSmin", "PSsec", "WTmin",
          "WTSec", "TorqueReduction", "YieldLimitLow", "YieldLimitHigh", "ResultsPath"})
        state << QStringLiteral("%1=%2").arg(name, f.control<Edit>(name)->text());
    for (const char *name : {"Spindle", "ImmersionMark", "ResultsScreen", "XAxis", "YAxis"})
        state << QStringLiteral("%1=%2").arg(name).arg(f.control<ComboList>(name)->currentIndex());
    // The bool converts to int for arg, so a checked box reads as 1 and an unchecked one as 0.
    for (const char *name : {"usesetpoint", "UseResultsPath"})
        state << QStringLiteral("%1=%2").arg(name).arg(f.control<CheckBox>(name)->isChecked());
    state << QStringLiteral("Instruction1=") + f.control<Memo>("Instruction1")->text();
    return state;
}

} // namespace

// QtTest runs the private slots in declaration order, each data function feeding the slot of the
// same name row by row. Every test builds its own WindowFixture, but globals set by a save or load
// stay for later tests.
class TestYieldFile : public QObject
{
    Q_OBJECT

private slots:
    // initialiseProgramUnits runs once before the first test, so every fixture is built after it.
    void initTestCase() { initialiseProgramUnits(); }

    // A test composed in the window and saved gives the bytes of the golden file.
    void savedBytes_data()
    {
        // The separator column is the decimal separator the fixture is built with, and typed
        // numbers in that row use it.
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<Compose>("compose");
        QTest::addColumn<QString>("goldenFile");
        const QChar period('.');
        // This row and the next both expect yield_start.ysp. So typing 55 into Temperature1 while
        // usesetpoint is still unchecked must leave the written file unchanged.
        QTest::newRow("untouched start")
            << period << Compose([](WindowFixture &) {}) << "yield_start.ysp";
        QTest::newRow("typed set point while it is off") << period << Compose([](WindowFixture &f) {
            setTextAndRunOnChange(f, "Temperature1", "55");
        }) << "yield_start.ysp";
        QTest::newRow("limits in N/m2") << period << Compose([](WindowFixture &f) {
            // The unit handler is called directly with index 1 and no sender. The limits are then
            // typed in that unit, and the golden file holds what the writer makes of them.
            f.window->StressUnitCmbBoxItemSelected(nullptr, 1);
            setTextAndRunOnChange(f, "YieldLimitHigh", "10.00");
            setTextAndRunOnChange(f, "YieldLimitLow", "2.50");
        }) << "yield_stress_nm2.ysp";
        QTest::newRow("set point in F") << period << Compose([](WindowFixture &f) {
            f.window->TempUnitCmbBoxItemSelected(nullptr, 1);
            // The set point starts unchecked, so this click turns it on before 77.0 is typed.
            f.control<CheckBox>("usesetpoint")->click();
            setTextAndRunOnChange(f, "Temperature1", "77.0");
        }) << "yield_fahrenheit.ysp";
        QTest::newRow("two-line instruction") << period << Compose([](WindowFixture &f) {
            // A leading blank and tab, a CRLF in the middle and a trailing blank with CRLF test
            // how the writer stores memo lines.
            f.control<Memo>("Instruction1")->setText(" \tStir well\r\nthen wait \r\n");
        }) << "yield_two_lines.ysp";
        QTest::newRow("results path with blanks") << period << Compose([](WindowFixture &f) {
            // The path is only used once UseResultsPath is checked. The blanks around it test what
            // the writer keeps of them.
            f.control<CheckBox>("UseResultsPath")->click();
            setTextAndRunOnChange(f, "ResultsPath", "  /data/yield out  ");
        }) << "yield_path_blanks.ysp";
        // Every number here is typed with a comma, matching the fixture's separator. The spindle
        // index 50 is given both to the list and to the window's SpindleItemChanged handler. The
        // instruction also contains a comma, so the golden file shows how a text comma and a
        // decimal comma are kept apart.
        QTest::newRow("comma locale") << QChar(',') << Compose([](WindowFixture &f) {
            f.control<ComboList>("Spindle")->setCurrentIndex(50);
            f.window->SpindleItemChanged(nullptr, 50);
            setTextAndRunOnChange(f, "RunSpeed", "2,50");
            setTextAndRunOnChange(f, "PreShearSpeed", "100,00");
            setTextAndRunOnChange(f, "ZeroSpeed", "0,25");
            setTextAndRunOnChange(f, "TorqueReduction", "5,5");
            f.control<CheckBox>("usesetpoint")->click();
            setTextAndRunOnChange(f, "Temperature1", "25,5");
            setTextAndRunOnChange(f, "WTmin", "2");
            setTextAndRunOnChange(f, "WTSec", "05");
            setTextAndRunOnChange(f, "PSmin", "5");
            setTextAndRunOnChange(f, "PSsec", "59");
            setTextAndRunOnChange(f, "YieldLimitHigh", "12,34");
            setTextAndRunOnChange(f, "YieldLimitLow", "1,50");
            f.control<Memo>("Instruction1")->setText("Stir, then wait");
        }) << "yield_comma.ysp";
    }
    void savedBytes()
    {
        QFETCH(QChar, separator);
        QFETCH(Compose, compose);
        QFETCH(QString, goldenFile);
        // Each row's fixture uses that row's separator for its number texts.
        WindowFixture fixture(separator);
        showYieldPage(fixture);
        // The memo gets a known text before compose, so rows that leave it alone all write the
        // same instruction.
        fixture.control<Memo>("Instruction1")->setText("Instruction");
        compose(fixture);
        // QTemporaryDir deletes the folder and the saved file when the test leaves scope.
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("test.ysp");
        // The next file dialog is scripted to return the native form of the path with filter index
        // 1, standing in for the user's choice.
        fixture.dialogs.answerNextFileDialog(FileChoice{QDir::toNativeSeparators(path), 1});

        clickSave(fixture);
        // A successful save must show no message or error at all.
        QCOMPARE(fixture.dialogs.shown, QList<RecordingDialogs::Shown>());
        QCOMPARE(fileBytes(path), golden(goldenFile));
        // Exactly one file dialog is asked for, and it must be a save dialog with the title,
        // extension and filter checked below.
        QCOMPARE(fixture.dialogs.fileRequests.size(), 1);
        const RecordingDialogs::FileRequest &request = fixture.dialogs.fileRequests.first();
        QVERIFY(request.save);
        QCOMPARE(request.info.title, QStringLiteral("Save to YSP Format"));
        QCOMPARE(request.info.defaultExtension, QStringLiteral("ysp"));
        QCOMPARE(request.info.filter, QStringLiteral("ysp Files (*.ysp)|*.ysp"));
        QCOMPARE(request.filterIndex, 1);
        // After a successful save, SaveFolder is the chosen file's folder. Both sides go through
        // canonicalPath because the temporary path may include symlinks.
        QCOMPARE(QDir(SaveFolder).canonicalPath(), QDir(folder.path()).canonicalPath());
    }

    // Whatever stops the save does so before the dialog opens: no file, and the save
    // folder stays.
    void stopsBeforeTheDialog_data()
    {
        QTest::addColumn<Compose>("compose");
        QTest::addColumn<int>("kind");
        // Only the kind is compared when the message is empty.
        QTest::addColumn<QString>("message"); // empty: not compared
        // Low is set first to 5, then high to 4, so the save finds high below low.
        QTest::newRow("high limit below low") << Compose([](WindowFixture &f) {
            setTextAndRunOnChange(f, "YieldLimitLow", "5");
            setTextAndRunOnChange(f, "YieldLimitHigh", "4");
        }) << int(Kind::Message) << "High Yield Limit could not be less than Low Yield Limit.";
        QTest::newRow("speed unit 1/S") << Compose([](WindowFixture &f) {
            // The pager is switched to its first tab before the speed unit handler selects index
            // 1, named 1/S in the row.
            f.control<QTabWidget>("AdvToolBarPager1")->setCurrentIndex(0);
            f.window->SPDUnitCmbBoxItemSelected(nullptr, 1);
        }) << int(Kind::Message) << "Test can't saved while speed units in 1/S.";
        QTest::newRow("torque reduction no number")
            << Compose([](WindowFixture &f) { setTextAndRunOnChange(f, "TorqueReduction", "-"); })
            << int(Kind::Error) << "Torque Reduction cannot be saved. \"-\" is not a valid number.";
        // Only the instruction is changed here. The file text itself uses CRC= (savedTestLoadsBack
        // cuts the saved text at the last occurrence), so a CRC= inside a value is refused.
        QTest::newRow("CRC= in the instruction") << Compose([](WindowFixture &f) {
            f.control<Memo>("Instruction1")->setText("see CRC=1");
        }) << int(Kind::Error)
                                                 << "Instruction cannot be saved. The text "
                                                    "\"CRC=\" cannot be written to a program file.";
        // The message names both the character and its code point.
        QTest::newRow("character the file cannot carry")
            << Compose([](WindowFixture &f) {
                   setTextAndRunOnChange(f, "ResultsPath", "/data/\u03A9");
               })
            << int(Kind::Error)
            << "Results Path cannot be saved. The character \"\u03A9\" (U+03A9) cannot be "
               "written to a program file.";
        // An emptied high limit and an unnumbered set point are refused as errors; their text is
        // not compared.
        QTest::newRow("emptied high limit")
            << Compose([](WindowFixture &f) { setTextAndRunOnChange(f, "YieldLimitHigh", ""); })
            << int(Kind::Error) << "";
        QTest::newRow("set point without a number") << Compose([](WindowFixture &f) {
            f.control<CheckBox>("usesetpoint")->click();
            setTextAndRunOnChange(f, "Temperature1", "-");
        }) << int(Kind::Error) << "";
    }
    void stopsBeforeTheDialog()
    {
        QFETCH(Compose, compose);
        QFETCH(int, kind);
        QFETCH(QString, message);
        WindowFixture fixture;
        showYieldPage(fixture);
        compose(fixture);
        // Messages raised while composing are cleared, so the single recorded dialog is the one
        // the save raises.
        fixture.dialogs.clear();
        const QString folderBefore = SaveFolder;
        // A file answer is scripted even though no dialog should open. If the dialog did open,
        // fileRequests would reach 1 and the next check would fail.
        fixture.dialogs.answerNextFileDialog(FileChoice{QStringLiteral("/nonexistent/x.ysp"), 1});

        clickSave(fixture);
        QCOMPARE(fixture.dialogs.fileRequests.size(), 0);
        QCOMPARE(fixture.dialogs.shown.size(), 1);
        QCOMPARE(int(fixture.dialogs.shown.first().kind), kind);
        if (!message.isEmpty())
            QCOMPARE(fixture.dialogs.shown.first().text, message);
        // A stopped save must not touch SaveFolder.
        QCOMPARE(SaveFolder, folderBefore);
    }

    void theOrderStopTakesTheFocusToTheHighLimit()
    {
        WindowFixture fixture;
        showYieldPage(fixture);
        setTextAndRunOnChange(fixture, "YieldLimitLow", "5");
        setTextAndRunOnChange(fixture, "YieldLimitHigh", "4");
        auto *save = fixture.control<QPushButton>("SaveYldProgram_bttn");
        save->setFocus();
        // Focus may only arrive once events are processed, so this polls for up to 1000 ms before
        // clicking.
        QTRY_VERIFY_WITH_TIMEOUT(save->hasFocus(), 1000);
        clickSave(fixture);
        // After the high-below-low refusal, the focus has moved from the save button to
        // YieldLimitHigh.
        QCOMPARE(QApplication::focusWidget(), fixture.control("YieldLimitHigh"));
    }

    // Cancelled, or the file cannot be written: nothing is left behind and the save
    // folder stays; a failure shows the system's reason.
    void cancelledOrFailedSaveKeepsTheFolder()
    {
        WindowFixture fixture;
        showYieldPage(fixture);
        const QString folderBefore = SaveFolder;
        clickSave(fixture); // unscripted: cancelled
        // The dialog was asked for once and returned nothing; no message follows a cancel.
        QCOMPARE(fixture.dialogs.fileRequests.size(), 1);
        QVERIFY(fixture.dialogs.shown.isEmpty());
        QCOMPARE(SaveFolder, folderBefore);

        QTemporaryDir folder;
        // The missing subfolder is never created, so writing the chosen file fails.
        const QString path = QDir(folder.path()).filePath("missing/test.ysp");
        fixture.dialogs.answerNextFileDialog(FileChoice{QDir::toNativeSeparators(path), 1});
        clickSave(fixture);
        // Exactly one error is shown. Its text comes from the system and is only checked to be
        // non-empty.
        QCOMPARE(fixture.dialogs.texts(Kind::Error).size(), 1);
        QVERIFY(!fixture.dialogs.texts(Kind::Error).first().isEmpty());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(SaveFolder, folderBefore);
    }

    // Saved, reset and loaded back: the page as it was, in the reader's fixed texts; the
    // viscosity grid keeps its step.
    void savedTestLoadsBack_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("period") << QChar('.');
        QTest::newRow("comma") << QChar(',');
    }
    void savedTestLoadsBack()
    {
        QFETCH(QChar, separator);
        // s holds the row's separator, so every typed number below matches the fixture.
        const QString s(separator);
        WindowFixture fixture(separator);
        showYieldPage(fixture);
        // Spindle 51 is set on the list only; the expected list checks it survives the save and
        // load.
        fixture.control<ComboList>("Spindle")->setCurrentIndex(51);
        fixture.control<ComboList>("ImmersionMark")->setCurrentIndex(1);
        // Values are typed short so the expected texts show the reader's fixed formats: 2,5 reads
        // back as 2,50, 100 as 100,00, 5 as 5,00 and 1,5 as 1,50, while 25,5 keeps one decimal.
        setTextAndRunOnChange(fixture, "RunSpeed", "2" + s + "5");
        setTextAndRunOnChange(fixture, "PreShearSpeed", "100");
        setTextAndRunOnChange(fixture, "ZeroSpeed", "0" + s + "25");
        setTextAndRunOnChange(fixture, "TorqueReduction", "5");
        fixture.control<CheckBox>("usesetpoint")->click();
        setTextAndRunOnChange(fixture, "Temperature1", "25" + s + "5");
        setTextAndRunOnChange(fixture, "WTmin", "2");
        setTextAndRunOnChange(fixture, "WTSec", "05");
        setTextAndRunOnChange(fixture, "PSmin", "5");
        setTextAndRunOnChange(fixture, "PSsec", "59");
        setTextAndRunOnChange(fixture, "YieldLimitHigh", "12" + s + "34");
        setTextAndRunOnChange(fixture, "YieldLimitLow", "1" + s + "5");
        fixture.control<CheckBox>("UseResultsPath")->click();
        setTextAndRunOnChange(fixture, "ResultsPath", "/data/out");
        fixture.control<Memo>("Instruction1")->setText("Stir, then wait");
        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("test.ysp");
        fixture.dialogs.answerNextFileDialog(FileChoice{path, 1});
        clickSave(fixture);
        QVERIFY(fixture.dialogs.shown.isEmpty());

        // The confirmation is scripted before the click, so the question AdvSmoothButton2 asks is
        // answered yes straight away.
        fixture.dialogs.answerNextConfirmation(true);
        fixture.control<QPushButton>("AdvSmoothButton2")->click();
        // The saved bytes are read as Latin-1 and cut before the last CRC=. The remainder goes
        // through verifiedProgramText before LoadYieldTest reads it.
        QString text = QString::fromLatin1(fileBytes(path));
        text.truncate(text.lastIndexOf("CRC="));
        fixture.window->LoadYieldTest(verifiedProgramText(text));

        // ResultsScreen=0, XAxis=6 and YAxis=7 are never set by this test; they are the values the
        // page shows after the load.
        const QStringList expected = {
            "PreShearSpeed=100" + s + "00",
            "ZeroSpeed=0" + s + "25",
            "RunSpeed=2" + s + "50",
            "Temperature1=25" + s + "5",
            "PSmin=5",
            "PSsec=59",
            "WTmin=2",
            "WTSec=5",
            "TorqueReduction=5" + s + "00",
            "YieldLimitLow=1" + s + "50",
            "YieldLimitHigh=12" + s + "34",
            "ResultsPath=/data/out",
            "Spindle=51",
            "ImmersionMark=1",
            "ResultsScreen=0",
            "XAxis=6",
            "YAxis=7",
            "usesetpoint=1",
            "UseResultsPath=1",
            "Instruction1=Stir, then wait",
        };
        QCOMPARE(yieldPageState(fixture), expected);
        // Wait time is kept in seconds: WTmin 2 and WTSec 05 give 2*60+5 = 125. Pre-shear 5 min 59
        // s gives 5*60+59 = 359.
        QCOMPARE(Waittime, 125);
        QCOMPARE(preSheartime, 359);
        QVERIFY(fixture.control("Temperature1")->isVisible());
        // The viscosity grid still has one row plus its header and one step, so the yield load
        // left it alone.
        QCOMPARE(fixture.grid()->rowCountWithHeader(), 2);
        QCOMPARE(TotalStep_Count, 1);
        QCOMPARE(fixture.dialogs.texts(Kind::Message), QStringList());
    }

    // A load followed by a save writes every value back as a number, also where the
    // display unit shows it converted (0.001 °C is 32.0018 °F only to 15 digits) or with
    // more digits than five.
    void aLoadAndASaveWriteEveryValueBack_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("stressUnit");
        QTest::addColumn<int>("temperatureUnit");
        QTest::addColumn<QString>("temperature");
        QTest::newRow("default units") << QChar('.') << 0 << 0 << "25.25";
        QTest::newRow("default units, decimal comma") << QChar(',') << 0 << 0 << "25.25";
        // Unit indexes follow the row names. They are selected on the lists before the page is
        // shown, so loaded values are displayed converted.
        QTest::newRow("N/m², °F") << QChar('.') << 1 << 1 << "0.001";
        QTest::newRow("Pa, °F, decimal comma") << QChar(',') << 2 << 1 << "-12.3456";
    }
    void aLoadAndASaveWriteEveryValueBack()
    {
        QFETCH(QChar, separator);
        QFETCH(int, stressUnit);
        QFETCH(int, temperatureUnit);
        QFETCH(QString, temperature);
        WindowFixture fixture(separator);
        fixture.control<ComboList>("StressUnitCmbBox")->onItemSelected(stressUnit);
        fixture.control<ComboList>("TempUnitCmbBox")->onItemSelected(temperatureUnit);
        showYieldPage(fixture);
        // Several values carry more digits than five, e.g. 123456.5, 99.999 and -12.3456, and
        // 0.001 °C becomes a long Fahrenheit text. A save that wrote back the displayed text would
        // change them.
        const QStringList source = {"YieldLimitHigh=123456.5",    "YieldLimitLow=0.125",
                                    "Temperature=" + temperature, "RunSpeed=1.2345",
                                    "PreShearSpeed=99.999",       "ZeroSpeed=0.015",
                                    "TorqueReduction=5.125"};
        fixture.window->LoadYieldTest(
            verifiedProgramText("[GENERAL]\n" + source.join('\n') + '\n'));
        QCOMPARE(fixture.dialogs.texts(Kind::Message), QStringList());

        QTemporaryDir folder;
        const QString path = QDir(folder.path()).filePath("again.ysp");
        fixture.dialogs.answerNextFileDialog(FileChoice{path, 1});
        clickSave(fixture);
        const QStringList written = QString::fromLatin1(fileBytes(path)).split('\n');
        for (const QString &line : source) {
            // The key includes '=' so that a longer key sharing the same prefix is not taken for
            // it. The first line starting with the key is the one compared.
            const QString key = line.section('=', 0, 0) + '=';
            const auto found = std::find_if(written.cbegin(), written.cend(),
                                            [&](const QString &w) { return w.startsWith(key); });
            QVERIFY2(found != written.cend(), qPrintable(key));
            QVERIFY2(found->mid(key.size()).toDouble() == line.mid(key.size()).toDouble(),
                     qPrintable(*found + " for " + line));
        }
    }

    // A refused load names its key once and changes neither page.
    void refusedLoadChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // TorqueReduction=abc comes after valid keys, so a refusal must also undo the keys before
        // it.
        QTest::newRow("no number")
            << "[GENERAL]\nSpindle=73\nRunSpeed=2\nImmersionMark=1\nTorqueReduction=abc\n"
            << "The file cannot be loaded. Key \"TorqueReduction\" in section [GENERAL]: \"abc\" "
               "is not a valid number.";
        // The list would select a spindle it does not show.
        QTest::newRow("a viscosity spindle")
            << "[GENERAL]\nSpindle=1\nRunSpeed=2\nImmersionMark=1\n"
            << "The file cannot be loaded. Key \"Spindle\" in section [GENERAL]: 1 is not a "
               "spindle of the yield list.";
    }
    void refusedLoadChangesNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        WindowFixture fixture;
        showYieldPage(fixture);
        // RunSpeed is changed from its start value first, so a partial load would show up in the
        // snapshot.
        setTextAndRunOnChange(fixture, "RunSpeed", "1");
        const QStringList before = yieldPageState(fixture);
        fixture.window->LoadYieldTest(verifiedProgramText(text));
        QCOMPARE(fixture.dialogs.texts(Kind::Message), QStringList{message});
        QCOMPARE(yieldPageState(fixture), before);
        // The viscosity grid is also unchanged: one row plus header and one step.
        QCOMPARE(fixture.grid()->rowCountWithHeader(), 2);
        QCOMPARE(TotalStep_Count, 1);
    }

    // Values outside the page's ranges are answered by its rules as they are written.
    void loadedValuesOutsideTheirRanges()
    {
        WindowFixture fixture;
        showYieldPage(fixture);
        // Three of the values lie outside their ranges. 360 s is 6 min, past the 5 min 59 s = 359
        // s limit.
        fixture.window->LoadYieldTest(verifiedProgramText(
            "[GENERAL]\nSpindle=71\nRunSpeed=7\nTemperature=400\nWaitTime=360\n"));
        // The messages appear in this order: temperature, run speed, then wait time.
        QCOMPARE(fixture.dialogs.texts(Kind::Message),
                 QStringList({"Temperature limit is between -100\u00B0C and +300 \u00B0C.",
                              "Invalid input: test run speed should in the range of 0 and 5 rpm.",
                              "Maximum  is 5 min 59 sec"}));
        // Each refused value resets its control to zero, and the wait time global becomes 0.
        QCOMPARE(fixture.control<Edit>("RunSpeed")->text(), QStringLiteral("0.00"));
        QCOMPARE(fixture.control<Edit>("Temperature1")->text(), QStringLiteral("0"));
        QCOMPARE(fixture.control<Edit>("WTmin")->text(), QStringLiteral("0"));
        QCOMPARE(Waittime, 0);
    }

    // -200 turns the set point off and hides the temperature; any other value shows it.
    void loadedSetPoint_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("setPoint");
        QTest::addColumn<QString>("shown");
        // Stored -200 gives an unchecked box and the text 0.00; 25 gives a checked box and 25.0.
        QTest::newRow("-200") << "-200" << false << "0.00";
        // Below -100 °C: the set point stays on, and its rule resets the text.
        QTest::newRow("-199.9") << "-199.9" << true << "0";
        QTest::newRow("25") << "25" << true << "25.0";
    }
    void loadedSetPoint()
    {
        QFETCH(QString, stored);
        QFETCH(bool, setPoint);
        QFETCH(QString, shown);
        WindowFixture fixture;
        showYieldPage(fixture);
        // The set point starts unchecked, so the -200 row first turns it on, and the load has to
        // turn it off. The other rows load with it off and must turn it on.
        if (!setPoint)
            fixture.control<CheckBox>("usesetpoint")->click();
        fixture.dialogs.clear();
        fixture.window->LoadYieldTest(
            verifiedProgramText("[GENERAL]\nTemperature=" + stored + "\n"));
        QCOMPARE(fixture.control<CheckBox>("usesetpoint")->isChecked(), setPoint);
        QCOMPARE(fixture.control<Edit>("Temperature1")->text(), shown);
        // isVisible is only true for shown widgets, which showYieldPage provides. The two labels
        // and the edit follow the set point together.
        for (const char *name : {"Label12", "Temperature1", "yld_temp_lbl"})
            QCOMPARE(fixture.control(name)->isVisible(), setPoint);
    }

    // Loaded from the viscosity page while it shows 1/S: the yield page works in RPM, so
    // the speeds are shown as stored, and the viscosity page keeps its unit without a
    // word.
    void loadWhile1PerSIsShown()
    {
        WindowFixture fixture;
        auto *unit = fixture.control<ComboList>("SPDUnitCmbBox");
        // The speed unit handler is called with index 1 before any yield page is shown.
        fixture.window->SPDUnitCmbBoxItemSelected(nullptr, 1);
        QCOMPARE(unit->currentIndex(), 1);
        fixture.window->LoadYieldTest(
            verifiedProgramText("[GENERAL]\nSpindle=71\nRunSpeed=2.5\nPreShearSpeed=200\n"));
        // No message, error or file request is recorded.
        QCOMPARE(fixture.dialogs.shown, QList<RecordingDialogs::Shown>());
        QCOMPARE(unit->currentIndex(), 1);
        // The speeds appear as stored, with two decimals, as RPM values.
        QCOMPARE(fixture.control<Edit>("RunSpeed")->text(), QStringLiteral("2.50"));
        QCOMPARE(fixture.control<Edit>("PreShearSpeed")->text(), QStringLiteral("200.00"));
    }
};

// QTEST_MAIN provides main, creates the application object the widgets need and runs every private
// slot of TestYieldFile.
QTEST_MAIN(TestYieldFile)
#include "tst_yieldfile.moc"
