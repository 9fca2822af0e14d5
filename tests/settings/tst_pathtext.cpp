/*
 * Table-driven checks of the pure path text functions: UpperName's word and extension capitals,
 * and, on systems other than Windows, DisplayPath's removal of trailing delimiters and FullPath's
 * adding of one. A stability test ties DisplayPath and FullPath together: display is idempotent,
 * and displaying a full path gives the same text as displaying the path it came from.
 */
#include "settings/pathtext.h"

#include <QtTest>

class TestPathText : public QObject
{
    Q_OBJECT

private slots:
    // UpperName capitalises the first character after each delimiter, lowers the rest of each
    // word, and writes the text after the last period in capitals, but only when that period comes
    // after the last folder delimiter, colon or slash.
    void upperName_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("words and extension") << "c:\\program files\\my app\\readme.txt"
                                             << "C:\\Program Files\\My App\\Readme.TXT";
        QTest::newRow("last period starts the extension") << "c:\\data\\test.run"
                                                          << "C:\\Data\\Test.RUN";
        QTest::newRow("relative path") << "plain\\path.txt"
                                       << "Plain\\Path.TXT";
        QTest::newRow("capitals inside a word are lowered") << "MY DATA\\FILE"
                                                            << "My Data\\File";
        // Traced: the first period only starts a word ("Tar"), while the last one starts the
        // extension, so "gz" becomes "GZ".
        QTest::newRow("two extensions") << "archive.tar.gz"
                                        << "Archive.Tar.GZ";
        QTest::newRow("every delimiter starts a word")
            << "a b.c,d;e-f+g*h/i?j=k(l)m&n!o\\p<q>r:s_t\"u{v}w|x[y]z%a"
            << "A B.C,D;E-F+G*H/I?J=K(L)M&N!O\\P<Q>R:S_T\"U{V}W|X[Y]Z%A";
        // The only period comes before the final backslash, so it starts a word and "dir" becomes
        // "Dir" rather than "DIR".
        QTest::newRow("period before the last folder delimiter is no extension")
            << "c:\\my.dir\\file"
            << "C:\\My.Dir\\File";
        QTest::newRow("period before the last drive colon is no extension") << "x.y:file"
                                                                            << "X.Y:File";
        QTest::newRow("period before the last slash is no extension")
            << "/home/user/my.folder/readme"
            << "/Home/User/My.Folder/Readme";
        // Neither the apostrophe nor the space before a digit makes the next character a capital,
        // so "brien" stays lower and "2nd" is unchanged.
        QTest::newRow("digits and apostrophe do not start words") << "o'brien 2nd"
                                                                  << "O'brien 2nd";
        // Case mapping reaches letters outside ASCII: "ÄRGER" lowers to "Ärger" and the extension
        // "öl" rises to "ÖL".
        QTest::newRow("letters beyond ASCII") << "ÄRGER ÜBER.öl"
                                              << "Ärger Über.ÖL";
        // The expected text leaves "ß" as it is in both word and extension, so the result has
        // exactly the input's length.
        QTest::newRow("sharp s keeps the length") << "straße.ß"
                                                  << "Straße.ß";
        QTest::newRow("empty") << ""
                               << "";
    }
    // Each row compares UpperName(input) with expected.
    void upperName()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(UpperName(input), expected);
    }

#ifndef Q_OS_WIN
    // These rows treat only "/" as a delimiter, so they are compiled only where Q_OS_WIN is not
    // defined.
    void displayPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("root stays") << "/"
                                    << "/";
        QTest::newRow("trailing delimiter removed") << "/data/"
                                                    << "/data";
        QTest::newRow("without delimiter unchanged") << "/data"
                                                     << "/data";
        QTest::newRow("relative") << "data/"
                                  << "data";
        // "/data//" stayed "/data/", so DisplayPath of a displayed path could still change
        // it, and a folder value lost its last delimiter through the token round trip.
        QTest::newRow("every trailing delimiter removed") << "/data//"
                                                          << "/data";
        // Traced: both trailing delimiters of "p/xtmp//" go, giving "p/xtmp".
        QTest::newRow("fuzz finding: folder with two delimiters") << "p/xtmp//"
                                                                  << "p/xtmp";
        // A path made only of delimiters keeps exactly one, so the root never becomes an empty
        // string.
        QTest::newRow("root of several delimiters") << "///"
                                                    << "/";
        QTest::newRow("root of two delimiters") << "//"
                                                << "/";
        // Only the trailing run is removed; repeated delimiters at the start and in the middle
        // stay.
        QTest::newRow("inner delimiters kept") << "//data//x//"
                                               << "//data//x";
        // Backslash is not a delimiter here, so the trailing one stays.
        QTest::newRow("backslash is a name character here") << "/data\\"
                                                            << "/data\\";
    }
    void displayPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(DisplayPath(path), expected);
    }

    // The displayed form of a displayed path is itself, and a full path displays as the
    // path it was made from.
    void displayPathIsStable_data()
    {
        QTest::addColumn<QString>("path");
        // Each path serves as its own row name, including the empty one.
        for (const char *path :
             {"", "/", "//", "/data", "/data/", "/data//", "p/xtmp//", "a", "a///", "//x//y///"})
            QTest::newRow(path) << QString::fromLatin1(path);
    }
    void displayPathIsStable()
    {
        QFETCH(QString, path);
        // Displaying twice must equal displaying once; for "/data//" both give "/data".
        QCOMPARE(DisplayPath(DisplayPath(path)), DisplayPath(path));
        // FullPath then DisplayPath must match DisplayPath alone; for "/data//" FullPath adds
        // nothing and display gives "/data".
        QCOMPARE(DisplayPath(FullPath(path)), DisplayPath(path));
    }

    void fullPath_data()
    {
        // FullPath appends one delimiter only when the path lacks it; an empty path stays empty
        // rather than turning into the root.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("delimiter added") << "/data"
                                         << "/data/";
        QTest::newRow("delimiter kept") << "/data/"
                                        << "/data/";
        QTest::newRow("root") << "/"
                              << "/";
    }
    void fullPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(FullPath(path), expected);
    }
#endif
};

QTEST_GUILESS_MAIN(TestPathText)
#include "tst_pathtext.moc"
