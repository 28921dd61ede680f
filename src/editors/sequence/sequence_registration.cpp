/*
 * Gives the catalog a description of the sequence window, with two callbacks that pass its
 * requests on to TfrmSeq: one opens the window, the other collects the CREATE text in memory.
 */
#include "editors/sequence/sequence_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/editor_kit.h"
#include "editors/sequence/sequence_editor.h"

using namespace qzo::app;

namespace qzo::editors {

void RegisterSequenceEditors() {
    using namespace qzo::app;
    using qzo::editors::TfrmSeq;
    TWindowKind seq;
    seq.name = QStringLiteral("TfrmSeq");
    seq.objectTypes = {otSequence};
    seq.caption = GetObjectTypeName(otSequence);
    seq.helpTopic = 11300;
    // The name in a new-object request is dropped, since Open reads an empty name as "new".
    seq.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmSeq::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.openMode);
    };
    seq.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return qzo::editors::ScriptInMemory(
            [&](QIODevice* stream) { TfrmSeq::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(seq));
}

}  // namespace qzo::editors
