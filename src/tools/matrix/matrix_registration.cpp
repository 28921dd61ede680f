#include "tools/matrix/matrix_registration.h"

#include "app/catalog.h"
#include "tools/comments/comment_window.h"
#include "tools/matrix/matrix_window.h"

#include <QCoreApplication>

namespace qzo::tools {

namespace {

using namespace qzo::app;

// Both read the connection window's selection themselves; several may be open.
template <class T> void AddTool(const char* name, const char* caption, int helpTopic) {
    TWindowKind kind;
    kind.name = QString::fromUtf8(name);
    kind.caption = QCoreApplication::translate("qzo::tools::Registration", caption);
    kind.helpTopic = helpTopic;
    kind.open = [](TqzDBForm* cw, const TOpenRequest&) -> QWidget* { return T::ShowWindow(cw); };
    catalog().AddWindowKind(std::move(kind));
}

}  // namespace

void RegisterMatrixAndCommentTools() {
    AddTool<qzo::tools::TfrmMatrix>("TfrmMatrix",
                                    QT_TRANSLATE_NOOP("qzo::tools::Registration", "マトリックス表"), 20700);
    AddTool<qzo::tools::TfrmComment>(
        "TfrmComment", QT_TRANSLATE_NOOP("qzo::tools::Registration", "コメントチェック"), 51501);
}

}  // namespace qzo::tools
