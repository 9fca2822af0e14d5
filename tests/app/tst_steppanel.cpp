/*
 * Drives the step panel through an operator session and checks how a clicked grid row loads into
 * the panel's controls and how edits are written back into that row. Each test starts a session
 * with a decimal separator, which is point by default or the one a data row gives. It then builds
 * steps, clicks rows and types, and compares control texts, the six timing and limit globals, grid
 * cells and the dialogs shown. Helpers load a prepared second row, read a named value from either
 * a global or a control, and compare many "name=value" expectations as one list.
 */
#include "support/operatorsession.h"

#include "stepgridcolumns.h"

#include "app/platform/edit.h"
#include "editor/editorstate.h"

#include <QtTest>

namespace {

using Kind = RecordingDialogs::Kind;

} // namespace

// Binding a clicked grid row to the step panel and writing the panel back into it.
class TestStepPanel : public QObject, private OperatorSession
{
    Q_OBJECT

private:
    // Row 2 holds the cells given; the operator clicks row 1, then row 2.
    void loadSecondRow(const QString &cells)
    {
        // A new session holds one step (stepButtonsFollowTheCount gets n steps from addSteps(n -
        // 1)), so a step is added only when row 2 does not exist yet; an existing second row is
        // reused.
        if (op().steps() < 2)
            addSteps(1);
        op().setCells(2, cells);
        // Row 1 is clicked first, so the click on row 2 is a change of row rather than a repeated
        // click on the same row.
        op().clickRow(1);
        op().clickRow(2);
    }

    QString actual(const QString &name) const
    {
        // Static, so it is built once; it stores pointers rather than values, so each call reads
        // the global's value at that moment. Only these six names are read from globals.
        static const QMap<QString, const qint32 *> globals{
            {"intervaltime", &intervaltime}, {"avrtime", &avrtime},   {"endtime", &endtime},
            {"stabletime", &stabletime},     {"lowlimit", &lowlimit}, {"highlimit", &highlimit}};
        // Any other name goes to op().state as Latin-1; "Temperature", for example, yields a state
        // text such as "shown 21.5".
        if (globals.contains(name))
            return QString::number(*globals.value(name));
        return op().state(name.toLatin1().constData());
    }

    // Each expectation "name=value" against the window, as one list for a readable diff.
    void compareAll(const QString &expectations) const
    {
        // Both lists are filled in full before one QCOMPARE, so a failure prints every mismatching
        // item at once rather than stopping at the first.
        QStringList seen, expected;
        for (const QString &item : listItems(expectations)) {
            // The name is the text before the first '='; for "intervaltime=3723" the seen item
            // becomes "intervaltime=" plus the global's current value.
            const QString name = item.left(item.indexOf(u'='));
            seen << name + u'=' + actual(name);
            expected << item;
        }
        QCOMPARE(seen, expected);
    }

    // Same scheme for the cells of one grid row: each "column=text" item is rebuilt from the
    // column number and the cell's present text.
    void compareCells(int row, const QString &cells) const
    {
        QStringList seen, expected;
        for (const QString &item : listItems(cells)) {
            // Only the first '=' splits, so an item such as "9==" would expect "=" in column 9; a
            // name that is no number converts to column 0.
            const int column = item.left(item.indexOf(u'=')).toInt();
            seen << QString::number(column) + u'=' + grid()->cellText(column, row);
            expected << item;
        }
        QCOMPARE(seen, expected);
    }

private slots:
    // Runs once before all tests; init and cleanup bracket every test with start and stop, under a
    // point separator.
    void initTestCase() { initialiseProgramUnits(); }
    void init() { start(u'.'); }
    void cleanup() { stop(); }

    void clickingARowBindsThePanel()
    {
        // Four added to the session's one step gives five, so Add's caption names step 6 while the
        // panel shows step 3.
        addSteps(4);
        op().clickRow(3);
        QCOMPARE(op().text("AdvSmoothLabel11"), QStringLiteral("Step 3"));
        QCOMPARE(op().text("AddStep_Btn"), QStringLiteral("Add step 6"));
        QVERIFY(fixture().control("AddStep_Btn")->isEnabled());
        QVERIFY(fixture().control("InsertStep_Btn")->isEnabled());
        QCOMPARE(selected_Step, 3);
        QCOMPARE(Control_Grid_change, false);
        QCOMPARE(grid()->cellText(StepCol::STEP, 3), QStringLiteral("3"));
    }

    void stepButtonsFollowTheCount_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("addEnabled");
        QTest::addColumn<bool>("insertEnabled");
        // Insert needs at least two steps, and both buttons stop at 25; the 24 and 25 rows sit on
        // either side of that limit.
        QTest::newRow("one step") << 1 << true << false;
        QTest::newRow("two steps") << 2 << true << true;
        QTest::newRow("24 steps") << 24 << true << true;
        QTest::newRow("25 steps") << 25 << false << false;
    }

    void stepButtonsFollowTheCount()
    {
        QFETCH(int, steps);
        QFETCH(bool, addEnabled);
        QFETCH(bool, insertEnabled);
        // Adding steps - 1 to the session's first step gives exactly the data row's step count.
        addSteps(steps - 1);
        if (steps > 1)
            op().clickRow(1);
        QCOMPARE(op().steps(), steps);
        // The caption always names the next step number, even at 25 steps where Add is disabled:
        // "Add step 26".
        QCOMPARE(op().text("AddStep_Btn"),
                 QStringLiteral("Add step ") + QString::number(steps + 1));
        QCOMPARE(fixture().control("AddStep_Btn")->isEnabled(), addEnabled);
        QCOMPARE(fixture().control("InsertStep_Btn")->isEnabled(), insertEnabled);
    }

    // What a row's cells load as, with the errors and messages the load shows. Every
    // load ends with the panel bound to the row shown.
    void loadingARow_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("cellsAfter");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QStringList>("messages");
        const QChar point = u'.';
        const QChar comma = u',';
        const QString multiPoint = QStringLiteral("3=Multi Point;");
        // An empty temperature cell disables the temperature field, clears the set-point box and
        // is rewritten as "---".
        QTest::newRow("empty temperature")
            << point << "2="
            << "Temperature=shown disabled ---;use_temp_setPoint=shown clear"
            << "2=---" << 0 << QStringList{};
        QTest::newRow("temperature set point")
            << point << "2=21.5"
            << "Temperature=shown 21.5;use_temp_setPoint=shown ticked"
            << "2=21.5" << 0 << QStringList{};
        // 3723 s splits into 1 h, 2 min and 3 s: 3723 / 3600 = 1, and the remainder 123 = 2 × 60 +
        // 3. These show zero-padded as 01, 02 and 03; column 3 holds Multi Point in these rows.
        QTest::newRow("interval 3723")
            << point << multiPoint + "4=3723"
            << "HHAdvEdit=shown 01;MMAdvEdit=shown 02;SSAdvEdit=shown 03;intervaltime=3723"
            << "4=3723" << 0 << QStringList{};
        QTest::newRow("interval 0.00") << point << multiPoint + "4=0.00"
                                       << "SSAdvEdit=shown 00;intervaltime=0"
                                       << "4=0.00" << 0 << QStringList{};
        // Under a comma locale the same zero interval loads when written with a comma; the cell
        // keeps the text as written.
        QTest::newRow("interval 0,00 under a comma") << comma << multiPoint + "4=0,00"
                                                     << "SSAdvEdit=shown 00;intervaltime=0"
                                                     << "4=0,00" << 0 << QStringList{};
        // Halves round to even: 2.5 gives 2 and 3,5 gives 4, under either separator.
        QTest::newRow("interval 2.5 to even") << point << multiPoint + "4=2.5"
                                              << "SSAdvEdit=shown 02;intervaltime=2"
                                              << "4=2.5" << 0 << QStringList{};
        QTest::newRow("interval 3,5 to even under a comma") << comma << multiPoint + "4=3,5"
                                                            << "SSAdvEdit=shown 04;intervaltime=4"
                                                            << "4=3,5" << 0 << QStringList{};
        // Hours are not capped at two digits: 360000 s is exactly 100 h.
        QTest::newRow("interval of 100 hours")
            << point << multiPoint + "4=360000"
            << "HHAdvEdit=shown 100;MMAdvEdit=shown 00;SSAdvEdit=shown 00;intervaltime=360000"
            << "4=360000" << 0 << QStringList{};
        // A negative interval loads as 0 with no error and its cell keeps "-5", whereas the
        // negative end time and QC time rows below rewrite their cells to 0.
        QTest::newRow("negative interval keeps its text") << point << multiPoint + "4=-5"
                                                          << "SSAdvEdit=shown 00;intervaltime=0"
                                                          << "4=-5" << 0 << QStringList{};
        // Text that is no number, or 1e10, which is beyond a 32-bit integer, each raise one error
        // dialog and load as 0, and the cell text stays unchanged.
        QTest::newRow("interval no number") << point << multiPoint + "4=abc"
                                            << "SSAdvEdit=shown 00;intervaltime=0"
                                            << "4=abc" << 1 << QStringList{};
        QTest::newRow("interval beyond 32 bits") << point << multiPoint + "4=1e10"
                                                 << "SSAdvEdit=shown 00;intervaltime=0"
                                                 << "4=1e10" << 1 << QStringList{};
        // 1800 s is 30 min, which meets the averaging limit. The panel shows 00:00, avrtime is 0,
        // the message (with two spaces) is shown, and the cell keeps 1800.
        QTest::newRow("averaging of 30 minutes meets its limit")
            << point << "3=Multi Point Averaging;6=1800"
            << "MMAvrTime=shown 00;SSAvrTime=shown 00;avrtime=0"
            << "6=1800" << 0 << QStringList{"Maximum  is 29 min."};
        // 1859 s = 30 × 60 + 59, so the stable period shows 30 and 59.
        QTest::newRow("stable period 30:59")
            << point << "8=Torque;9=Δ;13=1859"
            << "MM_Stable=shown 30;SS_Stable=shown 59;stabletime=1859"
            << "13=1859" << 0 << QStringList{};
        QTest::newRow("negative end time becomes 0")
            << point << "8=Time;9==;10=-5"
            << "HH_EndVal=shown 00;MM_EndVal=shown 00;SS_EndVal=shown 00;endtime=0"
            << "10=0" << 0 << QStringList{};
        // After a failed end time, the rest of the row still loads: column 1 puts 7 into Speed.
        QTest::newRow("end time no number") << point << "8=Time;9==;10=x;1=7"
                                            << "SS_EndVal=shown 00;endtime=0;Speed=shown 7"
                                            << "10=x" << 1 << QStringList{};
        // A negative low limit becomes 0 in both panel and cell, while the high limit of 30 loads
        // as it is.
        QTest::newRow("negative QC time limit becomes 0")
            << point << "14=Time;15=-5;16=30"
            << "SS_limitLow=shown 00;lowlimit=0;SS_limitHigh=shown 30;highlimit=30"
            << "15=0;16=30" << 0 << QStringList{};
        QTest::newRow("= with a tolerance") << point << "8=Torque;9==;10=50;11=2"
                                            << "EndVal=shown 50;EndTolerance=shown 2"
                                            << "10=50;11=2" << 0 << QStringList{};
        // With Δ and with ↑, the single EndVal field shows column 11 and column 12 respectively;
        // column 10 holds 0 in both.
        QTest::newRow("Δ shows the tolerance") << point << "8=Temperature;9=Δ;10=0;11=2.5"
                                               << "EndVal=shown 2.5"
                                               << "10=0;11=2.5" << 0 << QStringList{};
        QTest::newRow("↑ shows the drop from maximum") << point << "8=Temperature;9=↑;10=0;12=3.5"
                                                       << "EndVal=shown 3.5"
                                                       << "10=0;12=3.5" << 0 << QStringList{};
        // The comparison fails on the low limit; the high one and the rest still load.
        QTest::newRow("QC low no number")
            << point << "14=Torque;15=abc;16=5;17=1"
            << "QCLow=shown abc;QCHigh=shown 5;CheckBox1=shown disabled ticked"
            << "15=abc;16=5" << 1 << QStringList{};
    }

    void loadingARow()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, cells);
        QFETCH(QString, panel);
        QFETCH(QString, cellsAfter);
        QFETCH(int, errors);
        QFETCH(QStringList, messages);
        // Starts again under the data row's separator, since init started under a point.
        start(separator);
        loadSecondRow(cells);
        compareAll(panel);
        compareCells(2, cellsAfter);
        // Error dialogs are only counted, while messages must match in both text and order.
        QCOMPARE(dialogs().texts(Kind::Error).size(), errors);
        QCOMPARE(dialogs().texts(Kind::Message), messages);
        // Whatever failed during the load, the panel ends bound to row 2 with Control_Grid_change
        // false.
        QCOMPARE(op().text("AdvSmoothLabel11"), QStringLiteral("Step 2"));
        QCOMPARE(op().text("AddStep_Btn"), QStringLiteral("Add step 3"));
        QCOMPARE(selected_Step, 2);
        QCOMPARE(Control_Grid_change, false);
    }

    // After a load that showed an error, the panel belongs to the row shown: the next
    // edit reaches it and no other row.
    void theNextEditAfterALoadErrorReachesTheRowShown()
    {
        // Column 15 fails to parse and raises one error, while column 16 and column 1 still load.
        loadSecondRow("14=Time;15=abc;16=30;1=4");
        QCOMPARE(dialogs().texts(Kind::Error).size(), 1);
        QCOMPARE(op().text("SS_limitHigh"), QStringLiteral("30"));
        // Row 1's speed is read before typing, so the test can show that the edit left it
        // untouched.
        const QString rowOneSpeed = grid()->cellText(StepCol::SPEED, 1);
        op().type("Speed", "9");
        QCOMPARE(grid()->cellText(StepCol::SPEED, 2), QStringLiteral("9"));
        QCOMPARE(grid()->cellText(StepCol::SPEED, 1), rowOneSpeed);
        // Typing raises no further error: the count stays at the one from the load.
        QCOMPARE(dialogs().texts(Kind::Error).size(), 1);
    }

    void nothingIsWrittenBackUntilThePanelIsEntered()
    {
        loadSecondRow("1=4");
        // setTextAndRunOnChange changes the text and runs its change handler as the program would;
        // until a panel control is entered, the cell keeps the loaded 4.
        op().edit("Speed")->setTextAndRunOnChange(QStringLiteral("77"));
        QCOMPARE(grid()->cellText(StepCol::SPEED, 2), QStringLiteral("4"));
        // Entering any panel control lets every later change through, the program's too.
        op().enter("Density");
        // Once Density is entered, a change made to Speed is written as well, so the write-back
        // does not hang on which control was entered.
        op().edit("Speed")->setTextAndRunOnChange(QStringLiteral("78"));
        QCOMPARE(grid()->cellText(StepCol::SPEED, 2), QStringLiteral("78"));
        op().enter("Speed");
        // Ctrl+A selects the text so the next key replaces it; each keystroke then writes the
        // cell, first "1" and then "12".
        QTest::keyClick(op().edit("Speed"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(op().edit("Speed"), Qt::Key_1);
        QCOMPARE(grid()->cellText(StepCol::SPEED, 2), QStringLiteral("1"));
        QTest::keyClick(op().edit("Speed"), Qt::Key_2);
        QCOMPARE(grid()->cellText(StepCol::SPEED, 2), QStringLiteral("12"));
    }

    // Typed text goes to the cell the control writes to, with the locale's separator
    // whichever separator key was pressed.
    void typingWritesTheBoundRow_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cellsAfter");
        const QChar point = u'.';
        const QChar comma = u',';
        const QString torque = QStringLiteral("8=Torque;9==;10=50;11=1;12=0");
        const QString delta = QStringLiteral("8=Temperature;9=Δ;10=0;11=1;12=0");
        const QString drop = QStringLiteral("8=Temperature;9=↑;10=0;11=0;12=1");
        QTest::newRow("speed") << point << ""
                               << "Speed"
                               << "12"
                               << "1=12";
        // The cell takes the locale's separator: "1.5" typed under a comma is stored as "1,5", and
        // "1,5" typed under a point as "1.5".
        QTest::newRow("speed 1.5 under a comma") << comma << ""
                                                 << "Speed"
                                                 << "1.5"
                                                 << "1=1,5";
        QTest::newRow("speed 1,5 under a point") << point << ""
                                                 << "Speed"
                                                 << "1,5"
                                                 << "1=1.5";
        QTest::newRow("density under a comma") << comma << ""
                                               << "Density"
                                               << "0.8"
                                               << "7=0,8";
        QTest::newRow("temperature under a comma") << comma << "2=20"
                                                   << "Temperature"
                                                   << "25.5"
                                                   << "2=25,5";
        QTest::newRow("end value with =") << point << torque << "EndVal"
                                          << "60"
                                          << "10=60;11=1";
        QTest::newRow("tolerance with =") << point << torque << "EndTolerance"
                                          << "2.5"
                                          << "10=50;11=2.5";
        // Under Δ, EndVal writes the tolerance column 11, and under ↑ it writes the drop column
        // 12; column 10 stays 0.
        QTest::newRow("end value with Δ fills the tolerance") << comma << delta << "EndVal"
                                                              << "2.5"
                                                              << "10=0;11=2,5;12=0";
        QTest::newRow("end value with ↑ fills the drop") << point << drop << "EndVal"
                                                         << "3,5"
                                                         << "10=0;11=0;12=3.5";
        // Raising QC high writes only column 16; column 15 is checked to stay at 1.
        QTest::newRow("QC high") << point << "14=Torque;15=1;16=2"
                                 << "QCHigh"
                                 << "9"
                                 << "15=1;16=9";
    }

    void typingWritesTheBoundRow()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, cells);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, cellsAfter);
        start(separator);
        loadSecondRow(cells);
        // Every column of row 1 is captured before typing, to show afterwards that the edit
        // reached row 2 only.
        const QStringList rowOne = [this] {
            QStringList texts;
            for (int column = 0; column < StepCol::count; ++column)
                texts << grid()->cellText(column, 1);
            return texts;
        }();
        // op().type takes a C string, so the control name is converted to Latin-1.
        op().type(control.toLatin1().constData(), typed);
        compareCells(2, cellsAfter);
        QStringList rowOneAfter;
        for (int column = 0; column < StepCol::count; ++column)
            rowOneAfter << grid()->cellText(column, 1);
        QCOMPARE(rowOneAfter, rowOne);
        // No dialog of any kind may appear for these valid entries.
        QVERIFY(dialogs().shown.isEmpty());
    }

    void qcLowRaisesTheHighLimit_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("high");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownHigh");
        QTest::addColumn<int>("errors");
        // A low limit above the high one raises the high limit to low + 1: 7 over 5.00 gives 8.
        QTest::newRow("7 over 5.00") << QChar(u'.') << "5.00"
                                     << "7"
                                     << "8" << 0;
        // Each keystroke compares: "12" raises nothing yet, "12,5" does.
        QTest::newRow("12,5 over 12,2") << QChar(u',') << "12,2"
                                        << "12,5"
                                        << "13,5" << 0;
        // Equal limits stay as they are.
        QTest::newRow("equal is left alone") << QChar(u'.') << "12.5"
                                             << "12.5"
                                             << "12.5" << 0;
        // A lone minus changes nothing and shows no error.
        QTest::newRow("a lone minus") << QChar(u'.') << "5.00"
                                      << "-"
                                      << "5.00" << 0;
        // Clearing the low field raises one error and leaves the high limit at 5.00.
        QTest::newRow("cleared") << QChar(u'.') << "5.00"
                                 << ""
                                 << "5.00" << 1;
    }

    void qcLowRaisesTheHighLimit()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, high);
        QFETCH(QString, typed);
        QFETCH(QString, shownHigh);
        QFETCH(int, errors);
        start(separator);
        // QC low starts at 0 in column 15, below every high value used.
        loadSecondRow(QStringLiteral("14=Torque;15=0;16=") + high);
        op().type("QCLow", typed);
        QCOMPARE(op().text("QCHigh"), shownHigh);
        // Column 15 must hold the typed text as it is, even "-" or empty, and column 16 the high
        // limit shown.
        compareCells(2, QStringLiteral("15=%1;16=%2").arg(typed, shownHigh));
        QCOMPARE(dialogs().texts(Kind::Error).size(), errors);
    }

    void checkBoxesWriteTheirCells()
    {
        // Column 5 starts at 0, so the first click ticks CheckBox2 and the second clears it.
        loadSecondRow("3=Multi Point;5=0");
        op().click("CheckBox2");
        QCOMPARE(grid()->cellText(StepCol::CollectPointAtEnd, 2), QStringLiteral("1"));
        // Ticking also gives the cell a check-box editor.
        QCOMPARE(grid()->cellEditor(StepCol::CollectPointAtEnd, 2), CellEditorKind::CheckBox);
        op().click("CheckBox2");
        QCOMPARE(grid()->cellText(StepCol::CollectPointAtEnd, 2), QStringLiteral("0"));
    }

    // Loading a row sets the temperature editor of that row, never the one bound before.
    void theTemperatureEditorFollowsTheRowLoaded()
    {
        // With a single step, row 1 is bound. Entering first lets the tick and the typed 20 reach
        // row 1, which gives it a decimal temperature editor.
        op().enter("use_temp_setPoint");
        op().click("use_temp_setPoint");
        op().type("Temperature", "20");
        addSteps(1);
        // Row 2 gets "---", so its temperature editor loads as plain text.
        op().setCells(2, "2=---");
        op().clickRow(1);
        QCOMPARE(grid()->cellEditor(StepCol::Temperature, 1), CellEditorKind::Decimal);
        op().clickRow(2);
        // Loading row 2 leaves row 1's decimal editor in place, and loading row 1 again leaves row
        // 2's text editor.
        QCOMPARE(grid()->cellEditor(StepCol::Temperature, 1), CellEditorKind::Decimal);
        QCOMPARE(grid()->cellEditor(StepCol::Temperature, 2), CellEditorKind::Text);
        op().clickRow(1);
        QCOMPARE(grid()->cellEditor(StepCol::Temperature, 2), CellEditorKind::Text);
        QCOMPARE(grid()->cellEditor(StepCol::Temperature, 1), CellEditorKind::Decimal);
    }
};

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// this Q_OBJECT class is declared in the .cpp.
QTEST_MAIN(TestStepPanel)
#include "tst_steppanel.moc"
