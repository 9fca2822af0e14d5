#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a step field rule answers when the operator leaves the field. The handler shows
// the messages in order, each in a box with an OK button, then sets the field's text to
// the reset text if there is one, then ticks the temperature set point if asked to. An
// accepted value has no message and no reset; a refusal may leave the text as typed.
struct FieldVerdict
{
    QStringList messages;
    std::optional<QString> resetText;
    bool checkSetPoint = false; // tick use_temp_setPoint, refused or not

    bool accepted() const { return messages.isEmpty() && !resetText; }

    static FieldVerdict accept() { return {}; }
    static FieldVerdict refuse(const QString &message, const QString &resetText)
    {
        FieldVerdict verdict;
        verdict.messages << message;
        verdict.resetText = resetText;
        return verdict;
    }
    // A text set back without a word, such as an emptied field refilled.
    static FieldVerdict resetSilently(const QString &resetText)
    {
        FieldVerdict verdict;
        verdict.resetText = resetText;
        return verdict;
    }
    static FieldVerdict refuseWithoutReset(const QString &message)
    {
        FieldVerdict verdict;
        verdict.messages << message;
        return verdict;
    }
};
