/*
 * Holds line breaks as LF but reports them as CR LF, and counts each break as two against the
 * limit. Typed characters, pasted or dropped text and input method commits are each checked
 * against roomLeft, which is the limit minus the current length plus the selection about to be
 * replaced. Pastes and commits are cut to fit, while a typed key that does not fit is swallowed.
 * Focus events are passed to the enter/exit tracker after the base class has handled them.
 */
#include "app/platform/memo.h"

#include "app/platform/typedcharacter.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace {

const QString crlf = QStringLiteral("\r\n");

// Length in the CR LF form; Qt's selections hold a paragraph separator per line break.
int platformLength(const QString &text)
{
    int length = int(text.size());
    for (const QChar c : text)
        if (c == u'\n' || c == QChar::ParagraphSeparator)
            ++length;
    return length;
}

QString withLineFeeds(QString text)
{
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The longest start of text whose CR LF form has at most room characters.
QString cutToRoom(const QString &text, int room)
{
    // Example: "ab\nc" with room 3 keeps "ab", since the line feed would need characters 3 and 4.
    int used = 0;
    int count = 0;
    for (const QChar c : text) {
        const int width = c == u'\n' ? 2 : 1;
        if (used + width > room)
            break;
        used += width;
        ++count;
    }
    return text.left(count);
}

} // namespace

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
}

QString Memo::text() const
{
    QString text = toPlainText();
    text.replace(u'\n', crlf);
    return text;
}

void Memo::setText(const QString &text)
{
    setPlainText(withLineFeeds(text));
}

int Memo::roomLeft() const
{
    // The selection counts as freed because typing or pasting replaces it; the result can be
    // negative when code set a longer text, and then nothing more fits.
    return m_maxLength - platformLength(toPlainText()) +
           platformLength(textCursor().selectedText());
}

void Memo::keyPressEvent(QKeyEvent *event)
{
    const std::optional<QChar> typed = typedCharacter(*event);
    // Only Enter and printable characters add text; Backspace, arrows and the rest go to the base
    // class unchecked.
    if (m_maxLength > 0 && typed && (*typed == u'\r' || typed->isPrint())) {
        const int adding = *typed == u'\r' ? 2 : 1;
        if (adding > roomLeft()) {
            // Accepting the event swallows the key without inserting it.
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (m_maxLength <= 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = cutToRoom(withLineFeeds(source->text()), roomLeft());
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void Memo::inputMethodEvent(QInputMethodEvent *event)
{
    // What an input method commits is typed text too. Text it replaces is not counted
    // as freed, so the cut errs on the short side.
    if (m_maxLength <= 0 || event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    // The copy keeps the preedit text and its attributes; only the commit string is cut.
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(cutToRoom(withLineFeeds(event->commitString()), roomLeft()),
                        event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
    // The result of the cut event is reported back on the original one.
    event->setAccepted(cut.isAccepted());
}

void Memo::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    // The tracker is called after the base class, as enterexit.h requires.
    trackFocusIn(this, event->reason());
}

void Memo::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    trackFocusOut(this, event->reason());
}
