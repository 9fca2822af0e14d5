/*
 * Checks which texts each cell editor kind lets through under a point or comma separator, and how
 * CellTextValidator treats its length limit and the cell's original text. Both tests are data
 * driven: each row of a _data slot runs the matching test once.
 */
#include "app/grid/celltextvalidator.h"
#include "numbers/decimalseparator.h"

#include <QtTest>

// Lets CellEditorKind serve as a column type of the test data.
Q_DECLARE_METATYPE(CellEditorKind)

class TestCellTextValidator : public QObject
{
    Q_OBJECT

private slots:
    // The first test changes the separator per row; this puts the point back so the validator
    // rows, written with points, never inherit a comma.
    void cleanup() { setDecimalSeparator(QLatin1Char('.')); }

    // Partial entries such as a lone minus, a trailing separator or empty text fit; a minus after
    // a digit, a second separator, the other separator, an exponent, letters and a trailing blank
    // do not.
    void textFitsItsEditor_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<CellEditorKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        using K = CellEditorKind;
        const QChar point = QLatin1Char('.');
        const QChar comma = QLatin1Char(',');
        QTest::newRow("decimal negative") << point << K::Decimal << "-12.5" << true;
        QTest::newRow("decimal lone minus") << point << K::Decimal << "-" << true;
        QTest::newRow("decimal trailing separator") << point << K::Decimal << "12." << true;
        QTest::newRow("decimal empty") << point << K::Decimal << "" << true;
        QTest::newRow("decimal minus inside") << point << K::Decimal << "1-2" << false;
        QTest::newRow("decimal two separators") << point << K::Decimal << "1.2.3" << false;
        QTest::newRow("decimal other separator") << point << K::Decimal << "1,5" << false;
        QTest::newRow("decimal comma locale") << comma << K::Decimal << "-1,5" << true;
        QTest::newRow("decimal point under comma") << comma << K::Decimal << "1.5" << false;
        QTest::newRow("decimal exponent") << point << K::Decimal << "1e5" << false;
        QTest::newRow("decimal letters") << point << K::Decimal << "abc" << false;
        QTest::newRow("decimal blank") << point << K::Decimal << "1 " << false;
        // Positive decimals refuse a sign, whole numbers also a separator and digits outside 0 to
        // 9, and Text accepts anything.
        QTest::newRow("positive decimal") << comma << K::PositiveDecimal << "12,5" << true;
        QTest::newRow("positive decimal sign") << point << K::PositiveDecimal << "-1" << false;
        QTest::newRow("whole number") << point << K::PositiveWholeNumber << "120" << true;
        QTest::newRow("whole number separator")
            << point << K::PositiveWholeNumber << "1.5" << false;
        QTest::newRow("whole number sign") << point << K::PositiveWholeNumber << "-1" << false;
        QTest::newRow("whole number other digits")
            << point << K::PositiveWholeNumber << QStringLiteral("١٢") << false;
        QTest::newRow("plain text") << point << K::Text << "abc -1.5" << true;
    }

    void textFitsItsEditor()
    {
        QFETCH(QChar, separator);
        QFETCH(CellEditorKind, kind);
        QFETCH(QString, text);
        QFETCH(bool, fits);
        setDecimalSeparator(separator);
        QCOMPARE(textFitsEditor(kind, text), fits);
    }

    // The limit counts sign and separator: -123.4 has 6 characters, and 0 means no limit. The
    // original text stays acceptable even when it breaks the kind or the limit, but any change to
    // it is judged normally, so ---5 fails.
    void validatorKeepsLengthAndAcceptsTheOriginalText_data()
    {
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("at the limit") << 6 << ""
                                      << "-123.4" << true;
        QTest::newRow("over the limit") << 6 << ""
                                        << "-123.45" << false;
        QTest::newRow("no limit") << 0 << ""
                                  << "123456789.5" << true;
        QTest::newRow("placeholder kept") << 6 << "---"
                                          << "---" << true;
        QTest::newRow("placeholder changed") << 6 << "---"
                                             << "---5" << false;
        QTest::newRow("long original kept") << 6 << "-123.456"
                                            << "-123.456" << true;
    }

    void validatorKeepsLengthAndAcceptsTheOriginalText()
    {
        QFETCH(int, maxLength);
        QFETCH(QString, original);
        QFETCH(QString, input);
        QFETCH(bool, acceptable);
        const CellTextValidator validator(CellEditorKind::Decimal, maxLength, original);
        // validate takes the cursor by reference; it is placed after the last character, as after
        // typing.
        int pos = int(input.size());
        QCOMPARE(validator.validate(input, pos) == QValidator::Acceptable, acceptable);
    }
};

// No application object is created; the validator runs without one.
QTEST_APPLESS_MAIN(TestCellTextValidator)
#include "tst_celltextvalidator.moc"
