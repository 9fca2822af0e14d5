/*
 * Checks how SetUpDataFolders picks the data folder from the folder numbers a FakeFolderProvider
 * answers, and how UseUserDataForEmptyFolders fills empty save and load folders from it. The tests
 * read and write shared editor globals such as user_doc_path, SaveFolder and LoadFolder, so init
 * and cleanup reset that state around each test. Each test also gets a fresh temporary root, and
 * HOME is saved once and put back because one test points it into that root.
 */
#include "editor/editorstate.h"
#include "settings/datafolder.h"
#include "settings/windowsettings.h"
#include "settingssandbox.h"
#include "support/fakefolderprovider.h"
#include "support/recordingsettingstarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Where the data folder lies, its creation, and how "User_Data" becomes the save and
// load folder when none is stored.
class TestDataFolder : public QObject
{
    Q_OBJECT

private:
    // Made anew in init and deleted in cleanup, so no folder one test creates is seen by the next.
    QTemporaryDir *m_temp = nullptr;
    QString m_root;
    // Saved before the first test and restored after the last, because
    // withoutDocumentsTheDataLiesInTheHomeFolder overwrites HOME.
    QByteArray m_savedHome;

private slots:
    void initTestCase() { m_savedHome = qgetenv("HOME"); }
    void cleanupTestCase() { qputenv("HOME", m_savedHome); }
    void init()
    {
        // The tests rely on starting from the reset state, for example an empty LoadFolder in
        // storedFolderStaysEvenWhenMissing.
        initialiseEditorState();
        m_temp = new QTemporaryDir;
        QVERIFY(m_temp->isValid());
        m_root = m_temp->path();
    }
    void cleanup()
    {
        delete m_temp;
        m_temp = nullptr;
        // Reset again on the way out, so globals a test set do not outlive it.
        initialiseEditorState();
    }

    void firstRunCreatesTheFoldersAndUsesUserData()
    {
        // The documents folder exists here, unlike in aDocumentsFolderNotYetMadeIsMade.
        const QString documents = m_root + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(documents));
        FakeFolderProvider provider;
        provider.folders.insert(5, documents);
        TSFPathList folders(provider);

        SetUpDataFolders(folders);
        // The application data path keeps a trailing delimiter while user_doc_path has none, and
        // only the latter is checked to exist on disk.
        QCOMPARE(com_app_data_path, documents + QStringLiteral("/QVN/Torvanel/V4/"));
        QCOMPARE(user_doc_path, documents + QStringLiteral("/QVN/Torvanel/V4/User_Data"));
        QVERIFY(QFileInfo(user_doc_path).isDir());

        SettingsSandbox sandbox;
        RecordingSettingsTarget target;
        // Store errors go through the target, so any box ends up in target.log with the "box "
        // prefix that the last check filters for.
        RegIniSettings store([&target](const QString &message) { target.showError(message); });
        store.CreateNewRegIniFile();
        LoadSettingsFromReg(store, target);
        // A freshly created store holds no folders, so both are still empty before the fill-in
        // step.
        QCOMPARE(SaveFolder, QString());
        QCOMPARE(LoadFolder, QString());

        // With both folders empty, both become user_doc_path.
        UseUserDataForEmptyFolders();
        QCOMPARE(SaveFolder, user_doc_path);
        QCOMPARE(LoadFolder, user_doc_path);
        QVERIFY(target.log.filter(QStringLiteral("box ")).isEmpty());
    }

    // Only an empty folder is replaced; a stored path is kept even though nothing exists at it.
    void storedFolderStaysEvenWhenMissing()
    {
        user_doc_path = m_root + QStringLiteral("/User_Data");
        SaveFolder = QStringLiteral("/no/such/folder");
        UseUserDataForEmptyFolders();
        QCOMPARE(SaveFolder, QStringLiteral("/no/such/folder"));
        QCOMPARE(LoadFolder, user_doc_path);
    }

    void existingFoldersAreLeftAlone()
    {
        const QString userData = m_root + QStringLiteral("/QVN/Torvanel/V4/User_Data");
        QVERIFY(QDir().mkpath(userData));
        QFile kept(userData + QStringLiteral("/kept.vsp"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        FakeFolderProvider provider;
        // Only number 46 is known, and the data folder is still placed under its path; the check
        // on kept.vsp shows that setting up an existing data folder does not empty it.
        provider.folders.insert(46, m_root);
        TSFPathList folders(provider);
        SetUpDataFolders(folders);
        QCOMPARE(user_doc_path, userData);
        QVERIFY(QFileInfo::exists(userData + QStringLiteral("/kept.vsp")));
    }

    // A new account's documents folder may not be made yet: it is made, so the data
    // folder does not start in the home folder and move later.
    void aDocumentsFolderNotYetMadeIsMade()
    {
        const QString documents = m_root + QStringLiteral("/Documents");
        FakeFolderProvider provider;
        provider.folders.insert(40, m_root);
        // Number 5 has no folder yet but can be created, and the result lies under it rather than
        // under the profile folder given as 40.
        provider.creatable.insert(5, documents);
        TSFPathList folders(provider);
        SetUpDataFolders(folders);
        QCOMPARE(user_doc_path, documents + QStringLiteral("/QVN/Torvanel/V4/User_Data"));
        QVERIFY(QFileInfo(user_doc_path).isDir());
    }

    void withoutDocumentsTheDataLiesInTheHomeFolder_data()
    {
        // Both rows must give the same result: with 40 known it names the same folder HOME is set
        // to, and with nothing known the folder comes from HOME.
        QTest::addColumn<bool>("profileKnown");
        QTest::newRow("profile folder known") << true;
        QTest::newRow("no special folder at all") << false;
    }
    void withoutDocumentsTheDataLiesInTheHomeFolder()
    {
        QFETCH(bool, profileKnown);
        const QString home = m_root + QStringLiteral("/home");
        QVERIFY(QDir().mkpath(home));
        // A failed compare returns before HOME is put back below; cleanupTestCase restores it at
        // the end of the run.
        qputenv("HOME", QFile::encodeName(home));
        FakeFolderProvider provider;
        if (profileKnown)
            provider.folders.insert(40, home);
        TSFPathList folders(provider);
        SetUpDataFolders(folders);
        QCOMPARE(user_doc_path, home + QStringLiteral("/QVN/Torvanel/V4/User_Data"));
        QVERIFY(QFileInfo(user_doc_path).isDir());
        qputenv("HOME", m_savedHome);
    }

    void folderThatCannotBeCreatedIsNotReported()
    {
        // A plain file at the documents path makes creating any folder below it fail.
        const QString blocker = m_root + QStringLiteral("/Documents");
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        FakeFolderProvider provider;
        provider.folders.insert(5, blocker);
        TSFPathList folders(provider);
        SetUpDataFolders(folders);
        // The path is still set, nothing is created, and the set-up carries on without stopping.
        QCOMPARE(user_doc_path, blocker + QStringLiteral("/QVN/Torvanel/V4/User_Data"));
        QVERIFY(!QFileInfo::exists(user_doc_path));
    }
};

// Runs with a non-GUI application object; the .moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
