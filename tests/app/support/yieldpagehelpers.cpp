/*
 * Helpers that drive the yield page and prepare program text for tests. One helper switches the
 * ribbon pager to the yield page and another types key sequences into an edit, mapping a few
 * control characters to navigation keys. The last runs text through the same framing and checksum
 * check the loader uses, and ends the whole test program if either step refuses it.
 */
#include "yieldpagehelpers.h"

#include "windowfixture.h"

#include "app/platform/edit.h"
#include "app/platform/pager.h"
#include "programfiles/checksumtest.h"
#include "programfiles/framing.h"

#include <QtTest>

void showYieldPage(WindowFixture &fixture)
{
    // Index 1 is the yield page; the pager's change handler runs as it does on an operator's pick.
    fixture.control<Pager>("AdvToolBarPager1")->setCurrentIndexAndRunOnChange(1);
}

void typeOver(QWidget *edit, const QString &keys)
{
    // Only a `QLineEdit` is selected first; any other widget takes the keys at its cursor.
    if (auto *line = qobject_cast<QLineEdit *>(edit))
        line->selectAll();
    for (const QChar key : keys) {
        // Each character is one key, so "12\b3" sends 1, 2, Backspace, 3.
        if (key == u'\b')
            QTest::keyClick(edit, Qt::Key_Backspace);
        else if (key == u'\x01')
            QTest::keyClick(edit, Qt::Key_Home);
        else if (key == u'\x05')
            QTest::keyClick(edit, Qt::Key_End);
        else
            QTest::keyClicks(edit, QString(key));
    }
}

QString verifiedProgramText(const QString &programText)
{
    const FramingResult framed = frameProgramText(programText);
    // `qFatal` aborts the whole test program, not just the current test.
    if (!framed.isFramed())
        qFatal("not framed: %s", qPrintable(framed.error()));
    const ChecksumTestResult verified = testProgramFileChecksum(framed.fileBytes());
    if (!verified.isAccepted())
        qFatal("not verified: %s", qPrintable(verified.refusalMessage()));
    return verified.programText();
}
