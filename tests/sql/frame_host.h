#pragma once
// A window holding nothing but an editor frame, 900x600, for the tests of what
// the frame does on its own.

#include "app/base_form.h"
#include "sql/editor_frame.h"

#include <QVBoxLayout>

class FrameHost : public qzo::app::TqzForm {
public:
    FrameHost() {
        auto* layout = new QVBoxLayout(this);
        frame = new qzo::sql::TfraMemo(this);
        layout->addWidget(frame);
        resize(900, 600);
    }
    qzo::sql::TfraMemo* frame = nullptr;
};
