#pragma once
// A main window stand-in for the editors' tests.

#include "app/base_form.h"

#include <QComboBox>
#include <QMdiArea>
#include <QTabBar>
#include <QWidget>

class MainStub : public TqzMainServices {
public:
    MainStub() {
        main.resize(1000, 700);
        SetQzMain(this);
    }
    ~MainStub() override { SetQzMain(nullptr); }
    QWidget* MainWidget() override { return &main; }
    QMdiArea* MdiArea() override { return &area; }
    QTabBar* TaskBar() override { return &tabs; }
    QComboBox* DBCombo() override { return &combo; }
    TqzDBForm* CurrentForm() override { return ComboDBForm(&combo, combo.currentIndex()); }
    QWidget* FindWindow(const QMetaObject* cls, const QString& caption, bool show) override {
        return FindMdiWindow(&area, cls, caption, show);
    }
    QIcon Image(int) override { return {}; }

    QWidget main;
    QMdiArea area;
    QTabBar tabs;
    QComboBox combo;
};
