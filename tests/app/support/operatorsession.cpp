/*
 * Starts a test window and its operator, and stops them. start first stops any earlier session.
 * The fixture is built before the operator, which refers to it, and stop destroys them in the
 * reverse order.
 */
#include "operatorsession.h"

void OperatorSession::start(QChar separator, std::shared_ptr<UserSandbox> user)
{
    stop();
    m_fixture = std::make_unique<WindowFixture>(separator, std::move(user));
    m_operator = std::make_unique<StepOperator>(*m_fixture);
}

void OperatorSession::stop()
{
    m_operator.reset();
    m_fixture.reset();
}

void OperatorSession::addSteps(int count)
{
    for (int k = 0; k < count; ++k)
        op().click("AddStep_Btn");
}
