/*
 * Checks convertviscunit with Qt data-driven tests. The converts rows pair source and target units
 * with a value and a density and compare the result. The refuses rows must each throw
 * ConversionError. Unit conversions are set up once before any row runs and torn down after the
 * last one.
 */
#include "numbers/conversionerror.h"
#include "units/unitconversions.h"
#include "units/viscosityconversion.h"

#include <QtTest>

#include <limits>

class TestViscosityConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initialiseUnitConversions(); }
    void cleanupTestCase() { finaliseUnitConversions(); }

    // Crossing between kinematic and dynamic units multiplies or divides by density. For example,
    // 10 cSt × 1.2 gives 12 cP, and 2 Pa.s (2000 cP) / 2 gives 1000 cSt. Rows that stay within one
    // kind ignore the density, so 0 is accepted there.
    void converts_data()
    {
        QTest::addColumn<TConvType>("from");
        QTest::addColumn<TConvType>("to");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("density");
        QTest::addColumn<double>("expected");
        QTest::newRow("cSt to cP") << kvu_cSt << vu_cP << 10.0 << 1.2 << 12.0;
        QTest::newRow("mm2/s to Pa.s") << kvu_mm2ps << vu_Pas << 1000.0 << 1.0 << 1.0;
        QTest::newRow("P to mPa.s, density 0") << vu_P << vu_mPas << 1.0 << 0.0 << 100.0;
        QTest::newRow("P to mPa.s, any density") << vu_P << vu_mPas << 1.0 << 7.5 << 100.0;
        QTest::newRow("cP to cSt") << vu_cP << kvu_cSt << 8.0 << 0.8 << 10.0;
        QTest::newRow("cP to mm2/s") << vu_cP << kvu_mm2ps << 8.0 << 0.8 << 10.0;
        QTest::newRow("Pa.s to cSt") << vu_Pas << kvu_cSt << 2.0 << 2.0 << 1000.0;
        QTest::newRow("cSt to mm2/s, density 0") << kvu_cSt << kvu_mm2ps << 3.0 << 0.0 << 3.0;
        QTest::newRow("cP to cP, density 0") << vu_cP << vu_cP << 5.0 << 0.0 << 5.0;
        QTest::newRow("cSt to cSt, density 0") << kvu_cSt << kvu_cSt << 5.0 << 0.0 << 5.0;
    }
    void converts()
    {
        QFETCH(TConvType, from);
        QFETCH(TConvType, to);
        QFETCH(double, value);
        QFETCH(double, density);
        QFETCH(double, expected);
        // QCOMPARE on doubles is fuzzy, so rounding in the unit factors does not fail a row.
        QCOMPARE(convertviscunit(from, to, value, density), expected);
    }

    // A kinematic value without a density has no dynamic counterpart: a silent 0 cP or
    // an infinity would be written to the program file.
    void refuses_data()
    {
        QTest::addColumn<TConvType>("from");
        QTest::addColumn<TConvType>("to");
        QTest::addColumn<double>("density");
        // NaN fails every ordered comparison, so any density check written as a comparison must
        // still reject it.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("cSt to cP, density 0") << kvu_cSt << vu_cP << 0.0;
        QTest::newRow("cP to cSt, density 0") << vu_cP << kvu_cSt << 0.0;
        QTest::newRow("mm2/s to P, negative density") << kvu_mm2ps << vu_P << -1.0;
        QTest::newRow("cP to mm2/s, density nan") << vu_cP << kvu_mm2ps << nan;
        QTest::newRow("stress unit") << ssu_Pa << vu_cP << 1.0;
        QTest::newRow("to St, not offered") << vu_cP << kvu_St << 1.0;
    }
    void refuses()
    {
        QFETCH(TConvType, from);
        QFETCH(TConvType, to);
        QFETCH(double, density);
        // The value is fixed because only the unit pair and the density decide whether the
        // conversion is refused.
        QVERIFY_THROWS_EXCEPTION(ConversionError, convertviscunit(from, to, 10.0, density));
    }
};

// The tests need no QApplication, so the main function builds none.
QTEST_APPLESS_MAIN(TestViscosityConversion)
#include "tst_viscosityconversion.moc"
