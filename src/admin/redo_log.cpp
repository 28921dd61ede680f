#include "admin/redo_log.h"

#include "app/commit_question.h"
#include "app/db_form.h"
#include "app/message_boxes.h"
#include "controls/input_controls.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::admin {

namespace mb = platform::mb;

bool TfrmRedoLog::ShowWindow(TqzDBForm* owner) {
    TfrmRedoLog dialog(owner, TRedoLogMode::AddGroup);
    if (owner && owner->G_nAcsPoint == 1)
        for (QWidget* w : std::initializer_list<QWidget*>{dialog.txtGroup, dialog.txtThread,
                                                          dialog.txtFileName, dialog.chkReuse})
            w->setEnabled(false);
    return Run(dialog);
}

bool TfrmRedoLog::ShowWindow(TqzDBForm* owner, qint64 group) {
    TfrmRedoLog dialog(owner, TRedoLogMode::AddMember);
    dialog.txtGroup->setText(QString::number(group));
    for (QWidget* w :
         std::initializer_list<QWidget*>{dialog.txtGroup, dialog.txtThread, dialog.txtSize, dialog.cmbSize})
        w->setEnabled(false);
    return Run(dialog);
}

bool TfrmRedoLog::Run(TfrmRedoLog& dialog) {
    return platform::execModal(&dialog) == QDialog::Accepted;
}

TfrmRedoLog::TfrmRedoLog(TqzDBForm* owner, TRedoLogMode mode, QWidget* parent)
    : QDialog(parent), m_owner(owner), m_mode(mode) {
    setObjectName(QStringLiteral("TfrmRedoLog"));
    setWindowTitle(tr("REDOログファイル追加"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto* form = new QFormLayout;
    auto named = [this](auto* control, const char* name) {
        control->setObjectName(QString::fromLatin1(name));
        return control;
    };
    txtGroup = named(new controls::TqzNumEdit(this), "txtGroup");
    txtThread = named(new controls::TqzNumEdit(this), "txtThread");
    txtFileName = named(new controls::TqzStrEdit(this), "txtFileName");
    txtSize = named(new controls::TqzNumEdit(this), "txtSize");
    cmbSize = named(new controls::TqzComboBox(this), "cmbSize");
    cmbSize->addItems({QStringLiteral("TB"), QStringLiteral("GB"), QStringLiteral("MB"), QStringLiteral("KB"),
                       QStringLiteral("B")});
    cmbSize->setCurrentIndex(3);
    chkReuse = named(new controls::TqzCheckBox(tr("既存のファイルを再利用する"), this), "chkReuse");
    form->addRow(tr("GROUP番号"), txtGroup);
    form->addRow(tr("THREAD番号"), txtThread);
    form->addRow(tr("ファイル名"), txtFileName);
    auto* size = new QHBoxLayout;
    size->addWidget(txtSize, 1);
    size->addWidget(cmbSize);
    form->addRow(tr("サイズ"), size);
    form->addRow(QString(), chkReuse);
    btnOk = named(new QPushButton(QStringLiteral("OK"), this), "btnOk");
    btnCancel = named(new QPushButton(tr("キャンセル"), this), "btnCancel");
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);
}

TRedoLogInput TfrmRedoLog::Input() const {
    TRedoLogInput in;
    in.mode = m_mode;
    in.cloud = m_owner && m_owner->G_nAcsPoint != 0;
    in.group = txtGroup->text();
    in.thread = txtThread->text();
    in.fileName = txtFileName->text();
    in.size = txtSize->text();
    in.unit = cmbSize->currentText();
    in.reuse = chkReuse->isChecked();
    return in;
}

void TfrmRedoLog::btnOkClick() {
    const TRedoLogInput in = Input();
    const TRedoLogCheck check = CheckRedoLogInput(in);
    if (check != TRedoLogCheck::None) {
        ShowMessageBox(RedoLogCheckMessage(check), mb::OK | mb::ICONWARNING);
        QWidget* focus = check == TRedoLogCheck::NoFileName  ? static_cast<QWidget*>(txtFileName)
                         : check == TRedoLogCheck::BadGroup  ? static_cast<QWidget*>(txtGroup)
                         : check == TRedoLogCheck::BadThread ? static_cast<QWidget*>(txtThread)
                                                             : static_cast<QWidget*>(txtSize);
        focus->setFocus();
        return;
    }
    if (!m_owner || !app::ConfirmCommit(m_owner->dbsMain(), tr("REDOログの追加")))
        return;
    try {
        platform::WaitCursor wait;
        m_owner->ExecuteSQL(AddLogFileStatement(in));
    } catch (...) {
        // What the user typed stays for another try.
        platform::handleException(std::current_exception());
        return;
    }
    accept();
}

}  // namespace qzo::admin
