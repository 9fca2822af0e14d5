/*
 * Tests the store file's helpers: storeTextHoldsKeys, which tells whether store text holds a given
 * number of keys, writeStoreFile, and StoreLock. The write test swaps the sync call in the shared
 * diskCalls() table for one that counts synced folders, and then restores it. The lock tests take
 * the lock in a child process with a time limit, so a lock that blocks on a FIFO or on another
 * holder shows up as no answer, not as a hung suite. Tests that need another user run only as root
 * and drop its rights in the child.
 */
#include "settings/storefile.h"

#include "childprocess.h"
#include "fifo.h"
#include "files/diskcalls.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The number of folder descriptors passed to the sync call while syncCountingFolders is installed;
// the test resets it before each write.
int foldersSynced = 0;

// Counts only the descriptors that fstat reports as folders, then calls the real fsync so the
// write behaves as it normally would.
int syncCountingFolders(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode))
        ++foldersSynced;
    return ::fsync(fd);
}

} // namespace

// The store's file: whether it holds every key written (the file QSettings writes
// does, and none of its shorter beginnings, which is what a write cut short leaves
// behind), its writing and its lock.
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
            // Six keys in all: an '=' in a value; a value with a leading space, a comma, quotes, a
            // newline and non-ASCII text; a key with brackets and '='; a list with an empty
            // element; and an empty string.
            settings.setValue(QStringLiteral("UserDirectories/SaveDir"), QStringLiteral("/a=b/c"));
            settings.setValue(QStringLiteral("UserDirectories/Loaddir"),
                              QStringLiteral(" /data/in, out \"x\"\n\u00e9\u4e2d"));
            settings.setValue(QStringLiteral("units/Speed"), 1);
            settings.setValue(QStringLiteral("odd [section]=/key=x"), QStringLiteral("[y]"));
            settings.setValue(QStringLiteral("top"), QStringList{QStringLiteral("a"), QString()});
            settings.setValue(QStringLiteral("General/empty"), QString());
            // sync writes the file now, so the bytes read below are all there is.
            settings.sync();
            QCOMPARE(settings.status(), QSettings::NoError);
            keyCount = int(settings.allKeys().size());
        }
        // Checks that every key written above was kept.
        QCOMPARE(keyCount, 6);
        QFile file(store);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(storeTextHoldsKeys(written, keyCount));

        // Every shorter beginning of the text, from empty up to the text minus its last byte, must
        // fail to hold the six keys; a failing size is printed in the message.
        for (qsizetype size = 0; size < written.size(); ++size)
            QVERIFY2(!storeTextHoldsKeys(written.left(size), keyCount),
                     qPrintable(QString::number(size)));
    }

    void anEmptyStoreHoldsNoKeys()
    {
        // Empty text holds zero keys but not one.
        QVERIFY(storeTextHoldsKeys(QByteArray(), 0));
        QVERIFY(!storeTextHoldsKeys(QByteArray(), 1));
    }

    // The store replaced by its new text makes the new name last: its folder is synced.
    void aWrittenStoreHasItsFolderSynced()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString store = dir.filePath(QStringLiteral("Corvisk.conf"));
        // diskCalls() is shared by every write, so it is saved and restored right after the write,
        // before any check that could end the test early.
        const DiskCalls saved = diskCalls();
        diskCalls().sync = syncCountingFolders;
        foldersSynced = 0;
        const bool written = writeStoreFile(store, "[units]\nSpeed=1\n");
        diskCalls() = saved;
        QVERIFY(written);
        // One write syncs its folder exactly once.
        QCOMPARE(foldersSynced, 1);
    }

    // The lock is taken on what stands at its name without waiting on it: anything but
    // a regular file is refused at once, another writer's lock is waited for a moment.
    void theLockNeverWaitsOnItsFile_data()
    {
        // What stands at the lock's name before the child takes the lock.
        QTest::addColumn<QString>("lockFile");
        QTest::addColumn<int>("state");
        QTest::newRow("none yet") << "none" << int(StoreLock::State::Held);
        QTest::newRow("left by an earlier writer") << "regular" << int(StoreLock::State::Held);
        QTest::newRow("FIFO") << "fifo" << int(StoreLock::State::Unusable);
        QTest::newRow("link to a regular file") << "link" << int(StoreLock::State::Unusable);
        QTest::newRow("dangling link") << "dangling" << int(StoreLock::State::Unusable);
        QTest::newRow("held by another writer") << "held" << int(StoreLock::State::Busy);
    }
    void theLockNeverWaitsOnItsFile()
    {
        QFETCH(QString, lockFile);
        QFETCH(int, state);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString store = dir.filePath(QStringLiteral("Corvisk.conf"));
        const QString lock = store + QStringLiteral(".lock");
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        // A regular file is made at the lock's name for the "regular" row; otherwise it is made at
        // "elsewhere", where the link row points.
        QFile regular(lockFile == QLatin1String("regular") ? lock : elsewhere);
        QVERIFY(regular.open(QIODevice::WriteOnly));
        regular.close();
        std::optional<StoreLock> other;
        if (lockFile == QLatin1String("fifo"))
            QVERIFY(makeFifo(lock));
        else if (lockFile == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, lock));
        else if (lockFile == QLatin1String("dangling"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), lock));
        else if (lockFile == QLatin1String("held"))
            QCOMPARE(other.emplace(store, 0).state(), StoreLock::State::Held);

        QElapsedTimer clock;
        clock.start();
        // The child takes the lock with 300 as its second argument and answers with the lock's
        // state as a number; no answer within 3000 ms means it blocked.
        const std::optional<QStringList> seen = runInChild(
            [&] { return QStringList{QString::number(int(StoreLock(store, 300).state()))}; }, 3000);

        QVERIFY2(seen, "taking the lock waited");
        QCOMPARE(*seen, QStringList{QString::number(state)});
        // Well under the child's 3000 ms limit, so the busy row also gets its answer quickly.
        QVERIFY(clock.elapsed() < 2000);
        if (state == int(StoreLock::State::Held))
            QCOMPARE(QFileInfo(lock).isFile(), true);
    }

    // Only where no lock file can be made does a write go without the lock; a lock file
    // that is there but cannot be opened may be held by another writer.
    void aLockFileThatCannotBeOpenedIsNoMissingOne_data()
    {
        QTest::addColumn<bool>("lockFileThere");
        QTest::addColumn<int>("state");
        QTest::newRow("none, in a folder the writer cannot write")
            << false << int(StoreLock::State::NoLockFile);
        QTest::newRow("another user's, held, that the writer cannot open")
            << true << int(StoreLock::State::Unusable);
    }
    void aLockFileThatCannotBeOpenedIsNoMissingOne()
    {
        QFETCH(bool, lockFileThere);
        QFETCH(int, state);
        // Making a file of another user and dropping to another user both need root.
        if (::geteuid() != 0)
            QSKIP("a lock file of another user needs the superuser");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // 0755 lets the child, once it runs as another user, enter the folder but not make files
        // in it, so no lock file can be made there.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QString store = dir.filePath(QStringLiteral("Corvisk.conf"));
        std::optional<StoreLock> other;
        if (lockFileThere) {
            // The lock file is made by root and held here; 0600 keeps the other user from opening
            // it even though it exists.
            QCOMPARE(other.emplace(store, 0).state(), StoreLock::State::Held);
            QVERIFY(::chmod(QFile::encodeName(store + QStringLiteral(".lock")).constData(), 0600) ==
                    0);
        }

        const std::optional<QStringList> seen = runInChild([&] {
            // With no user to switch to, the child says so and the test is skipped rather than
            // failed.
            if (!runWithoutSuperuserRights())
                return QStringList{QStringLiteral("no other user")};
            return QStringList{QString::number(int(StoreLock(store, 100).state()))};
        });

        QVERIFY(seen);
        if (*seen == QStringList{QStringLiteral("no other user")})
            QSKIP("the superuser's rights cannot be dropped here");
        QCOMPARE(*seen, QStringList{QString::number(state)});
    }
};

QTEST_GUILESS_MAIN(TestStoreFile)
#include "tst_storefile.moc"
