/*
 * Checks the combo list's handlers and hidden items through real key, wheel and popup events.
 * ListFixture builds a six-item list whose two handlers append to one log, so a test can read
 * which handlers ran and in what order; a change made from code is expected to run neither. Hidden
 * items keep their indexes and stay selectable from code, while keys, the wheel, type-ahead and
 * the popup are expected to skip them. An exception from a handler during an operator pick is
 * expected in the inherited recording as an error box.
 */
#include "app/platform/combolist.h"
#include "numbers/conversionerror.h"
#include "support/errorboxtest.h"

#include <QAbstractItemView>
#include <QListView>
#include <QtTest>

namespace {

// "Alpha" to "Foxtrot"; the log records the handlers in order.
struct ListFixture
{
    // Items by index: 0 Alpha, 1 Bravo, 2 Charlie, 3 Delta, 4 Echo, 5 Foxtrot.
    ComboList list;
    QStringList log;

    ListFixture()
    {
        list.addItems({"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"});
        // The tests expect onItemSelected on every operator pick and onItemChanged only when the
        // pick changes the index, with selected logged first.
        list.onItemSelected = [this](int index) {
            log << QStringLiteral("selected %1").arg(index);
        };
        list.onItemChanged = [this](int index) { log << QStringLiteral("changed %1").arg(index); };
        // Shown, so that key events and the popup act on a visible widget.
        list.show();
    }

    // Opens the popup and waits for its view to show, then moves the view's current row to index
    // and confirms it with Return, as an operator picking with the keyboard would.
    void pickInPopup(int index)
    {
        list.showPopup();
        QAbstractItemView *view = list.view();
        QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 1000);
        view->setCurrentIndex(view->model()->index(index, 0));
        QTest::keyClick(view, Qt::Key_Return);
    }
};

// A notch of the wheel over the widget, as it arrives once the wheel has given the focus
// to a widget of the active window.
void wheel(QWidget *widget, int delta)
{
    // The point 5,5 lies inside the widget. An angle delta of 120 is one notch, positive for up
    // and negative for down, and the final false says the direction is not inverted.
    QWheelEvent event(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent straight to the widget, so each test decides the focus and activation itself.
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestComboList : public ErrorBoxTest
{
    Q_OBJECT

private slots:
    void codeSelectionRunsNoHandler()
    {
        ListFixture f;
        // Changing the index from code, even away from the current item, is expected to run
        // neither handler.
        f.list.setCurrentIndex(3);
        f.list.setCurrentIndex(0);
        QCOMPARE(f.list.currentIndex(), 0);
        QVERIFY(f.log.isEmpty());
    }

    void operatorPicksRunTheHandlers()
    {
        ListFixture f;
        // Down from 0 selects 1, which is a real change, so both handlers run, selected first.
        QTest::keyClick(&f.list, Qt::Key_Down);
        QCOMPARE(f.log, QStringList({"selected 1", "changed 1"}));

        f.log.clear();
        f.pickInPopup(4);
        QCOMPARE(f.list.currentIndex(), 4);
        QCOMPARE(f.log, QStringList({"selected 4", "changed 4"}));

        f.log.clear();
        f.pickInPopup(4); // the item already selected: selected, not changed
        QCOMPARE(f.log, QStringList({"selected 4"}));

        f.log.clear();
        f.list.setCurrentIndex(1); // code, then the operator picks that same item
        f.pickInPopup(1);
        // The move from code had already made 1 current, so the operator's pick of 1 counts as no
        // change.
        QCOMPARE(f.log, QStringList({"selected 1"}));
    }

    void errorsOfAPickReachTheErrorBox()
    {
        ListFixture f;
        // Only the changed handler throws; the selected handler is still the fixture's and logs
        // first.
        f.list.onItemChanged = [](int) { throw ConversionError(QStringLiteral("bad unit")); };
        QTest::keyClick(&f.list, Qt::Key_Down);
        // The index change stays in place even though its handler failed.
        QCOMPARE(f.list.currentIndex(), 1);
        QCOMPARE(f.log, QStringList({"selected 1"}));
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Error), QStringList({"bad unit"}));
    }

    void hiddenItemsCannotBeReached_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("expected");
        // Alpha, Charlie, Delta and Foxtrot hidden: only Bravo (1) and Echo (4) are left.
        QTest::newRow("down") << 1 << "down" << 4;
        QTest::newRow("up") << 4 << "up" << 1;
        QTest::newRow("down at the last") << 4 << "down" << 4;
        // With only Bravo and Echo reachable, Home, End and the page keys can land only on one of
        // those two.
        QTest::newRow("home") << 4 << "home" << 1;
        QTest::newRow("end") << 1 << "end" << 4;
        QTest::newRow("page down") << 1 << "pagedown" << 4;
        QTest::newRow("page up") << 4 << "pageup" << 1;
        QTest::newRow("wheel down") << 1 << "wheeldown" << 4;
        QTest::newRow("wheel up") << 4 << "wheelup" << 1;
        // Type-ahead 'c' matches only Charlie, which is hidden, so the index stays put; 'e' finds
        // Echo.
        QTest::newRow("type-ahead on a hidden item") << 1 << "c" << 1;
        QTest::newRow("type-ahead on a shown item") << 1 << "e" << 4;
        // Code may start on a hidden item; Down from Charlie is expected to skip the hidden Delta
        // and land on Echo.
        QTest::newRow("down from a hidden item") << 2 << "down" << 4;
        QTest::newRow("down in the popup") << 1 << "popupdown" << 4;
        QTest::newRow("up in the popup") << 4 << "popupup" << 1;
    }
    void hiddenItemsCannotBeReached()
    {
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(int, expected);
        ListFixture f;
        // Items are hidden before the start is set, and setCurrentIndex from code may land on a
        // hidden one, as the row starting at 2 does.
        for (int hidden : {0, 2, 3, 5})
            f.list.setItemHidden(hidden, true);
        f.list.setCurrentIndex(start);

        const QMap<QString, Qt::Key> keys{{"down", Qt::Key_Down},
                                          {"up", Qt::Key_Up},
                                          {"home", Qt::Key_Home},
                                          {"end", Qt::Key_End},
                                          {"pagedown", Qt::Key_PageDown},
                                          {"pageup", Qt::Key_PageUp},
                                          {"c", Qt::Key_C},
                                          {"e", Qt::Key_E}};
        if (keys.contains(action)) {
            QTest::keyClick(&f.list, keys.value(action));
        } else if (action.startsWith(QLatin1String("wheel"))) {
            f.list.setFocus();
            QTRY_VERIFY_WITH_TIMEOUT(f.list.hasFocus(), 1000);
            // A positive delta turns the wheel up.
            wheel(&f.list, action == QLatin1String("wheelup") ? 120 : -120);
        } else {
            // The popup actions move one row in the open view and confirm it with Return.
            f.list.showPopup();
            QAbstractItemView *view = f.list.view();
            QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), 1000);
            QTest::keyClick(view, action == QLatin1String("popupup") ? Qt::Key_Up : Qt::Key_Down);
            QTest::keyClick(view, Qt::Key_Return);
        }
        QCOMPARE(f.list.currentIndex(), expected);
        // Besides the final index, no hidden item may have been selected on the way, so none of
        // them may appear in the log.
        for (int hidden : {0, 2, 3, 5})
            QVERIFY(!f.log.contains(QStringLiteral("selected %1").arg(hidden)));
    }

    // Only the focused list turns: over a list in a window that is not active, whose
    // focus stays where it is, the wheel picks nothing.
    void aListWithoutTheFocusIgnoresTheWheel()
    {
        ListFixture f;
        f.list.setCurrentIndex(1);
        // Unfocused, the list stands for one in an inactive window whose focus stays elsewhere.
        f.list.clearFocus();
        QVERIFY(!f.list.hasFocus());
        wheel(&f.list, -120);
        QCOMPARE(f.list.currentIndex(), 1);
        QVERIFY(f.log.isEmpty());
    }

    void hidingKeepsTheItemsAndTheirIndexes()
    {
        ListFixture f;
        f.list.setItemHidden(2, true);
        // Hiding removes no item: the count stays 6 and Delta keeps index 3.
        QCOMPARE(f.list.count(), 6);
        QCOMPARE(f.list.itemText(3), QStringLiteral("Delta"));
        QVERIFY(f.list.isItemHidden(2));
        // The popup's list view hides the same row.
        QVERIFY(qobject_cast<QListView *>(f.list.view())->isRowHidden(2));

        f.list.setCurrentIndex(2); // code may still select it
        QCOMPARE(f.list.currentText(), QStringLiteral("Charlie"));

        f.list.setItemHidden(2, false);
        f.list.setCurrentIndex(1);
        // Once Charlie is shown again, Down from Bravo reaches it at index 2.
        QTest::keyClick(&f.list, Qt::Key_Down);
        QCOMPARE(f.list.currentIndex(), 2);
        QVERIFY(!f.list.isItemHidden(2));
    }
};

// Creates the application object and runs each private slot, with the inherited init and cleanup
// around each one.
QTEST_MAIN(TestComboList)
#include "tst_combolist.moc"
