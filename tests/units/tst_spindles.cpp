/*
 * Checks the spindle table SpindleData row by row. Each row's name, code and its three reals smc,
 * src and ymc are compared with the literals below. A second slot checks exactly which rows have a
 * positive ymc and which a positive src. Rows are addressed by their index from 1 up to num_spdls,
 * so the table entry at index 0 is never looked at here.
 */
#include "exactreal.h"
#include "units/spindles.h"

#include <QtTest>

class TestSpindles : public QObject
{
    Q_OBJECT

private slots:
    // One data row for each table row. The first column is the index into SpindleData and is not
    // the code.
    void everyRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("smc");
        QTest::addColumn<double>("src");
        QTest::addColumn<double>("ymc");
        // Row 1 has the code 0 but a non-zero src, so it is still counted in the src list below.
        QTest::newRow("1") << 1 << "QKV" << 0 << 0.64 << 1.223 << 0.0;
        QTest::newRow("2") << 2 << "QM-1" << 1 << 1.0 << 0.0 << 0.0;
        QTest::newRow("3") << 3 << "QM-2" << 2 << 4.0 << 0.0 << 0.0;
        QTest::newRow("4") << 4 << "QM-3" << 3 << 10.0 << 0.0 << 0.0;
        QTest::newRow("5") << 5 << "QM-4" << 4 << 20.0 << 0.0 << 0.0;
        QTest::newRow("6") << 6 << "QM-5" << 5 << 40.0 << 0.0 << 0.0;
        QTest::newRow("7") << 7 << "QM-6" << 6 << 100.0 << 0.0 << 0.0;
        QTest::newRow("8") << 8 << "QM-7" << 7 << 400.0 << 0.0 << 0.0;
        // The QN rows repeat the codes 1 to 7 of the QM rows, and the QP rows do the same. A code
        // alone therefore does not identify a row.
        QTest::newRow("9") << 9 << "QN-1" << 1 << 1.0 << 0.0 << 0.0;
        QTest::newRow("10") << 10 << "QN-2" << 2 << 4.0 << 0.0 << 0.0;
        QTest::newRow("11") << 11 << "QN-3" << 3 << 10.0 << 0.0 << 0.0;
        QTest::newRow("12") << 12 << "QN-4" << 4 << 20.0 << 0.0 << 0.0;
        QTest::newRow("13") << 13 << "QN-5" << 5 << 40.0 << 0.0 << 0.0;
        QTest::newRow("14") << 14 << "QN-6" << 6 << 100.0 << 0.0 << 0.0;
        QTest::newRow("15") << 15 << "QN-7" << 7 << 400.0 << 0.0 << 0.0;
        QTest::newRow("16") << 16 << "QP-1" << 1 << 1.0 << 0.0 << 0.0;
        QTest::newRow("17") << 17 << "QP-2" << 2 << 4.0 << 0.0 << 0.0;
        QTest::newRow("18") << 18 << "QP-3" << 3 << 10.0 << 0.0 << 0.0;
        QTest::newRow("19") << 19 << "QP-4" << 4 << 20.0 << 0.0 << 0.0;
        QTest::newRow("20") << 20 << "QP-5" << 5 << 40.0 << 0.0 << 0.0;
        QTest::newRow("21") << 21 << "QP-6" << 6 << 100.0 << 0.0 << 0.0;
        QTest::newRow("22") << 22 << "QP-7" << 7 << 400.0 << 0.0 << 0.0;
        QTest::newRow("23") << 23 << "QTX-14" << 14 << 125.0 << 0.4 << 0.0;
        QTest::newRow("24") << 24 << "QTX-15" << 15 << 50.0 << 0.48 << 0.0;
        QTest::newRow("25") << 25 << "QTX-16" << 16 << 128.0 << 0.29 << 0.0;
        QTest::newRow("26") << 26 << "QTX-18" << 18 << 3.2 << 1.32 << 0.0;
        QTest::newRow("27") << 27 << "QTX-21" << 21 << 5.0 << 0.93 << 0.0;
        QTest::newRow("28") << 28 << "QTX-25" << 25 << 512.0 << 0.22 << 0.0;
        QTest::newRow("29") << 29 << "QTX-27" << 27 << 25.0 << 0.34 << 0.0;
        QTest::newRow("30") << 30 << "QTX-28" << 28 << 50.0 << 0.28 << 0.0;
        QTest::newRow("31") << 31 << "QTX-29" << 29 << 100.0 << 0.25 << 0.0;
        QTest::newRow("32") << 32 << "QTX-31" << 31 << 32.0 << 0.34 << 0.0;
        QTest::newRow("33") << 33 << "QTX-34" << 34 << 64.0 << 0.28 << 0.0;
        QTest::newRow("34") << 34 << "QU-40" << 40 << 0.327 << 7.5 << 0.0;
        QTest::newRow("35") << 35 << "QU-41" << 41 << 1.228 << 2.0 << 0.0;
        QTest::newRow("36") << 36 << "QU-42" << 42 << 0.64 << 3.84 << 0.0;
        QTest::newRow("37") << 37 << "QW-45" << 45 << 224.0 << 0.211 << 0.0;
        QTest::newRow("38") << 38 << "QU-51" << 51 << 5.178 << 3.84 << 0.0;
        QTest::newRow("39") << 39 << "QU-52" << 52 << 9.922 << 2.0 << 0.0;
        // From here on the codes no longer follow the row numbers; QS-1 at row 40 has the code 61.
        QTest::newRow("40") << 40 << "QS-1" << 61 << 6.4 << 0.0 << 0.0;
        QTest::newRow("41") << 41 << "QS-2" << 62 << 32.0 << 0.0 << 0.0;
        QTest::newRow("42") << 42 << "QS-3" << 63 << 128.0 << 0.0 << 0.0;
        QTest::newRow("43") << 43 << "QS-4" << 64 << 640.0 << 0.0 << 0.0;
        QTest::newRow("44") << 44 << "QS-5" << 65 << 1280.0 << 0.0 << 0.0;
        QTest::newRow("45") << 45 << "QS-2C" << 66 << 32.0 << 0.212 << 0.0;
        QTest::newRow("46") << 46 << "QS-3C" << 67 << 128.0 << 0.21 << 0.0;
        QTest::newRow("47") << 47 << "QX-70" << 70 << 105.0 << 0.677 << 0.0;
        // The QY rows are the only ones with a non-zero ymc, and all of them have src 0.
        QTest::newRow("48") << 48 << "QY-71" << 71 << 2.62 << 0.0 << 0.5;
        QTest::newRow("49") << 49 << "QY-72" << 72 << 11.1 << 0.0 << 2.0;
        QTest::newRow("50") << 50 << "QY-73" << 73 << 53.5 << 0.0 << 10.0;
        QTest::newRow("51") << 51 << "QY-74" << 74 << 543.0 << 0.0 << 100.0;
        QTest::newRow("52") << 52 << "QY-75" << 75 << 213.0 << 0.0 << 40.0;
        QTest::newRow("53") << 53 << "QZ-81" << 81 << 3.7 << 1.29 << 0.0;
        QTest::newRow("54") << 54 << "QZ-82" << 82 << 3.75 << 1.29 << 0.0;
        QTest::newRow("55") << 55 << "QZ-83" << 83 << 12.09 << 1.29 << 0.0;
        QTest::newRow("56") << 56 << "QZ-85" << 85 << 1.22 << 1.29 << 0.0;
        QTest::newRow("57") << 57 << "QZ-86" << 86 << 3.65 << 1.29 << 0.0;
        QTest::newRow("58") << 58 << "QZ-87" << 87 << 12.13 << 1.29 << 0.0;
        // The table's last rows, QJ-A to QJ-F, have the codes 91 to 96; row 64 is the last one
        // checked here.
        QTest::newRow("59") << 59 << "QJ-A" << 91 << 20.0 << 0.0 << 0.0;
        QTest::newRow("60") << 60 << "QJ-B" << 92 << 40.0 << 0.0 << 0.0;
        QTest::newRow("61") << 61 << "QJ-C" << 93 << 100.0 << 0.0 << 0.0;
        QTest::newRow("62") << 62 << "QJ-D" << 94 << 200.0 << 0.0 << 0.0;
        QTest::newRow("63") << 63 << "QJ-E" << 95 << 500.0 << 0.0 << 0.0;
        QTest::newRow("64") << 64 << "QJ-F" << 96 << 1000.0 << 0.0 << 0.0;
    }
    void everyRow()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(int, code);
        QFETCH(double, smc);
        QFETCH(double, src);
        QFETCH(double, ymc);

        // Indexed directly by the row number, so data row "1" is SpindleData[1].
        const SpindleRec &spindle = SpindleData[row];
        QCOMPARE(spindle.srname, name);
        QCOMPARE(spindle.srcode, code);
        // The reals are compared through exact(), as the row data gives them.
        QCOMPARE(exact(spindle.srsmc), exact(smc));
        QCOMPARE(exact(spindle.srsrc), exact(src));
        QCOMPARE(exact(spindle.srymc), exact(ymc));
    }

    // The loop reads SpindleData[num_spdls], so the rows run from 1 up to and including num_spdls.
    void yieldAndShearRateSpindles()
    {
        QList<int> withYield, withShearRate;
        for (int row = 1; row <= num_spdls; ++row) {
            // Only a value above zero counts. Zero marks the absent quantity in the rows above.
            if (SpindleData[row].srymc > 0)
                withYield << row;
            if (SpindleData[row].srsrc > 0)
                withShearRate << row;
        }
        QCOMPARE(withYield, (QList<int>{48, 49, 50, 51, 52}));
        // Built as 1, 23 to 39, 45 to 47 and 53 to 58: 27 rows in all, listed in ascending order
        // as the scan collects them.
        QList<int> expected{1};
        for (int row = 23; row <= 39; ++row)
            expected << row;
        expected << 45 << 46 << 47;
        for (int row = 53; row <= 58; ++row)
            expected << row;
        QCOMPARE(withShearRate, expected);
    }
};

QTEST_GUILESS_MAIN(TestSpindles)
#include "tst_spindles.moc"
