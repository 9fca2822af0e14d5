#include "app/platform/nameonlyiconprovider.h"
#include "app/platform/qtdialogs.h"

#include "childprocess.h"
#include "fifo.h"

#include <QApplication>
#include <QFileDialog>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The start of a PNG image: a type told from the bytes would be an image.
const QByteArray pngStart = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The file dialogs list a folder without opening a file in it: their icons and types
// come from the names alone.
class TestNameOnlyIconProvider : public QObject
{
    Q_OBJECT

private slots:
    // A FIFO named as a program file, whose opening would wait for a writer, is listed
    // at once, as a file.
    void aFifoIsListedWithoutWaiting()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString fifo = dir.filePath(QStringLiteral("x.vsp"));
        QVERIFY(makeFifo(fifo));
        const std::optional<QStringList> seen = runInChild(
            [&] {
                const QFileInfo info(fifo);
                const bool hasIcon = !nameOnlyIconProvider()->icon(info).isNull();
                return QStringList{nameOnlyIconProvider()->type(info),
                                   hasIcon ? QStringLiteral("icon") : QStringLiteral("none")};
            },
            3000);
        QVERIFY2(seen, "the type waited on the FIFO");
        QCOMPARE(*seen, (QStringList{QStringLiteral("VSP File"), QStringLiteral("icon")}));
    }

    // What a file holds does not change its type; its name and whether it is a folder do.
    void theTypeComesFromTheName()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString picture = dir.filePath(QStringLiteral("picture"));
        const QString text = dir.filePath(QStringLiteral("notes.txt"));
        QVERIFY(writeFile(picture, pngStart));
        QVERIFY(writeFile(text, pngStart));
        const QString pngType =
            QMimeDatabase().mimeTypeForName(QStringLiteral("image/png")).comment();
        QVERIFY(!pngType.isEmpty());

        const NameOnlyIconProvider *provider = nameOnlyIconProvider();
        QCOMPARE(provider->type(QFileInfo(picture)), QStringLiteral("File"));
        QCOMPARE(provider->type(QFileInfo(text)),
                 QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment());
        QCOMPARE(provider->type(QFileInfo(dir.path())), QStringLiteral("Folder"));
        QVERIFY(provider->type(QFileInfo(picture)) != pngType);
    }

    // Both file dialogs list with it.
    void theFileDialogsUseIt()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(makeFifo(dir.filePath(QStringLiteral("x.vsp"))));
        FileDialogInfo info;
        info.title = QStringLiteral("Load Existing Program");
        info.initialFolder = dir.path();
        info.filter = QStringLiteral("Viscosity program (*.vsp)|*.vsp");
        QtDialogs dialogs(nullptr);
        QList<const QAbstractFileIconProvider *> used;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                used.append(dialog->iconProvider());
                dialog->reject();
            }
        });
        closer.start(10);
        QVERIFY(!dialogs.chooseOpenFile(info, 1));
        QVERIFY(!dialogs.chooseSaveFile(info, 1));
        QCOMPARE(used, (QList<const QAbstractFileIconProvider *>{nameOnlyIconProvider(),
                                                                 nameOnlyIconProvider()}));
    }
};

QTEST_MAIN(TestNameOnlyIconProvider)
#include "tst_nameonlyiconprovider.moc"
