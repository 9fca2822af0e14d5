/*
 * Checks that runOperatorEvent catches an exception thrown anywhere inside its handler, even
 * inside a nested call. The handler stops at the throw, and the message goes to the reporter given
 * to setErrorReporter, once per failing event. A handler that throws nothing reports nothing.
 */
#include "app/platform/operatorevent.h"
#include "numbers/conversionerror.h"

#include <QtTest>

#include <stdexcept>

class TestOperatorEvent : public QObject
{
    Q_OBJECT

private slots:
    void errorsOfNestedHandlersReachTheErrorBoxOnce()
    {
        QStringList shown;
        setErrorReporter([&](const QString &message) { shown << message; });
        auto inner = [] { throw ConversionError(QStringLiteral("\"x\" is not a valid number.")); };
        bool afterInnerRan = false;
        runOperatorEvent([&] {
            inner();
            afterInnerRan = true;
        });
        runOperatorEvent([] { throw std::out_of_range("List index out of bounds (7)"); });
        runOperatorEvent([] {});
        QVERIFY(!afterInnerRan);
        QCOMPARE(shown, QStringList({QStringLiteral("\"x\" is not a valid number."),
                                     QStringLiteral("List index out of bounds (7)")}));
        // Clears the reporter so it no longer refers to the local list once the test returns.
        setErrorReporter(nullptr);
    }
};

QTEST_APPLESS_MAIN(TestOperatorEvent)
#include "tst_operatorevent.moc"
