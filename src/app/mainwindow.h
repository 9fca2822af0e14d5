#pragma once

#include <QMainWindow>

// The editor's one main window.
class Tmain_form : public QMainWindow
{
    Q_OBJECT

public:
    explicit Tmain_form(QWidget *parent = nullptr);
};
