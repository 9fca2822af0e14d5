/*
 * Tests the unit conversion registry: the description, family and scale of every built-in unit,
 * conversions through each family's common unit, temperature conversions with and without the
 * offset, and the messages for refused calls. initTestCase registers the program's families before
 * any slot runs, and cleanupTestCase removes them. familyLifecycle and finalisationRemovesFamilies
 * change the registry in the middle of the run, and each one puts it back as it found it, so the
 * slots after them still see the built-in units. refusal(...) yields the message that the wrapped
 * call is refused with, and exact(...) is applied to both sides of each numeric comparison.
 */
#include "exactreal.h"
#include "numbers/conversionerror.h"
#include "refusal.h"
#include "units/conversionregistry.h"
#include "units/unitconversions.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Used as the from-common function of the "u+1" unit in familyLifecycle. There, 4 u becomes 5 u+1.
double plusOne(double x)
{
    return x + 1;
}

// Used as the to-common function of the "u+1" unit. There, 5 u+1 becomes 4 u.
double minusOne(double x)
{
    return x - 1;
}

} // namespace

class TestConversionRegistry : public QObject
{
    Q_OBJECT

private slots:
    // Every slot below relies on the built-in families being registered here first.
    void initTestCase() { initialiseUnitConversions(); }
    // Removes the families again, after finalisationRemovesFamilies has registered them a second
    // time.
    void cleanupTestCase() { finaliseUnitConversions(); }

    // Every registered unit: its description, its family and its factor (0 marks the
    // unit converted by a pair of functions).
    void registeredUnits_data()
    {
        QTest::addColumn<TConvType>("type");
        QTest::addColumn<TConvFamily>("family");
        QTest::addColumn<TConvType>("common");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("familyDescription");
        QTest::addColumn<double>("factor");

        // Adds one row per unit, named after the unit's identifier so a failure points at the
        // unit.
        auto add = [](const char *name, TConvType type, TConvFamily family, TConvType common,
                      const QString &description, const QString &familyDescription, double factor) {
            QTest::newRow(name) << type << family << common << description << familyDescription
                                << factor;
        };
        // Each family's description is repeated for all of its rows, because the
        // duplicate-registration message names it.
        const QString visc = QStringLiteral("Viscosity");
        add("vu_P", vu_P, cb_Viscosity, vu_P, QStringLiteral("P"), visc, 1);
        add("vu_cP", vu_cP, cb_Viscosity, vu_P, QStringLiteral("cP"), visc, 0.01);
        add("vu_Pas", vu_Pas, cb_Viscosity, vu_P, QStringLiteral("Pa\u00B7s"), visc, 10);
        add("vu_mPas", vu_mPas, cb_Viscosity, vu_P, QStringLiteral("mPa\u00B7s"), visc, 0.01);

        const QString kin = QStringLiteral("Kinematic Viscosity");
        add("kvu_St", kvu_St, cb_KinVisc, kvu_St, QStringLiteral("St"), kin, 1);
        add("kvu_cSt", kvu_cSt, cb_KinVisc, kvu_St, QStringLiteral("cSt"), kin, 0.01);
        add("kvu_m2ps", kvu_m2ps, cb_KinVisc, kvu_St, QStringLiteral("m\u00B2/s"), kin, 10000);
        add("kvu_cm2ps", kvu_cm2ps, cb_KinVisc, kvu_St, QStringLiteral("cm\u00B2/s"), kin, 1);
        add("kvu_mm2ps", kvu_mm2ps, cb_KinVisc, kvu_St, QStringLiteral("mm\u00B2/s"), kin, 0.01);

        const QString stress = QStringLiteral("Stress");
        add("ssu_Pa", ssu_Pa, cb_Stress, ssu_Pa, QStringLiteral("Pa"), stress, 1);
        add("ssu_kPa", ssu_kPa, cb_Stress, ssu_Pa, QStringLiteral("kPa"), stress, 1000);
        add("ssu_Npm2", ssu_Npm2, cb_Stress, ssu_Pa, QStringLiteral("N/m\u00B2"), stress, 1);
        add("ssu_mNpm2", ssu_mNpm2, cb_Stress, ssu_Pa, QStringLiteral("mN/m\u00B2"), stress, 0.001);
        add("ssu_Dpcm2", ssu_Dpcm2, cb_Stress, ssu_Pa, QStringLiteral("dyn/cm\u00B2"), stress, 0.1);
        add("ssu_gfpmm2", ssu_gfpmm2, cb_Stress, ssu_Pa, QStringLiteral("g/mm\u00B2"), stress,
            9806.65);
        add("ssu_lbpin2", ssu_lbpin2, cb_Stress, ssu_Pa, QStringLiteral("lb/in\u00B2"), stress,
            6895);
        add("ssu_lbpft2", ssu_lbpft2, cb_Stress, ssu_Pa, QStringLiteral("lb/ft\u00B2"), stress,
            47.88);

        // Family descriptions are used as they are registered, suffix included.
        const QString temp = QStringLiteral("Temperature_QVN");
        add("tu_C", tu_C, cb_Temptr, tu_C, QStringLiteral("\u00B0C"), temp, 1);
        // Fahrenheit is converted by a pair of functions, so its factor 0 skips the factor check.
        add("tu_F", tu_F, cb_Temptr, tu_C, QStringLiteral("\u00B0F"), temp, 0);

        const QString time = QStringLiteral("Time_QVN");
        add("tiu_hr", tiu_hr, cb_Time, tiu_hr, QStringLiteral("h"), time, 1);
        add("tiu_min", tiu_min, cb_Time, tiu_hr, QStringLiteral("min"), time, 1.0 / 60);
        add("tiu_sec", tiu_sec, cb_Time, tiu_hr, QStringLiteral("s"), time, 1.0 / 3600);

        const QString dist = QStringLiteral("Distance_QVN");
        add("du_m", du_m, cb_Distance, du_m, QStringLiteral("m"), dist, 1);
        add("du_cm", du_cm, cb_Distance, du_m, QStringLiteral("cm"), dist, 0.01);
        add("du_mm", du_mm, cb_Distance, du_m, QStringLiteral("mm"), dist, 0.001);
        add("du_in", du_in, cb_Distance, du_m, QStringLiteral("in"), dist, 0.0254);
        add("du_ft", du_ft, cb_Distance, du_m, QStringLiteral("ft"), dist, 0.3048);

        const QString force = QStringLiteral("Force");
        add("fu_N", fu_N, cb_Force, fu_N, QStringLiteral("N"), force, 1);
        add("fu_mN", fu_mN, cb_Force, fu_N, QStringLiteral("mN"), force, 0.001);
        add("fu_kgf", fu_kgf, cb_Force, fu_N, QStringLiteral("kg"), force, 9.80665);
        add("fu_gf", fu_gf, cb_Force, fu_N, QStringLiteral("g"), force, 0.00980665);
        add("fu_lbf", fu_lbf, cb_Force, fu_N, QStringLiteral("lb"), force, 4.448);

        const QString work = QStringLiteral("Work");
        add("wu_J", wu_J, cb_Work, wu_J, QStringLiteral("J"), work, 1);
        add("wu_mJ", wu_mJ, cb_Work, wu_J, QStringLiteral("mJ"), work, 0.001);
        add("wu_gfmm", wu_gfmm, cb_Work, wu_J, QStringLiteral("g\u00B7mm"), work, 0.00000980665);
        add("wu_gfcm", wu_gfcm, cb_Work, wu_J, QStringLiteral("g\u00B7cm"), work, 0.0000980665);

        const QString speed = QStringLiteral("Speed");
        add("su_cmpmin", su_cmpmin, cb_Speed, su_cmpmin, QStringLiteral("cm/min"), speed, 1);
        add("su_mmpmin", su_mmpmin, cb_Speed, su_cmpmin, QStringLiteral("mm/min"), speed, 0.1);
        add("su_cmps", su_cmps, cb_Speed, su_cmpmin, QStringLiteral("cm/s"), speed, 60);
        add("su_mmps", su_mmps, cb_Speed, su_cmpmin, QStringLiteral("mm/s"), speed, 6);

        const QString dens = QStringLiteral("Density");
        add("dnu_gpcm3", dnu_gpcm3, cb_Density, dnu_gpcm3, QStringLiteral("g/cm\u00B3"), dens, 1);
        add("dnu_gpmm3", dnu_gpmm3, cb_Density, dnu_gpcm3, QStringLiteral("g/mm\u00B3"), dens,
            1000);
        add("dnu_kgpm3", dnu_kgpm3, cb_Density, dnu_gpcm3, QStringLiteral("kg/m\u00B3"), dens,
            0.001);
        add("dnu_lbpft3", dnu_lbpft3, cb_Density, dnu_gpcm3, QStringLiteral("lb/ft\u00B3"), dens,
            0.016);

        const QString mass = QStringLiteral("Mass");
        add("mu_kg", mu_kg, cb_Mass, mu_kg, QStringLiteral("kg"), mass, 1);
        add("mu_g", mu_g, cb_Mass, mu_kg, QStringLiteral("g"), mass, 0.001);
        add("mu_lb", mu_lb, cb_Mass, mu_kg, QStringLiteral("lb"), mass, 0.45359);
    }
    void registeredUnits()
    {
        QFETCH(TConvType, type);
        QFETCH(TConvFamily, family);
        QFETCH(TConvType, common);
        QFETCH(QString, description);
        QFETCH(QString, familyDescription);
        QFETCH(double, factor);

        // 0 is the "no unit" value; the refusal rows below show it with an empty description.
        QVERIFY(type != 0);
        QCOMPARE(ConvTypeToDescription(type), description);
        // Registering the description again names the family the unit is in.
        QCOMPARE(refusal([&] { RegisterConversionType(family, description, 1.0); }),
                 QStringLiteral("Conversion type (%1) already registered in %2")
                     .arg(description, familyDescription));
        // The factor is the value of one unit in the common unit. For example, 1 Pa·s gives 10 P.
        // Units that use functions are skipped.
        if (factor != 0)
            QCOMPARE(exact(Convert(1, type, common)), exact(factor));
    }

    void conversions_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<TConvType>("from");
        QTest::addColumn<TConvType>("to");
        QTest::addColumn<double>("expected");
        // Conversions go through the common unit. For example, 1000 cP × 0.01 = 10 P, and 10 P /
        // 10 = 1 Pa·s.
        QTest::newRow("P to cP") << 1.0 << vu_P << vu_cP << 100.0;
        QTest::newRow("cP to Pa.s") << 1000.0 << vu_cP << vu_Pas << 1.0;
        QTest::newRow("mPa.s to cP") << 1.0 << vu_mPas << vu_cP << 1.0;
        QTest::newRow("Pa.s to mPa.s") << 1.0 << vu_Pas << vu_mPas << 1000.0;
        // A conversion to the same unit must return the value unchanged, 345.678 here.
        QTest::newRow("cP to cP") << 345.678 << vu_cP << vu_cP << 345.678;
        QTest::newRow("mm2/s to cSt") << 1.0 << kvu_mm2ps << kvu_cSt << 1.0;
        QTest::newRow("m2/s to St") << 1.0 << kvu_m2ps << kvu_St << 10000.0;
        QTest::newRow("dyn/cm2 to N/m2") << 10.0 << ssu_Dpcm2 << ssu_Npm2 << 1.0;
        QTest::newRow("kPa to dyn/cm2") << 1.0 << ssu_kPa << ssu_Dpcm2 << 10000.0;
        QTest::newRow("g/cm3 to kg/m3") << 1.0 << dnu_gpcm3 << dnu_kgpm3 << 1000.0;
        // These rows need the offset as well as the scale: 100 °C gives 212 °F, and 32 °F gives 0
        // °C.
        QTest::newRow("C to F") << 100.0 << tu_C << tu_F << 212.0;
        QTest::newRow("F to C") << 32.0 << tu_F << tu_C << 0.0;
        // −40 is where the two scales meet, so it checks the offset and the scale together.
        QTest::newRow("-40 C to F") << -40.0 << tu_C << tu_F << -40.0;
        QTest::newRow("-40 F to C") << -40.0 << tu_F << tu_C << -40.0;
        QTest::newRow("F to F") << 212.0 << tu_F << tu_F << 212.0;
        // 1.8 and 5/9 in extended precision; in plain doubles the last digit differs.
        QTest::newRow("C to F extended") << 3.6 << tu_C << tu_F << 38.479999999999997;
        QTest::newRow("F to C extended") << 9.8 << tu_F << tu_C << -12.333333333333332;
    }
    void conversions()
    {
        QFETCH(double, value);
        QFETCH(TConvType, from);
        QFETCH(TConvType, to);
        QFETCH(double, expected);
        // The absolute conversion goes through Convert. The scale-only path is checked in
        // temperatureDifferences.
        QCOMPARE(exact(Convert(value, from, to)), exact(expected));
    }

    // A difference is converted by the scale alone; taking the difference of two absolute
    // conversions cancels digits (1.5 °F gave 0.8333333333333357 °C).
    void temperatureDifferences_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<TConvType>("from");
        QTest::addColumn<TConvType>("to");
        QTest::addColumn<double>("expected");
        QTest::newRow("1.5 F to C") << 1.5 << tu_F << tu_C << 0.83333333333333337;
        QTest::newRow("0.01 F to C") << 0.01 << tu_F << tu_C << 0.0055555555555555558;
        // 3.6 × 5/9 gives exactly 2.0, with no offset of 32 taken away.
        QTest::newRow("3.6 F to C") << 3.6 << tu_F << tu_C << 2.0;
        QTest::newRow("negative F to C") << -1.5 << tu_F << tu_C << -0.83333333333333337;
        QTest::newRow("2 C to F") << 2.0 << tu_C << tu_F << 3.6000000000000001;
        QTest::newRow("0.075 C to F") << 0.075 << tu_C << tu_F << 0.13500000000000001;
        // Same-unit differences come back unchanged, as absolute conversions do.
        QTest::newRow("C to C") << 0.075 << tu_C << tu_C << 0.075;
        QTest::newRow("F to F") << 1.5 << tu_F << tu_F << 1.5;
    }
    void temperatureDifferences()
    {
        QFETCH(double, value);
        QFETCH(TConvType, from);
        QFETCH(TConvType, to);
        QFETCH(double, expected);
        QCOMPARE(exact(convertTemperatureDifference(value, from, to)), exact(expected));
    }

    void temperatureDifferenceRefusals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<TConvType>("from");
        QTest::addColumn<TConvType>("to");
        QTest::addColumn<QString>("message");
        // The message lists the descriptions of the from and to units, in that order.
        QTest::newRow("C to P") << 1.0 << tu_C << vu_P
                                << QStringLiteral("Incompatible conversion types [\u00B0C, P]");
        // A unit of 0 has an empty description, which leaves "[, °F]".
        QTest::newRow("no unit") << 1.0 << TConvType(0) << tu_F
                                 << QStringLiteral("Incompatible conversion types [, \u00B0F]");
        // 1e308 × 1.8 is above the largest double, so the scaled difference overflows.
        QTest::newRow("overflow") << 1e308 << tu_C << tu_F
                                  << QStringLiteral("Floating point overflow");
        // An infinity is refused even between identical units, so the range check is not skipped
        // for a same-unit call.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << tu_F << tu_F
                                  << QStringLiteral("Floating point overflow");
    }
    void temperatureDifferenceRefusals()
    {
        QFETCH(double, value);
        QFETCH(TConvType, from);
        QFETCH(TConvType, to);
        QFETCH(QString, message);
        QCOMPARE(refusal([&] { convertTemperatureDifference(value, from, to); }), message);
    }

    void incompatibleUnits_data()
    {
        QTest::addColumn<TConvType>("from");
        QTest::addColumn<TConvType>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("cP to cSt")
            << vu_cP << kvu_cSt << QStringLiteral("Incompatible conversion types [cP, cSt]");
        QTest::newRow("mm2/s to mPa.s")
            << kvu_mm2ps << vu_mPas
            << QStringLiteral("Incompatible conversion types [mm\u00B2/s, mPa\u00B7s]");
        // Two units in different families can share the description "kg", so the message cannot
        // tell them apart.
        QTest::newRow("force kg to mass kg")
            << fu_kgf << mu_kg << QStringLiteral("Incompatible conversion types [kg, kg]");
        QTest::newRow("C to P") << tu_C << vu_P
                                << QStringLiteral("Incompatible conversion types [\u00B0C, P]");
        QTest::newRow("speed to torque placeholder")
            << su_cmpmin << fu_N << QStringLiteral("Incompatible conversion types [cm/min, N]");
        // The same message format as for differences: an empty first description for unit 0.
        QTest::newRow("no unit") << TConvType(0) << vu_cP
                                 << QStringLiteral("Incompatible conversion types [, cP]");
    }
    void incompatibleUnits()
    {
        QFETCH(TConvType, from);
        QFETCH(TConvType, to);
        QFETCH(QString, message);
        QCOMPARE(refusal([&] { Convert(1, from, to); }), message);
    }

    void outOfRangeRefused_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<TConvType>("from");
        QTest::addColumn<TConvType>("to");
        QTest::addColumn<QString>("message");
        const QString overflow = QStringLiteral("Floating point overflow");
        // Scaling 1e308 Pa·s to poise (× 10) goes beyond the double range.
        QTest::newRow("factor product") << 1e308 << vu_Pas << vu_cP << overflow;
        // Dividing by the 0.01 factor of cP multiplies DBL_MAX by 100.
        QTest::newRow("factor quotient") << DBL_MAX << vu_P << vu_cP << overflow;
        QTest::newRow("C to F") << 1e308 << tu_C << tu_F << overflow;
        // Refused even from P to P, so a same-unit conversion still checks its input.
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << vu_P << vu_P
                                  << overflow;
        // NaN gets its own message, not the overflow one.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << vu_P << vu_cP
                                      << QStringLiteral("Invalid floating point operation");
    }
    void outOfRangeRefused()
    {
        QFETCH(double, value);
        QFETCH(TConvType, from);
        QFETCH(TConvType, to);
        QFETCH(QString, message);
        QCOMPARE(refusal([&] { Convert(value, from, to); }), message);
    }

    // The built-in Viscosity family is registered by initTestCase, so registering it again must
    // fail.
    void duplicateFamilyRefused()
    {
        QCOMPARE(refusal([] { RegisterConversionFamily(QStringLiteral("Viscosity")); }),
                 QStringLiteral("Conversion family (Viscosity) already registered"));
    }

    // Works on a family of its own so that it can unregister it without touching the built-in
    // units.
    void familyLifecycle()
    {
        const TConvFamily bench = RegisterConversionFamily(QStringLiteral("Bench"));
        // A factor of 1 makes "u" the family's common unit. "2u" is worth 2 u.
        const TConvType unit = RegisterConversionType(bench, QStringLiteral("u"), 1);
        const TConvType twice = RegisterConversionType(bench, QStringLiteral("2u"), 2);
        const TConvType shifted =
            RegisterConversionType(bench, QStringLiteral("u+1"), minusOne, plusOne);
        QVERIFY(bench != 0 && unit != 0 && twice != 0 && shifted != 0);
        QVERIFY(unit != twice && twice != shifted && unit != shifted);

        // 3 × 2u = 6 u, and 6 u / 2 = 3 × 2u.
        QCOMPARE(exact(Convert(3, twice, unit)), exact(6));
        QCOMPARE(exact(Convert(6, unit, twice)), exact(3));
        // 5 u+1 goes through minusOne to 4 u, and 4 / 2 gives 2 × 2u. The next line runs the same
        // path back.
        QCOMPARE(exact(Convert(5, shifted, twice)), exact(2));
        QCOMPARE(exact(Convert(2, twice, shifted)), exact(5));
        // A description may recur in another family, not within one.
        QCOMPARE(refusal([&] { RegisterConversionType(bench, QStringLiteral("u"), 3); }),
                 QStringLiteral("Conversion type (u) already registered in Bench"));
        // Accepted even though "kg" already exists in the Force and Mass families.
        RegisterConversionType(bench, QStringLiteral("kg"), 5);

        // Every type of the family goes with it, so the descriptions come back empty and
        // conversions are refused.
        UnregisterConversionFamily(bench);
        QCOMPARE(ConvTypeToDescription(twice), QString());
        // Both identifiers have lost their descriptions, which leaves "[, ]".
        QCOMPARE(refusal([&] { Convert(1, twice, unit); }),
                 QStringLiteral("Incompatible conversion types [, ]"));

        // The description is free again; old identifiers do not come back.
        const TConvFamily again = RegisterConversionFamily(QStringLiteral("Bench"));
        const TConvType unitAgain = RegisterConversionType(again, QStringLiteral("u"), 1);
        QVERIFY(unitAgain != unit && unitAgain != twice && unitAgain != shifted);
        // The old identifier now resolves to nothing, while the new one shows "u".
        QCOMPARE(refusal([&] { Convert(1, unit, unitAgain); }),
                 QStringLiteral("Incompatible conversion types [, u]"));
        // Leaves no Bench family behind for the later slots.
        UnregisterConversionFamily(again);

        // The program's own families are untouched.
        QCOMPARE(exact(Convert(1, vu_P, vu_cP)), exact(100));
    }

    // Tears the registry down and builds it again in the middle of the run. It must end with
    // initialiseUnitConversions so that cleanupTestCase and any later slot still find the
    // families.
    void finalisationRemovesFamilies()
    {
        finaliseUnitConversions();
        QCOMPARE(ConvTypeToDescription(vu_cP), QString());
        // Without the families, Convert throws ConversionError.
        QVERIFY_THROWS_EXCEPTION(ConversionError, Convert(1, vu_P, vu_cP));
        initialiseUnitConversions();
        QCOMPARE(exact(Convert(1, vu_P, vu_cP)), exact(100));
    }
};

// Runs the slots with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestConversionRegistry)
#include "tst_conversionregistry.moc"
