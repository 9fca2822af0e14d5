/*
 * Checks SecToTime, which writes a second count as hours, minutes and seconds joined by colons,
 * under both decimal separators. Also checks SecToMinAndSec, which splits a count into a minute
 * text and a second text that are compared field by field.
 */
#include "bothseparators.h"
#include "numbers/decimalseparator.h"
#include "numbers/durationclocktext.h"

#include <QtTest>

class TestDurationClockText : public QObject
{
    Q_OBJECT

private slots:
    void secToTime_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("Sec");
        QTest::addColumn<QString>("expected");
        addRowUnderBothSeparators("zero", [](QTestData &row) { row << 0 << "00:00:00"; });
        addRowUnderBothSeparators("seconds", [](QTestData &row) { row << 59 << "00:00:59"; });
        addRowUnderBothSeparators("a minute", [](QTestData &row) { row << 60 << "00:01:00"; });
        // 3725 is 3600 + 120 + 5, so one hour, two minutes and five seconds, each padded to two
        // digits.
        addRowUnderBothSeparators("all parts", [](QTestData &row) { row << 3725 << "01:02:05"; });
        addRowUnderBothSeparators("ten of each",
                                  [](QTestData &row) { row << 36610 << "10:10:10"; });
        addRowUnderBothSeparators("last of a day",
                                  [](QTestData &row) { row << 86399 << "23:59:59"; });
        addRowUnderBothSeparators("largest edited",
                                  [](QTestData &row) { row << 359999 << "99:59:59"; });
        // Hours are not capped at two digits: 360000 seconds is exactly 100 hours.
        addRowUnderBothSeparators("hours unlimited",
                                  [](QTestData &row) { row << 360000 << "100:00:00"; });
        // INT_MAX is 596523 hours (2147482800 seconds) plus 847 seconds, which is 14 minutes and 7
        // seconds.
        addRowUnderBothSeparators("largest", [](QTestData &row) {
            row << std::numeric_limits<int>::max() << "596523:14:07";
        });
    }
    void secToTime()
    {
        QFETCH(QChar, separator);
        QFETCH(int, Sec);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        QCOMPARE(SecToTime(Sec), expected);
    }

    void secToMinAndSec_data()
    {
        QTest::addColumn<int>("Sec");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        // Minute and second texts carry no leading zeros, unlike SecToTime.
        QTest::newRow("zero") << 0 << "0"
                              << "0";
        QTest::newRow("no leading zero") << 5 << "0"
                                         << "5";
        QTest::newRow("125") << 125 << "2"
                             << "5";
        QTest::newRow("largest the page takes") << 359 << "5"
                                                << "59";
        QTest::newRow("beyond it") << 360 << "6"
                                   << "0";
        QTest::newRow("negative seconds") << -1 << "0"
                                          << "-1";
        // Negative counts divide toward zero, as C++ integer division does: -125 gives -2 minutes
        // and -5 seconds. INT_MIN gives -35791394 and -8, since 35791394 × 60 is 2147483640.
        QTest::newRow("negative, truncated toward zero") << -125 << "-2"
                                                         << "-5";
        QTest::newRow("largest") << std::numeric_limits<int>::max() << "35791394"
                                 << "7";
        QTest::newRow("smallest") << std::numeric_limits<int>::min() << "-35791394"
                                  << "-8";
    }
    void secToMinAndSec()
    {
        QFETCH(int, Sec);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        const MinAndSecTexts texts = SecToMinAndSec(Sec);
        QCOMPARE(texts.minutes, minutes);
        QCOMPARE(texts.seconds, seconds);
    }
};

QTEST_APPLESS_MAIN(TestDurationClockText)
#include "tst_durationclocktext.moc"
