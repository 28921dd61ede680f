#include "tools/objtools/analyze_dialog.h"

#include "app/base_form.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/status_text.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/data_set.h"
#include "db/query.h"
#include "grid/db_grid_v.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tools {

namespace mb = qzo::platform::mb;

TfrmAnalyze::TfrmAnalyze(TfrmObject* owner) : QDialog(owner), m_owner(owner) {
    setObjectName(QStringLiteral("frmAnalyze"));
    setWindowTitle(tr("統計情報"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(560, 420);
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QGroupBox(this);
    auto* rows = new QVBoxLayout(choices);
    auto radio = [&](const char* name, const QString& caption) {
        auto* r = new QRadioButton(caption, choices);
        r->setObjectName(QString::fromLatin1(name));
        connect(r, &QRadioButton::toggled, this, [this] { UpdateControls(); });
        return r;
    };
    rdoComp = radio("rdoComp", tr("正確な統計を収集する"));
    rdoEst = radio("rdoEst", tr("推定の統計を収集する"));
    txtSample = new controls::TqzNumEdit(choices);
    txtSample->setObjectName(QStringLiteral("txtSample"));
    txtSample->setMaxLength(3);
    txtSample->setText(QStringLiteral("100"));
    txtSample->setMaximumWidth(50);
    rdoDel = radio("rdoDel", tr("統計情報を削除する"));
    rdoCheck = radio("rdoCheck", tr("構造のチェックを行う"));
    chkCascade = new controls::TqzCheckBox(tr("従属オブジェクトも対象にする"), choices);
    chkCascade->setObjectName(QStringLiteral("chkCascade"));
    rdoChain = radio("rdoChain", tr("移行行・連鎖行を表示する"));
    rows->addWidget(rdoComp);
    auto* est = new QHBoxLayout;
    est->addWidget(rdoEst);
    est->addWidget(new QLabel(tr("割合"), choices));
    est->addWidget(txtSample);
    est->addWidget(new QLabel(tr("％"), choices));
    est->addStretch(1);
    rows->addLayout(est);
    rows->addWidget(rdoDel);
    auto* check = new QHBoxLayout;
    check->addWidget(rdoCheck);
    check->addWidget(chkCascade);
    check->addStretch(1);
    rows->addLayout(check);
    rows->addWidget(rdoChain);
    layout->addWidget(choices);
    grdChain = new grid::TqzDBGridV(this);
    grdChain->setObjectName(QStringLiteral("grdChain"));
    layout->addWidget(grdChain, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOk = new QPushButton(tr("開始"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(tr("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    qryChain = std::make_unique<db::Query>(owner->dbsMain());
    qryChain->SetSQL(QStringLiteral("SELECT * FROM CHAINED_ROWS"));
    rdoComp->setChecked(true);
    UpdateControls();
}

TfrmAnalyze::~TfrmAnalyze() {
    grdChain->SetDataSet(nullptr);
}

void TfrmAnalyze::ShowWindow(TfrmObject* owner) {
    TfrmAnalyze dialog(owner);
    platform::execModal(&dialog);
}

void TfrmAnalyze::UpdateControls() {
    txtSample->setEnabled(rdoEst->isChecked());
    chkCascade->setEnabled(rdoCheck->isChecked());
}

TAnalyzeAction TfrmAnalyze::Action() const {
    return rdoEst->isChecked()     ? TAnalyzeAction::Estimate
           : rdoDel->isChecked()   ? TAnalyzeAction::Delete
           : rdoCheck->isChecked() ? TAnalyzeAction::Check
           : rdoChain->isChecked() ? TAnalyzeAction::Chain
                                   : TAnalyzeAction::Compute;
}

void TfrmAnalyze::btnOkClick() {
    const TAnalyzeAction action = Action();
    int sample = 0;
    if (action == TAnalyzeAction::Estimate) {
        const QString refusal = AnalyzeSampleRefusal(txtSample->text());
        if (!refusal.isEmpty()) {
            ShowMessageBox(refusal, mb::OK | mb::ICONWARNING);
            txtSample->setFocus();
            return;
        }
        // The checked whole number goes in, not the text as typed.
        sample = int(qRound64(txtSample->text().trimmed().toDouble()));
    }
    grdChain->SetDataSet(nullptr);
    m_chain.reset();
    qryChain->Close();
    controls::TqzListView* list = m_owner->lstObject;
    const QSignalBlocker block(list);
    const auto finally = qScopeGuard([] { app::DefaultStatus(); });
    const int total = int(list->selectedItems().size());
    // Nothing to run on: saying the run completed would be a false report.
    if (total == 0) {
        ShowMessageBox(tr("対象オブジェクトが選択されていません。"), mb::OK | mb::ICONWARNING);
        return;
    }
    // Statistics calls and ANALYZE both commit on the server.
    if (!app::ConfirmCommit(m_owner->dbsMain(), AnalyzeActionName(action)))
        return;
    bool listed = false;
    bool failed = false;
    bool stopped = false;
    int count = 0;
    auto next = [list](int after) -> QTreeWidgetItem* {
        for (int i = after + 1; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->isSelected())
                return list->topLevelItem(i);
        return nullptr;
    };
    try {
        platform::WaitCursor wait;
        for (QTreeWidgetItem* item = next(-1); item; item = next(list->indexOfTopLevelItem(item))) {
            if (connection::TObjectNavigator::EscapePoll()()) {
                stopped = true;
                break;
            }
            list->scrollToItem(item);
            app::SetStatus(connection::NavigatorLoopMessage(++count, total));
            const int type = connection::TObjectNavigator::EntryCode(item);
            const QString sql =
                AnalyzeStatement(action, type, item->text(1), item->text(0), sample, chkCascade->isChecked());
            if (!sql.isEmpty()) {
                m_owner->ExecuteSQL(sql);
                m_owner->dbsMain()->CommittedByCall();
                if (action == TAnalyzeAction::Chain && (type == otTable || type == otCluster))
                    listed = true;
            }
            item->setSelected(false);
        }
    } catch (const platform::EAbort&) {
        failed = true;
    } catch (...) {
        // Esc broke the running call: a stop as between objects, the object it
        // broke not done and still selected.
        if (platform::isUserCancel(std::current_exception())) {
            stopped = true;
            --count;
        } else {
            failed = true;
            platform::handleException(std::current_exception());
        }
    }
    // A run that stopped at a failure says so through the error alone.
    if (failed)
        return;
    // Esc left objects unprocessed: the action was not completed, and the
    // objects it did not reach are still selected.
    if (stopped)
        ShowMessageBox(
            tr("処理を中断しました。\n%1 件のオブジェクトのうち %2 件を処理しました。").arg(total).arg(count),
            mb::OK | mb::ICONWARNING);
    else
        ShowMessageBox(AnalyzeDoneMessage(action), mb::OK | mb::ICONINFORMATION);
    if (listed)
        OpenChain();
}

void TfrmAnalyze::OpenChain() {
    qryChain->Open();
    m_chain = std::make_unique<db::DataSet>(*qryChain);
    m_chain->SetReadOnly(true);
    grdChain->SetReadOnly(true);
    grdChain->SetDataSet(m_chain.get(), m_owner->dbsMain());
}

bool ShowGrepDialog(QString& word, int& mode, bool& charCase) {
    QDialog dialog(qzMain() ? qzMain()->MainWidget() : nullptr);
    dialog.setObjectName(QStringLiteral("frmGrep"));
    dialog.setWindowTitle(QStringLiteral("GREP"));
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* layout = new QVBoxLayout(&dialog);
    auto* wordRow = new QHBoxLayout;
    wordRow->addWidget(
        new QLabel(QCoreApplication::translate("qzo::tools::GrepDialog", "検索文字列"), &dialog));
    auto* txtGrepWord = new controls::TqzStrEdit(&dialog);
    txtGrepWord->setObjectName(QStringLiteral("txtGrepWord"));
    txtGrepWord->setText(word);
    txtGrepWord->setMinimumWidth(260);
    wordRow->addWidget(txtGrepWord, 1);
    layout->addLayout(wordRow);
    auto* box =
        new QGroupBox(QCoreApplication::translate("qzo::tools::GrepDialog", " 対象オブジェクト "), &dialog);
    auto* boxRows = new QVBoxLayout(box);
    auto* rdoObject = new QButtonGroup(box);
    rdoObject->setObjectName(QStringLiteral("rdoObject"));
    int id = 0;
    for (const QString& caption :
         {QCoreApplication::translate("qzo::tools::GrepDialog", "現在選択中のオブジェクト"),
          QCoreApplication::translate("qzo::tools::GrepDialog", "現在一覧表示されているオブジェクト"),
          QCoreApplication::translate("qzo::tools::GrepDialog",
                                      "現在選択中のスキーマ、タイプで再検索したオブジェクト"),
          QCoreApplication::translate("qzo::tools::GrepDialog", "全てのオブジェクト")}) {
        auto* radio = new QRadioButton(caption, box);
        rdoObject->addButton(radio, id++);
        boxRows->addWidget(radio);
    }
    if (QAbstractButton* b = rdoObject->button(mode >= 0 && mode <= 3 ? mode : 0))
        b->setChecked(true);
    layout->addWidget(box);
    auto* chkCharCase = new controls::TqzCheckBox(
        QCoreApplication::translate("qzo::tools::GrepDialog", "大文字小文字を区別する"), &dialog);
    chkCharCase->setObjectName(QStringLiteral("chkCharCase"));
    layout->addWidget(chkCharCase);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* btnOk = new QPushButton(QCoreApplication::translate("qzo::tools::GrepDialog", "開始"), &dialog);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    auto* btnCancel =
        new QPushButton(QCoreApplication::translate("qzo::tools::GrepDialog", "キャンセル"), &dialog);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    QObject::connect(btnOk, &QPushButton::clicked, &dialog, [&] {
        if (txtGrepWord->text().trimmed().isEmpty()) {
            ShowMessageBox(
                QCoreApplication::translate("qzo::tools::GrepDialog", "検索する文字列を指定して下さい。"),
                mb::OK | mb::ICONWARNING);
            txtGrepWord->setFocus();
            return;
        }
        dialog.accept();
    });
    QObject::connect(btnCancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (platform::execModal(&dialog) != QDialog::Accepted)
        return false;
    charCase = chkCharCase->isChecked();
    word = charCase ? txtGrepWord->text() : QLocale().toUpper(txtGrepWord->text());
    mode = rdoObject->checkedId();
    return true;
}

}  // namespace qzo::tools
