/*
 * Checks reading, splitting and bounding step-duration cells given in seconds. readDurationCell
 * turns cell text into whole seconds with a negative flag and an error text, rounding halves to
 * even and requiring the decimal separator currently set. splitIntoHours and splitIntoMinutes
 * format seconds as zero-padded parts. durationCellWithin tells whether a typed text stays within
 * a longest duration.
 */
#include "numbers/decimalseparator.h"
#include "numbers/stepdurations.h"

#include <QtTest>

class TestStepDurations : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so a comma left by the last row of reading or within doesn't
    // carry into the next test.
    void cleanup() { setDecimalSeparator(QLatin1Char('.')); }

    void reading_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<bool>("error");
        const QChar period = QLatin1Char('.');
        const QChar comma = QLatin1Char(',');
        QTest::newRow("zero") << period << "0" << 0 << false << false;
        QTest::newRow("59") << period << "59" << 59 << false << false;
        QTest::newRow("3723") << period << "3723" << 3723 << false << false;
        QTest::newRow("largest of a group") << period << "359999" << 359999 << false << false;
        QTest::newRow("100 hours") << period << "360000" << 360000 << false << false;
        // Halves round to even: 2.5 gives 2 and 3.5 gives 4.
        QTest::newRow("half to even, down") << period << "2.5" << 2 << false << false;
        QTest::newRow("half to even, up") << period << "3.5" << 4 << false << false;
        QTest::newRow("comma under comma") << comma << "2,5" << 2 << false << false;
        QTest::newRow("empty-cell default, comma") << comma << "0,00" << 0 << false << false;
        // Only the set separator is read: "0,00" is an error under a period setting, though it
        // reads as 0 under a comma setting.
        QTest::newRow("comma under period") << period << "0,00" << 0 << false << true;
        QTest::newRow("period under comma") << comma << "2.5" << 0 << false << true;
        // A negative value yields 0 seconds with the negative flag set and no error text.
        QTest::newRow("negative") << period << "-5" << 0 << true << false;
        // -0.5 rounds to zero, so it is not flagged negative.
        QTest::newRow("negative half rounds to zero") << period << "-0.5" << 0 << false << false;
        QTest::newRow("letters") << period << "abc" << 0 << false << true;
        QTest::newRow("empty") << period << "" << 0 << false << true;
        // "1e10" is refused for exceeding the 32-bit range, and the next rows put that bound at
        // 2147483647.
        QTest::newRow("beyond 32 bits") << period << "1e10" << 0 << false << true;
        QTest::newRow("largest 32-bit") << period << "2147483647" << 2147483647 << false << false;
        QTest::newRow("one beyond") << period << "2147483648" << 0 << false << true;
    }
    void reading()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QFETCH(int, seconds);
        QFETCH(bool, negative);
        QFETCH(bool, error);
        setDecimalSeparator(separator);
        const DurationCellReading reading = readDurationCell(text);
        QCOMPARE(reading.seconds, seconds);
        QCOMPARE(reading.negative, negative);
        QCOMPARE(!reading.error.isEmpty(), error);
    }

    void split_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("hoursMinutesSeconds");
        QTest::addColumn<QStringList>("minutesSeconds");
        QTest::newRow("zero") << 0 << QStringList{"00", "00", "00"} << QStringList{"00", "00"};
        QTest::newRow("59") << 59 << QStringList{"00", "00", "59"} << QStringList{"00", "59"};
        // Without an hours part the minutes are not capped: 3723 seconds is 62 minutes and 3
        // seconds, while with hours it is 01:02:03.
        QTest::newRow("3723") << 3723 << QStringList{"01", "02", "03"} << QStringList{"62", "03"};
        QTest::newRow("30:59") << 1859 << QStringList{"00", "30", "59"} << QStringList{"30", "59"};
        QTest::newRow("99:59:59") << 359999 << QStringList{"99", "59", "59"}
                                  << QStringList{"5999", "59"};
        // Parts keep at least two digits but grow when needed, as with 100 hours or 6000 minutes.
        QTest::newRow("100 hours")
            << 360000 << QStringList{"100", "00", "00"} << QStringList{"6000", "00"};
    }
    void split()
    {
        QFETCH(int, seconds);
        QFETCH(QStringList, hoursMinutesSeconds);
        QFETCH(QStringList, minutesSeconds);
        const DurationParts withHours = splitIntoHours(seconds);
        QCOMPARE((QStringList{withHours.hours, withHours.minutes, withHours.seconds}),
                 hoursMinutesSeconds);
        const DurationParts withoutHours = splitIntoMinutes(seconds);
        QCOMPARE((QStringList{withoutHours.minutes, withoutHours.seconds}), minutesSeconds);
    }

    void within_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("longest");
        QTest::addColumn<bool>("within");
        const QChar period = QLatin1Char('.');
        const QChar comma = QLatin1Char(',');
        QTest::newRow("the longest") << period << "1799" << 1799 << true;
        QTest::newRow("one beyond") << period << "1800" << 1799 << false;
        QTest::newRow("an hour of averaging") << period << "3600" << 1799 << false;
        // The text is rounded half to even before the comparison: 1799.4 gives 1799, within, and
        // 1799.5 gives 1800, beyond.
        QTest::newRow("rounds down to it") << period << "1799.4" << 1799 << true;
        QTest::newRow("rounds up beyond") << period << "1799.6" << 1799 << false;
        QTest::newRow("half to even, beyond") << period << "1799.5" << 1799 << false;
        QTest::newRow("comma") << comma << "359999,4" << 359999 << true;
        QTest::newRow("277 hours") << period << "999999" << 359999 << false;
        QTest::newRow("leading zeros") << period << "0001799" << 1799 << true;
        // Four hundred nines exceed the largest double and still count as beyond, not as an
        // unreadable text.
        QTest::newRow("beyond the largest real")
            << period << QString(400, QLatin1Char('9')) << 359999 << false;
        // A negative value counts as within whatever its size.
        QTest::newRow("negative") << period << "-999999" << 359999 << true;
        // Texts with no number yet, such as an empty text, a lone sign or a lone separator, count
        // as within.
        QTest::newRow("nothing typed") << period << "" << 0 << true;
        QTest::newRow("a lone sign") << period << "-" << 0 << true;
        QTest::newRow("a lone separator") << period << "." << 0 << true;
        // Only "0" to "9" are digits; the cell's editor refuses other scripts' digits.
        QTest::newRow("Arabic-Indic digits are no digits")
            << period << QStringLiteral("\u0663\u0660\u0660\u0660") << 1799 << true;
    }
    void within()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QFETCH(int, longest);
        QFETCH(bool, within);
        setDecimalSeparator(separator);
        QCOMPARE(durationCellWithin(text, longest), within);
    }
};

QTEST_APPLESS_MAIN(TestStepDurations)
#include "tst_stepdurations.moc"
