#include "transfer/pick_list.h"

#include "app/base_form.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "controls/tool_button.h"

#include <QAction>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::transfer {

TfrmPickList::TfrmPickList(QWidget* owner, const QString& name, const QString& layoutKey)
    : QDialog(owner), m_layoutKey(layoutKey) {
    setObjectName(name);
    setWindowTitle(tr("インポート可能オブジェクト一覧"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowIcon(owner->windowIcon());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const auto tool = [this](const char* name, const QString& caption, int image) {
        auto* a = new QAction(MainImage(image), caption, this);
        a->setObjectName(QString::fromLatin1(name));
        tolCmd->addAction(a);
        return a;
    };
    actSelect = tool("actSelect", tr("選択(&S)"), 178);
    actRefresh = tool("actRefresh", tr("最新(&R)"), 16);
    actExit = tool("actExit", tr("終了(&X)"), 42);
    for (QToolButton* b : tolCmd->findChildren<QToolButton*>())
        b->setMinimumWidth(controls::kToolButtonWidth);
    layout->addWidget(tolCmd);
    lstObject = new QListWidget(this);
    lstObject->setObjectName(QStringLiteral("lstObject"));
    lstObject->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(lstObject, 1);
    connect(actSelect, &QAction::triggered, this, &QDialog::accept);
    connect(lstObject, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(actExit, &QAction::triggered, this, &QDialog::reject);

    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(m_layoutKey, false)) {
        resize(qzo::app::ReadWindowSize(reg, size()));
        reg.CloseKey();
    }
    move(PickListPosition(owner, size()));
}

QPoint TfrmPickList::PickListPosition(const QWidget* owner, const QSize& size) {
    const QRect window(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    const QScreen* screen = owner->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(window.topLeft(), QSize(100000, 100000));
    constexpr int kGap = 4;
    // Beside the import window, so that its tool bar and lists stay in sight:
    // to its right, else to its left.
    if (window.right() + kGap + size.width() <= room.right())
        return {window.right() + kGap, window.top()};
    if (window.left() - kGap - size.width() >= room.left())
        return {window.left() - kGap - size.width(), window.top()};
    // No room beside it: at the screen's right edge, below the window's tool bar.
    int top = window.top();
    if (const auto* bar = owner->findChild<QToolBar*>())
        top = bar->mapToGlobal(QPoint(0, bar->height())).y() + kGap;
    return {std::max(room.left(), room.right() - size.width()),
            std::min(top, std::max(room.top(), room.bottom() - size.height()))};
}

void TfrmPickList::SaveLayout() const {
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(m_layoutKey, true)) {
        reg.WriteInteger(QStringLiteral("Width"), width());
        reg.WriteInteger(QStringLiteral("Height"), height());
        reg.CloseKey();
    }
}

QStringList TfrmPickList::Picked() const {
    QStringList picked;
    for (int i = 0; i < lstObject->count(); ++i)
        if (lstObject->item(i)->isSelected())
            picked << lstObject->item(i)->text();
    return picked;
}

}  // namespace qzo::transfer
