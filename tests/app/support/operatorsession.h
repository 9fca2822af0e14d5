#pragma once

#include "stepoperator.h"
#include "windowfixture.h"

#include <QChar>

#include <memory>

// A window test's started window and its operator; only one window lives at a time.
class OperatorSession
{
public:
    void start(QChar separator = QLatin1Char('.'),
               std::shared_ptr<UserSandbox> user = WindowFixture::viscosityPageUser());
    void stop();

    WindowFixture &fixture() const { return *m_fixture; }
    StepOperator &op() const { return *m_operator; }
    ColumnGrid *grid() const { return m_fixture->grid(); }
    RecordingDialogs &dialogs() const { return m_fixture->dialogs; }

    // Presses "add step" as often as given.
    void addSteps(int count);

private:
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<StepOperator> m_operator;
};
