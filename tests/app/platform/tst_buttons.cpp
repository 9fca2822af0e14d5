/*
 * Checks how the platform's buttons run their click handlers: changes from code and from the
 * operator on check boxes and radio buttons, held keys on push buttons, and a press whose release
 * a message box took. Operator input goes through real Qt events, and a handler's exception from
 * it is expected in the inherited recording as an error box. A call made from code is expected to
 * let the exception escape to its caller instead. Each test builds its own widgets on the stack,
 * so nothing carries over between test functions.
 */
#include "app/platform/buttonclick.h"
#include "app/platform/checkbox.h"
#include "app/platform/edit.h"
#include "app/platform/qtdialogs.h"
#include "app/platform/radiobutton.h"
#include "numbers/conversionerror.h"
#include "support/errorboxtest.h"
#include "support/windowactivation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

class TestButtons : public ErrorBoxTest
{
    Q_OBJECT

private slots:
    // Only a change of state is expected to run the click: of the four calls, the repeated true
    // and the repeated false add nothing, which leaves two log entries.
    void checkBoxClicksWhenCodeChangesItsState()
    {
        CheckBox box;
        QStringList log;
        box.onClick = [&] { log << (box.isChecked() ? "on" : "off"); };
        box.setCheckedAndRunOnClick(true);
        box.setCheckedAndRunOnClick(true);
        box.setCheckedAndRunOnClick(false);
        box.setCheckedAndRunOnClick(false);
        QCOMPARE(log, QStringList({"on", "off"}));

        // A handler run from code is expected to throw to its caller and not to reach the error
        // box; the state set before the handler ran stays set.
        box.onClick = [] { throw ConversionError(QStringLiteral("from the click")); };
        QVERIFY_THROWS_EXCEPTION(ConversionError, box.setCheckedAndRunOnClick(true));
        QVERIFY(box.isChecked());
        QVERIFY(m_dialogs.shown.isEmpty());
    }

    void checkBoxClicksWhenTheOperatorTogglesIt()
    {
        CheckBox box;
        box.show();
        QStringList log;
        box.onClick = [&] {
            log << (box.isChecked() ? "on" : "off");
            throw ConversionError(QStringLiteral("from the click"));
        };
        // The mouse click checks the box and Space unchecks it. Each handler throws, and each
        // throw is expected as an error box of its own rather than escaping the test.
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::keyClick(&box, Qt::Key_Space);
        QCOMPARE(log, QStringList({"on", "off"}));
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Error),
                 QStringList({"from the click", "from the click"}));
    }

    void radioButtonClicksOnlyWhenItBecomesSelected()
    {
        // Both buttons share this parent, and the test expects selecting one to deselect the
        // other.
        QWidget group;
        auto *first = new RadioButton(&group);
        auto *second = new RadioButton(&group);
        QVBoxLayout layout(&group);
        layout.addWidget(first);
        layout.addWidget(second);
        group.show();
        QStringList log;
        first->onClick = [&] { log << "first"; };
        second->onClick = [&] {
            log << "second";
            throw ConversionError(QStringLiteral("from the second"));
        };

        first->setCheckedAndRunOnClick(true);     // code: runs its click
        first->setCheckedAndRunOnClick(true);     // already selected: nothing
        QTest::mouseClick(first, Qt::LeftButton); // already selected: nothing
        QCOMPARE(log, QStringList({"first"}));

        QTest::mouseClick(second, Qt::LeftButton); // the operator; first is deselected
        QCOMPARE(log, QStringList({"first", "second"}));
        QVERIFY(!first->isChecked());
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Error), QStringList({"from the second"}));

        first->setCheckedAndRunOnClick(
            true); // code selects first; second's deselection runs nothing
        QCOMPARE(log, QStringList({"first", "second", "first"}));
        // Second is not selected here, so this call selects it from code; its handler logs the
        // fourth entry and throws to the caller instead of reaching the error box.
        QVERIFY_THROWS_EXCEPTION(ConversionError, second->setCheckedAndRunOnClick(true));

        second->setCheckedAndRunOnClick(false); // code may clear the selected button; no click
        QVERIFY(!first->isChecked() && !second->isChecked());
        // The four entries are first, second, first, and second from the throwing call; clearing
        // second from code added none.
        QCOMPARE(log.size(), 4);
    }

    // A key held on a focused button clicks it once: Enter on its first press, Space on its
    // last release. Qt marks a held key's repeats, but on X11 it passes some of them on
    // unmarked, as a release and a press that bear one timestamp; a key pressed again has a
    // timestamp of its own and clicks again.
    void aHeldKeyClicksOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("events"); // p: press, r: release, *: marked repeat; @time
        QTest::addColumn<int>("clicksHeld"); // before the last release
        QTest::addColumn<int>("clicks");
        // Only the press at 1000 and the release at 1830 are real key changes; every pair between
        // them is a release and a press sharing one timestamp, and only the 1780 pair is marked.
        const QString xServer = QStringLiteral("p@1000 r@1660 p@1660 r@1700 p@1700 r@1740 "
                                               "p@1740 r*@1780 p*@1780 r@1820 p@1820 r@1830");
        // Two separate presses, with each event at a time of its own.
        const QString twice = QStringLiteral("p@1000 r@1100 p@1200 r@1300");
        for (const auto &[name, key] : {std::pair{"Return", int(Qt::Key_Return)},
                                        std::pair{"keypad Enter", int(Qt::Key_Enter)}}) {
            // Enter clicks on its first press, so the click has already come before the last
            // release: once if held, twice if pressed twice.
            QTest::addRow("%s held", name) << key << xServer << 1 << 1;
            QTest::addRow("%s pressed twice", name) << key << twice << 2 << 2;
        }
        // Space clicks on release. Held, it has clicked nothing before the last release and once
        // after; pressed twice, the first release has clicked once before the last.
        QTest::newRow("Space held") << int(Qt::Key_Space) << xServer << 0 << 1;
        QTest::newRow("Space pressed twice") << int(Qt::Key_Space) << twice << 1 << 2;
    }
    void aHeldKeyClicksOnce()
    {
        QFETCH(int, key);
        QFETCH(QString, events);
        QFETCH(int, clicksHeld);
        QFETCH(int, clicks);
        QPushButton button;
        int clicked = 0;
        bindClick(&button, [&] { ++clicked; });
        button.show();
        // The held-key rule is for a focused button, so the button takes the focus before any key
        // arrives.
        button.setFocus();
        // Keypad Enter carries the keypad modifier, as a real keypad key does.
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        const QStringList sent = events.split(u' ');
        for (const QString &event : sent) {
            // This check runs just before the final event is sent, which is the last release.
            if (event == sent.constLast())
                QCOMPARE(clicked, clicksHeld);
            const QStringList kindAndTime = event.split(u'@');
            const bool press = kindAndTime.constFirst().startsWith(u'p');
            QKeyEvent keyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers,
                               key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"),
                               kindAndTime.constFirst().endsWith(u'*'));
            // The timestamp is what tells an unmarked repeat, a release and a press at one time,
            // from a new press.
            keyEvent.setTimestamp(kindAndTime.constLast().toULongLong());
            QApplication::sendEvent(&button, &keyEvent);
        }
        // A click may come later through the event loop, so the test waits for it.
        QTRY_COMPARE_WITH_TIMEOUT(clicked, clicks, 1000);
        // The extra wait gives a late, unwanted second click the time to show up in the count
        // below.
        QTest::qWait(100);
        QCOMPARE(clicked, clicks);
        // After the last release the button must not be left drawn pressed.
        QVERIFY(!button.isDown());
    }

    // A press that moves the focus out of a field whose rule shows a message box reaches
    // the button after the box took the mouse's release: the button is drawn released and
    // not clicked.
    void aPressWhoseReleaseABoxTookLeavesTheButtonUp()
    {
        QWidget window;
        auto *field = new Edit(&window);
        auto *button = new QPushButton(QStringLiteral("Reset All"), &window);
        QVBoxLayout layout(&window);
        layout.addWidget(field);
        layout.addWidget(button);
        int clicks = 0;
        bindClick(button, [&] { ++clicks; });
        // boxes is tied to window, and its message box is what takes the mouse release below.
        QtDialogs boxes(&window);
        // Leaving the field shows a box. The mouse press below returns only after the timer has
        // closed that box, as the check after the press confirms.
        field->onExit = [&] { boxes.showMessage(QStringLiteral("Speed must be 0.01 - 250")); };
        // Focus moves are counted only in the active window, so the window must be active before
        // the field takes the focus.
        QVERIFY(showAndActivate(window));
        field->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), 1000);

        // Mouse events go to the window handle, so the button's centre is mapped into window
        // coordinates.
        const QPoint onButton = button->mapTo(&window, button->rect().center());
        QTimer releaser;
        // Polls every 10 ms until the box is the active modal widget, then delivers the release
        // while the box is up and accepts it.
        QObject::connect(&releaser, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            releaser.stop();
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, onButton);
            box->accept();
        });
        releaser.start(10);
        // This press moves the focus off the field, which shows the box; by the time it returns,
        // the timer has released the mouse and closed the box.
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, onButton);
        QVERIFY(!releaser.isActive()); // the box was shown
        // The button may be redrawn later, so the test waits up to a second for it to come up.
        QTRY_VERIFY_WITH_TIMEOUT(!button->isDown(), 1000);
        QCOMPARE(clicks, 0);
    }

    void buttonClickRunsThroughTheOperatorEvent()
    {
        QPushButton button;
        button.show();
        int clicks = 0;
        bindClick(&button, [&] {
            ++clicks;
            // A std::runtime_error is expected to reach the error box too, with its what() text as
            // the message.
            throw std::runtime_error("List index out of bounds (7)");
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Error),
                 QStringList({"List index out of bounds (7)"}));
    }
};

// Creates the application object that the widgets need and runs each private slot, with init and
// cleanup around each one.
QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
