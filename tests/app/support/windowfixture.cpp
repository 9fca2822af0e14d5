/*
 * Builds the main window the way the program starts it, offscreen, for one test, and tears it down
 * again. The constructor pins the decimal separator, resets the shared editor state and zeroes the
 * key-press counter before the window exists, then creates, shows and activates it. The destructor
 * drops the window before setting the separator back to '.'. `find` looks up controls by object
 * name, and two free helpers do the one-time unit setup and settle pending layouts.
 */
#include "windowfixture.h"

#include "editor/editorstate.h"
#include "numbers/decimalseparator.h"
#include "units/unitconversions.h"

#include <QtTest>

WindowFixture::WindowFixture(QChar separator, std::shared_ptr<UserSandbox> user)
    : user(std::move(user))
{
    // The separator and the editor state are set before the window is created, so the window
    // starts from them.
    setDecimalSeparator(separator);
    initialiseEditorState();
    KeyPressCounter = 0;
    window = std::make_unique<Tmain_form>(dialogs);
    window->show();
    window->activateWindow();
    // A window that never becomes active only warns; the test still runs.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the main window did not become active");
}

std::shared_ptr<UserSandbox> WindowFixture::viscosityPageUser()
{
    auto user = std::make_shared<UserSandbox>();
    user->settings().writeStoreFile("[lastTestInUse]\nTest=0\n");
    return user;
}

void WindowFixture::close()
{
    window->close();
}

WindowFixture::~WindowFixture()
{
    // The window goes first, so the separator returns to '.' only after nothing of it is left.
    window.reset();
    setDecimalSeparator(QLatin1Char('.'));
}

bool WindowFixture::explicitlyHidden(const QWidget *control)
{
    // `isHidden` alone is also true for a widget that was never shown. The attribute limits the
    // result to widgets that had `show` or `hide` called on them.
    return control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QWidget *WindowFixture::find(const char *name) const
{
    const QList<QWidget *> found = window->findChildren<QWidget *>(QString::fromLatin1(name));
    // Both no match and a duplicate name give `nullptr` with the count, e.g. "2 controls named X".
    if (found.size() != 1) {
        qWarning("%lld controls named %s", static_cast<long long>(found.size()), name);
        return nullptr;
    }
    return found.constFirst();
}

void initialiseProgramUnits()
{
    // The static flag runs the unit setup once per test program.
    static bool done = false;
    if (!done) {
        initialiseUnitConversions();
        done = true;
    }
}

void settleLayouts()
{
    // Three rounds, because handling one layout request can post more, such as a parent's after
    // its child's.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}
