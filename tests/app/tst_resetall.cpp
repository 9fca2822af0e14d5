/*
 * Tests the two "reset all controls" buttons: AdvSmoothButton3 on the viscosity page and
 * AdvSmoothButton2 on the yield page. Each test builds a WindowFixture and fills five non-default
 * steps with makeFiveSteps. Some tests then bind the panel to a row with bindRow. The test queues
 * the answer to the confirmation box and clicks the button. gridState and controlState turn the
 * grid and the controls into string lists, so a before/after snapshot or a fixed expectation can
 * be compared in one step. The editor's globals (selected_Step, TotalStep_Count,
 * Control_Grid_change) are checked alongside.
 */
#include "support/windowfixture.h"
#include "support/yieldpagehelpers.h"

#include "stepgridcolumns.h"

#include "app/platform/checkbox.h"
#include "app/platform/combolist.h"
#include "app/platform/edit.h"
#include "app/platform/memo.h"
#include "editor/editorstate.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Kind = RecordingDialogs::Kind;

// Both reset buttons show this confirmation, and the recorded dialog text is compared against it
// exactly.
const QString question = QStringLiteral("Are you sure you want reset all controls?");

// Every cell of the grid with its lock, row by row.
QStringList gridState(const WindowFixture &f)
{
    ColumnGrid *grid = f.grid();
    QStringList state;
    // Row 0 is the header, so the walk starts at row 1. A read-only cell gets a "#" after its text
    // and the cells are joined by "|". For example, a locked zero QC limit next to an open "Time"
    // reads "0#|Time".
    for (int row = 1; row < grid->rowCountWithHeader(); ++row) {
        QStringList cells;
        for (int column = 0; column < StepCol::count; ++column)
            cells << grid->cellText(column, row) +
                         (grid->isCellReadOnly(column, row) ? QStringLiteral("#") : QString());
        state << cells.join(QLatin1Char('|'));
    }
    return state;
}

// The texts, selections and check states of every control of the window.
QStringList controlState(const WindowFixture &f)
{
    QStringList state;
    // Lists are grouped by control type. Two snapshots of the same window list the controls in the
    // same order, so comparing them shows any change of text, list index or check state.
    for (const Edit *edit : f.window->findChildren<Edit *>())
        state << edit->objectName() + QLatin1Char('=') + edit->text();
    for (const Memo *memo : f.window->findChildren<Memo *>())
        state << memo->objectName() + QLatin1Char('=') + memo->text();
    for (const ComboList *list : f.window->findChildren<ComboList *>())
        state << list->objectName() + QLatin1Char('=') + QString::number(list->currentIndex());
    for (const CheckBox *box : f.window->findChildren<CheckBox *>())
        state << box->objectName() + QLatin1Char('=') + QString::number(box->isChecked());
    return state;
}

// Five steps, none of them with a default in any cell the reset writes.
void makeFiveSteps(WindowFixture &f)
{
    Tmain_form *w = f.window.get();
    // Entering the panel turns write-back on, so the non-default values set below reach the step
    // row and not only the panel.
    w->TestPanelEditEnter(nullptr);
    f.control<Edit>("Speed")->setTextAndRunOnChange("12");
    f.control<CheckBox>("use_temp_setPoint")->setCheckedAndRunOnClick(true);
    f.control<Edit>("Temperature")->setTextAndRunOnChange("40");
    // Each list pick sets the index and then calls that list's item handler directly with the same
    // index, as an operator's pick would.
    f.control<ComboList>("DataCol")->setCurrentIndex(3);
    w->DataColItemSelected(nullptr, 3);
    f.control<Edit>("SSAdvEdit")->setTextAndRunOnChange("30");
    f.control<Edit>("Density")->setTextAndRunOnChange("1.5");
    f.control<ComboList>("QCType")->setCurrentIndex(5);
    w->QCTypeItemSelected(nullptr, 5);
    f.control<ComboList>("PostAvr_CmbBx")->setCurrentIndex(1);
    w->PostAvr_CmbBxItemSelected(nullptr, 1);
    f.control<CheckBox>("CheckBox1")->setCheckedAndRunOnClick(true);
    f.control<Memo>("Instruction")->setText("Stir");
    // Four clicks add steps 2 to 5, so the grid has the header plus five rows, which is the 6
    // checked below.
    for (int step = 2; step <= 5; ++step)
        f.control<QPushButton>("AddStep_Btn")->click();
    QCOMPARE(f.grid()->rowCountWithHeader(), 6);
}

// Binds the panel to a step by selecting the row's Speed cell, which makes selected_Step equal the
// row. With writeBack, it enters the panel again so Control_Grid_change ends up on; without it,
// the flag is expected off.
void bindRow(WindowFixture &f, int row, bool writeBack)
{
    bool canSelect = true;
    f.window->STEP_AdvColumnGridSelectCell(f.grid(), StepCol::SPEED, row, canSelect);
    if (writeBack)
        f.window->TestPanelEditEnter(nullptr);
    QCOMPARE(selected_Step, row);
    QCOMPARE(Control_Grid_change, writeBack);
}

// Row 1 as the panel's defaults fill it, "#" marking a locked cell: No Data, QC "Time"
// limits 0 and 0, ending on "Time" with "=".
const QString defaultRow =
    QStringLiteral("1|0.00|---|No Data|0#|0#|0#|0.00|Time|=|0|0#|0#|0#|Time|0|0|0");

// Clears the recorded dialogs first, so the check sees only this click's boxes. It then queues the
// yes or no answer and requires exactly one box: the confirmation.
void resetViscosity(WindowFixture &f, bool yes)
{
    f.dialogs.clear();
    f.dialogs.answerNextConfirmation(yes);
    f.control<QPushButton>("AdvSmoothButton3")->click();
    QCOMPARE(f.dialogs.shown, QList<RecordingDialogs::Shown>(
                                  {RecordingDialogs::Shown{Kind::Confirmation, question}}));
}

} // namespace

class TestResetAll : public QObject
{
    Q_OBJECT

private slots:
    // Prepares the program's shared units once, before any fixture is built.
    void initTestCase() { initialiseProgramUnits(); }

    // One step whose every cell holds the defaults, however the panel was bound, and the
    // panel bound to it with the write-back flag as it was.
    void viscosityReset_data()
    {
        QTest::addColumn<int>("boundRow");
        QTest::addColumn<bool>("writeBack");
        // Four cases: the panel bound to row 1 or row 3, each with write-back on and off.
        for (const int row : {1, 3})
            for (const bool writeBack : {true, false})
                QTest::addRow("bound to %d, write-back %s", row, writeBack ? "on" : "off")
                    << row << writeBack;
    }
    void viscosityReset()
    {
        QFETCH(int, boundRow);
        QFETCH(bool, writeBack);
        WindowFixture fixture;
        makeFiveSteps(fixture);
        bindRow(fixture, boundRow, writeBack);

        resetViscosity(fixture, true);
        // Whatever row was bound, the five steps collapse into one row that equals defaultRow. Its
        // locked cells keep their "#".
        QCOMPARE(gridState(fixture), QStringList{defaultRow});
        QCOMPARE(TotalStep_Count, 1);
        QCOMPARE(current_Step, 1);
        QCOMPARE(selected_Step, 1);
        QCOMPARE(Control_Grid_change, writeBack);
        // The reset also sets the key press counter back to zero.
        QCOMPARE(KeyPressCounter, 0);

        const struct
        {
            const char *name;
            int index;
        } lists[] = {{"DataCol", 4},       {"QCType", 2},        {"EndType", 0},
                     {"cbx_Operation", 0}, {"Spindle_CmbBx", 0}, {"Screen_CmbBx", 0},
                     {"Xaxis_CmbBx", 5},   {"Yaxis_CmbBx", 6},   {"MathMod_CmbBx", 6},
                     {"PostAvr_CmbBx", 0}};
        for (const auto &list : lists)
            QVERIFY2(fixture.control<ComboList>(list.name)->currentIndex() == list.index,
                     list.name);
        for (const char *name :
             {"use_temp_setPoint", "CheckBox1", "CheckBox2", "Savetopath_ChckBx"})
            QVERIFY2(!fixture.control<CheckBox>(name)->isChecked(), name);
        QCOMPARE(fixture.control<Edit>("Temperature")->text(), QStringLiteral("---"));
        QCOMPARE(fixture.control<Edit>("Speed")->text(), QStringLiteral("0.00"));
        QCOMPARE(fixture.control<Edit>("AdvEdit1")->text(), QStringLiteral("1"));
        QCOMPARE(fixture.control<Memo>("Instruction")->text(), QString());
        // QC type "Time" shows the time limit edits.
        QVERIFY(!fixture.control("HH_limitLow")->isHidden()); // the QC time edits show
        QCOMPARE(fixture.control<QLabel>("AdvSmoothLabel11")->text(), QStringLiteral("Step 1"));

        auto *add = fixture.control<QPushButton>("AddStep_Btn");
        auto *insert = fixture.control<QPushButton>("InsertStep_Btn");
        // With one step left, the Add button names step 2. Insert stays disabled while Delete is
        // enabled.
        QCOMPARE(add->text(), QStringLiteral("Add step 2"));
        QCOMPARE(add->toolTip(), QStringLiteral("Create new step"));
        QCOMPARE(insert->toolTip(), QStringLiteral("Insert test step"));
        QVERIFY(add->isEnabled());
        QVERIFY(!insert->isEnabled());
        QVERIFY(fixture.control("DeleteStep_Btn")->isEnabled());

        // Later panel edits go to row 1, and only while the flag is on.
        fixture.control<Edit>("Speed")->setTextAndRunOnChange("3");
        // With write-back on, the panel's "3" reaches row 1's Speed cell. With it off, the cell
        // keeps the reset's "0.00".
        QCOMPARE(fixture.grid()->cellText(StepCol::SPEED, 1),
                 writeBack ? QStringLiteral("3") : QStringLiteral("0.00"));
        QCOMPARE(fixture.dialogs.texts(Kind::Message), QStringList());
    }

    // After a load of a file without steps the grid has none: the reset makes step 1
    // from the defaults.
    void viscosityResetOfAGridWithoutSteps()
    {
        WindowFixture fixture;
        makeFiveSteps(fixture);
        // A program with Steps=0 leaves the grid with its header row only, which is the case the
        // reset must fill.
        fixture.window->LoadViscosityTest(verifiedProgramText("[GENERAL]\nSteps=0\n"));
        QCOMPARE(fixture.grid()->rowCountWithHeader(), 1);

        resetViscosity(fixture, true);
        QCOMPARE(gridState(fixture), QStringList{defaultRow});
        QCOMPARE(TotalStep_Count, 1);
        QCOMPARE(selected_Step, 1);
        // Here write-back is off after the load and the reset, so later panel edits do not reach
        // the new row.
        QCOMPARE(Control_Grid_change, false);
        QVERIFY(fixture.control("DeleteStep_Btn")->isEnabled());
        QVERIFY(fixture.control("AddStep_Btn")->isEnabled());

        // The new step is a step like any other: Add Step appends step 2 after it.
        fixture.control<QPushButton>("AddStep_Btn")->click();
        // The header plus steps 1 and 2.
        QCOMPARE(fixture.grid()->rowCountWithHeader(), 3);
        QCOMPARE(fixture.grid()->cellText(StepCol::STEP, 2), QStringLiteral("2"));
    }

    // The reset sets QC type "Time" with both limits 0, so a save right after it stops at
    // the limits and writes nothing: the operator sets them, or another QC type, first.
    void aSaveRightAfterTheResetStopsAtItsEqualLimits()
    {
        WindowFixture fixture;
        makeFiveSteps(fixture);
        resetViscosity(fixture, true);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("reset.vsp"));
        fixture.dialogs.clear();
        // The save dialog is answered with a file inside a temporary folder. If that file does not
        // exist afterwards, the save wrote nothing.
        fixture.dialogs.answerNextFileDialog(FileChoice{file, 1});
        fixture.control<QPushButton>("SaveViscProgram_btn")->click();
        // The save reports the equal limits twice: first in general, then naming step 1.
        QCOMPARE(fixture.dialogs.texts(Kind::Information),
                 (QStringList{"High limit could not be less or equal to low limit.",
                              "In step 1 high limit is less or equal to low limit."}));
        QVERIFY(!QFile::exists(file));
    }

    // The yield page back to its start: QY-71, every number zero, the set point and the
    // results path off. The report lists, the viscosity page and the units stay.
    void yieldReset()
    {
        // A comma decimal separator, so every zeroed number below must read "0,00".
        WindowFixture fixture(QLatin1Char(','));
        makeFiveSteps(fixture);
        showYieldPage(fixture);
        // A non-default stress unit chosen before the load. The reset must leave it at 1.
        fixture.window->StressUnitCmbBoxItemSelected(nullptr, 1);
        fixture.window->LoadYieldTest(verifiedProgramText(
            "[GENERAL]\nSpindle=73\nImmersionMark=1\nRunSpeed=2.5\nPreShearSpeed=100\n"
            "ZeroSpeed=0.25\nTemperature=25\nWaitTime=125\nPreShearTime=59\nTorqueReduction=5\n"
            "YieldLimitLow=10\nYieldLimitHigh=20\nResultsPath=/data\nUseResultsPath=1\n"
            "Instructions=Stir\nResultsScreen=3\nXAxis=4\nYAxis=5\n"));
        // The loaded program leaves the immersion mark list disabled; the reset enables it again.
        QVERIFY(!fixture.control("ImmersionMark")->isEnabled());
        const QStringList gridBefore = gridState(fixture);

        fixture.dialogs.clear();
        fixture.dialogs.answerNextConfirmation(true);
        fixture.control<QPushButton>("AdvSmoothButton2")->click();
        QCOMPARE(fixture.dialogs.texts(Kind::Confirmation), QStringList{question});
        QCOMPARE(fixture.dialogs.shown.size(), 1);

        // The spindle list goes to index 47, not 0.
        QCOMPARE(fixture.control<ComboList>("Spindle")->currentIndex(), 47);
        QCOMPARE(fixture.control<ComboList>("ImmersionMark")->currentIndex(), 0);
        QVERIFY(fixture.control("ImmersionMark")->isEnabled());
        for (const char *name : {"PreShearSpeed", "ZeroSpeed", "RunSpeed", "Temperature1",
                                 "TorqueReduction", "YieldLimitLow", "YieldLimitHigh"})
            QVERIFY2(fixture.control<Edit>(name)->text() == QStringLiteral("0,00"), name);
        QCOMPARE(fixture.control<Edit>("PSmin")->text(), QStringLiteral("0"));
        QCOMPARE(fixture.control<Edit>("PSsec")->text(), QStringLiteral("00"));
        QCOMPARE(fixture.control<Edit>("WTmin")->text(), QStringLiteral("0"));
        QCOMPARE(fixture.control<Edit>("WTSec")->text(), QStringLiteral("00"));
        // The times are zeroed in the globals as well as in their minute and second edits.
        QCOMPARE(Waittime, 0);
        QCOMPARE(preSheartime, 0);
        QVERIFY(!fixture.control<CheckBox>("usesetpoint")->isChecked());
        // With the set point off, the temperature edit and both of its labels are hidden
        // explicitly, not just by a hidden parent.
        for (const char *name : {"Label12", "Temperature1", "yld_temp_lbl"})
            QVERIFY2(WindowFixture::explicitlyHidden(fixture.control(name)), name);
        QVERIFY(!fixture.control<CheckBox>("UseResultsPath")->isChecked());
        QCOMPARE(fixture.control<Edit>("ResultsPath")->text(), QString());
        QCOMPARE(fixture.control<Memo>("Instruction1")->text(), QString());
        // The report lists keep the 3, 4 and 5 the program loaded.
        QCOMPARE(fixture.control<ComboList>("ResultsScreen")->currentIndex(), 3);
        QCOMPARE(fixture.control<ComboList>("XAxis")->currentIndex(), 4);
        QCOMPARE(fixture.control<ComboList>("YAxis")->currentIndex(), 5);
        QCOMPARE(fixture.control<ComboList>("StressUnitCmbBox")->currentIndex(), 1);
        // The yield reset leaves every viscosity step cell and lock as it was.
        QCOMPARE(gridState(fixture), gridBefore);
    }

    // No changes nothing on either page.
    void answeredNo_data()
    {
        // One case per reset button, named by the control's object name.
        QTest::addColumn<QString>("button");
        QTest::newRow("viscosity") << "AdvSmoothButton3";
        QTest::newRow("yield") << "AdvSmoothButton2";
    }
    void answeredNo()
    {
        QFETCH(QString, button);
        WindowFixture fixture;
        makeFiveSteps(fixture);
        // Both pages get non-default state: a bound row with write-back on, a yield speed, and the
        // yield set point ticked.
        bindRow(fixture, 3, true);
        fixture.control<Edit>("RunSpeed")->setTextAndRunOnChange("2");
        fixture.control<CheckBox>("usesetpoint")->setCheckedAndRunOnClick(true);
        const QStringList grid = gridState(fixture);
        const QStringList controls = controlState(fixture);

        fixture.dialogs.clear();
        fixture.dialogs.answerNextConfirmation(false);
        // The fixture looks controls up by a C string, so the row's name is converted to Latin-1.
        fixture.control<QPushButton>(button.toLatin1().constData())->click();
        QCOMPARE(fixture.dialogs.texts(Kind::Confirmation), QStringList{question});
        QCOMPARE(gridState(fixture), grid);
        QCOMPARE(controlState(fixture), controls);
        QCOMPARE(selected_Step, 3);
        QCOMPARE(TotalStep_Count, 5);
        // The ticked set point keeps the yield temperature shown; a reset that went ahead would
        // have hidden it.
        QVERIFY(!WindowFixture::explicitlyHidden(fixture.control("Temperature1")));
    }
};

QTEST_MAIN(TestResetAll)
#include "tst_resetall.moc"
