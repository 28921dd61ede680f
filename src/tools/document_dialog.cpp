#include "tools/document_dialog.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "controls/tool_button.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::tools {

namespace mb = platform::mb;

bool RunShowingErrors(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (...) {
        platform::handleException(std::current_exception());
        return false;
    }
}

QToolBar* AddCommandBar(QDialog* dialog, QVBoxLayout* layout) {
    auto* bar = new QToolBar(dialog);
    bar->setObjectName(QStringLiteral("tolCmd"));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    layout->addWidget(bar);
    return bar;
}

QAction* AddCommand(QToolBar* bar, const char* name, const QString& caption, const QString& hint, int image,
                    std::function<void()> handler) {
    auto* a = new QAction(MainImage(image), caption, bar->parent());
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(hint);
    a->setStatusTip(hint);
    bar->addAction(a);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
        button->setFixedWidth(controls::kToolButtonWidth);
    QObject::connect(a, &QAction::triggered, a,
                     [handler = std::move(handler)] { RunShowingErrors(handler); });
    return a;
}

bool MayCloseAfterAsking(const QString& question, const std::function<void()>& save, bool* saved) {
    *saved = false;
    const int answer = ShowMessageBox(question, mb::YESNOCANCEL | mb::ICONQUESTION);
    if (answer == mb::IDCANCEL)
        return false;
    if (answer == mb::IDYES) {
        if (!RunShowingErrors(save))
            return false;
        *saved = true;
    }
    return true;
}

QString RemoveDocumentFile(const QString& path, const QString& failed) {
    QFile file(path);
    if (file.remove() || !QFileInfo::exists(path))
        return {};
    const QString reason = file.errorString();
    return reason.isEmpty() ? failed : failed + QStringLiteral("\r\n") + reason;
}

}  // namespace qzo::tools
