/*
 * Exercises the step panel's Add, Insert and Delete buttons through an operator session. It checks
 * grid rows, step numbering, the bound step, button states, captions, hints, focus and layout.
 * Steps are named by setting each row's speed to ten times its row number, so a list of speeds
 * shows which steps survive and in what order. Helpers read rows from 1 onwards and compare rows
 * from the speed column on, since renumbering rewrites the step column; they also join the Add and
 * Insert tooltips. The 25-step limit is checked for buttons, hints, keyboard focus and repeated
 * Enter presses.
 */
#include "support/operatorsession.h"

#include "stepgridcolumns.h"

#include "app/platform/combolist.h"
#include "app/platform/edit.h"
#include "editor/editorstate.h"

#include <QPushButton>
#include <QtTest>

// Adding, inserting and deleting steps with the panel's buttons.
class TestSteps : public QObject, private OperatorSession
{
    Q_OBJECT

private:
    // Each step row's speed, which the tests make the step's own name.
    QStringList speeds() const
    {
        // Row 0 is the header, so step rows run from 1 to rowCountWithHeader() - 1.
        QStringList texts;
        for (int row = 1; row < grid()->rowCountWithHeader(); ++row)
            texts << grid()->cellText(StepCol::SPEED, row);
        return texts;
    }

    void nameSteps()
    {
        // Row 3 gets speed "30", so any step can be traced by its speed after rows move.
        for (int row = 1; row < grid()->rowCountWithHeader(); ++row)
            grid()->setCellText(StepCol::SPEED, row, QString::number(row * 10));
    }

    // The cells of a step after its number, which the steps' renumbering leaves alone.
    QStringList stepTexts(int row) const
    {
        QStringList texts;
        // Starting at SPEED leaves out the step-number column, which changes whenever rows shift.
        for (int column = StepCol::SPEED; column < StepCol::count; ++column)
            texts << grid()->cellText(column, row);
        return texts;
    }

    QList<QStringList> allStepTexts() const
    {
        QList<QStringList> steps;
        for (int row = 1; row < grid()->rowCountWithHeader(); ++row)
            steps << stepTexts(row);
        return steps;
    }

    QString hints() const
    {
        // The two tooltips are joined with '|' so that both compare as one string.
        return fixture().control("AddStep_Btn")->toolTip() + u'|' +
               fixture().control("InsertStep_Btn")->toolTip();
    }

private slots:
    void initTestCase() { initialiseProgramUnits(); }
    void init() { start(u'.'); }
    void cleanup() { stop(); }

    // Add copies the panel into a new last row; the end value goes to the column its
    // operation uses, the unused ones get fillers with the locale's separator.
    void addCopiesThePanel_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("cells"); // of row 2
        // 01:30 gives 90 s in column 10; the unused tolerance and drop columns get "0.0" and the
        // stable column gets "0".
        QTest::newRow("Time, 90 s")
            << QChar(u'.') << "type Speed 100;type MM_EndVal 01;type SS_EndVal 30"
            << "1=open 100;10=open 90;11=open 0.0;12=open 0.0;13=open 0";
        // Under Δ the EndVal of 2.5 goes into column 11, and MM_Stable 02 becomes 120 s in column
        // 13.
        QTest::newRow("Δ 2.5 with 120 s")
            << QChar(u'.')
            << "pick EndType 5;pick cbx_Operation 3;type EndVal 2.5;type MM_Stable 02"
            << "10=open 0.0;11=open 2.5;12=open 0.0;13=open 120";
        QTest::newRow("Δ under a comma")
            << QChar(u',')
            << "pick EndType 3;pick cbx_Operation 3;type EndVal 2.5;type MM_Stable 02"
            << "10=open 0,0;11=open 2,5;12=open 0,0;13=open 120";
        // Under ↑ the typed 3 goes into column 12 as "3", while the fillers use the comma.
        QTest::newRow("↑ under a comma")
            << QChar(u',') << "pick EndType 5;pick cbx_Operation 4;type EndVal 3"
            << "10=open 0,0;11=open 0,0;12=open 3;13=open 0";
        // The tolerance typed as 1.5 is stored with the session's comma, as 1,5.
        QTest::newRow("Torque = under a comma")
            << QChar(u',') << "pick EndType 3;type EndVal 50;type EndTolerance 1.5"
            << "10=open 50;11=open 1,5;12=open 0,0;13=open 0";
        // Another QC type is picked first, so None is reached by a change of selection; None
        // leaves both limits locked at 0.
        QTest::newRow("QC None locks the limits") << QChar(u'.') << "pick QCType 3;pick QCType 5"
                                                  << "14=open None;15=locked 0;16=locked 0";
        QTest::newRow("QC time limits")
            << QChar(u'.') << "pick QCType 2;type SS_limitLow 30;type SS_limitHigh 45"
            << "15=open 30;16=open 45";
    }

    void addCopiesThePanel()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, actions);
        QFETCH(QString, cells);
        start(separator);
        // The actions run on the single starting step; Add then copies the panel into row 2 and
        // binds the panel to it.
        op().act(actions);
        op().click("AddStep_Btn");
        QCOMPARE(op().cells(2, cells), listItems(cells));
        QCOMPARE(op().text("AdvSmoothLabel11"), QStringLiteral("Step 2"));
        QCOMPARE(op().text("AdvEdit1"), QStringLiteral("2"));
        QCOMPARE(op().text("AddStep_Btn"), QStringLiteral("Add step 3"));
        QVERIFY(fixture().control("InsertStep_Btn")->isEnabled());
        QCOMPARE(selected_Step, 2);
        QCOMPARE(current_Step, 2);
        QCOMPARE(Control_Grid_change, false);
        QVERIFY(dialogs().shown.isEmpty());
    }

    void theStepLimit()
    {
        // Adding 24 to the first step reaches the 25-step limit.
        addSteps(24);
        QCOMPARE(op().steps(), 25);
        QCOMPARE(TotalStep_Count, 25);
        QCOMPARE(op().text("AddStep_Btn"), QStringLiteral("Add step 26"));
        QVERIFY(!fixture().control("AddStep_Btn")->isEnabled());
        QVERIFY(!fixture().control("InsertStep_Btn")->isEnabled());
        QCOMPARE(hints(), QStringLiteral("Can't add new test step, maximum limit of steps is "
                                         "reached|Can't insert test step, maximum limit of "
                                         "steps is reached"));
        // Deleting row 3 brings the count to 24, which re-enables both buttons, while the Add hint
        // still begins with the limit text.
        op().clickRow(3);
        op().click("DeleteStep_Btn");
        QCOMPARE(op().text("AdvEdit1"), QStringLiteral("24"));
        QVERIFY(fixture().control("AddStep_Btn")->isEnabled());
        QVERIFY(fixture().control("InsertStep_Btn")->isEnabled());
        QVERIFY(hints().startsWith(QStringLiteral("Can't add new test step")));
    }

    // The 25th step disables the button that made it while it holds the focus: the focus
    // goes to the panel's first field, where the space bar and Enter delete nothing, and
    // what is typed there goes into the step shown.
    void theLastStepLeavesTheFocusInThePanel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Add") << "AddStep_Btn";
        QTest::newRow("Insert") << "InsertStep_Btn";
    }
    void theLastStepLeavesTheFocusInThePanel()
    {
        QFETCH(QString, button);
        addSteps(23);
        // 23 more steps make 24; row 12 is bound, so Insert's new step 13 differs from Add's new
        // last step 25.
        op().clickRow(12);
        op().click(qPrintable(button));
        QCOMPARE(op().steps(), 25);
        auto *speed = fixture().control<Edit>("Speed");
        QCOMPARE(QApplication::focusWidget(), speed);
        // Space, Return and Enter go to the focused Speed field; the count check that follows
        // shows that none of them added or deleted a step.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(op().steps(), 25);
        // Add binds the new last step 25; Insert binds the step after the one clicked, 12 + 1 =
        // 13.
        const int shown = button == QLatin1String("AddStep_Btn") ? 25 : 13;
        QCOMPARE(op().text("AdvSmoothLabel11"), QStringLiteral("Step %1").arg(shown));
        // Ctrl+A then "55" replaces Speed's text, which is written into the shown row.
        QTest::keyClick(speed, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(speed, QStringLiteral("55"));
        QCOMPARE(grid()->cellText(StepCol::SPEED, shown), QStringLiteral("55"));
        QVERIFY(dialogs().shown.isEmpty());
    }

    // Enter held or pressed again on the button that makes the 25th step: the button
    // disables, the focus goes to the panel's first field, and no key makes a step more
    // or deletes one.
    void enterStopsAtTheStepLimit_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Add") << "AddStep_Btn";
        QTest::newRow("Insert") << "InsertStep_Btn";
    }
    void enterStopsAtTheStepLimit()
    {
        QFETCH(QString, button);
        addSteps(23);
        op().clickRow(12);
        QWidget *pressed = fixture().control(qPrintable(button));
        // Tab focus puts the keyboard on the button itself.
        pressed->setFocus(Qt::TabFocusReason);
        // Each key goes to whichever widget holds the focus at that press, so once the 25th step
        // moves the focus to Speed, later presses land there rather than on the button.
        for (int press = 0; press < 5; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        }
        QCOMPARE(op().steps(), 25);
        QCOMPARE(QApplication::focusWidget(), fixture().control("Speed"));
        QVERIFY(dialogs().shown.isEmpty());
    }

    void insertPutsDefaultsAfterTheSelectedStep_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("selected");
        QTest::newRow("step 3 of 5") << QChar(u'.') << 3;
        QTest::newRow("the last step under a comma") << QChar(u',') << 5;
    }

    void insertPutsDefaultsAfterTheSelectedStep()
    {
        QFETCH(QChar, separator);
        QFETCH(int, selected);
        start(separator);
        op().act("pick DataCol 2;pick EndType 3;pick QCType 5");
        addSteps(4);
        nameSteps();
        op().clickRow(selected);
        op().click("InsertStep_Btn");
        const int inserted = selected + 1;
        // The inserted step's zero is "0" + separator + "00", that is "0.00" or "0,00".
        const QString zero = QStringLiteral("0") + separator + QStringLiteral("00");
        QStringList expected = speeds();
        QStringList names{"10", "20", "30", "40", "50"};
        // Index `selected` in the 0-based list is the place right after step `selected`: for step
        // 3 of 5 the speeds become 10, 20, 30, 0.00, 40, 50.
        names.insert(selected, zero);
        QCOMPARE(expected, names);
        QStringList texts;
        // Seven columns of the new row are checked against fixed values; the interval, density and
        // end-value columns among them carry the separator-dependent zero.
        for (const int column : {2, 3, 4, 7, 8, 10, 14})
            texts << grid()->cellText(column, inserted);
        QCOMPARE(texts, (QStringList{"---", "Multi Point", "0", zero, "Torque", zero, "None"}));
        // Under the None QC type both limit cells are locked at the zero.
        QCOMPARE(op().cells(inserted, "15=;16="),
                 (QStringList{"15=locked " + zero, "16=locked " + zero}));
        QCOMPARE(op().text("AdvSmoothLabel11"), QStringLiteral("Step %1").arg(inserted));
        QCOMPARE(selected_Step, inserted);
        // Five steps plus the inserted one make 6, and the last row's step number is renumbered to
        // 6.
        QCOMPARE(op().text("AdvEdit1"), QStringLiteral("6"));
        QCOMPARE(grid()->cellText(StepCol::STEP, 6), QStringLiteral("6"));
        // Since the limit was never reached, both buttons keep their normal hints.
        QCOMPARE(hints(), QStringLiteral("Create new step|Insert test step"));
    }

    // Insert goes after the step the panel shows, also when a range is selected, and no
    // step but the new one changes: with the write-back flag on, the panel's handlers
    // that run during the insert write into the step shown.
    void insertActsOnTheStepShown_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("shiftClicked"); // the panel shows this step
        QTest::newRow("rows 3 to 5") << 3 << 5;
        QTest::newRow("rows 5 to 3") << 5 << 3;
    }

    void insertActsOnTheStepShown()
    {
        QFETCH(int, clicked);
        QFETCH(int, shiftClicked);
        addSteps(4);
        nameSteps();
        // Row 4 gets an interval of 06:40, which is 6 × 60 + 40 = 400 s; row 5 is then bound and
        // its mode changed.
        op().act("row 4;pick DataCol 2;type MMAdvEdit 06;type SSAdvEdit 40;"
                 "row 5;pick DataCol 0");
        QCOMPARE(grid()->cellText(StepCol::IntTime, 4), QStringLiteral("400"));
        // Every step is captured before the range is selected, to prove later that only the new
        // row was added.
        QList<QStringList> steps = allStepTexts();
        op().clickRow(clicked);
        op().shiftClickRow(shiftClicked);
        QCOMPARE(op().text("AdvSmoothLabel11"), QStringLiteral("Step %1").arg(shiftClicked));
        // Entering Density turns write-back on, so any panel handler run by the insert writes into
        // the step shown.
        op().enter("Density");
        op().click("InsertStep_Btn");

        const int inserted = shiftClicked + 1;
        QCOMPARE(grid()->cellText(StepCol::SPEED, inserted), QStringLiteral("0.00"));
        // The new row goes in at 0-based index inserted - 1, which is grid row inserted; every
        // other step must equal the snapshot.
        steps.insert(inserted - 1, stepTexts(inserted));
        QCOMPARE(allStepTexts(), steps);
        QCOMPARE(selected_Step, inserted);
        QCOMPARE(op().text("AdvSmoothLabel11"), QStringLiteral("Step %1").arg(inserted));
        // The selection and the current row both move to the new step.
        QCOMPARE(grid()->selectionTopRow(), inserted);
        QCOMPARE(grid()->currentStepRow(), inserted);
    }

    // A mode picked while a range is selected goes into the step shown alone, and Add
    // copies it into the new last step.
    void aModePickedOverARangeThenAdd()
    {
        addSteps(2);
        nameSteps();
        const QList<QStringList> steps = allStepTexts();
        op().clickRow(1);
        op().shiftClickRow(3);
        // The pick writes step 3, which the panel shows after the shift-click; steps 1 and 2 keep
        // their texts.
        op().pick("DataCol", 2);
        op().click("AddStep_Btn");
        QCOMPARE(allStepTexts().mid(0, 2), steps.mid(0, 2));
        // Row 4 copies the panel, so it matches step 3's speed of 30 and its Multi Point mode.
        for (const int row : {3, 4}) {
            QCOMPARE(grid()->cellText(StepCol::SPEED, row), QStringLiteral("30"));
            QCOMPARE(grid()->cellText(StepCol::DataCol, row), QStringLiteral("Multi Point"));
        }
        QCOMPARE(selected_Step, 4);
        QCOMPARE(grid()->selectionTopRow(), 4);
    }

    // Delete removes the step the panel shows, one step a click, whatever range is
    // selected around it.
    void deleteRemovesTheStepShown_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("shiftClicked"); // 0: none; else the panel shows this step
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<int>("bound");
        // Deleting step 2 of 10, 20, 30 leaves 10, 30 and binds step 2, now the former step 3.
        // Deleting the last step binds the new last one. With a range, the shift-clicked step
        // goes, so rows 3 to 1 remove step 1 and bind step 1, now "20".
        QTest::newRow("step 2 of 3") << 2 << 0 << QStringList{"10", "30"} << 2;
        QTest::newRow("the last step") << 3 << 0 << QStringList{"10", "20"} << 2;
        QTest::newRow("rows 1 to 3") << 1 << 3 << QStringList{"10", "20"} << 2;
        QTest::newRow("rows 3 to 1") << 3 << 1 << QStringList{"20", "30"} << 1;
        QTest::newRow("rows 1 to 2") << 1 << 2 << QStringList{"10", "30"} << 2;
    }

    void deleteRemovesTheStepShown()
    {
        QFETCH(int, clicked);
        QFETCH(int, shiftClicked);
        QFETCH(QStringList, left);
        QFETCH(int, bound);
        addSteps(2);
        nameSteps();
        // Another row is clicked first, so the click on `clicked` is a change of row.
        op().clickRow(clicked == 1 ? 2 : 1);
        op().clickRow(clicked);
        if (shiftClicked > 0)
            op().shiftClickRow(shiftClicked);
        op().click("DeleteStep_Btn");
        QCOMPARE(speeds(), left);
        QCOMPARE(TotalStep_Count, 2);
        QCOMPARE(op().text("AdvEdit1"), QStringLiteral("2"));
        QCOMPARE(op().text("AddStep_Btn"), QStringLiteral("Add step 3"));
        QCOMPARE(selected_Step, bound);
        QCOMPARE(op().text("AdvSmoothLabel11"), QStringLiteral("Step %1").arg(bound));
        // The Speed field shows the name of the step now bound, so the panel has reloaded from a
        // surviving row.
        QCOMPARE(op().text("Speed"), left.at(bound - 1));
        // Renumbering keeps the step numbers consecutive across the removed step.
        QCOMPARE(grid()->cellText(StepCol::STEP, 2), QStringLiteral("2"));
        QCOMPARE(grid()->selectionTopRow(), bound);
        QCOMPARE(grid()->currentStepRow(), bound);
    }

    // Add Step's caption grows with the step count ("Add step 2", "Add step 12"); each
    // step button keeps the width of its widest caption, so that no button moves and
    // every caption fits.
    void theStepButtonsKeepTheirPlaces()
    {
        const QList<QPushButton *> buttons = {fixture().control<QPushButton>("AddStep_Btn"),
                                              fixture().control<QPushButton>("InsertStep_Btn"),
                                              fixture().control<QPushButton>("DeleteStep_Btn")};
        QStringList cut;
        // Processes pending events so the layout settles, then records each geometry and the
        // caption of any button narrower than its size hint.
        const auto places = [&] {
            QCoreApplication::processEvents();
            QList<QRect> rects;
            for (QPushButton *button : buttons) {
                rects << button->geometry();
                if (button->width() < button->sizeHint().width())
                    cut << button->text();
            }
            return rects;
        };
        const QList<QRect> atStart = places();
        // 24 clicks take the count from 1 to 25, through every caption up to "Add step 26".
        for (int steps = 2; steps <= 25; ++steps) {
            op().click("AddStep_Btn");
            QCOMPARE(places(), atStart);
        }
        QCOMPARE(op().text("AddStep_Btn"), QStringLiteral("Add step 26"));
        QCOMPARE(cut, QStringList());
    }

    void theLastStepStays()
    {
        addSteps(1);
        op().clickRow(1);
        op().shiftClickRow(2);
        // The first delete removes step 2, the one shown. The second, with one step left, removes
        // nothing and shows no dialog.
        op().click("DeleteStep_Btn");
        op().click("DeleteStep_Btn");
        QCOMPARE(op().steps(), 1);
        QCOMPARE(op().text("AdvEdit1"), QStringLiteral("1"));
        QCOMPARE(op().text("AddStep_Btn"), QStringLiteral("Add step 2"));
        QVERIFY(dialogs().shown.isEmpty());
    }
};

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// this Q_OBJECT class is declared in the .cpp.
QTEST_MAIN(TestSteps)
#include "tst_steps.moc"
