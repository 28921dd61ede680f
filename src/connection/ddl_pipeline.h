#pragma once
// "Run these statements through the DDL pipeline": the preview, where the user
// confirms, and then the execution window, waited for until it closes. The
// editors that own those windows provide the service; the connection window
// only asks for it.

#include "app/catalog.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qzo::app {
class TqzDBForm;
}

namespace qzo::connection {

struct TRunDDLPipelineService {
    // The statements (each followed by a "/" line) and the preview's title.
    // True when the user confirmed and the execution window has closed; false
    // when the preview was cancelled (nothing ran).
    using Fn =
        std::function<bool(app::TqzDBForm* connection, const QStringList& statements, const QString& title)>;
    static constexpr const char* name = "connection.RunDDLPipeline";
};

}  // namespace qzo::connection
