#pragma once

#include "app/platform/enterexit.h"

#include <QPlainTextEdit>

// A multi-line text: text() gives the lines joined by CR LF (no line end after the last
// line), and a line break counts as two characters against inputMaxLength (0: no
// limit), as many as a program file's text holds for it. The limit holds for what the
// operator types, pastes or drops, also through an input method; setText() from code
// takes any length and any of CR LF, LF or CR as line breaks. Tab moves the focus on.
// onEnter / onExit: see enterexit.h. Promote QPlainTextEdit to it in the .ui file.
class Memo : public QPlainTextEdit, public EnterExitHandlers
{
    Q_OBJECT
    Q_PROPERTY(int inputMaxLength READ inputMaxLength WRITE setInputMaxLength)

public:
    explicit Memo(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    int inputMaxLength() const { return m_maxLength; }
    void setInputMaxLength(int length) { m_maxLength = length; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int roomLeft() const;

    int m_maxLength = 0;
};
