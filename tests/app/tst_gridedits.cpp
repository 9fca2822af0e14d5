#include "support/operatorsession.h"

#include "stepgridcolumns.h"

#include "app/platform/combolist.h"
#include "app/platform/edit.h"
#include "editor/editorstate.h"

#include <QtTest>

// Edits made in the step grid's own cells: the panel shows the row after each of them,
// a pick in a list cell does what the same pick in the panel does, and a duration cell
// takes only what its time group can show.
class TestGridEdits : public QObject, private OperatorSession
{
    Q_OBJECT

private:
    // Every cell of every step, and the step panel as the operator sees it.
    QStringList snapshot() const
    {
        QStringList seen;
        for (int row = 1; row < grid()->rowCountWithHeader(); ++row) {
            for (int column = StepCol::SPEED; column < StepCol::count; ++column)
                seen << QStringLiteral("%1,%2 ").arg(column).arg(row) + op().cell(column, row);
        }
        static const char *const panel[] = {
            "AdvSmoothLabel11", "Speed",        "Temperature",   "Density",     "DataCol",
            "HHAdvEdit",        "MMAdvEdit",    "SSAdvEdit",     "MMAvrTime",   "SSAvrTime",
            "CheckBox2",        "EndType",      "cbx_Operation", "EndVal1_lbl", "EndVal",
            "HH_EndVal",        "MM_EndVal",    "SS_EndVal",     "EndVal2_lbl", "EndTolerance",
            "EndTol_lbl",       "MM_Stable",    "SS_Stable",     "QCType",      "QCLow",
            "QCHigh",           "HH_limitLow",  "MM_limitLow",   "SS_limitLow", "HH_limitHigh",
            "MM_limitHigh",     "SS_limitHigh", "QCLOW_lbl",     "CheckBox1"};
        for (const char *name : panel)
            seen << QString::fromLatin1(name) + u'=' + op().state(name);
        seen
            << QStringLiteral("write-back %1, step %2").arg(Control_Grid_change).arg(selected_Step);
        return seen;
    }

private slots:
    void initTestCase() { initialiseProgramUnits(); }
    void init() { start(u'.'); }
    void cleanup() { stop(); }

    // The same pick made once in a list cell of the grid and once in the panel's list,
    // each in a window of its own: rows, panel and messages come out alike.
    void aGridPickIsThePanelsPick_data()
    {
        QTest::addColumn<QString>("before"); // operator actions first
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("item");
        QTest::newRow("Torque 50 ± 2 to Viscosity")
            << "pick EndType 3;type EndVal 50;type EndTolerance 2" << 1 << int(StepCol::EndType)
            << 4;
        QTest::newRow("Time 90 s to # of Points")
            << "type SS_EndVal 30;type MM_EndVal 1" << 1 << int(StepCol::EndType) << 1;
        QTest::newRow("Temperature ↑ to Torque")
            << "pick EndType 5;pick cbx_Operation 4;type EndVal 3" << 1 << int(StepCol::EndType)
            << 3;
        QTest::newRow("Multi Point Averaging to Single Point")
            << "pick DataCol 3;type SSAdvEdit 20;type SSAvrTime 10" << 1 << int(StepCol::DataCol)
            << 0;
        QTest::newRow("QC Torque to None")
            << "pick QCType 3;type QCLow 1;type QCHigh 5" << 1 << int(StepCol::QCType) << 5;
        QTest::newRow("QC Time to Viscosity")
            << "pick QCType 2;type SS_limitHigh 40" << 1 << int(StepCol::QCType) << 4;
        // Picked in a row the panel does not show: the panel shows it first.
        QTest::newRow("another row")
            << "pick EndType 3;type EndVal 50;click AddStep_Btn;type EndVal 60" << 1
            << int(StepCol::EndType) << 4;
    }
    void aGridPickIsThePanelsPick()
    {
        QFETCH(QString, before);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, item);
        const QMap<int, const char *> panelList{{StepCol::DataCol, "DataCol"},
                                                {StepCol::EndType, "EndType"},
                                                {StepCol::QCType, "QCType"}};
        op().act(before);
        op().pickInGrid(column, row, item);
        const QStringList inGrid = snapshot();
        const QStringList messagesInGrid = dialogs().texts(RecordingDialogs::Kind::Message);
        stop();

        start(u'.');
        op().act(before);
        op().clickRow(row, column); // as the grid's pick begins
        op().pick(panelList.value(column), item);
        QCOMPARE(inGrid, snapshot());
        QCOMPARE(messagesInGrid, dialogs().texts(RecordingDialogs::Kind::Message));
    }

    // The operator's first scenario to its end: after the grid's pick, what is typed in
    // the panel and the row agree.
    void afterAGridPickThePanelWritesTheRowItShows()
    {
        op().act("pick EndType 3;type EndVal 50;type EndTolerance 2");
        op().pickInGrid(StepCol::EndType, 1, 4);
        QCOMPARE(op().cells(1, "10=;11="), (QStringList{"10=open 0.00", "11=open 0.00"}));
        op().act("type EndVal 70;type EndTolerance 3");
        QCOMPARE(op().cells(1, "10=;11="), (QStringList{"10=open 70", "11=open 3"}));
    }

    // A value typed into a cell of the row the panel shows is in the panel when the cell
    // is left, and the rule of the field that shows it runs as on leaving that field.
    void aTypedCellReachesThePanel_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("panel"); // expected states
        QTest::addColumn<QString>("cells"); // expected cells of row 1
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("speed out of range")
            << "" << int(StepCol::SPEED) << "999"
            << "Speed=shown 0"
            << "1=open 0" << QStringList{"Speed must be between 0 and 250 RPM."};
        QTest::newRow("speed") << "" << int(StepCol::SPEED) << "100"
                               << "Speed=shown 100"
                               << "1=open 100" << QStringList();
        QTest::newRow("density out of range")
            << "" << int(StepCol::Density) << "10"
            << "Density=shown 1.00"
            << "7=open 1.00" << QStringList{"Density limit is between 0 and 9.999 g/cm3"};
        QTest::newRow("negative viscosity")
            << "pick EndType 4" << int(StepCol::EndVal) << "-5"
            << "EndVal=shown 0.0"
            << "10=open 0.0"
            << QStringList{"Viscosity limit is between 0.00 and 10000000000.00 cP"};
        QTest::newRow("tolerance of Δ")
            << "pick EndType 3;pick cbx_Operation 3" << int(StepCol::EndTolerance) << "5"
            << "EndVal=shown 5"
            << "11=open 5" << QStringList();
        // A higher low limit raises the high one, in the panel and in the row.
        QTest::newRow("QC low above high")
            << "pick QCType 3;type QCHigh 5" << int(StepCol::QCLow) << "7"
            << "QCLow=shown 7;QCHigh=shown 8"
            << "15=open 7;16=open 8" << QStringList();
        QTest::newRow("interval") << "pick DataCol 2" << int(StepCol::IntTime) << "3723"
                                  << "HHAdvEdit=shown 01;MMAdvEdit=shown 02;SSAdvEdit=shown 03"
                                  << "4=open 3723" << QStringList();
    }
    void aTypedCellReachesThePanel()
    {
        QFETCH(QString, before);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, panel);
        QFETCH(QString, cells);
        QFETCH(QStringList, messages);
        op().act(before);
        op().typeInGrid(column, 1, typed);
        QCOMPARE(op().states(panel), listItems(panel));
        QCOMPARE(op().cells(1, cells), listItems(cells));
        QCOMPARE(dialogs().texts(RecordingDialogs::Kind::Message), messages);
        // The panel goes on writing into the row it shows.
        op().act("type Density 2");
        QCOMPARE(grid()->cellText(StepCol::Density, 1), QStringLiteral("2"));
    }

    // A cell of the row the panel shows takes nothing while the field that shows it is
    // disabled, as no rule can judge a value then: neither row nor field gets it.
    void aCellOfADisabledFieldTakesNothing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("field");
        const QString kinematic = QStringLiteral("type Density 0;pick ViscUnitCmbBox 4;");
        QTest::newRow("QC low limit of a viscosity in cSt")
            << kinematic + "pick QCType 4" << int(StepCol::QCLow) << "QCLow";
        QTest::newRow("QC high limit of a viscosity in cSt")
            << kinematic + "pick QCType 4" << int(StepCol::QCHigh) << "QCHigh";
        QTest::newRow("end viscosity in cSt")
            << kinematic + "pick EndType 4" << int(StepCol::EndVal) << "EndVal";
    }
    void aCellOfADisabledFieldTakesNothing()
    {
        QFETCH(QString, before);
        QFETCH(int, column);
        QFETCH(QString, field);
        op().act(before);
        const QByteArray name = field.toLatin1();
        QVERIFY(!op().edit(name.constData())->isEnabled());
        dialogs().clear();
        op().clickRow(1, column);
        const QString cell = op().cell(column, 1);
        const QString shown = op().state(name.constData());
        QTest::keyClick(grid(), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-99"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), grid(), 1000);
        QCOMPARE(op().cell(column, 1), cell);
        QCOMPARE(op().state(name.constData()), shown);
        QCOMPARE(dialogs().shown.size(), 0);
    }

    // The floating unit panel is a window of its own: the wheel over its lists, while the
    // operator types into a cell or a field of the main window, leaves the focus there and
    // turns nothing, so that no unit change closes the field under a value its rule has
    // not judged. A click into the panel first leaves the field, and its rule runs.
    void theWheelOverTheFloatingPanelTurnsNothing_data()
    {
        QTest::addColumn<bool>("inCell");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("field");
        QTest::newRow("QC low limit cell") << true << int(StepCol::QCLow) << "QCLow";
        QTest::newRow("QC low limit field") << false << int(StepCol::QCLow) << "QCLow";
        QTest::newRow("QC high limit field") << false << int(StepCol::QCHigh) << "QCHigh";
    }
    void theWheelOverTheFloatingPanelTurnsNothing()
    {
        QFETCH(bool, inCell);
        QFETCH(int, column);
        QFETCH(QString, field);
        op().act("type Density 0;pick QCType 4");
        fixture().control<QDockWidget>("AdvToolPanelTab1")->setFloating(true);
        settleLayouts();
        // Shown as a window, the panel takes the activation; the operator works on in the
        // main window.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(),
                                  fixture().control<QWidget>("AdvToolPanelTab1"), 1000);
        fixture().window->activateWindow();
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), fixture().window.get(), 1000);
        const QByteArray name = field.toLatin1();
        if (inCell) {
            op().clickRow(1, column);
            QTest::keyClick(grid(), Qt::Key_F2);
        } else {
            op().enter(name.constData());
        }
        const QPointer<QWidget> typing = QApplication::focusWidget();
        QVERIFY(typing && typing != grid());
        QTest::keyClick(typing, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typing, QStringLiteral("-99"));
        dialogs().clear();

        // Four notches down would turn cP into cSt.
        auto *units = op().list("ViscUnitCmbBox");
        const QPointF at = QRectF(units->rect()).center();
        for (int notch = 0; notch < 4; ++notch) {
            QWheelEvent wheel(at, units->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(units, &wheel);
        }
        QCOMPARE(units->currentText(), QStringLiteral("cP"));
        QVERIFY(op().edit(name.constData())->isEnabled());
        QCOMPARE(QApplication::focusWidget(), typing.data());
        QCOMPARE(dialogs().shown.size(), 0);
    }

    // A cell left for the yield page is judged as the panel's field left that way: the
    // page is hidden by then, and its row gets the reset all the same.
    void aCellLeftForTheYieldPageIsJudged()
    {
        op().clickRow(1, StepCol::SPEED);
        QTest::keyClick(grid(), Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor && editor != grid());
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, QStringLiteral("999"));
        op().clickTab("AdvToolBarPager1", 1);
        QCOMPARE(dialogs().texts(RecordingDialogs::Kind::Message),
                 QStringList{"Speed must be between 0 and 250 RPM."});
        QCOMPARE(grid()->cellText(StepCol::SPEED, 1), QStringLiteral("0"));
        op().clickTab("AdvToolBarPager1", 0);
        QCOMPARE(op().text("Speed"), QStringLiteral("0"));
    }

    // A window going away while a cell is edited runs no rule of the window it was: the
    // edit is dropped, not committed by the focus leaving it during the teardown.
    void aWindowGoneWhileACellIsEditedRunsNothing()
    {
        op().clickRow(1, StepCol::SPEED);
        QTest::keyClick(grid(), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("999"));
        fixture().window.reset();
        QCOMPARE(dialogs().texts(RecordingDialogs::Kind::Message), QStringList());
    }

    // A check box ticked or cleared in the grid's cell is ticked or cleared in the panel.
    void aToggledCellReachesThePanel_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("box");
        QTest::newRow("point at end")
            << "pick DataCol 2" << int(StepCol::CollectPointAtEnd) << "CheckBox2";
        QTest::newRow("into the average")
            << "pick PostAvr_CmbBx 1" << int(StepCol::CalcAvrg) << "CheckBox1";
    }
    void aToggledCellReachesThePanel()
    {
        QFETCH(QString, before);
        QFETCH(int, column);
        QFETCH(QString, box);
        op().act(before);
        op().clickRow(1, column);
        const QString shown = op().state(qPrintable(box));
        QTest::keyClick(grid(), Qt::Key_Space);
        const QString toggled = grid()->cellText(column, 1) == QStringLiteral("1")
                                    ? QStringLiteral("shown ticked")
                                    : QStringLiteral("shown clear");
        QVERIFY(op().state(qPrintable(box)) != shown);
        QCOMPARE(op().state(qPrintable(box)), toggled);
    }

    // A duration cell takes what the panel's group for it can show: the key that would
    // go beyond is refused as a key that makes no number is.
    void durationCellsHoldWhatThePanelCanShow_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("panel");
        const QString averaging = QStringLiteral("pick DataCol 3");
        QTest::newRow("averaging, an hour") << averaging << int(StepCol::AvgTime) << "3600"
                                            << "360"
                                            << "MMAvrTime=shown 06;SSAvrTime=shown 00";
        QTest::newRow("averaging, 29:59") << averaging << int(StepCol::AvgTime) << "1799"
                                          << "1799"
                                          << "MMAvrTime=shown 29;SSAvrTime=shown 59";
        QTest::newRow("interval, 277 hours") << averaging << int(StepCol::IntTime) << "999999"
                                             << "99999"
                                             << "HHAdvEdit=shown 27";
        QTest::newRow("interval, 99:59:59") << averaging << int(StepCol::IntTime) << "359999"
                                            << "359999"
                                            << "HHAdvEdit=shown 99";
        QTest::newRow("stable period, 31 min")
            << "pick EndType 3;pick cbx_Operation 3" << int(StepCol::StablePeriod) << "1860"
            << "186"
            << "MM_Stable=shown 03;SS_Stable=shown 06";
        QTest::newRow("end time") << "" << int(StepCol::EndVal) << "360000"
                                  << "36000"
                                  << "HH_EndVal=shown 10";
        QTest::newRow("QC time limit") << "pick QCType 2" << int(StepCol::QCHigh) << "400000"
                                       << "40000"
                                       << "HH_limitHigh=shown 11";
        QTest::newRow("viscosity end value is no duration")
            << "pick EndType 4" << int(StepCol::EndVal) << "999999"
            << "999999"
            << "EndVal=shown 999999";
    }
    void durationCellsHoldWhatThePanelCanShow()
    {
        QFETCH(QString, before);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, panel);
        op().act(before + QStringLiteral(";click AddStep_Btn;row 1"));
        dialogs().shown.clear();
        op().typeInGrid(column, 1, typed);
        QCOMPARE(grid()->cellText(column, 1), kept);
        // Showing the row again refuses nothing.
        op().clickRow(2);
        op().clickRow(1);
        QCOMPARE(op().states(panel), listItems(panel));
        QVERIFY(dialogs().shown.isEmpty());
    }
};

QTEST_MAIN(TestGridEdits)
#include "tst_gridedits.moc"
