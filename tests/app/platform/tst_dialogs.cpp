#include "app/platform/errorboxreporter.h"
#include "app/platform/filefilters.h"
#include "app/platform/operatorevent.h"
#include "app/platform/qtdialogs.h"
#include "app/platform/recordingdialogs.h"
#include "numbers/conversionerror.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

using Kind = RecordingDialogs::Kind;
Q_DECLARE_METATYPE(RecordingDialogs::Kind)

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void filtersBecomeQtNameFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("save vsp") << "VSP Files (*.vsp)|*.vsp"
                                  << QStringList{"VSP Files (*.vsp *.VSP)"};
        QTest::newRow("save ysp") << "ysp Files (*.ysp)|*.ysp"
                                  << QStringList{"ysp Files (*.ysp *.YSP)"};
        QTest::newRow("load, two entries")
            << "VSP Files (*.VSP)|*.VSP| YSP Files (*.YSP)|*.YSP"
            << QStringList{"VSP Files (*.VSP *.vsp)", "YSP Files (*.YSP *.ysp)"};
        QTest::newRow("description without pattern")
            << "Programs|*.vsp;*.ysp" << QStringList{"Programs (*.vsp *.VSP *.ysp *.YSP)"};
        QTest::newRow("every file") << "All files (*.*)|*.*" << QStringList{"All files (*.*)"};
        QTest::newRow("empty") << "" << QStringList();
    }
    void filtersBecomeQtNameFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        QCOMPARE(qtNameFilters(filter), expected);
    }

    // The plain message and the error box bear the window's caption, the others titles
    // of their own; the recording keeps the caption of the first two.
    void boxesBearTheirTitles_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("message") << Kind::Message << "CORVISK V 1.0.8";
        QTest::newRow("error") << Kind::Error << "CORVISK V 1.0.8";
        QTest::newRow("information") << Kind::Information << "Information";
        QTest::newRow("warning") << Kind::Warning << "Warning";
        QTest::newRow("confirmation") << Kind::Confirmation << "Confirm";
    }
    void boxesBearTheirTitles()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, title);
        const auto show = [kind](Dialogs &dialogs) {
            const QString text = QStringLiteral("Saved.");
            switch (kind) {
            case Kind::Message:
                dialogs.showMessage(text);
                break;
            case Kind::Error:
                dialogs.showError(text);
                break;
            case Kind::Information:
                dialogs.showInformation(text);
                break;
            case Kind::Warning:
                dialogs.showWarning(text);
                break;
            case Kind::Confirmation:
                dialogs.confirm(text);
                break;
            }
        };

        QtDialogs boxes(nullptr);
        boxes.setWindowCaption(QStringLiteral("CORVISK V 1.0.8"));
        QString shownTitle;
        int width = 0;
        int titleWidth = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                shownTitle = box->windowTitle();
                width = box->width();
                titleWidth = messageBoxTitleWidth(shownTitle, box);
                box->reject();
            }
        });
        closer.start(10);
        show(boxes);
        QCOMPARE(shownTitle, title);
        // A short text leaves the box as wide as its title bar needs, no narrower.
        QVERIFY2(width >= titleWidth,
                 qPrintable(QStringLiteral("%1 < %2").arg(width).arg(titleWidth)));

        RecordingDialogs recording;
        recording.setWindowCaption(QStringLiteral("CORVISK V 1.0.8"));
        show(recording);
        const bool plain = kind == Kind::Message || kind == Kind::Error;
        QCOMPARE(recording.shown.constFirst().title, plain ? title : QString());
    }

    void recordingDialogsRecordAndAnswerFromTheScript()
    {
        RecordingDialogs dialogs;
        dialogs.answerNextConfirmation(true);
        dialogs.answerNextFileDialog(FileChoice{QStringLiteral("/data/a.vsp"), 2});

        dialogs.showMessage(QStringLiteral("The file is corrupted and cannot be loaded."));
        QVERIFY(dialogs.confirm(QStringLiteral("Are you sure you want reset all controls?")));
        QVERIFY(!dialogs.confirm(QStringLiteral("again?"))); // unscripted: No
        dialogs.showWarning(QStringLiteral("File name could not exceed 25 characters."));
        dialogs.showInformation(
            QStringLiteral("In step 2 high limit is less or equal to low limit."));
        dialogs.showError(QStringLiteral("Error Saving Test!"));

        FileDialogInfo load;
        load.title = QStringLiteral("Load Existing Program");
        const std::optional<FileChoice> chosen = dialogs.chooseOpenFile(load, 1);
        QVERIFY(chosen);
        QCOMPARE(chosen->path, QStringLiteral("/data/a.vsp"));
        QCOMPARE(chosen->filterIndex, 2);
        QVERIFY(!dialogs.chooseSaveFile(FileDialogInfo{}, 1)); // unscripted: cancelled

        QCOMPARE(dialogs.shown,
                 QList<RecordingDialogs::Shown>(
                     {{Kind::Message, "The file is corrupted and cannot be loaded."},
                      {Kind::Confirmation, "Are you sure you want reset all controls?"},
                      {Kind::Confirmation, "again?"},
                      {Kind::Warning, "File name could not exceed 25 characters."},
                      {Kind::Information, "In step 2 high limit is less or equal to low limit."},
                      {Kind::Error, "Error Saving Test!"}}));
        QCOMPARE(dialogs.fileRequests.size(), 2);
        QVERIFY(!dialogs.fileRequests.at(0).save);
        QCOMPARE(dialogs.fileRequests.at(0).info.title, QStringLiteral("Load Existing Program"));
        QCOMPARE(dialogs.fileRequests.at(0).filterIndex, 1);
        QVERIFY(dialogs.fileRequests.at(1).save);
        QCOMPARE(dialogs.unscripted, 2);
    }

    void theErrorBoxReporterShowsOperatorEventErrorsWhileItLives()
    {
        RecordingDialogs dialogs;
        {
            ErrorBoxReporter reporter(dialogs);
            runOperatorEvent(
                [] { throw ConversionError(QStringLiteral("'a' is not a valid number")); });
        }
        runOperatorEvent([] { throw ConversionError(QStringLiteral("not shown")); });
        QCOMPARE(dialogs.shown,
                 QList<RecordingDialogs::Shown>({{Kind::Error, "'a' is not a valid number"}}));
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
