#include "app/platform/operatorevent.h"

#include "units/conversionerror.h"

#include <exception>

namespace {

std::function<void(const QString &)> &errorReporter()
{
    static std::function<void(const QString &)> reporter;
    return reporter;
}

void report(const QString &message)
{
    if (errorReporter())
        errorReporter()(message);
}

} // namespace

void setErrorReporter(std::function<void(const QString &message)> reporter)
{
    errorReporter() = std::move(reporter);
}

void runOperatorEvent(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const ConversionError &error) {
        report(error.message());
    } catch (const std::exception &error) {
        report(QString::fromUtf8(error.what()));
    }
}
