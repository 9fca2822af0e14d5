#pragma once

#include <QString>

// What a field rule says about a field's text: let it stand, or show the message (none
// when empty) and put resetText in its place. The reset runs the field's rule again.
struct FieldVerdict
{
    bool accepted = true;
    QString message;
    QString resetText;

    static FieldVerdict accept() { return {}; }
    static FieldVerdict reset(QString message, QString resetText)
    {
        return {false, std::move(message), std::move(resetText)};
    }
};
