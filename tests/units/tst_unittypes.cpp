/*
 * Tests the unit-type records in UnitTypes, which SetupUnitTypes fills in from the start-unit
 * globals ss_units, t_units, ti_units and dn_units. Before each slot, init sets those globals to
 * their base units and calls SetupUnitTypes again, so a slot that picks other start units leaves
 * nothing behind. Conv converts a value between a record's base and current unit and then rounds
 * it to the record's significant digits and decimals. PlacesToLeft counts the digits before the
 * point, and the rounding rows below depend on that count.
 */
#include "exactreal.h"
#include "numbers/conversionerror.h"
#include "refusal.h"
#include "units/unitconversions.h"
#include "units/unittypes.h"

#include <QtTest>

#include <cfloat>
#include <limits>

namespace {

// The globals are set before SetupUnitTypes is called; the slots below then find them as the
// records' current units.
void setUpWithStartUnits(TConvType stress, TConvType temperature, TConvType time, TConvType density)
{
    ss_units = stress;
    t_units = temperature;
    ti_units = time;
    dn_units = density;
    SetupUnitTypes();
}

} // namespace

class TestUnitTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initialiseUnitConversions(); }
    void cleanupTestCase() { finaliseUnitConversions(); }
    // Runs before every slot and restores the base units after setupWithOtherStartUnits.
    void init() { setUpWithStartUnits(ssu_Dpcm2, tu_C, tiu_sec, dnu_gpcm3); }

    void setupWithBaseUnits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<TConvType>("base");
        QTest::addColumn<QString>("label");
        QTest::addColumn<float>("baseLo");
        QTest::addColumn<float>("baseHi");
        QTest::addColumn<int>("sigDigs");
        QTest::addColumn<int>("maxDec");
        // The kind is the index into UnitTypes, from 1 for viscosity to 8 for density.
        QTest::newRow("viscosity") << 1 << vu_cP << "cP" << 0.0f << 1e9f << 4 << 2;
        QTest::newRow("speed") << 2 << su_cmpmin << "RPM" << 0.0f << 250.0f << 0 << 2;
        QTest::newRow("torque") << 3 << fu_N << "%" << -10.0f << 110.0f << 0 << 1;
        QTest::newRow("shear stress")
            << 4 << ssu_Dpcm2 << QStringLiteral("dyn/cm\u00B2") << 0.0f << 1e8f << 4 << 2;
        QTest::newRow("shear rate") << 5 << su_cmpmin << "1/s" << 0.0f << 9999.0f << 4 << 3;
        QTest::newRow("temperature")
            << 6 << tu_C << QStringLiteral("\u00B0C") << -100.0f << 300.0f << 0 << 1;
        QTest::newRow("time") << 7 << tiu_sec << "s" << 0.0f << 1e6f << 0 << 2;
        QTest::newRow("density") << 8 << dnu_gpcm3 << QStringLiteral("g/cm\u00B3") << 0.0f << 9.999f
                                 << 4 << 4;
    }
    // With base start units, the current unit must equal the base and the limits must stay as they
    // are.
    void setupWithBaseUnits()
    {
        QFETCH(int, kind);
        QFETCH(TConvType, base);
        QFETCH(QString, label);
        QFETCH(float, baseLo);
        QFETCH(float, baseHi);
        QFETCH(int, sigDigs);
        QFETCH(int, maxDec);

        const UnitTypeRec &unit = UnitTypes[kind];
        QCOMPARE(unit.Base, base);
        QCOMPARE(unit.Curr, base);
        QCOMPARE(unit.Lbl, label);
        QCOMPARE(exact(unit.BaseLo), exact(baseLo));
        QCOMPARE(exact(unit.BaseHi), exact(baseHi));
        QCOMPARE(int(unit.SigDigs), sigDigs);
        QCOMPARE(int(unit.MaxDec), maxDec);
        // In the base unit the rounding leaves the limits as they are.
        QCOMPARE(exact(unit.LoLim), exact(baseLo));
        QCOMPARE(exact(unit.HiLim), exact(baseHi));
    }

    void setupWithOtherStartUnits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<TConvType>("curr");
        QTest::addColumn<QString>("label");
        QTest::addColumn<float>("loLim");
        QTest::addColumn<float>("hiLim");
        // 1e8 dyn/cm² × 0.1 = 1e7 Pa.
        QTest::newRow("shear stress") << 4 << ssu_Pa << "Pa" << 0.0f << 1e7f;
        // −100 °C and 300 °C come out as −148 °F and 572 °F, because the offset is applied.
        QTest::newRow("temperature") << 6 << tu_F << QStringLiteral("\u00B0F") << -148.0f << 572.0f;
        // 1e6 s / 60 = 16666.666…, rounded to the kind's 2 decimals.
        QTest::newRow("time") << 7 << tiu_min << "min" << 0.0f << 16666.67f;
        // Four digits are counted on 9.999 g/cm3, not on the converted 9998.9996.
        QTest::newRow("density") << 8 << dnu_kgpm3 << QStringLiteral("kg/m\u00B3") << 0.0f
                                 << 9999.0f;
    }
    void setupWithOtherStartUnits()
    {
        QFETCH(int, kind);
        QFETCH(TConvType, curr);
        QFETCH(QString, label);
        QFETCH(float, loLim);
        QFETCH(float, hiLim);

        setUpWithStartUnits(ssu_Pa, tu_F, tiu_min, dnu_kgpm3);
        const UnitTypeRec &unit = UnitTypes[kind];
        QCOMPARE(unit.Curr, curr);
        QCOMPARE(unit.Lbl, label);
        QCOMPARE(exact(unit.LoLim), exact(loLim));
        QCOMPARE(exact(unit.HiLim), exact(hiLim));
        // The other kinds keep their fixed units.
        QCOMPARE(UnitTypes[1].Curr, vu_cP);
        QCOMPARE(UnitTypes[2].Curr, su_cmpmin);
    }

    void conv_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<TConvType>("curr"); // 0 keeps the kind's start unit
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("toCurr");
        QTest::addColumn<float>("expected");
        const TConvType keep = 0;
        // Four significant digits of 345.678 leave one decimal: 345.7.
        QTest::newRow("4 digits") << 1 << keep << 345.678f << true << 345.7f;
        // Four significant digits would keep 0.1235, but the 2-decimal cap gives 0.12.
        QTest::newRow("at most 2 decimals") << 1 << keep << 0.123456f << true << 0.12f;
        QTest::newRow("large") << 1 << keep << 1e9f << true << 1e9f;
        // With 7 digits before the point, four significant ones round to thousands: 1235000.
        QTest::newRow("rounded to thousands") << 1 << keep << 1234567.0f << true << 1235000.0f;
        QTest::newRow("negative") << 1 << keep << -345.678f << true << -345.7f;
        QTest::newRow("density 9.999") << 8 << keep << 9.999f << true << 9.999f;
        // Speed has sigDigs 0, so only its 2-decimal cap applies.
        QTest::newRow("decimals only") << 2 << keep << 123.456f << true << 123.46f;
        QTest::newRow("negative decimals only") << 3 << keep << -12.34f << true << -12.3f;
        QTest::newRow("shear rate whole") << 5 << keep << 9999.0f << true << 9999.0f;
        // Four significant digits would give 0.01235, and the 3-decimal cap cuts it to 0.012.
        QTest::newRow("shear rate 3 decimals") << 5 << keep << 0.0123456f << true << 0.012f;
        QTest::newRow("to Fahrenheit") << 6 << tu_F << 100.0f << true << 212.0f;
        // 37 × 1.8 + 32 = 98.6, with the kind's one decimal.
        QTest::newRow("body temperature") << 6 << tu_F << 37.0f << true << 98.6f;
        QTest::newRow("from Fahrenheit") << 6 << tu_F << 212.0f << false << 100.0f;
        // toCurr false converts into the base unit: 1.5 kPa = 1500 Pa = 15000 dyn/cm².
        QTest::newRow("from kPa") << 4 << ssu_kPa << 1.5f << false << 15000.0f;
        // Digits counted on 1234.5 cP leave no decimals for the 1.2345 Pa.s.
        QTest::newRow("digits before conversion") << 1 << vu_Pas << 1234.5f << true << 1.0f;
    }
    void conv()
    {
        QFETCH(int, kind);
        QFETCH(TConvType, curr);
        QFETCH(float, value);
        QFETCH(bool, toCurr);
        QFETCH(float, expected);

        // A copy, so changing Curr never touches the shared UnitTypes entry.
        UnitTypeRec unit = UnitTypes[kind];
        if (curr != 0)
            unit.Curr = curr;
        QCOMPARE(exact(Conv(value, unit, toCurr)), exact(expected));
    }

    void convRefused_data()
    {
        QTest::addColumn<TConvType>("curr");
        QTest::addColumn<float>("value");
        QTest::addColumn<bool>("toCurr");
        QTest::addColumn<QString>("message");
        // Every row uses the viscosity kind, so a kinematic unit is outside its family in either
        // direction.
        QTest::newRow("to kinematic")
            << kvu_cSt << 1.0f << true << QStringLiteral("Incompatible conversion types [cP, cSt]");
        QTest::newRow("from kinematic")
            << kvu_mm2ps << 1.0f << false
            << QStringLiteral("Incompatible conversion types [mm\u00B2/s, cP]");
        // 3e38 Pa.s is 3e41 cP: beyond a 32-bit real.
        QTest::newRow("beyond 32-bit range")
            << vu_Pas << 3e38f << false << QStringLiteral("Floating point overflow");
        // NaN is refused with its own message, even between cP and cP.
        QTest::newRow("not a number") << vu_cP << std::numeric_limits<float>::quiet_NaN() << true
                                      << QStringLiteral("Invalid floating point operation");
    }
    void convRefused()
    {
        QFETCH(TConvType, curr);
        QFETCH(float, value);
        QFETCH(bool, toCurr);
        QFETCH(QString, message);

        // A copy of the viscosity record, with only its current unit replaced.
        UnitTypeRec unit = UnitTypes[1];
        unit.Curr = curr;
        QCOMPARE(refusal([&] { Conv(value, unit, toCurr); }), message);
    }

    void placesToLeft_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("places");
        // Values below 1 in magnitude have no digits before the point, whatever their sign.
        QTest::newRow("0") << 0.0f << 0;
        QTest::newRow("0.5") << 0.5f << 0;
        QTest::newRow("-0.5") << -0.5f << 0;
        QTest::newRow("1") << 1.0f << 1;
        QTest::newRow("9.99") << 9.99f << 1;
        QTest::newRow("10") << 10.0f << 2;
        // The sign is ignored: −250 has 3 places.
        QTest::newRow("-250") << -250.0f << 3;
        QTest::newRow("1e9") << 1e9f << 10;
        // Each tenth is held as a 32-bit real: the first one rounds up to 1e10, so the 11
        // digits count as 12.
        QTest::newRow("9.9999998e10") << 9.9999998e10f << 12;
        // FLT_MAX is about 3.4e38, which has 39 digits before the point.
        QTest::newRow("largest float") << FLT_MAX << 39;
    }
    void placesToLeft()
    {
        QFETCH(float, value);
        QFETCH(int, places);
        QCOMPARE(int(PlacesToLeft(value)), places);
    }

    void placesToLeftRefusesNonFinite()
    {
        // An infinity would otherwise never drop below 1.
        QVERIFY_THROWS_EXCEPTION(ConversionError,
                                 PlacesToLeft(std::numeric_limits<float>::infinity()));
        // NaN is refused as well as infinity.
        QVERIFY_THROWS_EXCEPTION(ConversionError,
                                 PlacesToLeft(std::numeric_limits<float>::quiet_NaN()));
    }
};

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestUnitTypes)
#include "tst_unittypes.moc"
