/*
 * Tests RegIniSettings, the settings store, through a SettingsSandbox that supplies a throwaway
 * store file and can block or unblock access to it. Each test opens a store with openedStore,
 * whose error callback appends every box message to m_boxes, then checks the values it returns,
 * the raw text the sandbox reads back from the file and the exact list of boxes. Values are saved
 * and read by kind: text, whole number, boolean or real. Failures show a box per access and give
 * an invalid QVariant. Two tests exercise the file level: a FIFO raced in as the lock file, run in
 * a child process, and clearing of leftover private copies at start.
 */
#include "childprocess.h"
#include "environmentvariable.h"
#include "settings/reginisettings.h"
#include "settings/storecopies.h"
#include "settingssandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The store itself: kinds, defaults, write-through and the error boxes.
class TestRegIniSettings : public QObject
{
    Q_OBJECT

private:
    // Created in init and reset in cleanup, so each test starts without a store file.
    std::unique_ptr<SettingsSandbox> m_sandbox;
    // Box messages in the order they were shown; tests compare the whole list, so extra boxes fail
    // them.
    QStringList m_boxes;

    // CreateNewRegIniFile opens the store; when that fails the store has no settings object and
    // every later access fails with a box, as storeThatCannotBeOpenedFailsEveryAccess checks.
    std::unique_ptr<RegIniSettings> openedStore()
    {
        auto store = std::make_unique<RegIniSettings>(
            [this](const QString &message) { m_boxes.append(message); });
        store->CreateNewRegIniFile();
        return store;
    }

private slots:
    void init()
    {
        m_sandbox = std::make_unique<SettingsSandbox>();
        QVERIFY(m_sandbox->isValid());
        m_boxes.clear();
    }
    void cleanup() { m_sandbox.reset(); }

    void openingCreatesTheStoreFolder()
    {
        const auto store = openedStore();
        QVERIFY(store->hasSettingsObject());
        QVERIFY(QFileInfo(m_sandbox->storeFolder()).isDir());
        QVERIFY(m_boxes.isEmpty());
    }

    void valuesAreWrittenThroughAndReadBack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        // inFile is the raw text the sandbox finds for the key, which pins the file format apart
        // from what reading back gives.
        QTest::addColumn<QString>("inFile"); // as laid down in the file
        QTest::addColumn<QVariant>("readBack");
        QTest::newRow("text") << rvText << QVariant(QStringLiteral("/home/u/Test Files"))
                              << "/home/u/Test Files"
                              << QVariant(QStringLiteral("/home/u/Test Files"));
        // A comma would read back as a list, so the text is written in quotes.
        QTest::newRow("text with a comma") << rvText << QVariant(QStringLiteral("/a,b"))
                                           << "\"/a,b\"" << QVariant(QStringLiteral("/a,b"));
        QTest::newRow("empty text")
            << rvText << QVariant(QString()) << "" << QVariant(QStringLiteral(""));
        QTest::newRow("whole number") << rvInteger << QVariant(2) << "2" << QVariant(2);
        // The smallest 32-bit int is written exactly as "-2147483648" and read back as that int.
        QTest::newRow("negative whole number")
            << rvInteger << QVariant(-2147483647 - 1) << "-2147483648" << QVariant(-2147483647 - 1);
        // Text convertible to the kind is stored converted: "7" is written as 7 and reads back as
        // an int.
        QTest::newRow("whole number from text")
            << rvInteger << QVariant(QStringLiteral("7")) << "7" << QVariant(7);
        QTest::newRow("boolean true") << rvBoolean << QVariant(true) << "true" << QVariant(true);
        QTest::newRow("boolean false")
            << rvBoolean << QVariant(false) << "false" << QVariant(false);
        QTest::newRow("real") << rvReal << QVariant(2.5) << "2.5" << QVariant(2.5);
        // The real is written in its shortest exact form, "0.1", not a long decimal expansion.
        QTest::newRow("real, shortest exact form")
            << rvReal << QVariant(0.1) << "0.1" << QVariant(0.1);
    }
    void valuesAreWrittenThroughAndReadBack()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        QFETCH(QString, inFile);
        QFETCH(QVariant, readBack);
        const auto store = openedStore();
        store->SaveIniSettings(kind, QStringLiteral("units"), QStringLiteral("Speed"), value);
        // Written through at once: the file holds the value before anything else happens.
        QCOMPARE(m_sandbox->storedValues().value(QStringLiteral("units/Speed")), inFile);
        // The default 9 is not used because the key was just written.
        const QVariant read =
            store->ReadIniSettings(kind, QStringLiteral("units"), QStringLiteral("Speed"), 9);
        // The type is compared first, because a plain QVariant compare could count an int and a
        // double of equal value as equal.
        QCOMPARE(read.typeId(), readBack.typeId());
        QCOMPARE(read, readBack);
        QVERIFY(m_boxes.isEmpty());
    }

    void missingValueGivesTheDefaultOfTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("rvdefault");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("text") << rvText << QVariant(QString()) << QVariant(QString());
        QTest::newRow("whole number") << rvInteger << QVariant(1) << QVariant(1);
        // The default is converted to the requested kind as well: text "3" read as a whole number
        // gives int 3.
        QTest::newRow("whole number from text default")
            << rvInteger << QVariant(QStringLiteral("3")) << QVariant(3);
        QTest::newRow("boolean") << rvBoolean << QVariant(true) << QVariant(true);
        // An int default read as a real comes back as the double 1.0, as the type check shows.
        QTest::newRow("real") << rvReal << QVariant(1) << QVariant(1.0);
    }
    void missingValueGivesTheDefaultOfTheKind()
    {
        QFETCH(int, kind);
        QFETCH(QVariant, rvdefault);
        QFETCH(QVariant, expected);
        // The file has a units group so only the key is missing, not the whole group.
        m_sandbox->writeStoreFile("[units]\nSpeed=1\n");
        const auto store = openedStore();
        const QVariant read = store->ReadIniSettings(kind, QStringLiteral("units"),
                                                     QStringLiteral("Viscosity"), rvdefault);
        QCOMPARE(read.typeId(), expected.typeId());
        QCOMPARE(read, expected);
        QVERIFY(m_boxes.isEmpty());
    }

    void valueNotOfItsKindIsAFailedRead_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("stored");
        // Each stored text is not a valid value of its kind, for example "2147483648" is one past
        // the largest 32-bit int and "2,5" uses a comma for the decimal point.
        QTest::newRow("letters for a whole number") << rvInteger << QByteArray("abc");
        QTest::newRow("real for a whole number") << rvInteger << QByteArray("1.5");
        QTest::newRow("whole number out of range") << rvInteger << QByteArray("2147483648");
        QTest::newRow("blank for a whole number") << rvInteger << QByteArray("");
        QTest::newRow("word for a boolean") << rvBoolean << QByteArray("yes");
        QTest::newRow("comma real") << rvReal << QByteArray("2,5");
        // The unquoted comma makes this a list, which is not a text value.
        QTest::newRow("list for a text") << rvText << QByteArray("a, b");
    }
    void valueNotOfItsKindIsAFailedRead()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, stored);
        m_sandbox->writeStoreFile("[units]\nSpeed=" + stored + "\n");
        const auto store = openedStore();
        const QVariant read =
            store->ReadIniSettings(kind, QStringLiteral("units"), QStringLiteral("Speed"), 0);
        // A failed read gives an invalid QVariant, not the default 0, and shows one box naming
        // group and key.
        QVERIFY(!read.isValid());
        QCOMPARE(m_boxes, QStringList{QStringLiteral(
                              "Setting cannot be read from the registry: units : Speed")});
    }

    void unknownKindTouchesNothing()
    {
        const auto store = openedStore();
        // With kind 3 the store neither writes, reads nor shows a box, as each check here
        // requires.
        store->SaveIniSettings(3, QStringLiteral("units"), QStringLiteral("Speed"), 1);
        QVERIFY(m_sandbox->storedValues().isEmpty());
        QVERIFY(!store->ReadIniSettings(3, QStringLiteral("units"), QStringLiteral("Speed"), 1)
                     .isValid());
        QVERIFY(m_boxes.isEmpty());
    }

    void storeThatCannotBeOpenedFailsEveryAccess()
    {
        // Blocked before opening, so CreateNewRegIniFile fails and no settings object is made.
        m_sandbox->blockStore();
        const auto store = openedStore();
        QVERIFY(!store->hasSettingsObject());
        QVERIFY(m_boxes.isEmpty()); // opening itself shows nothing

        store->SaveIniSettings(rvInteger, QStringLiteral("units"), QStringLiteral("Speed"), 1);
        QVERIFY(!store
                     ->ReadIniSettings(rvInteger, QStringLiteral("instrument"),
                                       QStringLiteral("Instrument"), 1)
                     .isValid());
        // A store that becomes usable later is not taken up: there is no settings object.
        m_sandbox->unblockStore();
        store->SaveIniSettings(rvText, QStringLiteral("UserDirectories"), QStringLiteral("SaveDir"),
                               QStringLiteral("/x"));
        // Write failures read "Settings cannot be saved" and read failures "Setting cannot be
        // read", each followed by group, " : " and key.
        QCOMPARE(m_boxes,
                 (QStringList{
                     QStringLiteral("Settings cannot be saved to the registry: units : Speed"),
                     QStringLiteral("Setting cannot be read from the registry: instrument : "
                                    "Instrument"),
                     QStringLiteral("Settings cannot be saved to the registry: UserDirectories : "
                                    "SaveDir")}));
    }

    void eachWriteIsJudgedOnItsOwn()
    {
        const auto store = openedStore();
        QVERIFY(store->hasSettingsObject());
        // Blocking after a successful open makes only the writes made during the block fail.
        m_sandbox->blockStore();
        store->SaveIniSettings(rvInteger, QStringLiteral("units"), QStringLiteral("Speed"), 1);
        QCOMPARE(m_boxes.size(), 1);

        m_sandbox->unblockStore();
        // The next write after unblocking succeeds with no further box, so one failure does not
        // stick to the store.
        store->SaveIniSettings(rvInteger, QStringLiteral("units"), QStringLiteral("Stress"), 2);
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_sandbox->storedValues().value(QStringLiteral("units/Stress")),
                 QStringLiteral("2"));
        QCOMPARE(
            store->ReadIniSettings(rvInteger, QStringLiteral("units"), QStringLiteral("Stress"), 0),
            QVariant(2));
        QCOMPARE(m_boxes.size(), 1);
    }

    // A damaged line costs no other setting, and the next write repairs the file.
    void aDamagedStoreFileStillGivesAndTakesValues()
    {
        // The group header "[units" lacks its closing bracket; the group before it must still be
        // readable.
        m_sandbox->writeStoreFile("[UserDirectories]\nSaveDir=/data/out\n[units\nSpeed=1\n");
        const auto store = openedStore();
        QVERIFY(store->hasSettingsObject());
        QCOMPARE(store->ReadIniSettings(rvText, QStringLiteral("UserDirectories"),
                                        QStringLiteral("SaveDir"), QString()),
                 QVariant(QStringLiteral("/data/out")));
        store->SaveIniSettings(rvInteger, QStringLiteral("units"), QStringLiteral("Stress"), 2);
        QVERIFY(m_boxes.isEmpty());
        QCOMPARE(m_sandbox->storedValues().value(QStringLiteral("units/Stress")),
                 QStringLiteral("2"));
        // Writing Stress rewrote the file yet kept SaveDir from the damaged file.
        QCOMPARE(m_sandbox->storedValues().value(QStringLiteral("UserDirectories/SaveDir")),
                 QStringLiteral("/data/out"));
    }

    void valueNotConvertibleToItsKindIsNotWritten()
    {
        const auto store = openedStore();
        // "abc" cannot become a whole number, so nothing is written and a save box is shown.
        store->SaveIniSettings(rvInteger, QStringLiteral("units"), QStringLiteral("Speed"),
                               QStringLiteral("abc"));
        QVERIFY(m_sandbox->storedValues().isEmpty());
        QCOMPARE(m_boxes, QStringList{QStringLiteral(
                              "Settings cannot be saved to the registry: units : Speed")});
    }

    // Another process swapping a FIFO in and out as the lock file holds no write: each
    // write either takes a regular lock file or fails with its box at once.
    void aFifoSwappedInAsTheLockHoldsNoWrite()
    {
        // The lock file sits next to the store file, with ".lock" added to its name.
        const QString lock = m_sandbox->storeFile() + QStringLiteral(".lock");
        const QByteArray fifo = QFile::encodeName(m_sandbox->configFolder() + "/fifo");
        // The store folder must exist so rename can put the FIFO at the lock path.
        QVERIFY(QDir().mkpath(m_sandbox->storeFolder()));

        // The writes run in a child process; the check below counts an empty result as a write
        // that waited on the FIFO.
        const std::optional<QStringList> finished = runInChild(
            [&] {
                std::atomic<bool> swapping{true};
                std::thread swapper([&] {
                    const QByteArray lockName = QFile::encodeName(lock);
                    // Each pass makes a FIFO, renames it onto the lock path and unlinks it, so a
                    // write may find no lock file, a FIFO or its own lock; results are not checked
                    // because the writes race with this loop.
                    while (swapping) {
                        ::mkfifo(fifo.constData(), 0600);
                        ::rename(fifo.constData(), lockName.constData());
                        ::unlink(lockName.constData());
                    }
                });
                const auto store = openedStore();
                // 200 writes give many chances to hit the FIFO while it is in place.
                for (int write = 0; write < 200; ++write)
                    store->SaveIniSettings(rvInteger, QStringLiteral("units"),
                                           QStringLiteral("Speed"), write);
                // The loop must be told to stop before join, or join would never return.
                swapping = false;
                swapper.join();
                return QStringList{QStringLiteral("finished")};
            },
            10000);

        QVERIFY2(finished, "a write waited on the FIFO");
    }

    // The start clears the temporary folder of the private copies an editor killed during
    // a write left behind (which folders count as such is tested with the clean-up) and
    // leaves the copies of a write at work.
    void leftoverPrivateCopiesGoAtStart()
    {
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        // Temporary copies are looked for in TMPDIR, so pointing it at this folder keeps the test
        // away from the real temporary folder.
        const ScopedEnvironmentVariable tmpdir("TMPDIR", sandboxFolder(temporary));
        // Makes a copy folder from the store's template with an empty copy file inside, then sets
        // its access and change times back by ageSeconds; it returns the folder name, or an empty
        // string if any step fails.
        const auto copy = [&](qint64 ageSeconds) {
            QTemporaryDir folder(temporary.filePath(QLatin1String(StoreCopyFolderTemplate)));
            folder.setAutoRemove(false);
            QFile file(folder.filePath(QLatin1String(StoreCopyFileName)));
            const timespec times[2] = {{std::time(nullptr) - ageSeconds, 0},
                                       {std::time(nullptr) - ageSeconds, 0}};
            // The times are set after the file is written, since adding the file would update the
            // folder's modification time again.
            return folder.isValid() && file.open(QIODevice::WriteOnly) && (file.close(), true) &&
                           ::utimensat(AT_FDCWD, QFile::encodeName(folder.path()).constData(),
                                       times, 0) == 0
                       ? QFileInfo(folder.path()).fileName()
                       : QString();
        };
        // One copy is an hour old and one only 20 seconds, on either side of what the store treats
        // as left behind.
        const QString leftover = copy(3600);
        const QString atWork = copy(20);
        QVERIFY(!leftover.isEmpty() && !atWork.isEmpty());

        const auto store = openedStore();
        store->SaveIniSettings(rvInteger, QStringLiteral("units"), QStringLiteral("Speed"), 1);

        QVERIFY(m_boxes.isEmpty());
        // Hidden and system entries are listed too, so anything left would be seen; only the
        // recent copy may remain, and the write leaves none of its own behind.
        QCOMPARE(
            QDir(temporary.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{atWork});
    }
};

QTEST_GUILESS_MAIN(TestRegIniSettings)
#include "tst_reginisettings.moc"
