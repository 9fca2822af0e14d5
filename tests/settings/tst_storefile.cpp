#include "settings/storefile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Whether the store's file holds every key written: the file QSettings writes does, and
// none of its shorter beginnings, which is what a write cut short leaves behind.
class TestStoreFile : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheWholeWrittenStoreHoldsItsKeys()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString store = dir.filePath(QStringLiteral("Corvisk.conf"));
        int keyCount = 0;
        {
            // Values with what the writer escapes or quotes, and keys it must encode.
            QSettings settings(store, QSettings::IniFormat);
            settings.setValue(QStringLiteral("UserDirectories/SaveDir"), QStringLiteral("/a=b/c"));
            settings.setValue(QStringLiteral("UserDirectories/Loaddir"),
                              QStringLiteral(" /data/in, out \"x\"\n\u00e9\u4e2d"));
            settings.setValue(QStringLiteral("units/Speed"), 1);
            settings.setValue(QStringLiteral("odd [section]=/key=x"), QStringLiteral("[y]"));
            settings.setValue(QStringLiteral("top"), QStringList{QStringLiteral("a"), QString()});
            settings.setValue(QStringLiteral("General/empty"), QString());
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
            keyCount = int(settings.allKeys().size());
        }
        QCOMPARE(keyCount, 6);
        QFile file(store);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(storeTextHoldsKeys(written, keyCount));

        for (qsizetype size = 0; size < written.size(); ++size)
            QVERIFY2(!storeTextHoldsKeys(written.left(size), keyCount),
                     qPrintable(QString::number(size)));
    }

    void anEmptyStoreHoldsNoKeys()
    {
        QVERIFY(storeTextHoldsKeys(QByteArray(), 0));
        QVERIFY(!storeTextHoldsKeys(QByteArray(), 1));
    }
};

QTEST_GUILESS_MAIN(TestStoreFile)
#include "tst_storefile.moc"
