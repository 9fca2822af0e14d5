#pragma once

#include "app/platform/enterexit.h"
#include "app/platform/inputrule.h"

#include <QLineEdit>

#include <functional>
#include <optional>

// A one-line edit with the event rules below, which the window's handlers rely on.
// Promote QLineEdit to it in the .ui file; RealNumberEdit and DigitEdit are its number kinds.
// As for every control here, a function that does more than QLineEdit's is named after it
// and what it adds, never as QLineEdit's alone, so that the compiler keeps the two apart.
//
// - onChange runs whenever the text changes. Typing, pasting, cutting, deleting and
//   dropping run it through runOperatorEvent. Program code changes the text with
//   setTextAndRunOnChange() below, which runs onChange directly, nested, before it
//   returns, so an error raised by the handler reaches the caller; setting the text it
//   already holds runs nothing. (QLineEdit's own setText and clear run no handler at all:
//   they serve the .ui file's designed texts.) An edit without the focus shows the start
//   of a text set by setTextAndRunOnChange().
// - onKeyPress runs for each typed character (see typedcharacter.h) and for each
//   character an input method commits, before the edit applies it, while text() still
//   holds the text without it. The handler may change the character or drop it by
//   setting it to QChar(); it is also dropped when the handler raises an error.
// - onEnter / onExit: see enterexit.h. Entering by keyboard or by code selects the whole
//   text, entering by mouse does not.
// - A numeric edit may translate the operator's decimal separators (see below).
// - What the operator types or pastes is limited to the input kind's characters and
//   texts and to inputMaxLength (0: no limit); texts set by code are taken as they are.
//   Do not use QLineEdit's maxLength, which would also cut texts set by code, nor set a
//   validator: the edit's own validator enforces these limits.
// - Grey placeholder texts are QLineEdit's placeholderText.
class Edit : public QLineEdit, public EnterExitHandlers
{
    Q_OBJECT
    Q_PROPERTY(int inputMaxLength READ inputMaxLength WRITE setInputMaxLength)

public:
    explicit Edit(QWidget *parent = nullptr);

    std::function<void()> onChange;
    std::function<void(QChar &key)> onKeyPress;

    void setTextAndRunOnChange(const QString &text);

    int inputMaxLength() const { return m_rule.maxLength; }
    void setInputMaxLength(int length) { m_rule.maxLength = length; }

    // A period or comma that the operator types or pastes becomes the locale's decimal
    // separator, before onKeyPress and the input kind see it.
    void setDecimalSeparatorTranslated(bool translated);

    // A test of the whole text an operator's insertion leaves (typed, pasted or dropped),
    // after the input kind and the length limit: see InputRule::admits.
    void setInputAdmission(
        std::function<bool(const QString &inserted, const QString &resulting)> admits);

protected:
    // The input kind: which characters the operator may type or paste, and which whole
    // texts his insertions may leave (tested before the input admission).
    void setAcceptedCharacters(std::function<bool(QChar)> accepts);
    void setAcceptedTexts(std::function<bool(const QString &resulting)> fits);

    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    class OperatorInput;
    friend class OperatorInput;

    void whenEdited();
    // Runs onKeyPress for a typed character: the character to apply, if any.
    std::optional<QChar> passThroughKeyPress(QChar typed, bool &destroyed);
    void applyKey(QChar key); // as typed: Backspace deletes, a printable one is inserted

    InputRule m_rule;
    QString m_shownText; // the text before the change being validated
    bool m_settingByCode = false;
    bool m_leftForMessageBox = false; // the focus went to a message box
};
