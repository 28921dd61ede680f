#include "admin/container_registration.h"

#include "admin/container_window.h"
#include "admin/inmemory_mng.h"
#include "app/catalog.h"
#include "app/server_release.h"

#include <QCoreApplication>

namespace qzo::admin {

namespace {

using namespace qzo::app;

// Opens the window for a connection window; an open one with the same caption
// has been brought up instead (or the window refused itself with its message).
template <class T> QWidget* openFor(TqzDBForm* connection) {
    try {
        return qzo::admin::TfrmAdminBase::Open<T>(connection);
    } catch (const qzo::platform::EAbort&) {
        return nullptr;
    }
}

template <class T>
void AddWindow(const char* kindName, const char* caption, int helpTopic, const char* command,
               std::function<bool(TqzDBForm*)> available) {
    TWindowKind kind;
    kind.name = QString::fromUtf8(kindName);
    kind.caption = QCoreApplication::translate("qzo::admin", caption);
    kind.helpTopic = helpTopic;
    kind.open = [](TqzDBForm* cw, const TOpenRequest&) { return openFor<T>(cw); };
    catalog().AddWindowKind(std::move(kind));

    TCommand open = catalog().Command(QString::fromUtf8(command));
    open.enabled = [available](TqzDBForm* cw) { return cw != nullptr && available(cw); };
    open.run = [available](TqzDBForm* cw) {
        if (cw && available(cw))
            openFor<T>(cw);
    };
    catalog().AddCommand(std::move(open));
}

}  // namespace

void RegisterContainerAndInMemoryWindows() {
    // Pluggable databases exist from 12c on, and only a container has them.
    AddWindow<qzo::admin::TfrmContainer>(
        "TfrmContainer", QT_TRANSLATE_NOOP("qzo::admin", "コンテナデータベース"), 41700, "actAdminCDB",
        [](TqzDBForm* cw) {
            return release::AtLeast(cw->DBVer, release::kOracle12) && cw->G_wDBType == TDBType::dbtCDB;
        });
    // The In-Memory column store came with 12.1.0.2.
    AddWindow<qzo::admin::TfrmInMemoryMng>(
        "TfrmInMemoryMng", QT_TRANSLATE_NOOP("qzo::admin", "インメモリ情報"), 41900, "actAdminInMemory",
        [](TqzDBForm* cw) { return cw->DBVerEx >= release::kOracle12_1_0_2Ex; });
}

}  // namespace qzo::admin
