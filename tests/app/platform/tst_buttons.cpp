#include "app/platform/buttonclick.h"
#include "app/platform/checkbox.h"
#include "app/platform/radiobutton.h"
#include "numbers/conversionerror.h"
#include "support/errorboxtest.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

class TestButtons : public ErrorBoxTest
{
    Q_OBJECT

private slots:
    void checkBoxClicksWhenCodeChangesItsState()
    {
        CheckBox box;
        QStringList log;
        box.onClick = [&] { log << (box.isChecked() ? "on" : "off"); };
        box.setChecked(true);
        box.setChecked(true);
        box.setChecked(false);
        box.setChecked(false);
        QCOMPARE(log, QStringList({"on", "off"}));

        box.onClick = [] { throw ConversionError(QStringLiteral("from the click")); };
        QVERIFY_THROWS_EXCEPTION(ConversionError, box.setChecked(true));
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
        QTest::mouseClick(&box, Qt::LeftButton);
        QTest::keyClick(&box, Qt::Key_Space);
        QCOMPARE(log, QStringList({"on", "off"}));
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Error),
                 QStringList({"from the click", "from the click"}));
    }

    void radioButtonClicksOnlyWhenItBecomesSelected()
    {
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

        first->setChecked(true);                  // code: runs its click
        first->setChecked(true);                  // already selected: nothing
        QTest::mouseClick(first, Qt::LeftButton); // already selected: nothing
        QCOMPARE(log, QStringList({"first"}));

        QTest::mouseClick(second, Qt::LeftButton); // the operator; first is deselected
        QCOMPARE(log, QStringList({"first", "second"}));
        QVERIFY(!first->isChecked());
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Error), QStringList({"from the second"}));

        first->setChecked(true); // code selects first; second's deselection runs nothing
        QCOMPARE(log, QStringList({"first", "second", "first"}));
        QVERIFY_THROWS_EXCEPTION(ConversionError, second->setChecked(true));

        second->setChecked(false); // code may clear the selected button; no click
        QVERIFY(!first->isChecked() && !second->isChecked());
        QCOMPARE(log.size(), 4);
    }

    void buttonClickRunsThroughTheOperatorEvent()
    {
        QPushButton button;
        button.show();
        int clicks = 0;
        bindClick(&button, [&] {
            ++clicks;
            throw std::runtime_error("List index out of bounds (7)");
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(m_dialogs.texts(RecordingDialogs::Kind::Error),
                 QStringList({"List index out of bounds (7)"}));
    }
};

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
