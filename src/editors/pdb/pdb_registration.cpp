#include "editors/pdb/pdb_registration.h"

#include "app/catalog.h"
#include "editors/pdb/pdb_window.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::editors {

void RegisterPdbEditors() {
    using namespace qzo::app;
    // Opened by name, not by an object-type code: the request's object name is
    // the source to preselect and its open mode the TPdbProcMode.
    TWindowKind pdb;
    pdb.name = QStringLiteral("TfrmPdb");
    pdb.caption = QCoreApplication::translate("qzo::editors::PdbRegistration", "プラガブルDB");
    pdb.helpTopic = 41800;
    pdb.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        const int mode = r.openMode >= 0 && r.openMode <= 3 ? r.openMode : 0;
        return qzo::editors::TfrmPdb::Open(cw, r.objectName, qzo::editors::TPdbProcMode(mode));
    };
    catalog().AddWindowKind(std::move(pdb));
}

}  // namespace qzo::editors
