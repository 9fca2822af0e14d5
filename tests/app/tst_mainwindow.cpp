#include "mainwindow.h"

#include <QtTest>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensWithItsCaption()
    {
        Tmain_form window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("CORVISK V 1.0.8"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
