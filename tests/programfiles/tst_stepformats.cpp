/*
 * Checks each of the 16 strings in StepArr against the exact printf-style format expected. The
 * first one starts a step section after two blank lines. The others are key lines, with %s for
 * texts and %d for whole numbers.
 */
#include "programfiles/stepformats.h"

#include <QtTest>

class TestStepFormats : public QObject
{
    Q_OBJECT

private slots:
    void stepSectionFormats_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("format");
        const char *const expected[16] = {
            "\n\n[STEP %s]",   "Speed=%s",        "Temperature=%s",
            "DataCol=%d",      "IntTime=%s",      "CollectPointAtEnd=%s",
            "AvgTime=%s",      "Density=%s",      "EndType=%d",
            "EndVal=%s",       "EndTolerance=%s", "DropFromMax=%s",
            "StablePeriod=%s", "QCType=%d",       "QCLow=%s",
            "QCHigh=%s",
        };
        for (int i = 0; i < 16; ++i)
            QTest::addRow("%d", i) << i << QByteArray(expected[i]);
    }
    void stepSectionFormats()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, format);
        // StepArr is read by index, so both the order and the text of every format are fixed.
        QCOMPARE(QByteArray(StepArr[index]), format);
    }
};

QTEST_GUILESS_MAIN(TestStepFormats)
#include "tst_stepformats.moc"
