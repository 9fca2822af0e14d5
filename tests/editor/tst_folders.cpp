/*
 * Tests MakePath and CheckPath against a fresh temporary tree for each test, containing User_Data
 * and saved, with the global user_doc_path pointed at User_Data. CheckPath is expected to return
 * the folder part of a path, with its trailing "/", and make it the current folder. Otherwise it
 * falls back to user_doc_path, which becomes current only when it exists. cleanup restores the
 * starting folder before deleting the tree, because CheckPath moves the current folder into it.
 */
#include "editor/editorstate.h"
#include "editor/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestFolders : public QObject
{
    Q_OBJECT

private:
    QString m_startFolder;
    QTemporaryDir *m_temp = nullptr;
    QString m_root; // the temporary folder, with a trailing "/"

    // Canonical paths let results reached through the "link" folder or a linked temporary root
    // compare equal.
    QString currentFolder() const { return QDir::current().canonicalPath(); }
    static QString canonical(const QString &folder) { return QDir(folder).canonicalPath(); }

private slots:
    void init()
    {
        m_startFolder = QDir::currentPath();
        m_temp = new QTemporaryDir;
        QVERIFY(m_temp->isValid());
        m_root = m_temp->path() + QLatin1Char('/');
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("User_Data")));
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("saved")));
        user_doc_path = m_root + QStringLiteral("User_Data");
    }
    void cleanup()
    {
        // The working folder is restored first, so the process does not stand inside a deleted
        // folder.
        QDir::setCurrent(m_startFolder);
        delete m_temp;
        m_temp = nullptr;
        user_doc_path.clear();
    }

    void makePathCreatesMissingParents()
    {
        const QString folder = m_root + QStringLiteral("a/b/c");
        MakePath(folder);
        QVERIFY(QFileInfo(folder).isDir());
    }

    void makePathLeavesExistingFolder()
    {
        const QString file = m_root + QStringLiteral("saved/keep.vsp");
        QFile keep(file);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.close();
        MakePath(m_root + QStringLiteral("saved"));
        // A trailing "/" on an existing folder must not change it either.
        MakePath(m_root + QStringLiteral("saved/"));
        QVERIFY(QFileInfo::exists(file));
    }

    void makePathFailsQuietly()
    {
        const QString file = m_root + QStringLiteral("plain");
        QFile plain(file);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        MakePath(file + QStringLiteral("/below"));
        QVERIFY(!QFileInfo::exists(file + QStringLiteral("/below")));
        // An empty path must return without effect or crash.
        MakePath(QString());
    }

    void checkPath_data()
    {
        QTest::addColumn<QString>("inPath");   // below the temporary folder
        QTest::addColumn<QString>("expected"); // below the temporary folder
        QTest::newRow("file in existing folder") << "saved/test.vsp"
                                                 << "saved/";
        QTest::newRow("existing folder with delimiter") << "saved/"
                                                        << "saved/";
        // Without a trailing "/", "saved" counts as a file name, so the folder part is the
        // temporary root itself.
        QTest::newRow("folder without delimiter is a file name") << "saved"
                                                                 << "";
        QTest::newRow("through a link to a folder") << "link/test.vsp"
                                                    << "link/";
    }
    void checkPath()
    {
        QFETCH(QString, inPath);
        QFETCH(QString, expected);
        // Each row gets a fresh tree from init, so the link never already exists.
        QVERIFY(QFile::link(m_root + QStringLiteral("saved"), m_root + QStringLiteral("link")));
        const QString result = CheckPath(m_root + inPath);
        QCOMPARE(result, m_root + expected);
        // The current folder must be the returned one, followed through any link.
        QCOMPARE(currentFolder(), canonical(result));
    }

    void checkPathFallsBack_data()
    {
        QTest::addColumn<QString>("inPath");
        QTest::addColumn<bool>("belowTemp");
        QTest::newRow("file in missing folder") << "missing/test.vsp" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("bare file name") << "test.vsp" << false;
        // Only "/" splits a path, so this whole string is taken as a file name with no folder, and
        // CheckPath falls back.
        QTest::newRow("backslash is no delimiter") << "saved\\test.vsp" << false;
    }
    void checkPathFallsBack()
    {
        QFETCH(QString, inPath);
        QFETCH(bool, belowTemp);
        QDir::setCurrent(m_root + QStringLiteral("saved"));
        // Rows not below the temporary folder are passed exactly as written, relative to the
        // current folder.
        QCOMPARE(CheckPath(belowTemp ? m_root + inPath : inPath), user_doc_path);
        QCOMPARE(currentFolder(), canonical(user_doc_path));
    }

    void checkPathIgnoresMissingFallBack()
    {
        user_doc_path = m_root + QStringLiteral("gone");
        QDir::setCurrent(m_root + QStringLiteral("saved"));
        QCOMPARE(CheckPath(m_root + QStringLiteral("missing/test.vsp")), user_doc_path);
        // The missing fallback is still returned, but the current folder stays where it was.
        QCOMPARE(currentFolder(), canonical(m_root + QStringLiteral("saved")));
    }
};

QTEST_APPLESS_MAIN(TestFolders)
#include "tst_folders.moc"
