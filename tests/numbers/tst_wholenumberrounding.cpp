/*
 * Checks RoundToInt, which rounds a double to the nearest qint64 with halves away from zero and
 * throws ConversionError for values outside the qint64 range, infinities and NaN.
 */
#include "numbers/conversionerror.h"
#include "numbers/wholenumberrounding.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestWholeNumberRounding : public QObject
{
    Q_OBJECT

private slots:
    void roundToInt_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("half up") << 0.5 << qint64(1);
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3, not the even neighbour.
        QTest::newRow("half") << 2.5 << qint64(3);
        QTest::newRow("twelve and a half") << 12.5 << qint64(13);
        QTest::newRow("negative half") << -2.5 << qint64(-3);
        QTest::newRow("minus one half") << -0.5 << qint64(-1);
        QTest::newRow("below half") << 2.4999 << qint64(2);
        QTest::newRow("small negative") << -0.4 << qint64(0);
        QTest::newRow("zero") << 0.0 << qint64(0);
        // In double, x + 0.5 would round up to 1 here.
        QTest::newRow("just below half") << 0.49999999999999994 << qint64(0);
        QTest::newRow("just above minus half") << -0.49999999999999994 << qint64(0);
        // In double, x + 0.5 would round to the even neighbour 2^52 + 2.
        QTest::newRow("odd above 2^52") << 4503599627370497.0 << qint64(4503599627370497LL);
        // 9223372036854774784 is 2^63 - 1024, the largest double below 2^63, and it still fits in
        // qint64.
        QTest::newRow("largest below 2^63")
            << 9223372036854774784.0 << qint64(9223372036854774784LL);
        // -2^63 is exactly representable and equals the qint64 minimum, so it is accepted while
        // 2^63 is refused.
        QTest::newRow("-2^63") << -9223372036854775808.0 << std::numeric_limits<qint64>::min();
    }
    void roundToInt()
    {
        QFETCH(double, value);
        QFETCH(qint64, expected);
        QCOMPARE(RoundToInt(value), expected);
    }

    void roundToIntRefused_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("2^63") << 9223372036854775808.0;
        // -1e19 lies below -2^63 and is refused.
        QTest::newRow("far below") << -1e19;
        QTest::newRow("largest double") << std::numeric_limits<double>::max();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
    }
    void roundToIntRefused()
    {
        QFETCH(double, value);
        QVERIFY_THROWS_EXCEPTION(ConversionError, RoundToInt(value));
    }
};

QTEST_APPLESS_MAIN(TestWholeNumberRounding)
#include "tst_wholenumberrounding.moc"
