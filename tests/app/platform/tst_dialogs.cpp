/*
 * Checks the dialog layer in both of its forms: QtDialogs, which shows real Qt boxes and file
 * dialogs, and RecordingDialogs, which records what would be shown and answers from a script. A
 * test of a real box starts a QTimer before the blocking call; its handler finds the box as
 * QApplication's active modal widget, reads it and answers it, so that the call returns. Other
 * tests cover how filter strings become Qt name filters, the replace question of chooseFileToSave,
 * and ErrorBoxReporter, which routes errors of operator events to a Dialogs only while it exists.
 */
#include "app/platform/errorboxreporter.h"
#include "app/platform/filefilters.h"
#include "app/platform/operatorevent.h"
#include "app/platform/qtdialogs.h"
#include "app/platform/recordingdialogs.h"
#include "app/platform/savefilechoice.h"
#include "numbers/conversionerror.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using Kind = RecordingDialogs::Kind;
// Lets Kind serve as a column type in the data-driven tests.
Q_DECLARE_METATYPE(RecordingDialogs::Kind)

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    // A filter string is a series of description and pattern pairs split by '|'. Each pattern is
    // expected in its given case first and then in the other case.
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
        // A description without parentheses gets the patterns appended to it in parentheses.
        QTest::newRow("description without pattern")
            << "Programs|*.vsp;*.ysp" << QStringList{"Programs (*.vsp *.VSP *.ysp *.YSP)"};
        // *.* has no letters to change case, so it appears only once.
        QTest::newRow("every file") << "All files (*.*)|*.*" << QStringList{"All files (*.*)"};
        // Empty text gives no filters at all.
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
        QTest::newRow("replace question") << Kind::ReplaceQuestion << "Save to VSP Format";
    }
    void boxesBearTheirTitles()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, title);
        // One lambda shows each kind of box on either Dialogs implementation, so the real boxes
        // and the recording are driven the same way.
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
            case Kind::ReplaceQuestion:
                dialogs.confirmReplace(QStringLiteral("Save to VSP Format"),
                                       QStringLiteral("run1.vsp"));
                break;
            }
        };

        // With no parent the box is a top-level window, which the timer finds as the active modal
        // widget.
        QtDialogs boxes(nullptr);
        boxes.setWindowCaption(QStringLiteral("CORVISK V 1.0.8"));
        QString shownTitle;
        int width = 0;
        int titleWidth = 0;
        QTimer closer;
        // Every 10 ms, once a box is modal, records its title, its width and the width its title
        // needs, then rejects it so that the show call returns.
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
        // The replace question keeps the title it was given and the plain message and error box
        // keep the caption; the other kinds record an empty title.
        const bool titled =
            kind == Kind::Message || kind == Kind::Error || kind == Kind::ReplaceQuestion;
        QCOMPARE(recording.shown.constFirst().title, titled ? title : QString());
    }

    // The save dialog asks nothing about an existing file; the editor's own box asks, in
    // the dialog's words, and only Yes replaces the file.
    void theReplaceQuestionIsTheEditorsOwn_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Yes") << QMessageBox::Yes;
        QTest::newRow("No") << QMessageBox::No;
        // NoButton stands for Escape, which the timer sends as a key instead of clicking a button.
        QTest::newRow("Escape") << QMessageBox::NoButton;
    }
    void theReplaceQuestionIsTheEditorsOwn()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QtDialogs boxes(nullptr);
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            // The default button is read through standardButton so that it compares with the
            // StandardButton values.
            defaultButton = box->standardButton(box->defaultButton());
            if (answer == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(answer)->click();
        });
        closer.start(10);
        const bool replace =
            boxes.confirmReplace(QStringLiteral("Save to VSP Format"), QStringLiteral("run1.vsp"));
        // Only an explicit Yes replaces; No and Escape both give false.
        QCOMPARE(replace, answer == QMessageBox::Yes);
        QCOMPARE(text, QStringLiteral("run1.vsp already exists.\nDo you want to replace it?"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
        // With No as the default, Return alone answers No.
        QCOMPARE(defaultButton, QMessageBox::No);

        // This is a second handler on the same running timer; the first one returns at once here,
        // because a QFileDialog is no QMessageBox.
        bool asksItself = true;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                // True would mean Qt's own overwrite question is switched on.
                asksItself = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
                dialog->reject();
            }
        });
        // The dialog is rejected, so no choice comes back.
        QVERIFY(!boxes.chooseSaveFile(FileDialogInfo{}, 1));
        QVERIFY(!asksItself);
    }

    // A key held down from before a box opened (the Enter that clicked Reset All) repeats
    // into the box: the box answers only a key pressed in it, so that a held Enter neither
    // confirms the question nor closes a message unseen. Qt marks a held key's repeats, but
    // on X11 it passes some of them on unmarked, as a release and a press with one
    // timestamp.
    void aKeyHeldIntoABoxAnswersNothing_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("marked"); // the repeats marked as such
        const struct
        {
            const char *name;
            Kind kind;
            Qt::Key key;
        } rows[] = {
            {"confirmation, Return", Kind::Confirmation, Qt::Key_Return},
            {"confirmation, keypad Enter", Kind::Confirmation, Qt::Key_Enter},
            {"confirmation, Space", Kind::Confirmation, Qt::Key_Space},
            {"information, Return", Kind::Information, Qt::Key_Return},
            {"error, Return", Kind::Error, Qt::Key_Return},
            {"replace question, Space", Kind::ReplaceQuestion, Qt::Key_Space},
        };
        for (const auto &row : rows) {
            // Each row runs once with the repeats marked and once without.
            for (const bool marked : {true, false})
                QTest::addRow("%s, %s", row.name, marked ? "marked" : "unmarked")
                    << row.kind << int(row.key) << marked;
        }
    }
    void aKeyHeldIntoABoxAnswersNothing()
    {
        QFETCH(Kind, kind);
        QFETCH(int, key);
        QFETCH(bool, marked);
        QtDialogs boxes(nullptr);
        int repeatsSeen = 0;
        bool openAfterRepeats = false;
        QTimer presser;
        // Stops itself at the first modal box, so the key sequence is sent only once.
        QObject::connect(&presser, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            presser.stop();
            // The box's default button holds the focus, as when it opens on screen.
            QWidget *target = box->focusWidget() ? box->focusWidget() : box;
            const Qt::KeyboardModifiers modifiers =
                key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            // Each repeat comes as a release and a press, both of one time.
            const auto send = [&](QEvent::Type type, quint64 at) {
                // When marked is set, the repeats up to the 1740 pair carry the auto-repeat mark;
                // the release at 2000 never does, as with the final release of a held key.
                QKeyEvent event(type, key, modifiers, QString(), marked && at < 2000);
                event.setTimestamp(at);
                QApplication::sendEvent(target, &event);
            };
            // Three repeats, each a release followed by a press at one time, the way an unmarked
            // repeat arrives.
            for (quint64 at : {1660, 1700, 1740}) {
                send(QEvent::KeyRelease, at);
                send(QEvent::KeyPress, at);
                ++repeatsSeen;
            }
            // The key was pressed before the box opened, so this final release must not answer it.
            send(QEvent::KeyRelease, 2000);
            // Read before the test answers the box itself below.
            openAfterRepeats = box->isVisible();
            // A key pressed in the box answers it.
            if (kind == Kind::Confirmation || kind == Kind::ReplaceQuestion)
                box->button(QMessageBox::No)->click();
            else
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        });
        presser.start(10);
        bool answer = false;
        switch (kind) {
        case Kind::Confirmation:
            answer = boxes.confirm(QStringLiteral("Are you sure you want reset all controls?"));
            break;
        case Kind::ReplaceQuestion:
            answer = boxes.confirmReplace(QStringLiteral("Save to VSP Format"),
                                          QStringLiteral("run1.vsp"));
            break;
        case Kind::Information:
            boxes.showInformation(QStringLiteral("Error Saving Test!"));
            break;
        default:
            boxes.showError(QStringLiteral("Error Saving Test!"));
            break;
        }
        // The sequence ran, the box was still open after it, and the held key gave no Yes.
        QCOMPARE(repeatsSeen, 3);
        QVERIFY(openAfterRepeats);
        QVERIFY(!answer);
    }

    // A file that exists is replaced only after a Yes; a folder is not asked about, and a
    // cancelled dialog asks nothing.
    void chooseFileToSaveAsksBeforeAFileIsReplaced_data()
    {
        QTest::addColumn<QString>("name"); // empty: the dialog is cancelled
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("new file") << "new.vsp" << false << false << true;
        QTest::newRow("existing file, Yes") << "old.vsp" << true << true << true;
        QTest::newRow("existing file, No") << "old.vsp" << false << true << false;
        // folder.vsp exists, but as a folder, so there is no file to replace.
        QTest::newRow("folder") << "folder.vsp" << false << false << true;
        // yes is set but is never asked for, because no file was chosen.
        QTest::newRow("cancelled") << "" << true << false << false;
    }
    void chooseFileToSaveAsksBeforeAFileIsReplaced()
    {
        QFETCH(QString, name);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(bool, chosen);
        // The temporary folder holds an existing file, old.vsp, and a folder, folder.vsp.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile old(folder.filePath(QStringLiteral("old.vsp")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.vsp")));
        RecordingDialogs dialogs;
        const QString path = folder.filePath(name);
        // The script holds the file dialog's choice, or nullopt for a cancel, and the answer to
        // the next confirmation.
        dialogs.answerNextFileDialog(name.isEmpty() ? std::nullopt
                                                    : std::optional(FileChoice{path, 1}));
        dialogs.answerNextConfirmation(yes);
        FileDialogInfo info;
        info.title = QStringLiteral("Save to YSP Format");

        // The 1 is the filter index passed on to the file dialog.
        const std::optional<FileChoice> choice = chooseFileToSave(dialogs, info, 1);

        QCOMPARE(bool(choice), chosen);
        if (choice)
            QCOMPARE(choice->path, path);
        // The question names the file as it was typed in the row, not the full path.
        const QList<RecordingDialogs::Shown> question{
            {Kind::ReplaceQuestion, name + " already exists.\nDo you want to replace it?"}};
        QCOMPARE(dialogs.shown, asked ? question : QList<RecordingDialogs::Shown>());
        if (asked)
            QCOMPARE(dialogs.shown.constFirst().title, info.title);
    }

    void recordingDialogsRecordAndAnswerFromTheScript()
    {
        RecordingDialogs dialogs;
        // Answers are queued for the next confirmation and the next file dialog. A call with
        // nothing scripted counts as unscripted and gets No or a cancel.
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
        // Both file dialogs are recorded, the open one first, each with its info, filter index and
        // whether it saves.
        QCOMPARE(dialogs.fileRequests.size(), 2);
        QVERIFY(!dialogs.fileRequests.at(0).save);
        QCOMPARE(dialogs.fileRequests.at(0).info.title, QStringLiteral("Load Existing Program"));
        QCOMPARE(dialogs.fileRequests.at(0).filterIndex, 1);
        QVERIFY(dialogs.fileRequests.at(1).save);
        // The second confirmation and the save dialog were the two unscripted calls.
        QCOMPARE(dialogs.unscripted, 2);
    }

    void theErrorBoxReporterShowsOperatorEventErrorsWhileItLives()
    {
        RecordingDialogs dialogs;
        {
            // While this reporter is in scope, errors of operator events go to dialogs as error
            // boxes.
            ErrorBoxReporter reporter(dialogs);
            runOperatorEvent(
                [] { throw ConversionError(QStringLiteral("'a' is not a valid number")); });
        }
        // Once the reporter is gone, the error is expected neither in the recording nor thrown on
        // to the test.
        runOperatorEvent([] { throw ConversionError(QStringLiteral("not shown")); });
        QCOMPARE(dialogs.shown,
                 QList<RecordingDialogs::Shown>({{Kind::Error, "'a' is not a valid number"}}));
    }
};

// Creates the application object that the real boxes and file dialogs need, and runs each private
// slot.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
