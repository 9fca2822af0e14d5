/*
 * Tests yieldKeyFilterAccepts, which decides whether an insertion into a yield field's text may
 * stand. It is given the inserted characters and the whole text after the insertion. Each row runs
 * under both separators. Before the call, the test maps every inserted character through
 * asDecimalSeparator, as the field does, so the other separator arrives already exchanged.
 */
#include "numbers/decimalseparator.h"
#include "rules/yieldkeyfilter.h"

#include <QtTest>

class TestYieldKeyFilter : public QObject
{
    Q_OBJECT

private slots:
    // "#" stands for the locale's separator, "~" for the other one. A typed key is an
    // insertion of one character, a paste one of several (a selection it replaces is left
    // out of `held`).
    void insertion_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<bool>("accepted");
        const auto row = [](const char *name, const char *held, int at, const char *inserted,
                            bool accepted) {
            // Each row is added twice, and its name gains "[.]" or "[,]".
            for (const char separator : {'.', ','})
                QTest::addRow("%s [%c]", name, separator)
                    << QChar::fromLatin1(separator) << held << at << inserted << accepted;
        };
        row("third decimal", "1#23", 4, "4", false);
        row("digit before the separator", "1#23", 1, "1", true);
        row("second decimal", "1#2", 3, "3", true);
        row("second separator", "1#23", 4, "#", false);
        row("separator", "12", 1, "#", true);
        // A lone minus is refused whether typed into an empty text or pasted; in front of a digit
        // it is accepted.
        row("minus into empty", "", 0, "-", false);
        row("minus in front of 5", "5", 0, "-", true);
        row("minus after a digit", "5", 1, "-", false);
        row("letter", "5", 1, "a", false);
        row("blank", "5", 1, " ", false);
        row("exponent letter", "1", 1, "E", false);
        row("other separator typed", "12", 2, "~", true);
        row("other separator as a second one", "1#2", 3, "~", false);
        // Only what is inserted is checked character by character, as for a typed key.
        row("digit into an exponent text set by code", "1E06", 4, "1", true);
        row("pasted with the other separator", "", 0, "25~0", true);
        row("pasted", "", 0, "-1#5", true);
        row("pasted three decimals", "", 0, "12#345", false);
        row("pasted both separators", "", 0, "1~000#5", false);
        row("pasted with a blank", "", 0, "1 000", false);
        row("pasted letters", "7", 1, "abc", false);
        row("pasted lone minus", "", 0, "-", false);
    }
    void insertion()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, held);
        QFETCH(int, at);
        QFETCH(QString, inserted);
        QFETCH(bool, accepted);
        setDecimalSeparator(separator);
        // The other separator is whichever of period and comma is not the locale's.
        const QChar other = separator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
        held.replace(QLatin1Char('#'), separator);
        inserted.replace(QLatin1Char('#'), separator).replace(QLatin1Char('~'), other);

        QString exchanged = inserted;
        for (QChar &c : exchanged)
            c = asDecimalSeparator(c);
        // This confirms that the exchange removed every other separator, so "~" rows really test
        // the mapped character.
        QVERIFY(!exchanged.contains(other));
        // insert() changes held in place and returns it, so the filter sees the text as it would
        // be after the insertion.
        QCOMPARE(yieldKeyFilterAccepts(exchanged, held.insert(at, exchanged)), accepted);
    }
};

QTEST_APPLESS_MAIN(TestYieldKeyFilter)
#include "tst_yieldkeyfilter.moc"
