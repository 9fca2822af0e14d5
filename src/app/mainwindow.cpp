#include "mainwindow.h"

Tmain_form::Tmain_form(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("CORVISK V 1.0.8"));
    resize(1280, 741);
}
