/*
 * Exercises the step panel's hour, minute and second edits, which make up one duration each:
 * interval, averaging, stable period, end time and QC limits. Each test starts a session with
 * every group shown, types into the edits and checks the edit's text, the duration global the
 * program keeps and the grid cell of row 1 together. Refused values raise a message and are reset,
 * while accepted ones add up as hours·3600 + minutes·60 + seconds. Other tests cover the focus
 * moving on by itself once an hour or minute edit is full, with the digits counted in
 * KeyPressCounter.
 */
#include "support/operatorsession.h"

#include "stepgridcolumns.h"

#include "app/platform/edit.h"
#include "editor/editorstate.h"

#include <QApplication>
#include <QtTest>

// The hour, minute and second edits of the step panel that act as one duration.
class TestTimeGroups : public QObject, private OperatorSession
{
    Q_OBJECT

private:
    Edit *edit(const char *name) const { return op().edit(name); }

private slots:
    void initTestCase() { initialiseProgramUnits(); }
    void init()
    {
        start();
        // Every group shown: multi point averaging, "Δ" on a temperature, QC time limits.
        op().act("pick DataCol 3;pick EndType 5;pick cbx_Operation 3;pick QCType 2");
        // Clearing here keeps any dialogs raised by the setup picks from counting against the test
        // itself.
        dialogs().clear();
    }
    void cleanup() { stop(); }

    // Each group's limits, messages and refusal texts; a refused value reaches neither the
    // duration nor the row.
    void limitsOfEachGroup_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("shown");   // the edit afterwards
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        const QString seconds = QStringLiteral("Maximum is 59 sec.");
        // An accepted value gives minutes·60 or hours·3600 in the cell: 59 minutes is 3540, 30
        // stable minutes 1800 and 99 hours 356400. A refused value resets the edit to "00" or, for
        // the stable minutes and QC low seconds, "0", and leaves the cell at 0. The message texts
        // are compared exactly.
        QTest::newRow("interval seconds")
            << "SSAdvEdit"
            << "60" << seconds << "00" << int(StepCol::IntTime) << "0";
        QTest::newRow("interval minutes 59") << "MMAdvEdit"
                                             << "59"
                                             << ""
                                             << "59" << int(StepCol::IntTime) << "3540";
        QTest::newRow("interval minutes 60") << "MMAdvEdit"
                                             << "60"
                                             << "Maximum  is 59 min."
                                             << "00" << int(StepCol::IntTime) << "0";
        QTest::newRow("averaging minutes 30") << "MMAvrTime"
                                              << "30"
                                              << "Maximum  is 29 min."
                                              << "00" << int(StepCol::AvgTime) << "0";
        QTest::newRow("stable minutes 30") << "MM_Stable"
                                           << "30"
                                           << ""
                                           << "30" << int(StepCol::StablePeriod) << "1800";
        QTest::newRow("stable minutes 31") << "MM_Stable"
                                           << "31"
                                           << "Maximum  is 30 min."
                                           << "0" << int(StepCol::StablePeriod) << "0";
        QTest::newRow("QC low seconds") << "SS_limitLow"
                                        << "75" << seconds << "0" << int(StepCol::QCLow) << "0";
        QTest::newRow("QC high hours") << "HH_limitHigh"
                                       << "99"
                                       << ""
                                       << "99" << int(StepCol::QCHigh) << "356400";
    }
    void limitsOfEachGroup()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(int, column);
        QFETCH(QString, cell);
        // The name is kept in a QByteArray so that the pointer from constData stays valid across
        // the calls below.
        const QByteArray name = edit.toLatin1();
        op().type(name.constData(), typed);
        QCOMPARE(dialogs().texts(RecordingDialogs::Kind::Message),
                 message.isEmpty() ? QStringList() : QStringList{message});
        // The this-> is needed because the fetched QString named edit hides the member function of
        // the same name.
        QCOMPARE(this->edit(name.constData())->text(), shown);
        QCOMPARE(grid()->cellText(column, 1), cell);
    }

    void theDurationAddsUpAndEmptiedEditsRefill()
    {
        op().type("HHAdvEdit", "01");
        op().type("MMAdvEdit", "02");
        op().type("SSAdvEdit", "03");
        // 1·3600 + 2·60 + 3 = 3723, stored in intervaltime and written to the row's cell.
        QCOMPARE(intervaltime, 3723);
        QCOMPARE(grid()->cellText(StepCol::IntTime, 1), QStringLiteral("3723"));
        // Emptying the minutes refills them with "00" and drops 120 seconds, leaving 3603, with no
        // message raised.
        op().type("MMAdvEdit", "");
        QCOMPARE(edit("MMAdvEdit")->text(), QStringLiteral("00"));
        QCOMPARE(intervaltime, 3603);
        QVERIFY(dialogs().shown.isEmpty());
    }

    void withTheFlagOffOnlyTheDurationChanges()
    {
        // With Control_Grid_change false, running the edit's change handler still sets highlimit
        // to 30 but leaves the grid's QC high cell at 0.
        Control_Grid_change = false;
        edit("SS_limitHigh")->setTextAndRunOnChange(QStringLiteral("30"));
        QCOMPARE(highlimit, 30);
        QCOMPARE(grid()->cellText(StepCol::QCHigh, 1), QStringLiteral("0"));
    }

    // The third digit typed into a full edit moves the focus on and is typed into the
    // next edit, where it counts as that edit's first.
    void digitsMoveTheFocusOn()
    {
        Edit *hours = edit("HH_EndVal");
        QVERIFY(hours);
        // End type 0 shows the end time group that these edits belong to.
        op().act("pick EndType 0");
        KeyPressCounter = 0;
        hours->setFocus(); // by code: the text is selected
        // The focus may arrive through the event loop, so it is polled for up to a second before
        // typing.
        QTRY_VERIFY_WITH_TIMEOUT(hours->hasFocus(), 1000);
        // Two digits fill the hours. The third moves the focus to the minutes, is typed there and
        // counts once in KeyPressCounter.
        QTest::keyClicks(hours, "123");
        QCOMPARE(hours->text(), QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit("MM_EndVal")));
        QCOMPARE(edit("MM_EndVal")->text(), QStringLiteral("3"));
        QCOMPARE(KeyPressCounter, 1);
    }

    // Each hour and minute edit counts the digits typed since it took the focus: digits
    // typed before, elsewhere, move no focus on early or late.
    void eachEditCountsFromItsFocus()
    {
        op().act("pick EndType 0");
        KeyPressCounter = 0;
        Edit *hours = edit("HH_EndVal");
        Edit *minutes = edit("MM_EndVal");
        hours->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(hours->hasFocus(), 1000);
        QTest::keyClicks(hours, "12");
        minutes->setFocus(); // its text is selected on entering
        QTRY_VERIFY_WITH_TIMEOUT(minutes->hasFocus(), 1000);
        // Had the count carried over from the hours' two digits, this digit would move the focus
        // on. Instead it replaces the selected minutes text, giving 12·3600 + 5·60 = 43500.
        QTest::keyClicks(minutes, "5");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(minutes));
        QCOMPARE(minutes->text(), QStringLiteral("5"));
        QCOMPARE(endtime, 12 * 3600 + 5 * 60);
    }

    // Durations typed straight through a group, from the first edit, with Tab or with the
    // focus moving on by itself. `before` is typed into the averaging minutes first.
    void aDurationTypedStraightThrough_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("clicked");  // else entered by Tab
        QTest::addColumn<QString>("typed"); // \t: Tab
        QTest::addColumn<QString>("shown"); // hours, minutes and seconds
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        // Each row's cell is the shown duration in seconds: 00 00 30 gives 30, 00 05 00 gives 300,
        // 12 34 56 gives 45296 and 01 02 03 gives 3723. The rows with a `before` value check that
        // digits typed into the averaging minutes first do not shift where the focus moves on.
        QTest::newRow("interval, with Tab") << ""
                                            << "HHAdvEdit" << false << "00\t00\t30\t"
                                            << "00 00 30" << int(StepCol::IntTime) << "30";
        QTest::newRow("interval, with Tab, digits typed before")
            << "1"
            << "HHAdvEdit" << false << "00\t00\t30\t"
            << "00 00 30" << int(StepCol::IntTime) << "30";
        QTest::newRow("end time, clicked") << ""
                                           << "HH_EndVal" << true << "000500"
                                           << "00 05 00" << int(StepCol::EndVal) << "300";
        QTest::newRow("end time, clicked, digits typed before")
            << "12"
            << "HH_EndVal" << true << "000500"
            << "00 05 00" << int(StepCol::EndVal) << "300";
        QTest::newRow("end time, entered by Tab") << ""
                                                  << "HH_EndVal" << false << "123456"
                                                  << "12 34 56" << int(StepCol::EndVal) << "45296";
        QTest::newRow("QC high limit, entered by Tab")
            << ""
            << "HH_limitHigh" << false << "010203"
            << "01 02 03" << int(StepCol::QCHigh) << "3723";
    }
    void aDurationTypedStraightThrough()
    {
        QFETCH(QString, before);
        QFETCH(QString, first);
        QFETCH(bool, clicked);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, column);
        QFETCH(QString, cell);
        op().act("pick EndType 0");
        if (!before.isEmpty())
            op().type("MMAvrTime", before);
        Edit *start = edit(qPrintable(first));
        // A mouse click and a Tab enter the edit with different focus reasons, and the rows cover
        // both.
        if (clicked)
            QTest::mouseClick(start, Qt::LeftButton);
        else
            start->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY_WITH_TIMEOUT(start->hasFocus(), 1000);
        // Each key goes to whichever widget has the focus at that moment, so the keys follow the
        // focus when it moves on by itself or by Tab.
        for (const QChar key : typed) {
            QWidget *focus = QApplication::focusWidget();
            if (key == u'\t')
                QTest::keyClick(focus, Qt::Key_Tab);
            else
                QTest::keyClick(focus, key.toLatin1());
        }
        // Dropping the two-letter prefix names the group. "HH_EndVal" gives "_EndVal", so the
        // minutes and seconds edits are MM_EndVal and SS_EndVal, and "HHAdvEdit" gives "AdvEdit".
        const QString group = first.mid(2);
        QCOMPARE(QStringLiteral("%1 %2 %3")
                     .arg(edit(qPrintable(first))->text(),
                          edit(qPrintable(QStringLiteral("MM") + group))->text(),
                          edit(qPrintable(QStringLiteral("SS") + group))->text()),
                 shown);
        QCOMPARE(grid()->cellText(column, 1), cell);
        QVERIFY(dialogs().shown.isEmpty());
    }

    void secondsDigitsAreNotCounted()
    {
        // The seconds edit is the last in its group. Three digits typed there leave
        // KeyPressCounter at 0 and the focus where it was.
        KeyPressCounter = 0;
        Edit *seconds = edit("SSAdvEdit");
        seconds->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(seconds->hasFocus(), 1000);
        QTest::keyClicks(seconds, "123");
        QCOMPARE(KeyPressCounter, 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(seconds));
    }
};

QTEST_MAIN(TestTimeGroups)
#include "tst_timegroups.moc"
