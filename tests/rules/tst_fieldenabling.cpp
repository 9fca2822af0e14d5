/*
 * Tests fieldEnabling. From the end condition, the QC type, the viscosity unit and the density
 * text, it decides whether the end value, its tolerance and the low and high QC limits are open,
 * and which density messages to show. A local lambda builds each row into a FieldEnablingContext,
 * and addRowUnderBothSeparators adds it under both separators, supplying the separator column. The
 * test then rewrites the density text for that separator and pins the process separator to the
 * other one, so only the context's separator can make the density read.
 */
#include "bothseparators.h"
#include "rules/fieldenabling.h"
#include "units/unitconversions.h"

#include <QtTest>

// Lets a whole context travel in one data column.
Q_DECLARE_METATYPE(FieldEnablingContext)

// Density texts are written with a period and run under "." and ",".
class TestFieldEnabling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initialiseUnitConversions(); }
    // Pairs with initTestCase so the conversion tables are released after the last row.
    void cleanupTestCase() { finaliseUnitConversions(); }

    void enabling_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<FieldEnablingContext>("context");
        QTest::addColumn<bool>("endVal");
        QTest::addColumn<bool>("qcLimits");
        QTest::addColumn<int>("densityMessages");
        // Fills every context field but the separator, which enabling sets per row.
        const auto row = [](const char *name, EndCondition condition, QcType type,
                            TConvType viscosityUnit, const char *density, TConvType densityUnit,
                            bool endVal, bool qcLimits, int densityMessages) {
            FieldEnablingContext context;
            context.endCondition = condition;
            context.qcType = type;
            context.viscosityUnit = viscosityUnit;
            context.densityText = QString::fromUtf8(density);
            context.densityUnit = densityUnit;
            // The lambda captures context by reference; it is used only inside this call, while
            // context is alive.
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << context << endVal << qcLimits << densityMessages;
            });
        };
        using C = EndCondition;
        using Q = QcType;
        // The density unit of every row except the two that pass dnu_kgpm3.
        const TConvType g = dnu_gpcm3;

        // The QC type alone opens or closes the QC limits under a dynamic unit, whatever
        // the density.
        row("shear stress", C::Torque, Q::ShearStress, vu_cP, "0", g, true, true, 0);
        row("temperature", C::Torque, Q::Temperature, vu_cP, "0", g, true, true, 0);
        // The Time QC type closes both QC limits while the end value stays open.
        row("time", C::Torque, Q::Time, vu_cP, "1.2", g, true, false, 0);
        row("torque", C::Torque, Q::Torque, vu_cP, "0", g, true, true, 0);
        row("viscosity", C::Viscosity, Q::Viscosity, vu_P, "0", g, true, true, 0);
        row("none, even under a unit pick", C::Viscosity, Q::None, vu_cP, "1.2", g, true, false, 0);
        // A QC type outside the enum closes the QC limits, like None.
        row("no QC type", C::Viscosity, QcType(-1), vu_cP, "1.2", g, true, false, 0);
        // Under a dynamic unit the density is not read, so text that is no number changes nothing.
        row("mPa·s, density no number", C::Viscosity, Q::Viscosity, vu_mPas, "abc", g, true, true,
            0);
        row("Pa·s, density 0", C::Viscosity, Q::Viscosity, vu_Pas, "0.00", g, true, true, 0);

        // A kinematic unit without a density closes the viscosity fields, each group
        // with its message, the end value's first.
        row("cSt, density 0, both viscosity", C::Viscosity, Q::Viscosity, kvu_cSt, "0.00", g, false,
            false, 2);
        row("cSt, density 1.2, both viscosity", C::Viscosity, Q::Viscosity, kvu_cSt, "1.2", g, true,
            true, 0);
        row("cSt, density no number", C::Viscosity, Q::Viscosity, kvu_cSt, "abc", g, false, false,
            2);
        row("cSt, density empty", C::Viscosity, Q::Viscosity, kvu_cSt, "", g, false, false, 2);
        // A negative density counts as none, the same as zero.
        row("cSt, negative density", C::Viscosity, Q::Viscosity, kvu_cSt, "-1.2", g, false, false,
            2);
        // Blanks around the density are ignored: " 1.2 " reads as 1.2.
        row("cSt, density with blanks", C::Viscosity, Q::Viscosity, kvu_cSt, " 1.2 ", g, true, true,
            0);
        // Only the group that uses viscosity closes and shows its one message: here the end
        // condition, with the QC type on torque.
        row("mm²/s, density 0, end value only", C::Viscosity, Q::Torque, kvu_mm2ps, "0", g, false,
            true, 1);
        row("mm²/s, density 0, QC only", C::Temperature, Q::Viscosity, kvu_mm2ps, "0", g, true,
            false, 1);
        // QC type None closes the QC limits on its own, so both groups are closed but only the end
        // value's message appears.
        row("mm²/s, density 0, QC none", C::Viscosity, Q::None, kvu_mm2ps, "0", g, false, false, 1);
        // With neither group on viscosity, a kinematic unit and a zero density close nothing.
        row("mm²/s, density 0, neither", C::Torque, Q::Torque, kvu_mm2ps, "0", g, true, true, 0);
        row("mm²/s, density 1.2", C::Viscosity, Q::Viscosity, kvu_mm2ps, "1.2", g, true, true, 0);
        row("cSt, 1200 kg/m3", C::Viscosity, Q::Viscosity, kvu_cSt, "1200", dnu_kgpm3, true, true,
            0);
        row("cSt, 0 kg/m3", C::Viscosity, Q::Viscosity, kvu_cSt, "0", dnu_kgpm3, false, false, 2);
        // Below the smallest 64-bit real: no density.
        row("cSt, density 1e-400", C::Viscosity, Q::Viscosity, kvu_cSt, "1e-400", g, false, false,
            2);
    }
    void enabling()
    {
        QFETCH(QChar, separator);
        QFETCH(FieldEnablingContext, context);
        QFETCH(bool, endVal);
        QFETCH(bool, qcLimits);
        QFETCH(int, densityMessages);
        context.separator = separator;
        context.densityText = withSeparator(context.densityText, separator);
        // The locale's separator is set to the other one, so a rule that read it instead of
        // context.separator would misread every density with a decimal part.
        setDecimalSeparator(separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'));

        const FieldEnabling enabling = fieldEnabling(context);
        QCOMPARE(enabling.endVal, endVal);
        QCOMPARE(enabling.endTolerance, endVal); // the tolerance goes with the end value
        QCOMPARE(enabling.qcLow, qcLimits);
        QCOMPARE(enabling.qcHigh, qcLimits);
        // The message ends with a blank and names the row's kinematic unit.
        const QString message =
            QStringLiteral("Density have to be greater than 0 in order to use %1 units ")
                .arg(context.viscosityUnit == kvu_cSt ? "cSt" : "mm²/s");
        // QList(n, message) repeats the same message n times: zero, one or two, one for each
        // closed group.
        QCOMPARE(enabling.densityMessages, QStringList(QList<QString>(densityMessages, message)));
    }

    // A density typed with the other separator is no number.
    void aDensityWithTheOtherSeparatorIsNone()
    {
        FieldEnablingContext context;
        context.endCondition = EndCondition::Viscosity;
        context.qcType = QcType::Viscosity;
        context.viscosityUnit = kvu_cSt;
        context.densityUnit = dnu_gpcm3;
        context.densityText = QStringLiteral("1.2");
        context.separator = QLatin1Char(',');
        // Under the comma, "1.2" is no number and closes the end value as a zero density would;
        // under the period the same text opens it. No locale separator is set here, so only the
        // context's separator decides.
        QVERIFY(!fieldEnabling(context).endVal);
        context.separator = QLatin1Char('.');
        QVERIFY(fieldEnabling(context).endVal);
    }
};

QTEST_APPLESS_MAIN(TestFieldEnabling)
#include "tst_fieldenabling.moc"
