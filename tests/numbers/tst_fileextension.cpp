/*
 * Checks AddFileExtension under both decimal separators: the extension is appended unless the name
 * already ends with it in the same case.
 */
#include "bothseparators.h"
#include "numbers/decimalseparator.h"
#include "numbers/fileextension.h"

#include <QtTest>

class TestFileExtension : public QObject
{
    Q_OBJECT

private slots:
    void addFileExtension_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("fname");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("expected");
        addRowUnderBothSeparators("already there", [](QTestData &row) {
            row << "TEST.INI"
                << ".INI"
                << "TEST.INI";
        });
        // The match is case-sensitive, so a lowercase .ini still gets .INI appended.
        addRowUnderBothSeparators("other case", [](QTestData &row) {
            row << "test.ini"
                << ".INI"
                << "test.ini.INI";
        });
        addRowUnderBothSeparators("other extension", [](QTestData &row) {
            // A different extension is kept and the new one goes after it; the folder part is left
            // as it is.
            row << "/data/a.vsp"
                << ".INI"
                << "/data/a.vsp.INI";
        });
        // An empty name, or one shorter than the extension, cannot end with it and simply gets the
        // extension, giving .INI and NI.INI.
        addRowUnderBothSeparators("empty name", [](QTestData &row) {
            row << ""
                << ".INI"
                << ".INI";
        });
        addRowUnderBothSeparators("shorter than extension", [](QTestData &row) {
            row << "NI"
                << ".INI"
                << "NI.INI";
        });
    }
    void addFileExtension()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, fname);
        QFETCH(QString, ext);
        QFETCH(QString, expected);
        setDecimalSeparator(separator);
        QCOMPARE(AddFileExtension(fname, ext), expected);
    }
};

QTEST_APPLESS_MAIN(TestFileExtension)
#include "tst_fileextension.moc"
