/*
 * Drives the step panel through operator action scripts and checks which controls show, are
 * enabled and what they read, together with the cells of grid row 1 that the panel writes or
 * locks. The mode tests share addModeColumns and checkModes: each row gives an action script, the
 * expected "name=state" control states and the expected "column=open|locked value" cells, and each
 * is compared against listItems of that same string. init starts every test with '.' as the
 * decimal separator, and tests that need a comma call start again with their own separator. Other
 * tests cover the operations each end condition offers, the averaging check box, the temperature
 * set point, and whether panel, row and saved file agree after an operation change.
 */
#include "support/operatorsession.h"

#include "stepgridcolumns.h"

#include "app/platform/combolist.h"
#include "editor/editorstate.h"

#include <QtTest>

// The step panel's modes as the operator switches them: which controls show, which are
// enabled, their captions, and the cells of the bound row they write and lock.
class TestPanelModes : public QObject, private OperatorSession
{
    Q_OBJECT

private:
    void addModeColumns()
    {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("controls");
        QTest::addColumn<QString>("cells"); // of row 1
    }

    // The expected strings also name the controls and cells to read, so a row only checks what it
    // lists.
    void checkModes()
    {
        QFETCH(QString, actions);
        QFETCH(QString, controls);
        QFETCH(QString, cells);
        op().act(actions);
        QCOMPARE(op().states(controls), listItems(controls));
        QCOMPARE(op().cells(1, cells), listItems(cells));
        // No dialog may appear during the actions, for example a warning about the typed values.
        QVERIFY(dialogs().shown.isEmpty());
    }

private slots:
    void initTestCase() { initialiseProgramUnits(); }
    // Runs before every test function and every data row, so each row begins from a fresh session.
    void init() { start(u'.'); }
    void cleanup() { stop(); }

    void dataCollection_data()
    {
        addModeColumns();
        const QString interval = QStringLiteral(";type SSAdvEdit 07");
        QTest::newRow("Multi Point")
            << "pick DataCol 2"
            << "AdvSmoothLabel12=shown DATA INTERVAL:;HHAdvEdit=shown 00;SSAdvEdit=shown 00;"
               "AdvSmoothLabel17=hidden AVERAGING DURATION:;MMAvrTime=hidden "
               "00;AdvSmoothLabel19=shown Collect single point at step end:;"
               "CheckBox2=shown clear"
            << "3=open Multi Point;4=open 0;5=open 0;6=locked 0";
        // The interval and the ticked CheckBox2 from Multi Point must not survive: the edits stay
        // visible but are disabled at 00, and cells 4 to 6 are locked.
        QTest::newRow("No Data after Multi Point")
            << "pick DataCol 2" + interval + ";click CheckBox2;pick DataCol 4"
            << "AdvSmoothLabel12=hidden DATA INTERVAL:;Label26=hidden hh mm ss;HHAdvEdit=shown "
               "disabled 00;"
               "SSAdvEdit=shown disabled 00;MMAvrTime=hidden 00;AdvSmoothLabel19=hidden Collect "
               "single point at step end:;"
               "CheckBox2=hidden clear"
            << "3=open No Data;4=locked 0;5=locked 0;6=locked 0";
        QTest::newRow("Single Point Averaging after Multi Point")
            << "pick DataCol 2" + interval + ";pick DataCol 1"
            << "AdvSmoothLabel12=hidden DATA INTERVAL:;HHAdvEdit=hidden 00;SSAdvEdit=hidden 00;"
               "AdvSmoothLabel17=shown AVERAGING DURATION:;Label27=shown hh mm ss;MMAvrTime=shown "
               "00;SSAvrTime=shown 00;"
               "CheckBox2=hidden clear"
            << "4=locked 0;5=locked 0;6=open 0";
        QTest::newRow("No Data after Single Point Averaging")
            << "pick DataCol 1;pick DataCol 4"
            << "HHAdvEdit=hidden disabled 00;SSAdvEdit=hidden disabled 00;MMAvrTime=hidden 00"
            << "4=locked 0;5=locked 0;6=locked 0";
        // Two minutes typed into MMAvrTime become 2 × 60 = 120 in cell 6.
        QTest::newRow("Multi Point Averaging")
            << "pick DataCol 3;type MMAvrTime 02"
            << "HHAdvEdit=shown 00;MMAvrTime=shown 02;Label27=shown hh mm ss;CheckBox2=shown clear"
            << "4=open 0;5=open 0;6=open 120";
        QTest::newRow("Single Point after Multi Point Averaging")
            << "pick DataCol 3;type MMAvrTime 02;pick DataCol 0"
            << "HHAdvEdit=shown disabled 00;MMAvrTime=hidden 00;Label27=hidden hh mm ss"
            << "3=open Single Point;4=locked 0;5=locked 0;6=locked 0";
    }

    void dataCollection() { checkModes(); }

    void endCondition_data()
    {
        addModeColumns();
        // The 2.5 typed under Torque Δ must not leak: Time shows its hh mm ss edits, writes 0 to
        // cell 10 and locks cells 11 to 13.
        QTest::newRow("Time after Torque Δ")
            << "pick EndType 3;pick cbx_Operation 3;type EndVal 2.5;pick EndType 0"
            << "cbx_Operation=shown =;HH_EndVal=shown 00;SS_EndVal=shown 00;"
               "EndVal=hidden 0.00;EndTolerance=hidden 0.00;MM_Stable=hidden 00;"
               "SS_Stable=hidden 00;EndVal_lbl=shown hh mm ss"
            << "8=open Time;10=open 0;11=locked 0;12=locked 0;13=locked 0";
        // The text "1a" is expected unchanged in both the edit and cell 10.
        QTest::newRow("# of Points")
            << "pick EndType 1;type EndVal 1a"
            << "EndVal=shown 1a;EndVal_lbl=shown ;EndTol_lbl=hidden ;EndTolerance=hidden 0.00;"
               "HH_EndVal=hidden 00"
            << "8=open # of Points;10=open 1a;11=locked 0";
        QTest::newRow("Torque =")
            << "pick EndType 3;type EndVal 50;type EndTolerance 2"
            << "EndVal1_lbl=shown END CONDITION VALUE:;EndVal=shown 50;EndVal_lbl=shown %;"
               "EndVal2_lbl=shown TOLERANCE:;plusmin2_lbl=shown ±;EndTolerance=shown 2;"
               "EndTol_lbl=shown %"
            << "10=open 50;11=open 2;12=locked 0;13=locked 0";
        // Under Temperature Δ the typed value goes to cell 11 rather than 10, and MM_Stable 02
        // becomes 120 seconds in cell 13.
        QTest::newRow("Temperature Δ")
            << "pick EndType 5;pick cbx_Operation 3;type EndVal 2.5;type MM_Stable 02"
            << "EndVal1_lbl=shown TOLERANCE:;plusmin1_lbl=shown ±;EndVal=shown 2.5;"
               "EndVal2_lbl=shown STABILIZATION PERIOD:;plusmin2_lbl=hidden ±;"
               "EndTolerance=hidden 0.00;EndTol_lbl=shown mm ss;MM_Stable=shown 02;"
               "SS_Stable=shown 00"
            << "10=locked 0;11=open 2.5;12=locked 0;13=open 120";
        // Operation 4 sends the value to cell 12 and locks cells 10, 11 and 13.
        QTest::newRow("Temperature ↑")
            << "pick EndType 5;pick cbx_Operation 4;type EndVal 3"
            << "EndVal1_lbl=shown DROP FROM MAXIMUM:;plusmin1_lbl=hidden ±;EndVal=shown 3;"
               "EndTolerance=hidden 0.00;"
               "MM_Stable=hidden 00"
            << "10=locked 0;11=locked 0;12=open 3;13=locked 0";
        QTest::newRow("Viscosity <") << "pick EndType 4;pick cbx_Operation 2;type EndVal 40"
                                     << "EndVal1_lbl=shown END CONDITION VALUE:;EndVal=shown "
                                        "40;EndTolerance=hidden 0.00;EndTol_lbl=hidden cP"
                                     << "10=open 40;11=locked 0;12=locked 0;13=locked 0";
    }

    void endCondition() { checkModes(); }

    // The operations each end condition offers in the drop-down.
    void offeredOperations_data()
    {
        QTest::addColumn<int>("endType");
        QTest::addColumn<QList<bool>>("offered");
        const QList<bool> onlyEquals{true, false, false, false, false};
        const QList<bool> withoutDrop{true, true, true, true, false};
        QTest::newRow("Time") << 0 << onlyEquals;
        QTest::newRow("# of Revolutions") << 2 << onlyEquals;
        QTest::newRow("Torque") << 3 << withoutDrop;
        QTest::newRow("Viscosity") << 4 << withoutDrop;
        QTest::newRow("Temperature") << 5 << QList<bool>{true, true, true, true, true};
    }

    void offeredOperations()
    {
        QFETCH(int, endType);
        QFETCH(QList<bool>, offered);
        // Temperature is picked first because it offers every operation, so the test sees which
        // items the switch to endType hides.
        op().pick("EndType", 5);
        op().pick("EndType", endType);
        ComboList *operations = op().list("cbx_Operation");
        QList<bool> seen;
        for (int item = 0; item < operations->count(); ++item)
            seen << !operations->isItemHidden(item);
        QCOMPARE(seen, offered);
    }

    void qcType_data()
    {
        addModeColumns();
        // Only QCLow is typed, yet QCHigh is expected to read 4.
        QTest::newRow("Shear Stress")
            << "pick QCType 0;type QCLow 3"
            << "QCLow=shown 3;QCHigh=shown 4;QCLOW_lbl=shown dyn/cm²;HH_limitLow=hidden 00"
            << "14=open Shear Stress;15=open 3;16=open 4";
        QTest::newRow("Temperature") << "pick QCType 1"
                                     << "QCLow=shown 0.00;QCLOW_lbl=shown °C;QCHigh_lbl=shown °C"
                                     << "15=open 0;16=open 0";
        // Two minutes in MM_limitLow become 120 in cell 15, and 30 seconds in SS_limitHigh become
        // 30 in cell 16.
        QTest::newRow("Time")
            << "pick QCType 2;type MM_limitLow 02;type SS_limitHigh 30"
            << "QCLow=hidden disabled 0.00;QCHigh=hidden disabled 0.00;QCLOW_lbl=shown hh mm ss;"
               "HH_limitLow=shown 00;MM_limitLow=shown 02;SS_limitHigh=shown 30"
            << "14=open Time;15=open 120;16=open 30";
        QTest::newRow("Viscosity") << "pick QCType 4"
                                   << "QCLow=shown 0.00;QCHigh_lbl=shown cP"
                                   << "15=open 0;16=open 0";
        // Leaving Time hides the time edits, and cells 15 and 16 are locked at 0.
        QTest::newRow("None after Time")
            << "pick QCType 2;type MM_limitLow 02;pick QCType 5"
            << "QCLow=hidden disabled 0.00;QCHigh=hidden disabled 0.00;QCLOW_lbl=shown ;"
               "MM_limitLow=hidden 00"
            << "14=open None;15=locked 0;16=locked 0";
        // Leaving Torque keeps the QC edits visible but disabled, and the locked cells read 0.00
        // rather than 0.
        QTest::newRow("None after Torque")
            << "pick QCType 3;type QCLow 5;pick QCType 5"
            << "QCLow=shown disabled 0.00;QCHigh=shown disabled 0.00;QCHigh_lbl=shown "
            << "15=locked 0.00;16=locked 0.00";
    }

    void qcType() { checkModes(); }

    // With PostAvr_CmbBx at 1, CheckBox1 and its column can be edited; back at 0 the box is
    // disabled and ticked, and the column is fixed at the 1 written before.
    void testAverageFreesTheAverageChecks()
    {
        op().pick("PostAvr_CmbBx", 1);
        QCOMPARE(op().state("CheckBox1"), QStringLiteral("shown clear"));
        QVERIFY(!grid()->isColumnFixed(StepCol::CalcAvrg));
        op().click("CheckBox1");
        QCOMPARE(grid()->cellText(StepCol::CalcAvrg, 1), QStringLiteral("1"));
        op().pick("PostAvr_CmbBx", 0);
        QCOMPARE(op().state("CheckBox1"), QStringLiteral("shown disabled ticked"));
        QVERIFY(grid()->isColumnFixed(StepCol::CalcAvrg));
        QCOMPARE(grid()->cellText(StepCol::CalcAvrg, 1), QStringLiteral("1"));
    }

    void temperatureSetPoint()
    {
        op().click("use_temp_setPoint");
        QCOMPARE(op().state("Temperature"), QStringLiteral("shown ---"));
        QCOMPARE(grid()->cellEditor(StepCol::Temperature, 1), CellEditorKind::Decimal);
        // A comma typed under a '.' separator is stored in the cell as 21.5.
        op().type("Temperature", "21,5");
        QCOMPARE(grid()->cellText(StepCol::Temperature, 1), QStringLiteral("21.5"));
        // Turning the set point off writes "---" to the cell and switches its editor from Decimal
        // to Text.
        op().click("use_temp_setPoint");
        QCOMPARE(op().state("Temperature"), QStringLiteral("shown disabled ---"));
        QCOMPARE(grid()->cellText(StepCol::Temperature, 1), QStringLiteral("---"));
        QCOMPARE(grid()->cellEditor(StepCol::Temperature, 1), CellEditorKind::Text);
    }

    // An operation change keeps the end value shown in the row: "Δ" 2.5 changed to ">"
    // is 2.5 in the panel and in the end value cell, also when the row is loaded again.
    void anOperationChangeKeepsPanelAndRowEqual_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("cells");
        QTest::newRow("Δ to >") << QChar(u'.') << 3 << 1 << "10=open 2.5;11=locked 0;12=locked 0";
        QTest::newRow("↑ to < under a comma")
            << QChar(u',') << 4 << 2 << "10=open 2,5;11=locked 0;12=locked 0";
        QTest::newRow("> to Δ") << QChar(u'.') << 1 << 3 << "10=locked 0;11=open 2.5;12=locked 0";
        QTest::newRow("< to ↑") << QChar(u'.') << 2 << 4 << "10=locked 0;11=locked 0;12=open 2.5";
    }

    void anOperationChangeKeepsPanelAndRowEqual()
    {
        QFETCH(QChar, separator);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, cells);
        // Starts again with the row's separator, so the comma rows run under a comma.
        start(separator);
        op().act(QStringLiteral("pick EndType 5;pick cbx_Operation %1;type EndVal 2.5;"
                                "pick cbx_Operation %2")
                     .arg(from)
                     .arg(to));
        // The expected text uses the active separator, for example "2,5" under a comma.
        const QString value = QStringLiteral("2") + separator + QStringLiteral("5");
        QCOMPARE(op().text("EndVal"), value);
        QCOMPARE(op().cells(1, cells), listItems(cells));
        // Adding a step and clicking row 1 again reloads the panel from the row's cells.
        op().click("AddStep_Btn");
        op().clickRow(1);
        QCOMPARE(op().text("EndVal"), value);
        // The operation shown in the panel must equal the operation stored in row 1.
        QCOMPARE(op().text("cbx_Operation"), grid()->cellText(StepCol::EndOp, 1));
    }

    // An operation that shows the tolerance edit writes its text into the row's tolerance
    // cell too, so panel, row and file agree: the tolerance typed under "Δ" does not
    // stay behind in the cell, nor the end value under "=" before it.
    void anOperationShowingTheToleranceWritesIt_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("endValue");
        QTest::newRow("temperature Δ 2.5, then =")
            << QChar(u'.') << "pick EndType 5;pick cbx_Operation 3;type EndVal 2.5;"
            << "2.5";
        QTest::newRow("temperature Δ 2,5, then = under a comma")
            << QChar(u',') << "pick EndType 5;pick cbx_Operation 3;type EndVal 2,5;"
            << "2,5";
        QTest::newRow("torque = 50 ± 1.5, then Δ, then =")
            << QChar(u'.')
            << "pick EndType 3;type EndVal 50;type EndTolerance 1.5;pick cbx_Operation 3"
            << "50";
    }

    void anOperationShowingTheToleranceWritesIt()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, actions);
        QFETCH(QString, endValue);
        start(separator);
        op().act(actions);
        // Operation 0 is "=", which shows the tolerance edit beside the end value.
        op().pick("cbx_Operation", 0);
        // Zero with two decimals in the active separator, "0.00" or "0,00".
        const QString zero = QStringLiteral("0") + separator + QStringLiteral("00");
        QCOMPARE(op().state("EndVal"), QStringLiteral("shown ") + endValue);
        QCOMPARE(op().state("EndTolerance"), QStringLiteral("shown ") + zero);
        // Builds the cell keys from the StepCol constants and leaves the values empty, so the call
        // only selects the two cells to read.
        const QString cells =
            QStringLiteral("%1=;%2=").arg(StepCol::EndVal).arg(StepCol::EndTolerance);
        QCOMPARE(op().cells(1, cells),
                 (QStringList{QStringLiteral("%1=open %2").arg(StepCol::EndVal).arg(endValue),
                              QStringLiteral("%1=open %2").arg(StepCol::EndTolerance).arg(zero)}));

        QTemporaryDir folder;
        const QString file = folder.filePath("tolerance.vsp");
        // The next file dialog is answered in advance with the path inside the temporary folder,
        // which is removed when the test ends.
        dialogs().answerNextFileDialog(FileChoice{file, 1});
        op().click("SaveViscProgram_btn");
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved line must read 0.00 with a point even in the comma row.
        QVERIFY(saved.readAll().contains("\nEndTolerance=0.00\n"));

        op().click("AddStep_Btn");
        op().clickRow(1);
        QCOMPARE(op().text("EndVal"), endValue);
        QCOMPARE(op().text("EndTolerance"), zero);
        QVERIFY(dialogs().shown.isEmpty());
    }

    // A pick in the grid after the operator entered the panel brings the panel to the row
    // as the pick left it, so the next panel edit writes by the row's new mode.
    void aGridPickAfterEnteringThePanelRebindsIt()
    {
        // Enters the panel under Torque Δ, and the test then requires the Control_Grid_change flag
        // to be set.
        op().act("pick EndType 3;pick cbx_Operation 3;type EndVal 2.5");
        QCOMPARE(Control_Grid_change, true);
        // Picks item 0, Time, in row 1's end type cell straight from the grid.
        op().pickInGrid(StepCol::EndType, 1, 0);
        QCOMPARE(op().text("cbx_Operation"), QStringLiteral("="));
        QCOMPARE(op().state("EndVal"), QStringLiteral("hidden 0.00"));
        QCOMPARE(op().state("SS_EndVal"), QStringLiteral("shown 00"));
        // Thirty seconds typed in the Time edit must reach cell 10, while cell 11 stays locked at
        // 0.
        op().type("SS_EndVal", "30");
        QCOMPARE(op().cells(1, "10=;11="), (QStringList{"10=open 30", "11=locked 0"}));
        QVERIFY(dialogs().shown.isEmpty());
    }
};

QTEST_MAIN(TestPanelModes)
#include "tst_panelmodes.moc"
