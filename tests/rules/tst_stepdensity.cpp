/*
 * Checks three helpers behind a step's density: reading a density text in g/cm3 or kg/m3 as grams
 * per cm3, the message shown when a kinematic unit has no density, and trimming blanks and control
 * characters at the ends of a field. Each density row is added once per decimal separator, and its
 * period-written text is rewritten for that separator before parsing. A missing result is compared
 * as "none", and a present one through its exact decimal text.
 */
#include "bothseparators.h"
#include "exactreal.h"
#include "numbers/trimtext.h"
#include "rules/stepdensity.h"
#include "units/unitconversions.h"

#include <QtTest>

class TestStepDensity : public QObject
{
    Q_OBJECT

private slots:
    // Unit conversions are set up once before the first slot and finalised after the last, so the
    // two calls must stay paired.
    void initTestCase() { initialiseUnitConversions(); }
    void cleanupTestCase() { finaliseUnitConversions(); }

    // Texts are written with a period; "none" is a step without a density.
    void density_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TConvType>("unit");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const char *text, TConvType unit,
                            const char *expected) {
            addRowUnderBothSeparators(name, [&](QTestData &data) {
                data << QString::fromUtf8(text) << unit << QString::fromLatin1(expected);
            });
        };
        row("g/cm3", "1.2", dnu_gpcm3, "1.2");
        // 1200 kg/m3 divided by 1000 gives 1.2 g/cm3, the same result as the g/cm3 row.
        row("kg/m3", "1200", dnu_kgpm3, "1.2");
        // The 64-bit 9.999 itself, the density limit.
        row("9999 kg/m3", "9999", dnu_kgpm3, "9.9990000000000006");
        row("blanks and controls at the ends", " \t1.2\n ", dnu_gpcm3, "1.2");
        // Zero gives no density, as a negative value does, because a usable density must be
        // greater than 0.
        row("zero", "0.00", dnu_gpcm3, "none");
        row("negative", "-0.5", dnu_kgpm3, "none");
        row("empty", "", dnu_gpcm3, "none");
        row("sign only", "-", dnu_gpcm3, "none");
        row("letters", "abc", dnu_gpcm3, "none");
        // Trimming only touches the ends, so a blank between digits leaves the text unparseable.
        row("blank inside", "1 2", dnu_gpcm3, "none");
        // 1e400 overflows a double, so the helper returns no density rather than infinity.
        row("beyond 64-bit reals", "1e400", dnu_gpcm3, "none");
    }
    void density()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QFETCH(TConvType, unit);
        QFETCH(QString, expected);
        const std::optional<double> density =
            densityInGramsPerCm3(withSeparator(text, separator), unit, separator);
        // Comparing exact text rather than doubles shows every digit, so 9999 kg/m3 must come out
        // as the nearest double to 9.999 and nothing else.
        QCOMPARE(density ? exact(*density) : QStringLiteral("none"), expected);
    }

    void theMessageKeepsItsTrailingBlank()
    {
        // Both expected texts end in a blank after the unit, so any trimming of the message would
        // fail here.
        QCOMPARE(densityNeededMessage(kvu_cSt),
                 QStringLiteral("Density have to be greater than 0 in order to use cSt units "));
        QCOMPARE(densityNeededMessage(kvu_mm2ps),
                 QStringLiteral("Density have to be greater than 0 in order to use mm²/s units "));
    }

    void trimming_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << "1.5"
                              << "1.5";
        QTest::newRow("blanks") << "  1.5 "
                                << "1.5";
        QTest::newRow("controls") << "\t\r\n1.5\x01"
                                  << "1.5";
        QTest::newRow("inside kept") << " 1 5 "
                                     << "1 5";
        QTest::newRow("only blanks") << " \t "
                                     << "";
        // The no-break space is expected to survive, because only blanks and control characters
        // are trimmed.
        QTest::newRow("no-break space kept") << "\u00A01.5"
                                             << "\u00A01.5";
    }
    void trimming()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(trimmedOfControls(text), expected);
    }
};

QTEST_APPLESS_MAIN(TestStepDensity)
#include "tst_stepdensity.moc"
