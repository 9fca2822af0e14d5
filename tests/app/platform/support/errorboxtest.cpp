/*
 * Clears the recording and binds a fresh error box reporter to it before each test function, then
 * removes the reporter after.
 */
#include "support/errorboxtest.h"

void ErrorBoxTest::init()
{
    m_dialogs.clear();
    m_reporter.emplace(m_dialogs);
}

void ErrorBoxTest::cleanup()
{
    m_reporter.reset();
}
