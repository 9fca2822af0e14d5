/*
 * Tests TSFPathList, which turns folder numbers a FakeFolderProvider answers into a sorted list of
 * "%TOKEN%=folder" entries on Linux-style, case-sensitive paths. When SimulateNotFound is on, a
 * token without a folder takes a substitute from another token; the case rule set with SetPathCase
 * rewrites every stored value. BuildShellName turns a path into a token form by the longest
 * matching folder, ReplaceShellName expands it back, and CreateShellFolder asks the provider to
 * create a folder and then rebuilds the list. The setters rebuild only when a value changes, which
 * the tests catch by changing the provider in between.
 */
#include "settings/pathtext.h"
#include "settings/sfpathlist.h"
#include "support/fakefolderprovider.h"

#include <QtTest>

// The token list against folders of our own choosing (Linux paths, case-sensitive).
class TestSFPathList : public QObject
{
    Q_OBJECT

private:
    // A typical user: no public documents, pictures or templates of their own.
    static FakeFolderProvider typicalUser()
    {
        // Number 7's folder ends in a delimiter, and the list below shows it without one; 0 and 16
        // give the same folder.
        FakeFolderProvider provider;
        provider.folders = {{0, QStringLiteral("/home/u/Desktop")},
                            {5, QStringLiteral("/home/u/Documents")},
                            {7, QStringLiteral("/home/u/.config/autostart/")},
                            {16, QStringLiteral("/home/u/Desktop")},
                            {26, QStringLiteral("/home/u/.local/share")},
                            {40, QStringLiteral("/home/u")}};
        return provider;
    }

private slots:
    void startsWithItsDefaults()
    {
        FakeFolderProvider provider = typicalUser();
        const TSFPathList list(provider);
        // A new list keeps letter case as given, uses substitutes, and reports a fixed version
        // string.
        QCOMPARE(list.PathCase(), pcDontCare);
        QVERIFY(list.SimulateNotFound());
        QCOMPARE(list.Version(), QStringLiteral("1.10.00.00"));
    }

    void listHoldsSortedEntriesWithSubstitutes()
    {
        FakeFolderProvider provider = typicalUser();
        const TSFPathList list(provider);
        // The entries are sorted by token. Common tokens without a folder take their personal
        // counterpart; %MYPICTURES% takes the documents folder; %TEMP% comes from the provider's
        // temporary folder. Tokens without any value, such as %FONTS%, are not listed.
        const QStringList expected = {
            QStringLiteral("%ALTSTARTUP%=/home/u/.config/autostart"),
            QStringLiteral("%APPDATA%=/home/u/.local/share"),
            QStringLiteral("%COMMON_ALTSTARTUP%=/home/u/.config/autostart"),
            QStringLiteral("%COMMON_APPDATA%=/home/u/.local/share"),
            QStringLiteral("%COMMON_DESKTOPDIRECTORY%=/home/u/Desktop"),
            QStringLiteral("%COMMON_DOCUMENTS%=/home/u/Documents"),
            QStringLiteral("%COMMON_STARTUP%=/home/u/.config/autostart"),
            QStringLiteral("%DESKTOP%=/home/u/Desktop"),
            QStringLiteral("%DESKTOPDIRECTORY%=/home/u/Desktop"),
            QStringLiteral("%MYPICTURES%=/home/u/Documents"),
            QStringLiteral("%PERSONAL%=/home/u/Documents"),
            QStringLiteral("%PROFILE%=/home/u"),
            QStringLiteral("%STARTUP%=/home/u/.config/autostart"),
            QStringLiteral("%TEMP%=/tmp")};
        QCOMPARE(list.List(), expected);
        // Count is the number of listed entries, here 14.
        QCOMPARE(list.Count(), expected.size());
    }

    void values_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("expected");
        QTest::newRow("given folder") << "%PERSONAL%"
                                      << "/home/u/Documents";
        QTest::newRow("public documents take personal") << "%COMMON_DOCUMENTS%"
                                                        << "/home/u/Documents";
        // Tokens are matched without regard to letter case.
        QTest::newRow("token in any letter case") << "%common_Documents%"
                                                  << "/home/u/Documents";
        // The substitute here has no folder of its own either, and its value comes through a
        // further substitute.
        QTest::newRow("chained substitute") << "%COMMON_ALTSTARTUP%"
                                            << "/home/u/.config/autostart";
        QTest::newRow("no folder, no substitute") << "%FONTS%"
                                                  << "";
        // The token has a substitute, but that substitute has no value, so the result stays empty.
        QTest::newRow("substitute without a value") << "%COMMON_TEMPLATES%"
                                                    << "";
        QTest::newRow("unknown token") << "%NOSUCH%"
                                       << "";
        QTest::newRow("temporary folder") << "%TEMP%"
                                          << "/tmp";
    }
    void values()
    {
        QFETCH(QString, token);
        QFETCH(QString, expected);
        FakeFolderProvider provider = typicalUser();
        const TSFPathList list(provider);
        QCOMPARE(list.Values(token), expected);
    }

    void folderTheSystemGivesIsNotSubstituted()
    {
        FakeFolderProvider provider = typicalUser();
        // A folder the provider gives for 46 is used as is instead of the personal substitute.
        provider.folders.insert(46, QStringLiteral("/srv/public"));
        const TSFPathList list(provider);
        QCOMPARE(list.Values(QStringLiteral("%COMMON_DOCUMENTS%")), QStringLiteral("/srv/public"));
    }

    void withoutSubstitutesCommonFoldersStayEmpty()
    {
        FakeFolderProvider provider = typicalUser();
        TSFPathList list(provider);
        // Without substitutes only the provider's six numbers and %TEMP% are listed, giving the
        // count of 7 below.
        list.SetSimulateNotFound(false);
        QCOMPARE(list.Values(QStringLiteral("%COMMON_DOCUMENTS%")), QString());
        QCOMPARE(list.Values(QStringLiteral("%PERSONAL%")), QStringLiteral("/home/u/Documents"));
        QCOMPARE(list.Count(), 7);
    }

    void temporaryFolder_data()
    {
        QTest::addColumn<QString>("temporary");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("expected");
        QTest::newRow("elsewhere") << "/tmp/"
                                   << "/work"
                                   << "/tmp";
        // The temporary folder is dropped when it is the current folder; the trailing delimiter is
        // ignored in that comparison.
        QTest::newRow("the current folder") << "/work/"
                                            << "/work"
                                            << "";
        // Only exact letter case counts as the same folder, so "/Work" is kept.
        QTest::newRow("differs only in case") << "/Work"
                                              << "/work"
                                              << "/Work";
    }
    void temporaryFolder()
    {
        QFETCH(QString, temporary);
        QFETCH(QString, current);
        QFETCH(QString, expected);
        FakeFolderProvider provider = typicalUser();
        provider.temporary = temporary;
        provider.current = current;
        const TSFPathList list(provider);
        QCOMPARE(list.Values(QStringLiteral("%TEMP%")), expected);
    }

    void changeCase_data()
    {
        QTest::addColumn<int>("pathCase");
        QTest::addColumn<QString>("expected");
        QTest::newRow("as given") << int(pcDontCare) << "/home/u/My Files/Report.txt";
        QTest::newRow("lower") << int(pcLower) << "/home/u/my files/report.txt";
        QTest::newRow("upper") << int(pcUpper) << "/HOME/U/MY FILES/REPORT.TXT";
        // Word capitals follow UpperName, so the extension "txt" becomes "TXT".
        QTest::newRow("word capitals") << int(pcUpperName) << "/Home/U/My Files/Report.TXT";
    }
    void changeCase()
    {
        QFETCH(int, pathCase);
        QFETCH(QString, expected);
        FakeFolderProvider provider = typicalUser();
        TSFPathList list(provider);
        list.SetPathCase(TPathCase(pathCase));
        QCOMPARE(list.ChangeCase(QStringLiteral("/home/u/My Files/Report.txt")), expected);
    }

    void caseRuleAppliesToStoredEntries()
    {
        FakeFolderProvider provider = typicalUser();
        TSFPathList list(provider);
        list.SetPathCase(pcUpperName);
        // The case rule is applied to stored entries as well as to results, and substitutes take
        // on the changed value.
        QVERIFY(list.List().contains(QStringLiteral("%PROFILE%=/Home/U")));
        QCOMPARE(list.Values(QStringLiteral("%COMMON_DOCUMENTS%")),
                 QStringLiteral("/Home/U/Documents"));
    }

    void settersRebuildOnlyOnAChange()
    {
        FakeFolderProvider provider = typicalUser();
        TSFPathList list(provider);
        // The provider changes after the list is built; the list only sees it after a rebuild.
        provider.folders.insert(5, QStringLiteral("/home/u/Docs"));

        // Both calls set the values the list already has, so nothing is rebuilt and the old
        // Documents folder is still returned.
        list.SetPathCase(pcDontCare);
        list.SetSimulateNotFound(true);
        QCOMPARE(list.Values(QStringLiteral("%PERSONAL%")), QStringLiteral("/home/u/Documents"));

        // A real change rebuilds the list, picking up "/home/u/Docs" and writing it in capitals.
        list.SetPathCase(pcUpper);
        QCOMPARE(list.Values(QStringLiteral("%PERSONAL%")), QStringLiteral("/HOME/U/DOCS"));

        provider.folders.insert(5, QStringLiteral("/home/u/Papers"));
        // Turning substitutes off is a change too, so the list rebuilds and now gives
        // "/home/u/Papers" in capitals.
        list.SetSimulateNotFound(false);
        QCOMPARE(list.Values(QStringLiteral("%PERSONAL%")), QStringLiteral("/HOME/U/PAPERS"));
    }

    void buildShellName_data()
    {
        QTest::addColumn<int>("pathCase");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // %COMMON_DOCUMENTS%, %MYPICTURES% and %PERSONAL% all hold "/home/u/Documents";
        // %COMMON_DOCUMENTS% is the one used.
        QTest::newRow("inside documents: public documents wins among equals")
            << int(pcDontCare) << "/home/u/Documents/QVN/Test.vsp"
            << "%COMMON_DOCUMENTS%/QVN/Test.vsp";
        QTest::newRow("the folder itself") << int(pcDontCare) << "/home/u/Documents"
                                           << "%COMMON_DOCUMENTS%";
        // %APPDATA% ("/home/u/.local/share") is longer than %PROFILE% ("/home/u"), so it wins.
        QTest::newRow("longest folder wins") << int(pcDontCare) << "/home/u/.local/share/x"
                                             << "%APPDATA%/x";
        // "Documents2" does not end at a delimiter after "Documents", so only "/home/u" matches.
        QTest::newRow("no folder boundary") << int(pcDontCare) << "/home/u/Documents2/x"
                                            << "%PROFILE%/Documents2/x";
        QTest::newRow("outside every folder") << int(pcDontCare) << "/srv/data/x"
                                              << "/srv/data/x";
        // Matching against folders is case-sensitive, so "/HOME" matches nothing and the path
        // stays.
        QTest::newRow("letter case counts here") << int(pcDontCare) << "/HOME/u/Documents/x"
                                                 << "/HOME/u/Documents/x";
        // Under word capitals the stored value is "/Home/U/Documents", which matches, and the rest
        // "/my test.vsp" becomes "/My Test.VSP".
        QTest::newRow("rest in the case rule")
            << int(pcUpperName) << "/Home/U/Documents/my test.vsp"
            << "%COMMON_DOCUMENTS%/My Test.VSP";
    }
    void buildShellName()
    {
        QFETCH(int, pathCase);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        FakeFolderProvider provider = typicalUser();
        TSFPathList list(provider);
        list.SetPathCase(TPathCase(pathCase));
        QCOMPARE(list.BuildShellName(path), expected);
    }

    // A root value matches at any boundary; the token keeps the root's delimiter after
    // it. The form without it, written before, still reads back.
    void valueEndingInADelimiterMatchesAtAnyBoundary()
    {
        FakeFolderProvider provider;
        // The only folder is the root "/", which ends in a delimiter, so it matches at the start
        // of any absolute path.
        provider.folders = {{40, QStringLiteral("/")}};
        const TSFPathList list(provider);
        QCOMPARE(list.BuildShellName(QStringLiteral("/etc/x")), QStringLiteral("%PROFILE%/etc/x"));
        QCOMPARE(list.ReplaceShellName(QStringLiteral("%PROFILE%/etc/x")),
                 QStringLiteral("/etc/x"));
        // The form without the delimiter after the token reads back to the same path.
        QCOMPARE(list.ReplaceShellName(QStringLiteral("%PROFILE%etc/x")), QStringLiteral("/etc/x"));
        QCOMPARE(list.BuildShellName(QStringLiteral("/")), QStringLiteral("%PROFILE%/"));
        QCOMPARE(list.ReplaceShellName(QStringLiteral("%PROFILE%/")), QStringLiteral("/"));
    }

    // Token round trips give back the displayed path. With "/" as the temporary folder,
    // "//mme/x" became "%TEMP%/mme/x" and came back as "/mme/x"; a folder value
    // "p/xtmp//" lost its last delimiter (both found by the path fuzz target).
    void tokenRoundTripGivesTheDisplayedPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("displayed");
        // Traced: the temporary folder "/" matches, the token keeps the root's delimiter and the
        // rest stays "/mme/x", so expanding gives "//mme/x" with both leading delimiters.
        QTest::newRow("root folder, path of two leading delimiters") << "/"
                                                                     << "//mme/x"
                                                                     << "%TEMP%//mme/x"
                                                                     << "//mme/x";
        QTest::newRow("root folder, the root") << "/"
                                               << "/"
                                               << "%TEMP%/"
                                               << "/";
        QTest::newRow("root folder, trailing delimiters") << "/"
                                                          << "/a//"
                                                          << "%TEMP%/a//"
                                                          << "/a";
        // The folder displays as "p/xtmp", so "p/xtmp/" is the folder itself and becomes
        // "%TEMP%/", which expands back to "p/xtmp".
        QTest::newRow("folder of two trailing delimiters, the folder") << "p/xtmp//"
                                                                       << "p/xtmp/"
                                                                       << "%TEMP%/"
                                                                       << "p/xtmp";
        // The token stands for "p/xtmp" and the rest "//y" is kept as it is, so expanding gives
        // back the path unchanged.
        QTest::newRow("folder of two trailing delimiters, inside it") << "p/xtmp//"
                                                                      << "p/xtmp//y"
                                                                      << "%TEMP%//y"
                                                                      << "p/xtmp//y";
    }
    void tokenRoundTripGivesTheDisplayedPath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QFETCH(QString, token);
        QFETCH(QString, displayed);
        FakeFolderProvider provider;
        provider.temporary = folder;
        const TSFPathList list(provider);
        // Three checks: the token form, its expansion, and that the expansion equals DisplayPath
        // of the original path.
        QCOMPARE(list.BuildShellName(path), token);
        QCOMPARE(list.ReplaceShellName(token), displayed);
        QCOMPARE(DisplayPath(path), displayed);
    }

    void replaceShellName_data()
    {
        QTest::addColumn<int>("pathCase");
        QTest::addColumn<QString>("namePath");
        QTest::addColumn<QString>("expected");
        QTest::newRow("leading token") << int(pcDontCare) << "%COMMON_DOCUMENTS%/QVN/a.vsp"
                                       << "/home/u/Documents/QVN/a.vsp";
        QTest::newRow("token alone") << int(pcDontCare) << "%PERSONAL%"
                                     << "/home/u/Documents";
        // A lone trailing delimiter after the token is dropped, giving the folder without it.
        QTest::newRow("token and delimiter") << int(pcDontCare) << "%PERSONAL%/"
                                             << "/home/u/Documents";
        QTest::newRow("token in any letter case") << int(pcDontCare) << "%personal%/x"
                                                  << "/home/u/Documents/x";
        QTest::newRow("unknown token unchanged") << int(pcDontCare) << "%NOSUCH%/x"
                                                 << "%NOSUCH%/x";
        // An unknown token is left as written, and the case rule is not applied to the rest
        // either.
        QTest::newRow("unknown token ignores the case rule") << int(pcUpper) << "%nosuch%/x"
                                                             << "%nosuch%/x";
        // Without a closing percent there is no token, and the text is left unchanged even under a
        // case rule.
        QTest::newRow("no closing percent") << int(pcUpper) << "%PERSONAL/x"
                                            << "%PERSONAL/x";
        QTest::newRow("plain path as given") << int(pcDontCare) << "plain/path.txt"
                                             << "plain/path.txt";
        // Plain paths still get the case rule; UpperName treats the backslash as a word delimiter.
        QTest::newRow("plain path in word capitals") << int(pcUpperName) << "plain\\path.txt"
                                                     << "Plain\\Path.TXT";
        // The whole expanded path follows the case rule, the folder as well as the rest.
        QTest::newRow("expanded path in word capitals")
            << int(pcUpperName) << "%PERSONAL%/my test.vsp"
            << "/Home/U/Documents/My Test.VSP";
    }
    void replaceShellName()
    {
        QFETCH(int, pathCase);
        QFETCH(QString, namePath);
        QFETCH(QString, expected);
        FakeFolderProvider provider = typicalUser();
        TSFPathList list(provider);
        list.SetPathCase(TPathCase(pathCase));
        QCOMPARE(list.ReplaceShellName(namePath), expected);
    }

    void createShellFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<int>>("calls");
        QTest::addColumn<QString>("valueAfter");
        // Creating 39 succeeds, so %MYPICTURES% then holds the new folder instead of its documents
        // substitute.
        QTest::newRow("creatable folder")
            << "%mypictures%" << true << QList<int>{39} << "/home/u/Pictures";
        // 46 cannot be created, so the call fails and the token keeps its personal substitute.
        QTest::newRow("folder without a counterpart")
            << "%COMMON_DOCUMENTS%" << false << QList<int>{46} << "/home/u/Documents";
        // Asks for 49, gets no folder and stays empty.
        QTest::newRow("last token of the table")
            << "%CONNECTIONS%" << false << QList<int>{49} << "";
        // %TEMP% and unknown tokens have no number, so nothing is asked of the provider.
        QTest::newRow("temporary folder has no number")
            << "%TEMP%" << false << QList<int>{} << "/tmp";
        QTest::newRow("unknown token") << "%NOSUCH%" << false << QList<int>{} << "";
    }
    void createShellFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, result);
        QFETCH(QList<int>, calls);
        QFETCH(QString, valueAfter);
        FakeFolderProvider provider = typicalUser();
        provider.creatable.insert(39, QStringLiteral("/home/u/Pictures"));
        TSFPathList list(provider);
        // Queries made while building the list are counted first, so the check below sees only
        // those CreateShellFolder caused.
        const int queriesBefore = provider.queries;
        QCOMPARE(list.CreateShellFolder(name), result);
        QCOMPARE(provider.createCalls, calls);
        QVERIFY(provider.queries > queriesBefore); // the list is rebuilt in every case
        QCOMPARE(list.Values(name), valueAfter);
    }
};

QTEST_GUILESS_MAIN(TestSFPathList)
#include "tst_sfpathlist.moc"
