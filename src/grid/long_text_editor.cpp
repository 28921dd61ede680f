#include "grid/long_text_editor.h"

#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "controls/memo.h"
#include "grid/result_sql.h"
#include "platform/dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::grid {

bool TfrmMemo::G_bShowIdentity = false;
bool TfrmMemo::G_bShowJsonShaping = false;

namespace {
const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\COMMENT");
}

TfrmMemo::TfrmMemo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMemo"));
    setWindowTitle(tr("文字列の編集"));
    resize(392, 266);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 0);
    txtComment = new TqzMemo(this);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    layout->addWidget(txtComment, 1);
    auto* pnlButtom = new QWidget(this);
    pnlButtom->setObjectName(QStringLiteral("pnlButtom"));
    pnlButtom->setFixedHeight(37);
    auto* row = new QHBoxLayout(pnlButtom);
    auto button = [&](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, pnlButtom);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(75, 25);
        b->setAutoDefault(false);
        // Hidden buttons keep their places, so the others do not move.
        QSizePolicy sp = b->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        b->setSizePolicy(sp);
        row->addWidget(b);
        return b;
    };
    row->addStretch();
    btnIdentity = button("btnIdentity", QStringLiteral("IDENTITY"));
    btnOk = button("btnOk", QStringLiteral("OK"));
    btnCancel = button("btnCancel", tr("キャンセル"));
    btnJsonShaping = button("btnJsonShaping", tr("JSON整形"));
    row->addStretch();
    layout->addWidget(pnlButtom);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(1); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(2); });
    connect(btnIdentity, &QPushButton::clicked, this, &TfrmMemo::btnIdentityClick);
    connect(btnJsonShaping, &QPushButton::clicked, this, &TfrmMemo::btnJsonShapingClick);
}

void TfrmMemo::btnIdentityClick() {
    txtComment->replaceSelectedText(QStringLiteral("GENERATED AS IDENTITY"));
}

void TfrmMemo::btnJsonShapingClick() {
    txtComment->SetText(ShapeJson(txtComment->Text()));
}

void TfrmMemo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    const QString text = txtComment->Text();
    int line = 0, index = 0;
    txtComment->lineIndexFromPosition(int(text.toUtf8().size()), &line, &index);
    txtComment->setCursorPosition(line, index);
}

int TfrmMemo::ShowWindow(QString& AComment, bool i_bReadOnly) {
    auto dlg = std::make_unique<TfrmMemo>();
    {
        TqzRegistry reg;
        if (reg.OpenKeyReadOnly(kLayoutKey)) {
            auto read = [&](const char* name, int def) {
                try {
                    return reg.ValueExists(QLatin1String(name)) ? reg.ReadInteger(QLatin1String(name)) : def;
                } catch (const std::exception&) {
                    return def;
                }
            };
            const QRect g = dlg->geometry();
            dlg->setGeometry(
                QRect(QPoint(read("Left", g.left()), read("Top", g.top())),
                      qzo::app::StoredWindowSize(QSize(read("Width", g.width()), read("Height", g.height())),
                                                 g.size())));
            reg.CloseKey();
        }
    }
    if (i_bReadOnly) {
        dlg->btnOk->setEnabled(false);
        dlg->txtComment->SetReadOnly(true);
    }
    dlg->txtComment->SetText(AComment);
    dlg->btnIdentity->setVisible(G_bShowIdentity);
    dlg->btnJsonShaping->setVisible(G_bShowJsonShaping);
    int result = platform::execModal(dlg.get());
    if (result != 1)
        result = 2;
    if (result == 1)
        AComment = dlg->txtComment->Text();
    TqzRegistry reg;
    if (reg.OpenKey(kLayoutKey, true)) {
        const QRect g = dlg->geometry();
        reg.WriteInteger(QStringLiteral("Left"), g.left());
        reg.WriteInteger(QStringLiteral("Top"), g.top());
        reg.WriteInteger(QStringLiteral("Width"), g.width());
        reg.WriteInteger(QStringLiteral("Height"), g.height());
        reg.CloseKey();
    }
    return result;
}

}  // namespace qzo::grid
