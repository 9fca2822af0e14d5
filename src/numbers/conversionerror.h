#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// The error raised when a text cannot be read as a number, a unit conversion is
// refused, or arithmetic leaves the range of a real. It travels up through nested
// handlers and is shown once, where the operator's event entered.
class ConversionError : public std::exception
{
public:
    explicit ConversionError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8())
    {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};
