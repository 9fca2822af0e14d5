/*
 * Checks textToReal and textToInteger, which read a whole text as a number or throw
 * ConversionError. textToReal reads with the separator last given to setDecimalSeparator unless a
 * separator is passed in. Its result is compared against doubles and also against long double
 * literals. Each accepted row names its separator, and each refused row must be refused under the
 * separator it names.
 */
#include "numbers/conversionerror.h"
#include "numbers/decimalseparator.h"
#include "numbers/numberconversion.h"

#include <QtTest>

class TestNumberConversion : public QObject
{
    Q_OBJECT

private slots:
    void realAccepted_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        const QChar period('.'), comma(',');
        QTest::newRow("plain .") << period << "12.5" << 12.5;
        QTest::newRow("plain ,") << comma << "12,5" << 12.5;
        QTest::newRow("whole") << period << "42" << 42.0;
        QTest::newRow("signs") << comma << "-0,25" << -0.25;
        QTest::newRow("plus") << period << "+3" << 3.0;
        QTest::newRow("no integer part") << period << ".5" << 0.5;
        QTest::newRow("no fraction digits") << comma << "5," << 5.0;
        // Either e or E starts an exponent, which may carry a sign.
        QTest::newRow("exponent") << period << "1.5E3" << 1500.0;
        QTest::newRow("negative exponent") << comma << "5e-5" << 5e-5;
        QTest::newRow("largest double")
            << period << "1.7976931348623157e308" << 1.7976931348623157e308;
    }
    void realAccepted()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        QFETCH(double, expected);
        setDecimalSeparator(separator);
        QCOMPARE(double(textToReal(text)), expected);
    }

    // The separator given wins over the locale's.
    void realWithItsOwnSeparator()
    {
        // The locale is set to the opposite separator each time, so only the passed one can make
        // 12,5 or 12.5 readable.
        setDecimalSeparator(QLatin1Char('.'));
        QCOMPARE(double(textToReal(QStringLiteral("12,5"), QLatin1Char(','))), 12.5);
        QVERIFY_THROWS_EXCEPTION(ConversionError,
                                 textToReal(QStringLiteral("12.5"), QLatin1Char(',')));
        setDecimalSeparator(QLatin1Char(','));
        QCOMPARE(double(textToReal(QStringLiteral("12.5"), QLatin1Char('.'))), 12.5);
        QVERIFY_THROWS_EXCEPTION(ConversionError,
                                 textToReal(QStringLiteral("12,5"), QLatin1Char('.')));
    }

    void realIsCorrectlyRoundedInExtendedPrecision()
    {
        setDecimalSeparator(QLatin1Char('.'));
        // Compared as long double, not double: where long double is wider, 0.1 read in extended
        // precision must equal 0.1L, not the double 0.1 widened.
        QCOMPARE(textToReal(QStringLiteral("0.1")), 0.1L);
        QCOMPARE(textToReal(QStringLiteral("45.4545454545455")), 45.4545454545455L);
    }

    void realRefused_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("text");
        const QChar period('.'), comma(',');
        QTest::newRow("empty") << period << "";
        QTest::newRow("sign only") << period << "-";
        QTest::newRow("separator only") << comma << ",";
        // Texts with the other separator, a group separator, blanks, hexadecimal, inf or nan are
        // refused as a whole rather than partly read.
        QTest::newRow("other separator") << comma << "1.5";
        QTest::newRow("other separator .") << period << "1,5";
        QTest::newRow("group separator") << period << "1,234.5";
        QTest::newRow("blank") << period << " 1";
        QTest::newRow("trailing blank") << period << "1 ";
        QTest::newRow("letters") << period << "abc";
        QTest::newRow("hexadecimal") << period << "0x10";
        QTest::newRow("inf") << period << "inf";
        QTest::newRow("nan") << period << "nan";
        QTest::newRow("bare exponent") << period << "1e";
        QTest::newRow("two separators") << period << "1.2.3";
        // Values past the largest double are refused, including one that only passes it once
        // rounded.
        QTest::newRow("beyond double") << period << "1e309";
        QTest::newRow("rounds beyond double") << period << "1.797693134862315808e308";
    }
    void realRefused()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, text);
        setDecimalSeparator(separator);
        QVERIFY_THROWS_EXCEPTION(ConversionError, textToReal(text));
    }

    void aLongRefusedTextIsCutInTheMessage()
    {
        // The first 22 characters hold digits, brackets and newlines, followed by 500 x's. The
        // message quotes the first 40 characters, newlines included, and then three dots.
        const QString tail = QStringLiteral("12\n[STEP 1]\nSpeed=100\n") + QString(500, QChar('x'));
        try {
            textToInteger(tail);
            // Reaching this line means nothing was thrown, which fails the test.
            QFAIL("refused text accepted");
        } catch (const ConversionError &error) {
            QCOMPARE(error.message(),
                     QStringLiteral("\"%1...\" is not a valid whole number.").arg(tail.left(40)));
        }
    }

    void integerAccepted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("negative") << "-42" << -42;
        QTest::newRow("plus") << "+42" << 42;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // Written through long long because 2147483648 does not fit an int, so the minimum cannot
        // be a negated int literal.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483648LL);
    }
    void integerAccepted()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(textToInteger(text), expected);
    }

    void integerRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("sign only") << "-";
        // Only an optional sign and digits are read. A decimal point even with a zero fraction,
        // blanks anywhere, hexadecimal and values outside the int range are all refused.
        QTest::newRow("real") << "4.0";
        QTest::newRow("blank inside") << "4 2";
        QTest::newRow("leading blank") << " 4";
        QTest::newRow("hexadecimal") << "0x10";
        QTest::newRow("above range") << "2147483648";
        QTest::newRow("below range") << "-2147483649";
        QTest::newRow("far above range") << "99999999999999999999";
    }
    void integerRefused()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(ConversionError, textToInteger(text));
    }
};

QTEST_APPLESS_MAIN(TestNumberConversion)
#include "tst_numberconversion.moc"
