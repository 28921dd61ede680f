#include "editors/common/editor_kit.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

namespace qzo::editors {

QAction* MakeAction(QWidget* owner, const char* name, const QString& caption, const QString& hint,
                    int image) {
    auto* a = new QAction(MainImage(image), caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        a->setToolTip(hint);
        a->setStatusTip(hint);
    }
    return a;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& hint, int image) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setText(hint);
    b->setIcon(MainImage(image));
    return b;
}

QStringList ListItems(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

bool LeaveModifiedPage(TqzForm* form, QTabWidget* pages, int from, int to, bool& switching,
                       const std::function<void()>& compile) {
    // The question and the compile belong to the page being left.
    switching = true;
    pages->setCurrentIndex(from);
    switching = false;
    const int answer = ShowMessageBox(QStringLiteral("情報が変更されています。コンパイルしますか？"),
                                      qzo::platform::mb::YESNOCANCEL | qzo::platform::mb::ICONQUESTION);
    if (answer == qzo::platform::mb::IDCANCEL)
        return false;
    if (answer == qzo::platform::mb::IDYES) {
        compile();
        if (form->Modified())
            return false;
    } else {
        form->SetModified(false);
    }
    switching = true;
    pages->setCurrentIndex(to);
    switching = false;
    return true;
}

void TFillOnDropCombo::showPopup() {
    if (onDropDown) {
        try {
            onDropDown();
        } catch (...) {
            qzo::platform::handleException(std::current_exception());
        }
    }
    qzo::controls::TqzComboBox::showPopup();
}

}  // namespace qzo::editors
