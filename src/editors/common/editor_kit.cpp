#include "editors/common/editor_kit.h"

#include "app/base_form.h"
#include "platform/application.h"

#include <QAction>
#include <QListWidget>
#include <QToolButton>

namespace qzo::editors {

QIcon MainImage(int index) {
    TqzMainServices* main = qzMain();
    return main ? main->Image(index) : QIcon();
}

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
