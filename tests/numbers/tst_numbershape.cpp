/*
 * Checks fitsNumberShape, which tells whether a text typed so far can still grow into a number of
 * a given shape, and isAsciiDigit. Shape rows are written with placeholders for the separators and
 * run under both '.' and ','. The text is rewritten with that run's separators before the check.
 */
#include "numbers/decimalseparator.h"
#include "numbers/numbershape.h"

#include <QtTest>

// Registers NumberShape so it can be a QTest data column.
Q_DECLARE_METATYPE(NumberShape)

class TestNumberShape : public QObject
{
    Q_OBJECT

private slots:
    // Resets the separator after each test so the next one does not start under the last row's
    // ','.
    void cleanup() { setDecimalSeparator(QLatin1Char('.')); }

    // "#" stands for the locale's separator, "~" for the other one; every row runs under
    // "." and ",".
    void textsThatCanStillBecomeANumber_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<NumberShape>("shape");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        const auto row = [](const char *name, NumberShape shape, const char *text, bool fits) {
            // Each call adds two rows, named like "number [.]" and "number [,]", one per
            // separator.
            for (const char separator : {'.', ','})
                QTest::addRow("%s [%c]", name, separator)
                    << QChar::fromLatin1(separator) << shape << text << fits;
        };
        using S = NumberShape;
        row("number", S::SignedReal, "-12#5", true);
        // Unfinished texts fit: an empty text, a lone minus, or a lone or trailing separator,
        // because digits can still follow.
        row("nothing typed yet", S::SignedReal, "", true);
        row("lone minus", S::SignedReal, "-", true);
        row("lone separator", S::SignedReal, "#", true);
        row("minus and separator", S::SignedReal, "-#", true);
        row("trailing separator", S::SignedReal, "12#", true);
        // A second separator anywhere, or the other separator at all, means the text can never
        // become a number.
        row("second separator", S::SignedReal, "30##5#6", false);
        row("separator after separator and digit", S::SignedReal, "1#2#", false);
        row("other separator", S::SignedReal, "1~5", false);
        row("other separator as a second one", S::SignedReal, "1#5~2", false);
        // A minus fits only as the first character. A plus, an exponent or a blank never fits a
        // SignedReal.
        row("minus inside", S::SignedReal, "3-0", false);
        row("minus behind", S::SignedReal, "30-", false);
        row("second minus", S::SignedReal, "--1", false);
        row("plus", S::SignedReal, "+1", false);
        row("exponent", S::SignedReal, "1e5", false);
        row("blank", S::SignedReal, "1 ", false);
        row("other digits", S::SignedReal, "\u0661\u0662", false);
        // UnsignedReal refuses the minus; UnsignedWhole refuses the separator as well.
        row("unsigned real", S::UnsignedReal, "12#5", true);
        row("unsigned real with minus", S::UnsignedReal, "-1", false);
        row("unsigned real, second separator", S::UnsignedReal, "1#2#", false);
        row("whole number", S::UnsignedWhole, "120", true);
        row("whole number with separator", S::UnsignedWhole, "1#5", false);
        row("whole number with minus", S::UnsignedWhole, "-1", false);
    }
    void textsThatCanStillBecomeANumber()
    {
        QFETCH(QChar, separator);
        QFETCH(NumberShape, shape);
        QFETCH(QString, text);
        QFETCH(bool, fits);
        setDecimalSeparator(separator);
        const QChar other = separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
        // The separator is always '.' or ',', so the first replacement cannot create a '~' for the
        // second to change.
        text.replace(QLatin1Char('#'), separator).replace(QLatin1Char('~'), other);
        QCOMPARE(fitsNumberShape(text, shape), fits);
    }

    // Digits of other scripts and forms read as digits elsewhere; not in a typed number.
    void onlyAsciiDigitsAreDigits_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<bool>("digit");
        QTest::newRow("0") << QChar(u'0') << true;
        QTest::newRow("9") << QChar(u'9') << true;
        // '/' and ':' lie just before '0' and just after '9' in character order, so they test both
        // ends of the range.
        QTest::newRow("before 0") << QChar(u'/') << false;
        QTest::newRow("after 9") << QChar(u':') << false;
        QTest::newRow("superscript two") << QChar(u'\u00B2') << false;
        QTest::newRow("Arabic-Indic one") << QChar(u'\u0661') << false;
        QTest::newRow("fullwidth zero") << QChar(u'\uFF10') << false;
    }
    void onlyAsciiDigitsAreDigits()
    {
        QFETCH(QChar, character);
        QFETCH(bool, digit);
        QCOMPARE(isAsciiDigit(character), digit);
    }
};

QTEST_APPLESS_MAIN(TestNumberShape)
#include "tst_numbershape.moc"
