#pragma once
// A shown, active top-level window holding one editor control with the focus
// (header-only: it needs the controls layer).

#include "controls/memo.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

namespace qzo::test {

template <class Host = QWidget> class EditorWindow {
public:
    EditorWindow() {
        host.resize(640, 480);
        auto* layout = new QVBoxLayout(&host);
        memo = new controls::TqzMemo(&host);
        layout->addWidget(memo);
        host.show();
        QApplication::setActiveWindow(&host);
        memo->setFocus();
        QApplication::processEvents();
    }

    Host host;
    controls::TqzMemo* memo = nullptr;
};

}  // namespace qzo::test
