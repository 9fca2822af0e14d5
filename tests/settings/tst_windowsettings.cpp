/*
 * Tests LoadSettingsFromReg and SaveSettingsToReg, which move the window's nine settings between a
 * RegIniSettings store and a RecordingSettingsTarget. The target logs each value applied and each
 * box shown, in order. Each test gets a fresh SettingsSandbox for the store's files, a fresh
 * target and reset editor state, and opens the store through openStore, which sends the store's
 * error messages to the target's log. The expected logs come from a few builders kept alongside: a
 * stored run, a failed read, a first run and the save boxes. Tests that could block, or that need
 * a file-size limit or another user, run the start and close in a child through runInChild, with a
 * time limit where blocking is the risk.
 */
#include "childprocess.h"
#include "editor/editorstate.h"
#include "fifo.h"
#include "files/diskcalls.h"
#include "settings/storefile.h"
#include "settings/windowsettings.h"
#include "settingssandbox.h"
#include "support/recordingsettingstarget.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// Saving and applying the window's nine settings, in order, with their defaults and
// boxes, against a recording stand-in for the window.
class TestWindowSettings : public QObject
{
    Q_OBJECT

private:
    // Holds the store's folders for one test; cleanup resets it last, after the store and target.
    std::unique_ptr<SettingsSandbox> m_sandbox;
    // Records what the settings code applied and each box it showed, in order; tests compare its
    // log with the expected lists.
    std::unique_ptr<RecordingSettingsTarget> m_target;
    // Made by openStore; cleanup resets it first, because its error callback holds the target's
    // raw pointer.
    std::unique_ptr<RegIniSettings> m_store;
    // The system's configuration folder, where QSettings would look for fall-backs.
    QTemporaryDir m_systemConfig;

    // The callback captures the target's raw pointer, so the target must outlive the store.
    // CreateNewRegIniFile is called before any load or save that uses it.
    void openStore()
    {
        m_store = std::make_unique<RegIniSettings>(
            [target = m_target.get()](const QString &message) { target->showError(message); });
        m_store->CreateNewRegIniFile();
    }

    // A start and a close in a child, so that a close that waits ends the child, not
    // the suite: the log, or nothing when it took longer than the limit.
    std::optional<QStringList> startAndCloseInChild(int milliseconds)
    {
        // The child works on its own copy of the members, so its log comes back only through the
        // returned list.
        return runInChild(
            [this] {
                openStore();
                LoadSettingsFromReg(*m_store, *m_target);
                SaveSettingsToReg(*m_store, *m_target);
                return m_target->log;
            },
            milliseconds);
    }

    // A store of an earlier run holding all nine settings, listed in another order than
    // they are applied, and what applying it logs.
    static QByteArray storedRun()
    {
        // The keys are in another order than the one the settings are applied in, so storedRunLog
        // shows that applying follows a fixed order and not the file's.
        return "[units]\nStress=2\nViscosity=5\nDensity=1\nTemperature=1\nSpeed=1\n"
               "[lastTestInUse]\nTest=0\n[instrument]\nInstrument=2\n[UserDirectories]\n"
               "Loaddir=/data/in\nSaveDir=/data/out\n";
    }
    // Nine entries, one per setting, in the order the settings are applied.
    static QStringList storedRunLog()
    {
        return {QStringLiteral("SaveFolder /data/out"),
                QStringLiteral("LoadFolder /data/in"),
                QStringLiteral("instrument 2"),
                QStringLiteral("page 0"),
                QStringLiteral("Speed 1"),
                QStringLiteral("Temperature 1"),
                QStringLiteral("Density 1"),
                QStringLiteral("Viscosity 5"),
                QStringLiteral("Stress 2")};
    }

    // A start that can read nothing: every setting's box and its failed read's value.
    static QStringList failedReadLog()
    {
        // Each setting logs its box and then the value it was given. These values match a first
        // run except the page, which is 0 here and 1 there.
        const QString read = QStringLiteral("box Setting cannot be read from the registry: ");
        return {read + "UserDirectories : SaveDir",
                QStringLiteral("SaveFolder "),
                read + "UserDirectories : Loaddir",
                QStringLiteral("LoadFolder "),
                read + "instrument : Instrument",
                QStringLiteral("instrument 1"),
                read + "lastTestInUse : Test",
                QStringLiteral("page 0"),
                read + "units : Speed",
                QStringLiteral("Speed 0"),
                read + "units : Temperature",
                QStringLiteral("Temperature 0"),
                read + "units : Density",
                QStringLiteral("Density 0"),
                read + "units : Viscosity",
                QStringLiteral("Viscosity 0"),
                read + "units : Stress",
                QStringLiteral("Stress 0")};
    }

    // The log of a start with no stored file: both folders empty, instrument 1, page 1 and every
    // unit 0.
    static QStringList firstRunLog()
    {
        return {QStringLiteral("SaveFolder "),  QStringLiteral("LoadFolder "),
                QStringLiteral("instrument 1"), QStringLiteral("page 1"),
                QStringLiteral("Speed 0"),      QStringLiteral("Temperature 0"),
                QStringLiteral("Density 0"),    QStringLiteral("Viscosity 0"),
                QStringLiteral("Stress 0")};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_systemConfig.isValid());
        // QSettings' system fall-backs are pointed at an empty folder of the test's, so nothing
        // from the machine's configuration is read, and the FIFO rows can plant files there.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_systemConfig.path()));
    }
    void init()
    {
        // The shared editor state (SaveFolder, LoadFolder, instrument) is reset before and after
        // each test, because tests assign it directly.
        initialiseEditorState();
        m_sandbox = std::make_unique<SettingsSandbox>();
        QVERIFY(m_sandbox->isValid());
        m_target = std::make_unique<RecordingSettingsTarget>();
    }
    void cleanup()
    {
        // The store goes first, since its callback uses the target.
        m_store.reset();
        m_target.reset();
        m_sandbox.reset();
        initialiseEditorState();
    }

    void firstRunAppliesTheDefaults()
    {
        openStore();
        LoadSettingsFromReg(*m_store, *m_target);
        QCOMPARE(m_target->log, firstRunLog());
    }

    void storedSettingsAreAppliedInOrder()
    {
        m_sandbox->writeStoreFile(storedRun());
        openStore();
        LoadSettingsFromReg(*m_store, *m_target);
        QCOMPARE(m_target->log, storedRunLog());
        // Applying also sets the shared editor state, not only the log.
        QCOMPARE(SaveFolder, QStringLiteral("/data/out"));
        QCOMPARE(LoadFolder, QStringLiteral("/data/in"));
        QCOMPARE(instrument, qint16(2));
    }

    void valueOutsideItsMeaningTakesTheDefault_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("applied");
        // A stored value outside its setting's range takes the default without a box. 65538 would
        // be 2 if cut to 16 bits, yet it still gives instrument 1, so the range is checked on the
        // whole value.
        QTest::newRow("instrument 0")
            << QByteArray("[instrument]\nInstrument=0\n") << "instrument 1";
        QTest::newRow("instrument 3")
            << QByteArray("[instrument]\nInstrument=3\n") << "instrument 1";
        QTest::newRow("instrument 65538, beyond 16 bits")
            << QByteArray("[instrument]\nInstrument=65538\n") << "instrument 1";
        QTest::newRow("test page 2") << QByteArray("[lastTestInUse]\nTest=2\n") << "page 1";
        QTest::newRow("test page -1") << QByteArray("[lastTestInUse]\nTest=-1\n") << "page 1";
        QTest::newRow("speed 2") << QByteArray("[units]\nSpeed=2\n") << "Speed 0";
        QTest::newRow("temperature 2") << QByteArray("[units]\nTemperature=2\n") << "Temperature 0";
        QTest::newRow("density 2") << QByteArray("[units]\nDensity=2\n") << "Density 0";
        QTest::newRow("density -1") << QByteArray("[units]\nDensity=-1\n") << "Density 0";
        QTest::newRow("viscosity 6") << QByteArray("[units]\nViscosity=6\n") << "Viscosity 0";
        QTest::newRow("stress 3") << QByteArray("[units]\nStress=3\n") << "Stress 0";
        // The top of each range is kept: viscosity 5 and stress 2 apply as stored.
        QTest::newRow("last viscosity unit is in its list")
            << QByteArray("[units]\nViscosity=5\n") << "Viscosity 5";
        QTest::newRow("last stress unit is in its list")
            << QByteArray("[units]\nStress=2\n") << "Stress 2";
    }
    void valueOutsideItsMeaningTakesTheDefault()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, applied);
        m_sandbox->writeStoreFile(stored);
        openStore();
        LoadSettingsFromReg(*m_store, *m_target);
        // Nine entries and no box: a value out of range is replaced without a box.
        QCOMPARE(m_target->log.size(), 9);
        QVERIFY2(m_target->log.contains(applied), qPrintable(m_target->log.join(" | ")));
        QVERIFY(m_target->log.filter(QStringLiteral("box ")).isEmpty());
    }

    void unreadableValueShowsItsBoxAndGivesTheEmptyValue_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("position"); // of the box in the log
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("applied");
        // position is the box's place in the ten-line log. Each setting before the failing one
        // logs one line, so speed, applied fifth, has its box at 4.
        QTest::newRow("speed") << QByteArray("[units]\nSpeed=abc\n") << 4
                               << "Setting cannot be read from the registry: units : Speed"
                               << "Speed 0";
        // A failed read of the page gives page 0: no page change, the viscosity page.
        QTest::newRow("test page") << QByteArray("[lastTestInUse]\nTest=abc\n") << 3
                                   << "Setting cannot be read from the registry: lastTestInUse "
                                      ": Test"
                                   << "page 0";
        QTest::newRow("instrument") << QByteArray("[instrument]\nInstrument=1x\n") << 2
                                    << "Setting cannot be read from the registry: instrument : "
                                       "Instrument"
                                    << "instrument 1";
        // The unquoted comma makes QSettings read the value as a list, which is not read as folder
        // text.
        QTest::newRow("save folder that is a list")
            << QByteArray("[UserDirectories]\nSaveDir=a, b\n") << 0
            << "Setting cannot be read from the registry: UserDirectories : SaveDir"
            << "SaveFolder ";
    }
    void unreadableValueShowsItsBoxAndGivesTheEmptyValue()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, position);
        QFETCH(QString, box);
        QFETCH(QString, applied);
        m_sandbox->writeStoreFile(stored);
        openStore();
        LoadSettingsFromReg(*m_store, *m_target);
        // Nine values plus the one box.
        QCOMPARE(m_target->log.size(), 10);
        QCOMPARE(m_target->log.at(position), QStringLiteral("box ") + box);
        QCOMPARE(m_target->log.at(position + 1), applied);
    }

    void emptyStoredFolderIsTheEmptyText()
    {
        // An empty stored folder is applied as empty and is not a failed read, so no box appears.
        m_sandbox->writeStoreFile("[UserDirectories]\nSaveDir=\nLoaddir=/in\n");
        openStore();
        LoadSettingsFromReg(*m_store, *m_target);
        QCOMPARE(m_target->log.mid(0, 2),
                 (QStringList{QStringLiteral("SaveFolder "), QStringLiteral("LoadFolder /in")}));
    }

    void saveStoresFourSectionsWithNineValues()
    {
        // The comma makes the writer quote the value, as the expected text below shows.
        SaveFolder = QStringLiteral("/data/out, old");
        LoadFolder = QStringLiteral("/data/in");
        instrument = 2;
        // Save reads the page and the units from the target, and the folders and the instrument
        // from the shared editor state.
        m_target->page = 1;
        m_target->units[int(DisplayUnitList::Speed)] = 0;
        m_target->units[int(DisplayUnitList::Temperature)] = 1;
        m_target->units[int(DisplayUnitList::Density)] = 1;
        m_target->units[int(DisplayUnitList::Viscosity)] = 4;
        m_target->units[int(DisplayUnitList::Stress)] = 2;
        openStore();
        SaveSettingsToReg(*m_store, *m_target);
        QVERIFY(m_target->log.isEmpty());

        // The four sections are UserDirectories, instrument, lastTestInUse and units.
        QCOMPARE(m_sandbox->storedSections().size(), 4);
        const QMap<QString, QString> expected = {
            {QStringLiteral("UserDirectories/SaveDir"), QStringLiteral("\"/data/out, old\"")},
            {QStringLiteral("UserDirectories/Loaddir"), QStringLiteral("/data/in")},
            {QStringLiteral("instrument/Instrument"), QStringLiteral("2")},
            {QStringLiteral("lastTestInUse/Test"), QStringLiteral("1")},
            {QStringLiteral("units/Speed"), QStringLiteral("0")},
            {QStringLiteral("units/Temperature"), QStringLiteral("1")},
            {QStringLiteral("units/Density"), QStringLiteral("1")},
            {QStringLiteral("units/Viscosity"), QStringLiteral("4")},
            {QStringLiteral("units/Stress"), QStringLiteral("2")}};
        QCOMPARE(m_sandbox->storedValues(), expected);

        // The next start applies what was saved.
        initialiseEditorState();
        RecordingSettingsTarget next;
        LoadSettingsFromReg(*m_store, next);
        QCOMPARE(next.log,
                 (QStringList{QStringLiteral("SaveFolder /data/out, old"),
                              QStringLiteral("LoadFolder /data/in"), QStringLiteral("instrument 2"),
                              QStringLiteral("page 1"), QStringLiteral("Speed 0"),
                              QStringLiteral("Temperature 1"), QStringLiteral("Density 1"),
                              QStringLiteral("Viscosity 4"), QStringLiteral("Stress 2")}));
    }

    void withoutAStoreEverySettingShowsItsBox()
    {
        // Blocked before the store opens, so each of the nine reads shows its box and, after that,
        // each of the nine saves does.
        m_sandbox->blockStore();
        openStore();
        LoadSettingsFromReg(*m_store, *m_target);
        QCOMPARE(m_target->log, failedReadLog());

        m_target->log.clear();
        SaveSettingsToReg(*m_store, *m_target);
        QCOMPARE(m_target->log, saveBoxes());
    }

    void failedSaveShowsNineBoxesAndALaterSaveNone()
    {
        openStore();
        // Blocked only after opening: the store is open, but the save cannot write it.
        m_sandbox->blockStore();
        SaveSettingsToReg(*m_store, *m_target);
        QCOMPARE(m_target->log, saveBoxes());

        m_sandbox->unblockStore();
        m_target->log.clear();
        m_target->page = 1;
        SaveSettingsToReg(*m_store, *m_target);
        QVERIFY(m_target->log.isEmpty());
        // Once unblocked, a later save writes all nine values with no box, including the page
        // changed to 1.
        QCOMPARE(m_sandbox->storedValues().size(), 9);
        QCOMPARE(m_sandbox->storedValues().value(QStringLiteral("lastTestInUse/Test")),
                 QStringLiteral("1"));
    }

    // A store the disk takes only in part at close (a full disk; here a file-size limit):
    // no write leaves it cut short. Each value the disk cannot take shows its box and
    // leaves the store as it was; the values it can take are written.
    void aStoreTheDiskCutsShortKeepsItsBytes_data()
    {
        // The store's size in bytes before the save, against the child's 1000-byte file-size
        // limit.
        QTest::addColumn<int>("storeSize");
        QTest::addColumn<int>("boxes"); // the first boxes of the nine
        // A 1400-byte store is already past the limit, so all nine writes fail. At 610 bytes only
        // SaveDir, with its 1000 x's, is refused, and the other eight are written.
        QTest::newRow("the store beyond the limit") << 1400 << 9;
        QTest::newRow("one value beyond it") << 610 << 1;
    }
    void aStoreTheDiskCutsShortKeepsItsBytes()
    {
        QFETCH(int, storeSize);
        QFETCH(int, boxes);
        QByteArray store = storedRun();
        // Pads the stored SaveDir with 'o's until the file is exactly storeSize bytes: the padding
        // is storeSize minus storedRun's length.
        store.replace("SaveDir=/data/out",
                      "SaveDir=/data/out" + QByteArray(storeSize - store.size(), 'o'));
        QCOMPARE(store.size(), storeSize);
        m_sandbox->writeStoreFile(store);
        openStore();
        LoadSettingsFromReg(*m_store, *m_target);
        m_target->log.clear();
        const QString storedSaveFolder = SaveFolder;
        // A SaveDir of over 1000 characters cannot fit under the limit whatever the store's size.
        SaveFolder = QStringLiteral("/data/") + QString(1000, QLatin1Char('x'));
        LoadFolder = QStringLiteral("/data/new");

        const std::optional<QStringList> log = runInChild([this] {
            // The signal for going past the file-size limit is ignored here, so the child lives on
            // to return its log.
            ignoreFileSizeSignal();
            limitFileSize(1000);
            SaveSettingsToReg(*m_store, *m_target);
            return m_target->log;
        });

        QVERIFY(log);
        QCOMPARE(*log, saveBoxes().mid(0, boxes));
        QFile file(m_sandbox->storeFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        if (boxes == 9) {
            // When every value fails, the file is byte for byte what it was.
            QCOMPARE(file.readAll(), store);
        } else {
            const QMap<QString, QString> values = m_sandbox->storedValues();
            QCOMPARE(values.size(), 9);
            // The refused SaveDir keeps its stored value while Loaddir takes the new one.
            QCOMPARE(values.value(QStringLiteral("UserDirectories/SaveDir")), storedSaveFolder);
            QCOMPARE(values.value(QStringLiteral("UserDirectories/Loaddir")),
                     QStringLiteral("/data/new"));
        }
    }

    // Whatever the store and its lock file are, the close ends at once: a link in
    // either place is no regular file, a store beyond the bound is a damaged one, and
    // another's lock is waited for a moment, once.
    void closingNeverWaitsOnTheStore_data()
    {
        QTest::addColumn<QString>("fault");
        // Whether the start can still read the stored values; only the busy lock allows it.
        QTest::addColumn<bool>("readable");
        QTest::newRow("dangling link as lock") << "dangling lock" << false;
        QTest::newRow("link as lock") << "linked lock" << false;
        QTest::newRow("link as store") << "linked store" << false;
        QTest::newRow("lock held by a running editor") << "busy lock" << true;
        QTest::newRow("50 MB store") << "large store" << false;
    }
    void closingNeverWaitsOnTheStore()
    {
        QFETCH(QString, fault);
        QFETCH(bool, readable);
        m_sandbox->writeStoreFile(storedRun());
        const QString store = m_sandbox->storeFile();
        const QString lock = store + QStringLiteral(".lock");
        const QString elsewhere = m_sandbox->configFolder() + QStringLiteral("/elsewhere");
        // A copy of the store, for the links to point at.
        QVERIFY(QFile::copy(store, elsewhere));
        std::optional<StoreLock> held;
        if (fault == QLatin1String("dangling lock")) {
            QVERIFY(QFile::link(m_sandbox->configFolder() + QStringLiteral("/gone"), lock));
        } else if (fault == QLatin1String("linked lock")) {
            QVERIFY(QFile::link(elsewhere, lock));
        } else if (fault == QLatin1String("linked store")) {
            QVERIFY(QFile::remove(store));
            QVERIFY(QFile::link(elsewhere, store));
        } else if (fault == QLatin1String("busy lock")) {
            // Held by this process, of the same name as the writer, and alive.
            QCOMPARE(held.emplace(store, 0).state(), StoreLock::State::Held);
        } else {
            QFile file(store);
            QVERIFY(file.open(QIODevice::Append));
            // Lines of 1023 ';' and a newline, 1024 bytes each; 50 × 1024 of them append
            // 52,428,800 bytes of comments to a valid store.
            const QByteArray comments = QByteArray(1023, ';') + '\n';
            for (int kib = 0; kib < 50 * 1024; ++kib)
                QCOMPARE(file.write(comments), comments.size());
        }

        QElapsedTimer clock;
        clock.start();
        // The child gets 6000 ms, and the check below asks for less than 4000 ms.
        const std::optional<QStringList> log = startAndCloseInChild(6000);

        QVERIFY2(log, "the close waited on the store");
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        // In every case the save shows all nine boxes; only the busy lock still lets the start
        // apply the stored values first.
        QCOMPARE(*log, (readable ? storedRunLog() : failedReadLog()) + saveBoxes());
    }

    // A store its user may write in a folder the user may not (a shared folder): the
    // store is rewritten in place, which the folder allows, and stays the same file,
    // also on a file system that cannot reserve room for it. The private copies go to
    // a temporary folder of the user's own.
    void aStoreInAFolderTheUserCannotWriteIsWritten()
    {
        // Changing the store's owner and dropping to another user both need root.
        if (::geteuid() != 0)
            QSKIP("giving the store to another user needs the superuser");
        m_sandbox->writeStoreFile(storedRun());
        constexpr uid_t nobody = 65534;
        QVERIFY(::chown(QFile::encodeName(m_sandbox->storeFile()).constData(), nobody, nobody) ==
                0);
        // 0755 on both folders leaves that user unable to make files in them, so the store cannot
        // be swapped for a new file and a rename.
        for (const QString &folder : {m_sandbox->configFolder(), m_sandbox->storeFolder()})
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        // status starts zero-filled, so a failed stat gives inode 0.
        const auto inodeOf = [](const QString &path) {
            struct stat status
            {
            };
            ::stat(QFile::encodeName(path).constData(), &status);
            return status.st_ino;
        };
        const ino_t inode = inodeOf(m_sandbox->storeFile());
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        // The child's TMPDIR points here, and the folder belongs to the same user the store
        // belongs to, so private copies can be made in it.
        QVERIFY(::chown(QFile::encodeName(temporary.path()).constData(), nobody, nobody) == 0);

        const std::optional<QStringList> log = runInChild([&] {
            if (!runWithoutSuperuserRights())
                return QStringList{QStringLiteral("no other user")};
            qputenv("TMPDIR", QFile::encodeName(temporary.path()));
            // Every reservation of room fails as unsupported, so the write must go on without one.
            diskCalls().reserve = [](int, off_t) {
                errno = EOPNOTSUPP;
                return -1;
            };
            openStore();
            LoadSettingsFromReg(*m_store, *m_target);
            SaveFolder = QStringLiteral("/data/new");
            SaveSettingsToReg(*m_store, *m_target);
            return m_target->log;
        });

        QVERIFY(log);
        QCOMPARE(*log, storedRunLog());
        QCOMPARE(m_sandbox->storedValues().value(QStringLiteral("UserDirectories/SaveDir")),
                 QStringLiteral("/data/new"));
        QCOMPARE(m_sandbox->storedValues().size(), 9);
        // The same inode and owner as before: the store was rewritten in place, not replaced.
        QCOMPARE(inodeOf(m_sandbox->storeFile()), inode);
        QCOMPARE(QFileInfo(m_sandbox->storeFile()).ownerId(), nobody);
    }

    // A store its user may read but not write, as for an operator without the right to
    // write it: what it holds is applied, and only the writing at close fails.
    void aReadOnlyStoreIsReadAndOnlyTheWritingFails()
    {
        m_sandbox->writeStoreFile(storedRun());
        // The superuser writes whatever the permissions say, so the child then runs as
        // another user, who must reach the store.
        const auto everyoneReads = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        // Others can read and enter the configuration folder and read the store, but may write
        // neither.
        const auto everyoneEnters =
            everyoneReads | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(m_sandbox->configFolder(), everyoneEnters));
        QVERIFY(QFile::setPermissions(m_sandbox->storeFile(), everyoneReads));

        const std::optional<QStringList> log = runInChild([this] {
            if (!runWithoutSuperuserRights())
                return QStringList{QStringLiteral("no other user")};
            openStore();
            LoadSettingsFromReg(*m_store, *m_target);
            SaveSettingsToReg(*m_store, *m_target);
            return m_target->log;
        });

        QVERIFY(log);
        if (*log == QStringList{QStringLiteral("no other user")})
            QSKIP("the superuser's rights cannot be dropped here");
        // Every read succeeds and every save shows its box.
        QCOMPARE(*log, storedRunLog() + saveBoxes());
    }

    // Anything but a regular file among the files the store reads or takes (here a FIFO,
    // whose opening waits for a writer that never comes) is a store that cannot be used:
    // its boxes, the values of failed reads, and no waiting. Files the store does not
    // read at all (the fall-backs of the organisation and of the system) change nothing.
    void aSpecialFileAmongTheStoreFilesBlocksNothing_data()
    {
        // The other columns: the FIFO's path below the chosen folder, and whether the store stays
        // usable.
        QTest::addColumn<bool>("system"); // below the system's configuration folder
        QTest::addColumn<QString>("fifo");
        QTest::addColumn<bool>("usable");
        const QString store = QStringLiteral("Quorvel Engineering/Corvisk.conf");
        const QString fallBack = QStringLiteral("Quorvel Engineering.conf");
        // A FIFO at the store or its lock makes the store unusable; at the organisation's or the
        // system's files the stored run still applies and the save succeeds.
        QTest::newRow("the store") << false << store << false;
        QTest::newRow("its lock file") << false << store + QStringLiteral(".lock") << false;
        QTest::newRow("the organisation's file") << false << fallBack << true;
        QTest::newRow("the system's store") << true << store << true;
        QTest::newRow("the system's organisation file") << true << fallBack << true;
    }
    void aSpecialFileAmongTheStoreFilesBlocksNothing()
    {
        QFETCH(bool, system);
        QFETCH(QString, fifo);
        QFETCH(bool, usable);
        m_sandbox->writeStoreFile(storedRun());
        // Below the system folder set in initTestCase, or below the user's configuration folder.
        const QString path =
            (system ? m_systemConfig.path() : m_sandbox->configFolder()) + QLatin1Char('/') + fifo;
        // Anything already at the path goes first, since the store row puts the FIFO in place of
        // the store itself.
        QFile::remove(path);
        QVERIFY(makeFifo(path));

        const std::optional<QStringList> log = startAndCloseInChild(3000);
        // The FIFO is removed before the checks, which end the test early when they fail.
        QFile::remove(path);

        QVERIFY2(log, "the store waited for the FIFO");
        // An unusable store gives the failed read's log and then the nine save boxes.
        QCOMPARE(*log, usable ? storedRunLog() : failedReadLog() + saveBoxes());
    }

private:
    static QStringList saveBoxes()
    {
        // One box per setting, in the order the settings are applied, the same order as
        // failedReadLog.
        const QString save = QStringLiteral("box Settings cannot be saved to the registry: ");
        return {save + "UserDirectories : SaveDir",
                save + "UserDirectories : Loaddir",
                save + "instrument : Instrument",
                save + "lastTestInUse : Test",
                save + "units : Speed",
                save + "units : Temperature",
                save + "units : Density",
                save + "units : Viscosity",
                save + "units : Stress"};
    }
};

QTEST_GUILESS_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
