#include "app/platform/edit.h"

#include "app/platform/operatorevent.h"
#include "app/platform/typedcharacter.h"

#include "numbers/decimalseparator.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>
#include <QValidator>

// Qt runs the validator on every change of the text; it admits what the operator
// inserts by the edit's rule and leaves texts set by code alone.
//
// Undo and redo only step back to texts the edit held before: code's, kept as they are,
// or the operator's, admitted when typed. They must never be refused: Qt keeps a refused
// undo result, and from then on stops undoing the operator's refused input. Every
// typing, pasting or deleting step cuts off the redo history before Qt validates it, so
// redo still being available marks an undo (or a redo with more to come). The last redo
// replays a step admitted from the very same text, and is admitted again.
class Edit::OperatorInput : public QValidator
{
public:
    explicit OperatorInput(Edit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &pos) const override
    {
        if (m_edit->m_settingByCode || m_edit->isRedoAvailable())
            return Acceptable;
        return admitOperatorEdit(m_edit->m_rule, m_edit->m_shownText, input, pos) ? Acceptable
                                                                                  : Invalid;
    }

private:
    Edit *m_edit;
};

Edit::Edit(QWidget *parent) : QLineEdit(parent)
{
    setValidator(new OperatorInput(this));
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_shownText = text; });
    connect(this, &QLineEdit::textEdited, this, &Edit::whenEdited);
}

void Edit::setTextAndRunOnChange(const QString &text)
{
    const QString before = QLineEdit::text();
    {
        QScopedValueRollback<bool> byCode(m_settingByCode, true);
        QLineEdit::setText(text);
    }
    // A text longer than the edit shows its start, not its end alone: "1.111111" would
    // read as another number than 111.111111. Where the operator types, the cursor stays.
    if (!hasFocus())
        home(false);
    if (QLineEdit::text() == before || !onChange)
        return;
    const std::function<void()> handler = onChange; // it may rebind itself
    handler();
}

void Edit::setDecimalSeparatorTranslated(bool translated)
{
    m_rule.translate = translated ? asDecimalSeparator : std::function<QChar(QChar)>();
}

void Edit::setInputAdmission(
    std::function<bool(const QString &inserted, const QString &resulting)> admits)
{
    m_rule.admits = std::move(admits);
}

void Edit::setAcceptedCharacters(std::function<bool(QChar)> accepts)
{
    m_rule.accepts = std::move(accepts);
}

void Edit::setAcceptedTexts(std::function<bool(const QString &)> fits)
{
    m_rule.fits = std::move(fits);
}

void Edit::whenEdited()
{
    if (!onChange)
        return;
    const std::function<void()> handler = onChange;
    runOperatorEvent(handler);
}

std::optional<QChar> Edit::passThroughKeyPress(QChar typed, bool &destroyed)
{
    QChar key = m_rule.translate ? m_rule.translate(typed) : typed;
    bool handled = false;
    QPointer<Edit> self(this);
    const std::function<void(QChar &)> handler = onKeyPress;
    runOperatorEvent([&] {
        handler(key);
        handled = true;
    });
    destroyed = !self;
    if (destroyed || !handled || key.isNull())
        return std::nullopt;
    return key;
}

void Edit::applyKey(QChar key)
{
    if (key == u'\b')
        backspace();
    else if (key.isPrint())
        insert(QString(key));
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    const std::optional<QChar> typed = typedCharacter(*event);
    if (!typed || !onKeyPress) {
        // The input rule translates what this inserts.
        QLineEdit::keyPressEvent(event);
        return;
    }
    bool destroyed = false;
    const std::optional<QChar> key = passThroughKeyPress(*typed, destroyed);
    if (destroyed)
        return;
    event->accept();
    if (key == typed)
        QLineEdit::keyPressEvent(event);
    else if (key)
        applyKey(*key);
}

void Edit::inputMethodEvent(QInputMethodEvent *event)
{
    // An input method commits characters as the keyboard types them: each one goes
    // through onKeyPress. A commit that replaces text around the cursor is left to Qt
    // (the input rule still holds for it).
    const QString committed = event->commitString();
    if (!onKeyPress || committed.isEmpty() || event->replacementLength() != 0 || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent endComposition; // takes away the composition shown so far
    QLineEdit::inputMethodEvent(&endComposition);
    for (const QChar typed : committed) {
        bool destroyed = false;
        const std::optional<QChar> key = passThroughKeyPress(typed, destroyed);
        if (destroyed)
            return;
        if (key)
            applyKey(*key);
    }
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent composition(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composition);
    }
    event->accept();
}

void Edit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Entering by keyboard or code selects the text, so that typing replaces it; so does
    // taking the focus back from a message box, which often answers what was typed. The
    // window merely activated again keeps the text as it was.
    const Qt::FocusReason reason = event->reason();
    const bool backFromBox = reason == Qt::ActiveWindowFocusReason && m_leftForMessageBox;
    m_leftForMessageBox = false;
    if (reason == Qt::OtherFocusReason || reason == Qt::TabFocusReason ||
        reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason || backFromBox)
        selectAll();
    trackFocusIn(this, reason);
}

void Edit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_leftForMessageBox = event->reason() == Qt::ActiveWindowFocusReason &&
                          qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    trackFocusOut(this, event->reason());
}
