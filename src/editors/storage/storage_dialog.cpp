#include "editors/storage/storage_dialog.h"

#include "app/catalog.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::editors {

namespace {

const QString kGui = kQzRegKey + QStringLiteral("\\GUI\\");

}  // namespace

TStorageDialog::TStorageDialog(const QString& caption, QSize clientSize, const QString& layoutKey,
                               int helpTopic)
    : m_caption(caption), m_clientSize(clientSize), m_layoutKey(layoutKey), m_helpTopic(helpTopic) {}

TStorageDialog::~TStorageDialog() = default;

std::unique_ptr<QDialog> TStorageDialog::NewBox(TqzForm* owner) {
    auto box = std::make_unique<QDialog>(owner ? owner->window() : nullptr);
    box->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    return box;
}

void TStorageDialog::Place(QDialog* box) {
    m_box = box;
    box->setObjectName(objectName() + QStringLiteral("Box"));
    box->setWindowTitle(m_caption);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    box->resize(m_clientSize);
    box->installEventFilter(this);
    SetIcon(86);
    connect(box, &QDialog::finished, this, [this] { SetModified(false); });
}

void TStorageDialog::SetIcon(int imageIndex) {
    if (TqzMainServices* main = qzMain(); main && m_box)
        m_box->setWindowIcon(main->Image(imageIndex));
}

void TStorageDialog::LoadLayout() {
    if (!m_box)
        return;
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kGui + m_layoutKey, false))
        return;
    m_box->resize(qzo::app::ReadWindowSize(reg, m_box->size()));
    reg.CloseKey();
}

void TStorageDialog::SaveLayout() {
    if (!m_box || (m_box->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        return;
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kGui + m_layoutKey, true))
        return;
    try {
        reg.WriteInteger(QStringLiteral("Width"), m_box->width());
        reg.WriteInteger(QStringLiteral("Height"), m_box->height());
    } catch (...) {
        // A size that cannot be stored is not worth a message.
    }
    reg.CloseKey();
}

void TStorageDialog::CloseWith(int result) {
    SetModified(false);
    if (m_box)
        m_box->done(result);
}

bool TStorageDialog::RunModal() {
    SetModified(false);
    const auto saver = qScopeGuard([this] { SaveLayout(); });
    return qzo::platform::execModal(m_box) == QDialog::Accepted;
}

QWidget* TStorageDialog::MakeButtonRow(QPushButton*& ok, QPushButton*& cancel) {
    auto* pnlBottom = new QWidget(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto* bottom = new QHBoxLayout(pnlBottom);
    auto* pnlButton = new QWidget(pnlBottom);
    pnlButton->setObjectName(QStringLiteral("pnlButton"));
    auto* buttons = new QHBoxLayout(pnlButton);
    buttons->setContentsMargins(0, 0, 0, 0);
    ok = new QPushButton(QStringLiteral("OK"), pnlButton);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    cancel = new QPushButton(tr("キャンセル"), pnlButton);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    bottom->addStretch(1);
    bottom->addWidget(pnlButton);
    bottom->addStretch(1);
    return pnlBottom;
}

bool TStorageDialog::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_box && e->type() == QEvent::KeyPress && m_helpTopic != 0) {
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier &&
            qzo::app::catalog().Has<qzo::app::SvcShowHelp>()) {
            qzo::app::catalog().Get<qzo::app::SvcShowHelp>()(m_helpTopic);
            return true;
        }
    }
    return TqzForm::eventFilter(watched, e);
}

}  // namespace qzo::editors
