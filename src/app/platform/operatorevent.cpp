/*
 * Holds one process-wide error reporter and passes it the message of each ConversionError or
 * std::exception that escapes a handler run through runOperatorEvent.
 */
#include "app/platform/operatorevent.h"

#include "numbers/conversionerror.h"

#include <exception>

namespace {

std::function<void(const QString &)> &errorReporter()
{
    static std::function<void(const QString &)> reporter;
    return reporter;
}

} // namespace

void reportError(const QString &message)
{
    // An empty reporter, as before setErrorReporter is first called, drops the message.
    if (errorReporter())
        errorReporter()(message);
}

void setErrorReporter(std::function<void(const QString &message)> reporter)
{
    errorReporter() = std::move(reporter);
}

void runOperatorEvent(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const ConversionError &error) {
        reportError(error.message());
    } catch (const std::exception &error) {
        reportError(QString::fromUtf8(error.what()));
    }
}
