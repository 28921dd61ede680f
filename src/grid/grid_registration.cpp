#include "grid/grid_registration.h"

#include "app/catalog.h"
#include "app/services.h"
#include "grid/result_frame.h"

#include <QApplication>
#include <QPointer>

namespace qzo::grid {

void RegisterGrid() {
    app::catalog().Provide<app::SvcPostPendingEdits>([](db::Connection* connection) {
        if (!connection)
            return;
        // Gathered first: a post can show a box, and a box can open or close windows.
        QList<QPointer<TfraData>> frames;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* frame = qobject_cast<TfraData*>(w);
                frame && frame->qryData.GetConnection() == connection)
                frames << frame;
        for (const QPointer<TfraData>& frame : frames)
            if (frame)
                frame->PostPendingEdit();
    });
}

}  // namespace qzo::grid
