#include "app/platform/edit.h"

#include "app/platform/operatorevent.h"
#include "app/platform/typedcharacter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QValidator>

// Qt runs the validator on every change of the text; it admits what the operator
// inserts by the edit's rule and leaves texts set by code alone.
class Edit::OperatorInput : public QValidator
{
public:
    explicit OperatorInput(Edit *edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString &input, int &pos) const override
    {
        if (m_edit->m_settingByCode)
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

void Edit::setText(const QString &text)
{
    const QString before = QLineEdit::text();
    {
        QScopedValueRollback<bool> byCode(m_settingByCode, true);
        QLineEdit::setText(text);
    }
    if (QLineEdit::text() == before || !onChange)
        return;
    const std::function<void()> handler = onChange; // it may rebind itself
    handler();
}

void Edit::setAcceptedCharacters(std::function<bool(QChar)> accepts)
{
    m_rule.accepts = std::move(accepts);
}

void Edit::whenEdited()
{
    if (!onChange)
        return;
    const std::function<void()> handler = onChange;
    runOperatorEvent(handler);
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    const std::optional<QChar> typed = typedCharacter(*event);
    if (!typed || !onKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = *typed;
    bool handled = false;
    QPointer<Edit> self(this);
    const std::function<void(QChar &)> handler = onKeyPress;
    runOperatorEvent([&] {
        handler(key);
        handled = true;
    });
    if (!self)
        return;
    event->accept();
    if (!handled || key.isNull())
        return;
    if (key == *typed)
        QLineEdit::keyPressEvent(event);
    else if (key == u'\b')
        backspace();
    else if (key.isPrint())
        insert(QString(key));
}

void Edit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Entering by keyboard or code selects the text, so that typing replaces it.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::OtherFocusReason || reason == Qt::TabFocusReason ||
        reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        selectAll();
    trackFocusIn(this, reason);
}

void Edit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    trackFocusOut(this, event->reason());
}
