/*
 * Drives the step panel as an operator would: it builds a 25-step test by adding, inserting and
 * deleting steps, then checks that each grid row matches what the panel shows for it. panelView
 * reads the panel's visible controls into "column=text" entries and folds hour, minute and second
 * edits into one number of seconds. rowView reads that row's grid cells for the same columns.
 * checkEveryRow selects each row in turn and compares the two lists, so only the columns the
 * current settings show are checked. The scenario runs once with a decimal point and once with a
 * decimal comma.
 */
#include "support/operatorsession.h"

#include "stepgridcolumns.h"

#include "app/platform/edit.h"
#include "editor/editorstate.h"

#include <QAbstractButton>
#include <QtTest>

namespace {

// Step settings typed only in the panel; %1 is the step's own speed.
const char *const stepKinds[] = {
    "pick DataCol 2;type SSAdvEdit 15;type Speed %1;pick EndType 0;type SS_EndVal 30;"
    "pick QCType 3;type QCLow 1;type QCHigh 9",
    "pick DataCol 3;type SSAvrTime 20;type Speed %1;pick EndType 5;pick cbx_Operation 3;"
    "type EndVal 1.5;type SS_Stable 10;pick QCType 2;type SS_limitLow 5;type SS_limitHigh 50",
    "pick DataCol 1;type Speed %1;pick EndType 3;type EndVal 40;type EndTolerance 2;"
    "pick QCType 5;tick use_temp_setPoint;type Temperature 25.5",
    "pick DataCol 4;type Speed %1;pick EndType 4;pick cbx_Operation 1;type EndVal 300;"
    "pick QCType 0;type QCLow 2",
    "pick DataCol 0;type Speed %1;pick EndType 5;pick cbx_Operation 4;type EndVal 3;"
    "type Density 0.9",
    "pick DataCol 2;type Speed %1;pick EndType 1;type EndVal 12;click CheckBox2",
};

} // namespace

// The operator builds a whole test in the step panel and finds every row again in it.
class TestStepScenario : public QObject, private OperatorSession
{
    Q_OBJECT

private:
    // A control counts as shown only when it is neither explicitly hidden nor disabled. The panel
    // reading below relies on this to skip groups that the current end type or QC type leaves out.
    bool shown(const char *name) const
    {
        const QWidget *control = fixture().control(name);
        return !WindowFixture::explicitlyHidden(control) && control->isEnabled();
    }

    // Folds the texts as base-60 digits, most significant first: hours 01, minutes 02 and seconds
    // 03 give ((0·60+1)·60+2)·60+3 = 3723. Text that is not a number counts as 0.
    int seconds(std::initializer_list<const char *> names) const
    {
        int total = 0;
        for (const char *name : names)
            total = total * 60 + op().text(name).toInt();
        return total;
    }

    // What the panel shows, as "column=text" of the cells it stands for.
    QStringList panelView() const
    {
        QStringList view;
        const auto add = [&view](int column, const QString &text) {
            view << QString::number(column) + u'=' + text;
        };
        const auto checkText = [this](const char *name) {
            return fixture().control<QAbstractButton>(name)->isChecked() ? QStringLiteral("1")
                                                                         : QStringLiteral("0");
        };
        add(StepCol::SPEED, op().text("Speed"));
        add(StepCol::Temperature, op().text("Temperature"));
        add(StepCol::DataCol, op().text("DataCol"));
        if (shown("HHAdvEdit"))
            add(StepCol::IntTime,
                QString::number(seconds({"HHAdvEdit", "MMAdvEdit", "SSAdvEdit"})));
        if (shown("CheckBox2"))
            add(StepCol::CollectPointAtEnd, checkText("CheckBox2"));
        if (shown("MMAvrTime"))
            add(StepCol::AvgTime, QString::number(seconds({"MMAvrTime", "SSAvrTime"})));
        add(StepCol::Density, op().text("Density"));
        add(StepCol::EndType, op().text("EndType"));
        const QString operation = op().text("cbx_Operation");
        add(StepCol::EndOp, operation);
        if (shown("HH_EndVal"))
            add(StepCol::EndVal, QString::number(seconds({"HH_EndVal", "MM_EndVal", "SS_EndVal"})));
        if (shown("EndVal")) {
            // The end value edit stands for one of three cells, chosen by the operation: with "Δ"
            // it is the tolerance, with "↑" the maximum drop, and with any other operation the end
            // value itself.
            const int column = operation == QStringLiteral("Δ")   ? StepCol::EndTolerance
                               : operation == QStringLiteral("↑") ? StepCol::MaxDrop
                                                                  : StepCol::EndVal;
            add(column, op().text("EndVal"));
        }
        if (shown("EndTolerance"))
            add(StepCol::EndTolerance, op().text("EndTolerance"));
        if (shown("MM_Stable"))
            add(StepCol::StablePeriod, QString::number(seconds({"MM_Stable", "SS_Stable"})));
        add(StepCol::QCType, op().text("QCType"));
        // The QC limits come either from plain edits or from hour, minute and second groups folded
        // into seconds. Both fill the same two columns.
        if (shown("QCLow")) {
            add(StepCol::QCLow, op().text("QCLow"));
            add(StepCol::QCHigh, op().text("QCHigh"));
        }
        if (shown("HH_limitLow")) {
            add(StepCol::QCLow,
                QString::number(seconds({"HH_limitLow", "MM_limitLow", "SS_limitLow"})));
            add(StepCol::QCHigh,
                QString::number(seconds({"HH_limitHigh", "MM_limitHigh", "SS_limitHigh"})));
        }
        add(StepCol::CalcAvrg, checkText("CheckBox1"));
        std::sort(view.begin(), view.end(),
                  [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        return view;
    }

    // Takes the column from the text before '=' in each panel entry and reads that cell of the
    // row. The result lines up entry for entry with the panel list, so any mismatch shows as a
    // differing entry.
    QStringList rowView(int row, const QStringList &panel) const
    {
        QStringList view;
        for (const QString &item : panel) {
            const int column = item.left(item.indexOf(u'=')).toInt();
            view << QString::number(column) + u'=' + grid()->cellText(column, row);
        }
        return view;
    }

    void checkEveryRow()
    {
        // Selecting another row first (row 2 before row 1, row 1 before any other) makes each
        // check follow a real change of selection. The caption then confirms which step the panel
        // shows.
        for (int row = 1; row <= op().steps(); ++row) {
            op().clickRow(row == 1 ? 2 : 1);
            op().clickRow(row);
            QCOMPARE(op().text("AdvSmoothLabel11"), QStringLiteral("Step %1").arg(row));
            const QStringList panel = panelView();
            QCOMPARE(rowView(row, panel), panel);
        }
    }

    void configure(int kind, int speed)
    {
        // Kinds repeat modulo the six entries, so kind 7 uses entry 1. The speed fills %1.
        op().act(QString::fromUtf8(stepKinds[kind % std::size(stepKinds)]).arg(speed));
    }

private slots:
    void initTestCase() { initialiseProgramUnits(); }
    void cleanup() { stop(); }

    void buildATestOf25Steps_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::newRow("decimal point") << QChar(u'.');
        QTest::newRow("decimal comma") << QChar(u',');
    }

    void buildATestOf25Steps()
    {
        QFETCH(QChar, separator);
        start(separator);

        // Row 1 follows the panel once the operator clicks into it.
        QCOMPARE(grid()->cellText(StepCol::Temperature, 1), QStringLiteral("---"));
        configure(0, 1);
        QCOMPARE(grid()->cellText(StepCol::SPEED, 1), QStringLiteral("1"));
        // Each configured step gets its own speed. The first loop adds 21 steps with speeds 2 to
        // 22, the two inserts take 23 and 24, and after row 7 is deleted the last two adds take 25
        // and 26, bringing the count back to 25.
        int speed = 1;
        while (op().steps() < 22) {
            op().click("AddStep_Btn");
            configure(speed, speed + 1);
            ++speed;
        }
        for (const int after : {4, 10}) {
            op().clickRow(after);
            op().click("InsertStep_Btn");
            configure(speed, speed + 1);
            ++speed;
        }
        op().clickRow(7);
        op().click("DeleteStep_Btn");
        while (op().steps() < 25) {
            op().click("AddStep_Btn");
            configure(speed, speed + 1);
            ++speed;
        }
        // At 25 steps the add button is disabled and the count edit reads 25.
        QVERIFY(!fixture().control("AddStep_Btn")->isEnabled());
        QCOMPARE(op().text("AdvEdit1"), QStringLiteral("25"));
        QVERIFY(dialogs().shown.isEmpty());
        checkEveryRow();

        // Typed with a period, written with the locale's separator.
        const QString oneAndAHalf = QStringLiteral("1") + separator + QStringLiteral("5");
        // Row 2 was configured from kind 1, whose operation places its EndVal 1.5 in the tolerance
        // column.
        QCOMPARE(grid()->cellText(StepCol::EndTolerance, 2), oneAndAHalf);

        // New operations and end conditions on some rows.
        for (const int row : {2, 5, 13, 20}) {
            op().clickRow(row);
            op().act(QStringLiteral("pick EndType 5;pick cbx_Operation 2;type EndVal 7.25"));
        }
        op().clickRow(3);
        op().act(QStringLiteral("pick cbx_Operation 0;pick EndType 0;type MM_EndVal 05"));
        op().clickRow(6);
        op().act(QStringLiteral("pick EndType 3;pick cbx_Operation 3;type EndVal 4"));
        QVERIFY(dialogs().shown.isEmpty());
        checkEveryRow();
        QCOMPARE(grid()->cellText(StepCol::EndVal, 13),
                 QStringLiteral("7") + separator + QStringLiteral("25"));
    }
};

QTEST_MAIN(TestStepScenario)
#include "tst_stepscenario.moc"
