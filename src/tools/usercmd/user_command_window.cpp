#include "tools/usercmd/user_command_window.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "controls/shortcut_code.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "tools/document_dialog.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tools {

namespace mb = platform::mb;

namespace {

const char* const kAskSave =
    QT_TRANSLATE_NOOP("qzo::tools::TfrmUserCommand", "情報が変更されています。登録しますか？");

}  // namespace

void TfrmUserCommand::ShowWindow() {
    // The main window's menu is rebuilt when the dialog goes, also after an error.
    const auto rebuild =
        qScopeGuard([] { RunShowingErrors([] { app::catalog().Get<app::SvcRebuildCommandMenu>()(); }); });
    TfrmUserCommand window(qzMain() ? qzMain()->MainWidget() : nullptr);
    window.LoadCommands();
    ApplyControlOptions(window.txtSQL);
    platform::execModal(&window);
}

TfrmUserCommand::TfrmUserCommand(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmUserCommand"));
    setWindowTitle(tr("ユーザー定義コマンド"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    resize(FitDialogSize(this, QSize(700, 520)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    tolCmd = AddCommandBar(this, layout);
    auto action = [this](const char* name, const QString& caption, const QString& hint, int image,
                         std::function<void()> handler) {
        return AddCommand(tolCmd, name, caption, hint, image, std::move(handler));
    };
    actSave = action("actSave", tr("保存(&S)"), tr("現在の設定内容を選択中のコマンドに上書きします。"), 18,
                     [this] { actSaveExecute(); });
    actAdd = action("actAdd", tr("追加(&A)"), tr("現在の設定内容を新たに追加します。"), 39,
                    [this] { actAddExecute(); });
    actDelete = action("actDelete", tr("削除(&D)"), tr("選択中のコマンドを削除します。"), 41,
                       [this] { actDeleteExecute(); });
    actRefresh = action("actRefresh", tr("戻す(&R)"), tr("表示中の情報を変更前の状態に戻します。"), 16,
                        [this] { actRefreshExecute(); });
    actExit = action("actExit", tr("終了(&X)"), tr("画面を閉じます。"), 42, [this] { reject(); });

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splSQL"));
    layout->addWidget(splitter, 1);
    auto* top = new QWidget(splitter);
    top->setObjectName(QStringLiteral("pnlTop"));
    auto* topLayout = new QHBoxLayout(top);
    lstCommand = new QListWidget(top);
    lstCommand->setObjectName(QStringLiteral("lstCommand"));
    topLayout->addWidget(lstCommand, 1);
    auto* fields = new QGridLayout;
    topLayout->addLayout(fields, 2);
    txtName = new controls::TqzStrEdit(top);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtSeq = new controls::TqzNumEdit(top);
    txtSeq->setObjectName(QStringLiteral("txtSeq"));
    hotCommand = new QKeySequenceEdit(top);
    hotCommand->setObjectName(QStringLiteral("hotCommand"));
    chkDialog = new controls::TqzCheckBox(tr("実行時に確認画面を表示する"), top);
    chkDialog->setObjectName(QStringLiteral("chkDialog"));
    chkSQLWindow = new controls::TqzCheckBox(tr("SQL実行画面を使用する"), top);
    chkSQLWindow->setObjectName(QStringLiteral("chkSQLWindow"));
    chkError = new controls::TqzCheckBox(tr("エラーを無視する"), top);
    chkError->setObjectName(QStringLiteral("chkError"));
    fields->addWidget(new QLabel(tr("名　前"), top), 0, 0);
    fields->addWidget(txtName, 0, 1);
    fields->addWidget(new QLabel(tr("コマンド番号"), top), 1, 0);
    fields->addWidget(txtSeq, 1, 1);
    fields->addWidget(new QLabel(tr("ショートカット"), top), 2, 0);
    fields->addWidget(hotCommand, 2, 1);
    fields->addWidget(chkDialog, 3, 0, 1, 2);
    fields->addWidget(chkSQLWindow, 4, 0, 1, 2);
    fields->addWidget(chkError, 5, 0, 1, 2);
    pnlBind = new QWidget(top);
    pnlBind->setObjectName(QStringLiteral("pnlBind"));
    auto* bind = new QVBoxLayout(pnlBind);
    // The substitutions a command's run understands.
    for (const QString& line :
         {tr("【 利用可能な置換変数 】"), tr("&0 または &&NAME  →オブジェクト名"),
          tr("&1 または &&OWNER →スキーマ名"), tr("&2 または &&TYPE  →オブジェクトタイプ"),
          tr("&3～ 　　        →その他の情報"), tr("※数値はオブジェクトリスト中の詳細情報の連番です。")}) {
        // A doubled ampersand in the captions stands for one.
        auto* label = new QLabel(QString(line).replace(QStringLiteral("&&"), QStringLiteral("&")), pnlBind);
        label->setTextFormat(Qt::PlainText);
        bind->addWidget(label);
    }
    fields->addWidget(pnlBind, 0, 2, 6, 1);

    txtSQL = new TqzMemo(splitter);
    txtSQL->setObjectName(QStringLiteral("txtSQL"));
    splitter->setStretchFactor(1, 1);

    auto changed = [this] {
        if (!m_loading)
            setModified(true);
    };
    connect(txtName, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Names are kept in upper case, as the menus show them.
        if (text != text.toUpper()) {
            const int cursor = txtName->cursorPosition();
            txtName->setText(text.toUpper());
            txtName->setCursorPosition(cursor);
        }
    });
    connect(txtName, &QLineEdit::textChanged, this, changed);
    connect(txtSeq, &QLineEdit::textChanged, this, changed);
    connect(hotCommand, &QKeySequenceEdit::keySequenceChanged, this,
            [this, changed](const QKeySequence& key) {
                // One key makes a menu shortcut.
                if (key.count() > 1)
                    hotCommand->setKeySequence(QKeySequence(key[0]));
                changed();
            });
    for (controls::TqzCheckBox* box : {chkDialog, chkSQLWindow, chkError})
        connect(box, &QCheckBox::toggled, this, changed);
    connect(txtSQL, &QsciScintilla::textChanged, this, changed);
    connect(lstCommand, &QListWidget::currentRowChanged, this, [this](int row) { lstCommandChange(row); });
    updateActions();
}

QString TfrmUserCommand::Folder() const {
    return UserCommandFolder(G_sDataDir);
}

void TfrmUserCommand::setModified(bool on) {
    FModified = on;
    updateActions();
}

void TfrmUserCommand::updateActions() {
    const bool selected = lstCommand->currentRow() >= 0;
    actSave->setEnabled(selected && FModified && txtName->text() == txtName->SaveValue());
    actAdd->setEnabled(FModified);
    actDelete->setEnabled(selected);
    actRefresh->setEnabled(FModified);
}

void TfrmUserCommand::selectRow(int row) {
    m_selecting = true;
    lstCommand->setCurrentRow(row);
    m_selecting = false;
}

void TfrmUserCommand::LoadCommands() {
    lstCommand->setUpdatesEnabled(false);
    m_entries = ListUserCommands(Folder());
    SortCommands();
    selectRow(m_entries.isEmpty() ? -1 : 0);
    lstCommand->setUpdatesEnabled(true);
    LoadCommand();
}

void TfrmUserCommand::SortCommands() {
    const int row = lstCommand->currentRow();
    const QString selected = row >= 0 && row < m_entries.size() ? m_entries[row].Name : QString();
    SortCommandEntries(m_entries);
    m_selecting = true;
    lstCommand->clear();
    int select = -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        lstCommand->addItem(m_entries[i].Name);
        if (m_entries[i].Name == selected)
            select = i;
    }
    m_selecting = false;
    // The selected command stays selected wherever the order puts it.
    selectRow(select);
    if (select >= 0)
        FBIndex = select;
}

void TfrmUserCommand::LoadCommand() {
    FBIndex = lstCommand->currentRow();
    m_loading = true;
    txtName->clear();
    txtSeq->clear();
    hotCommand->clear();
    chkDialog->setChecked(false);
    chkSQLWindow->setChecked(false);
    chkError->setChecked(false);
    txtSQL->SetText(QString());
    m_loading = false;
    txtName->Save();
    setModified(false);
    if (FBIndex >= 0) {
        const TUserCommandEntry& entry = m_entries[FBIndex];
        const TUserCommand c = ReadUserCommand(entry.FileName, entry.Name);
        m_loading = true;
        txtName->setText(c.name);
        txtSeq->setValueInt(c.seq);
        hotCommand->setKeySequence(ShortCutFromCode(c.shortCut));
        chkDialog->setChecked(c.dialog);
        chkSQLWindow->setChecked(c.sqlWindow);
        chkError->setChecked(c.error);
        txtSQL->SetText(c.sql);
        m_loading = false;
        txtSQL->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        txtSQL->setCursorPosition(0, 0);
    }
    txtName->Save();
    setModified(false);
}

TUserCommand TfrmUserCommand::Command() const {
    TUserCommand c;
    c.seq = txtSeq->ValueInt();
    c.name = txtName->text();
    c.shortCut = ShortCutToCode(hotCommand->keySequence());
    c.dialog = chkDialog->isChecked();
    c.sqlWindow = chkSQLWindow->isChecked();
    c.error = chkError->isChecked();
    c.sql = txtSQL->Text();
    return c;
}

void TfrmUserCommand::SaveCommand() {
    controls::CommitActiveControl();
    const TUserCommand c = Command();
    // Another command's name, however the save was asked for (the add button or
    // the question when the selection moves or the dialog closes): saving would
    // replace that command's file with the one shown.
    const int shown = lstCommand->currentRow();
    for (int i = 0; i < m_entries.size(); ++i)
        if (i != shown && m_entries[i].Name.compare(c.name, Qt::CaseInsensitive) == 0) {
            ShowMessageBox(tr("同名のコマンドが既に存在しています。"), mb::OK | mb::ICONWARNING);
            txtName->setFocus();
            platform::Abort();
        }
    int field = 0;
    if (const QString fault = CheckUserCommand(c, &field); !fault.isEmpty()) {
        ShowMessageBox(fault, mb::OK | mb::ICONWARNING);
        if (field == 0)
            txtName->setFocus();
        else
            txtSQL->setFocus();
        platform::Abort();
    }
    // The names are compared ignoring case, as the files of a case-blind folder
    // are: the shown command saved under another spelling of its name replaces
    // its own file.
    int existing = -1;
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].Name.compare(c.name, Qt::CaseInsensitive) == 0)
            existing = i;
    const QString fileName = existing >= 0 ? m_entries[existing].FileName : UserCommandFile(Folder(), c.name);
    WriteQzDoc(fileName, BuildUserCommandDocument(c));
    if (existing >= 0) {
        m_entries[existing].Seq = c.seq;
        m_entries[existing].ShortCut = c.shortCut;
    } else {
        TUserCommandEntry entry;
        entry.Name = c.name;
        entry.FileName = fileName;
        entry.Seq = c.seq;
        entry.ShortCut = c.shortCut;
        m_entries << entry;
        existing = int(m_entries.size()) - 1;
        lstCommand->addItem(entry.Name);
    }
    selectRow(existing);
    SortCommands();
    txtName->Save();
    setModified(false);
}

void TfrmUserCommand::lstCommandChange(int row) {
    if (m_selecting)
        return;
    RunShowingErrors([&] {
        if (FModified && row != FBIndex) {
            const int answer = ShowMessageBox(tr(kAskSave), mb::YESNOCANCEL | mb::ICONQUESTION);
            if (answer == mb::IDCANCEL) {
                selectRow(FBIndex);
                return;
            }
            if (answer == mb::IDYES) {
                const QString clicked = row >= 0 ? m_entries[row].Name : QString();
                selectRow(FBIndex);
                SaveCommand();
                // Saving may have sorted the list: the clicked command is found again.
                for (int i = 0; i < m_entries.size(); ++i)
                    if (m_entries[i].Name == clicked)
                        row = i;
                selectRow(row);
            }
        }
        LoadCommand();
    });
}

void TfrmUserCommand::actSaveExecute() {
    if (actSave->isEnabled())
        SaveCommand();
}

void TfrmUserCommand::actAddExecute() {
    if (!FModified)
        return;
    SaveCommand();
}

void TfrmUserCommand::actDeleteExecute() {
    const int row = lstCommand->currentRow();
    if (row < 0)
        return;
    if (ShowMessageBox(tr("選択中のコマンドを削除しますか？"),
                       mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES)
        return;
    const QString failure = RemoveDocumentFile(
        m_entries[row].FileName, tr("コマンド「%1」を削除できませんでした。").arg(m_entries[row].Name));
    // The list shows what the folder holds, also when the file stayed.
    LoadCommands();
    if (!failure.isEmpty())
        ShowMessageBox(failure, mb::OK | mb::ICONERROR);
}

void TfrmUserCommand::actRefreshExecute() {
    if (!FModified)
        return;
    if (ShowMessageBox(tr("全ての変更を取り消しますか？"), mb::YESNO | mb::ICONQUESTION) != mb::IDYES)
        return;
    LoadCommand();
}

void TfrmUserCommand::done(int result) {
    bool saved = false;
    if (FModified && !MayCloseAfterAsking(
                         tr(kAskSave), [this] { SaveCommand(); }, &saved))
        return;
    QDialog::done(result);
}

}  // namespace qzo::tools
