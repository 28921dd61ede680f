#include "scheduler/chain_step_dialog.h"

#include "app/base_form.h"
#include "app/db_form.h"
#include "controls/list_view.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "scheduler/two_list_chooser.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::scheduler {

namespace mb = qzo::platform::mb;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

TChainStepDialog::TChainStepDialog(TqzForm* owner, const char* name) : QDialog(owner) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QStringLiteral("Zentrove for Oracle"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    fOwnerForm = owner ? owner->OwnerForm() : nullptr;
    m_qryStep = std::make_unique<qzo::db::Query>(fOwnerForm ? fOwnerForm->dbsMain() : nullptr);
}

TChainStepDialog::~TChainStepDialog() = default;

QPushButton* TChainStepDialog::MakePush(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

TTwoListChooser* TChainStepDialog::MakeStepChooser() {
    TChooserSetup setup;
    setup.allTitle = tr("選択可能ステップ");
    setup.selectTitle = tr("対象ステップ");
    auto* chooser = new TTwoListChooser(setup, this);
    for (qzo::controls::TqzListView* list : {chooser->lstAll, chooser->lstSelect}) {
        list->setHeaderLabels({tr("ステップ名")});
        list->setColumnWidth(0, 200);
    }
    return chooser;
}

void TChainStepDialog::AddButtons(QVBoxLayout* layout) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnYes = MakePush(this, "btnYes", tr("はい"));
    btnNo = MakePush(this, "btnNo", tr("いいえ"));
    btnCancel = MakePush(this, "btnCancel", tr("キャンセル"));
    for (QPushButton* b : {btnYes, btnNo, btnCancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(btnYes, &QPushButton::clicked, this, [this] { btnYesClick(); });
    connect(btnNo, &QPushButton::clicked, this, [this] { done(mb::IDNO); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mb::IDCANCEL); });
}

void TChainStepDialog::reject() {
    done(mb::IDCANCEL);
}

void TChainStepDialog::SetStepQuery(const char* view, const char* key) {
    QString sql;
    for (const char* part :
         {"SELECT STEP_NAME", view, "WHERE  OWNER       = :OWNER", key, "ORDER", "BY     STEP_NAME"})
        sql += u' ' + QString::fromLatin1(part);
    m_qryStep->Close();
    m_qryStep->SetSQL(sql);
}

QStringList TChainStepDialog::ReadSteps(const QString& owner, const QString& name) {
    qzo::platform::WaitCursor wait;
    m_qryStep->ParamByName(QStringLiteral("OWNER")).SetAsString(owner);
    m_qryStep->ParamByName(QStringLiteral("NAME")).SetAsString(name);
    qzo::db::QueryCloser closer{*m_qryStep};
    QStringList steps;
    for (m_qryStep->Open(); !m_qryStep->Eof(); m_qryStep->Next())
        steps << m_qryStep->Fields(0).AsString();
    return steps;
}

}  // namespace qzo::scheduler
