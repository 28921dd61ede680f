#include "editors/index/index_registration.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "editors/common/key_storage.h"
#include "editors/constraint/constraint_editor.h"
#include "editors/index/index_editor.h"

#include <QBuffer>

namespace {

// The editors write a memory buffer as UTF-16 LE.
QString ScriptOf(const std::function<void(QIODevice*)>& write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(&buffer);
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

}  // namespace

void RegisterIndexConstraintEditors() {
    using namespace qzo::app;
    TWindowKind index;
    index.name = QStringLiteral("TfrmIndex");
    index.objectTypes = {otIndex, otIndexPartition};
    index.caption = GetObjectTypeName(otIndex);
    index.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmIndex::Open(cw, r.schema, r.newObject ? QString() : r.objectName, TOpenMode(r.openMode),
                               r.tableName);
    };
    index.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptOf([&](QIODevice* stream) { TfrmIndex::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(index));

    TWindowKind constraint;
    constraint.name = QStringLiteral("TfrmConst");
    constraint.objectTypes = {otConstraint};
    constraint.caption = GetObjectTypeName(otConstraint);
    constraint.open = [](TqzDBForm* cw, const TOpenRequest& r) -> QWidget* {
        return TfrmConst::Open(cw, r.schema, r.newObject ? QString() : r.objectName, r.tableName);
    };
    constraint.getScript = [](TqzDBForm* cw, const TScriptRequest& r) {
        return ScriptOf([&](QIODevice* stream) { TfrmConst::GetScript(cw, r.schema, r.objectName, stream); });
    };
    catalog().AddWindowKind(std::move(constraint));
    catalog().Provide<qzo::editors::SvcKeyStorageScript>(&TfrmConst::GetStorageScript);
}
