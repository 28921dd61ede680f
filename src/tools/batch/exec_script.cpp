#include "tools/batch/exec_script.h"

#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/memo_settings.h"
#include "controls/tool_bar_row.h"
#include "controls/tool_button.h"
#include "db/connection.h"
#include "editors/ddl/ddl_exec.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "recovery/recovery_tracker.h"
#include "toolkit/command_bar.h"
#include "toolkit/connection_tie.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedLayout>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tools {

namespace mb = qzo::platform::mb;

namespace {

const QString kExecScriptKey = kQzRegKey + QStringLiteral("\\EXECSCRIPT");
QString kCaption() {
    return QCoreApplication::translate("qzo::tools::TfrmExecScript", "スクリプト実行");
}

// Sub-items of a row (caption: the row number).
enum Column { colNo = 0, colName = 1, colExt = 2, colFolder = 3, colPath = 4, colStatus = 5 };

QStringList kDialogFilters() {
    return {QCoreApplication::translate("qzo::tools::TfrmExecScript", "SQLファイル(*.sql)"),
            QCoreApplication::translate("qzo::tools::TfrmExecScript", "テキストファイル(*.txt)"),
            QCoreApplication::translate("qzo::tools::TfrmExecScript", "すべてのファイル(*.*)")};
}

QStringList kReadErrorHint() {
    return {
        QCoreApplication::translate("qzo::tools::TfrmExecScript",
                                    "テキストファイル形式の文字コードが一致していない可能性があります。"),
        QCoreApplication::translate(
            "qzo::tools::TfrmExecScript",
            "外部出力オプションのテキストファイル形式と読込ファイルの文字コード形式を一致させてください。")};
}
QString kReadError() {
    return QCoreApplication::translate("qzo::tools::TfrmExecScript", "《ファイル読込エラー》");
}
QString kErrorHead() {
    return QCoreApplication::translate("qzo::tools::TfrmExecScript", "《エラー》");
}
const QString kRule = QString(80, QLatin1Char('-'));

qint64 NowMs() {
    return qzo::platform::now().toMSecsSinceEpoch();
}

QString ErrorText(const std::exception& e) {
    if (const auto* q = dynamic_cast<const qzo::Error*>(&e))
        return q->message();
    return QString::fromLocal8Bit(e.what());
}

// The text of a file in the text-file encoding; false when it cannot be read
// or is not valid in that encoding (a folder, a file of another encoding).
bool ReadScript(const QString& path, QString* text) {
    // Only a file holds a script: a folder has no text, and opening a named pipe
    // or a device would wait, the window frozen, for a writer that never comes.
    if (!QFileInfo(path).isFile())
        return false;
    const qzo::platform::TextFileContent content = qzo::platform::readTextFile(path, GetFileEncoding());
    if (!content.ok || content.malformed)
        return false;
    *text = content.text;
    return true;
}

}  // namespace

QString GroupedNumber(qint64 value) {
    return FormatBcdGrouped(QString::number(value));
}

// ---------------------------------------------------------------------------
// TfrmExecScrProgress

TfrmExecScrProgress::TfrmExecScrProgress(TfrmExecScript* owner)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint), OwnerForm(owner) {
    setObjectName(QStringLiteral("frmExecScrProgress"));
    setWindowTitle(tr("進捗状況"));
    // Not a child of the main window: disabling that for the run would disable
    // this one too, and its stop button must answer while a statement runs.
    qzo::platform::takeInputWhileBusy(this);

    auto* layout = new QVBoxLayout(this);
    lblSuccessAndError = new QLabel(this);
    lblSuccessAndError->setObjectName(QStringLiteral("lblSuccessAndError"));
    lblSuccessAndError->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(lblSuccessAndError);

    // The file count is written over the total bar, centred both ways.
    auto* pnlTotal = new QWidget(this);
    auto* stack = new QStackedLayout(pnlTotal);
    stack->setStackingMode(QStackedLayout::StackAll);
    barTotal = new QProgressBar(pnlTotal);
    barTotal->setObjectName(QStringLiteral("barTotal"));
    barTotal->setTextVisible(false);
    barTotal->setRange(0, 1);
    barTotal->setValue(0);
    lblAllFile = new QLabel(pnlTotal);
    lblAllFile->setObjectName(QStringLiteral("lblAllFile"));
    lblAllFile->setAlignment(Qt::AlignCenter);
    lblAllFile->setAttribute(Qt::WA_TransparentForMouseEvents);
    stack->addWidget(lblAllFile);
    stack->addWidget(barTotal);
    layout->addWidget(pnlTotal);

    lblCrrfile = new QLabel(this);
    lblCrrfile->setObjectName(QStringLiteral("lblCrrfile"));
    layout->addWidget(lblCrrfile);
    barFile = new QProgressBar(this);
    barFile->setObjectName(QStringLiteral("barFile"));
    barFile->setTextVisible(false);
    barFile->setRange(0, 1000);
    barFile->setValue(0);
    layout->addWidget(barFile);

    btnStop = new QPushButton(tr("中断(&D)"), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnStop);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(btnStop, &QPushButton::clicked, this, &TfrmExecScrProgress::RequestAbort);

    resize(FitDialogSize(this, QSize(400, 160)));
    if (QWidget* main = qzMain() ? qzMain()->MainWidget() : nullptr)
        move(main->geometry().center() - rect().center());
}

void TfrmExecScrProgress::SetTotalFileCount(int value) {
    FTotalFileCount = value;
    barTotal->setMaximum(std::max(value, 1));
}

void TfrmExecScrProgress::SetCurrentFileIndex(int value) {
    FCurrentFileIndex = value;
    barTotal->setValue(std::min(value, barTotal->maximum()));
    lblAllFile->setText(
        tr("%1ファイル中 %2ファイル完了").arg(GroupedNumber(FTotalFileCount), GroupedNumber(value)));
    lblSuccessAndError->setText(tr("正常終了：%1件　エラー：%2件")
                                    .arg(GroupedNumber(FTotalSuccessCount), GroupedNumber(FTotalErrorCount)));
    QCoreApplication::processEvents();
}

void TfrmExecScrProgress::SetCurrentFileName(const QString& value) {
    FCurrentFileName = value;
    lblCrrfile->setText(value);
}

void TfrmExecScrProgress::SetCurrentFileProgress(int value) {
    // A long script reports after every statement; the window is brought up to
    // date when the bar moves, a thousand times a file at the most.
    if (value == FCurrentFileProgress)
        return;
    FCurrentFileProgress = value;
    barFile->setValue(std::clamp(value, 0, 1000));
    QCoreApplication::processEvents();
}

void TfrmExecScrProgress::RequestAbort() {
    if (OwnerForm)
        OwnerForm->AbortExec();
}

void TfrmExecScrProgress::reject() {
    // Esc stops the run; the window goes when the run has ended.
    RequestAbort();
}

void TfrmExecScrProgress::closeEvent(QCloseEvent* e) {
    e->ignore();
    RequestAbort();
}

// ---------------------------------------------------------------------------
// TfrmExecScript

TfrmExecScript* TfrmExecScript::ShowWindow(TqzDBForm* AOwner) {
    TqzMainServices* main = qzMain();
    QObject* owner = main ? static_cast<QObject*>(main->MainWidget()) : static_cast<QObject*>(AOwner);
    TfrmExecScript* form = CreateForm<TfrmExecScript>(owner);
    form->m_tie.Adopt(
        form->cmbDBName, AOwner, [form](int index) { form->cmbDBNameChange(index); }, false);
    // A connection window the combo does not offer is the owner all the same.
    if (AOwner && form->OwnerForm() == AOwner)
        form->UseOwnerConnection();
    return form;
}

TfrmExecScript::TfrmExecScript()
    : m_tie(this, kCaption(), [this] { return Frame(); },
            {.closeWithOwner = true,
             .ownerGoing = [this] { scrMain.SetConnection(nullptr); },
             .busy = [this] { return m_running; }}) {
    setObjectName(QStringLiteral("frmExecScript"));
    setWindowTitle(kCaption());
    resize(640, 480);
    BuildComponents();
}

TfrmExecScript::~TfrmExecScript() {
    m_tie.Unwatch();
}

void TfrmExecScript::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto action = [this](const char* name, const QString& caption, const QString& hint, int image) {
        auto* a = new QAction(MainImage(image), caption, this);
        a->setObjectName(QString::fromLatin1(name));
        const int bar = int(hint.indexOf(QLatin1Char('|')));
        a->setToolTip(bar < 0 ? hint : hint.left(bar));
        a->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
        a->setProperty("ImageIndex", image);
        return a;
    };
    actExec = action("actExec", tr("実行(&E)"), tr("実行|選択したスクリプトファイルを実行します。"), 28);
    actAdd = action("actAdd", tr("追加"), tr("追加"), 39);
    actUp = action("actUp", tr("上に移動"), tr("上に移動|選択したスクリプトファイルを上に移動します。"), 35);
    actDown =
        action("actDown", tr("下に移動"), tr("下に移動|選択したスクリプトファイルを下に移動します。"), 36);
    actRemove = action("actRemove", tr("リストから外す(&D)"),
                       tr("リストから外す|選択したスクリプトファイルを実行予定リストより削除します。"), 41);
    actOpenFile = action("actOpenFile", tr("ファイルを開く(&O)"), tr("ファイルを開く"), 99);
    actExit = action("actExit", tr("終了(&X)"), tr("終了|画面を閉じます。"), 42);

    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tolCmd->addAction(actExec);
    tolCmd->addAction(actExit);
    auto nameButton = [](QToolBar* bar, QAction* a, const QString& name) {
        if (QWidget* w = bar->widgetForAction(a)) {
            w->setObjectName(name);
            w->setMinimumWidth(controls::kToolButtonWidth);
        }
    };
    nameButton(tolCmd, actExec, QStringLiteral("btnExec"));
    nameButton(tolCmd, actExit, QStringLiteral("btnExit"));
    if (QWidget* w = tolCmd->widgetForAction(actExec))
        w->setToolTip(tr("選択したスクリプトファイルを実行します。"));
    if (QWidget* w = tolCmd->widgetForAction(actExit))
        w->setToolTip(tr("画面を閉じます。"));
    pnlName = new QWidget(this);
    pnlName->setObjectName(QStringLiteral("pnlName"));
    auto* nameLayout = new QHBoxLayout(pnlName);
    nameLayout->setContentsMargins(8, 0, 0, 0);
    nameLayout->addWidget(new QLabel(tr("データベース"), pnlName));
    cmbDBName = new TqzDBComboBox(pnlName);
    cmbDBName->setObjectName(QStringLiteral("cmbDBName"));
    cmbDBName->setMinimumWidth(200);
    nameLayout->addWidget(cmbDBName);
    layout->addWidget(controls::BarRow(this, tolCmd, {pnlName}));

    tolList = new QToolBar(this);
    tolList->setObjectName(QStringLiteral("tolList"));
    for (QAction* a : {actAdd, actRemove, actUp, actDown, actOpenFile}) {
        tolList->addAction(a);
        nameButton(tolList, a, QStringLiteral("btn") + a->objectName().mid(3));
    }
    layout->addWidget(tolList);

    lstFile = new qzo::controls::TqzListView(this);
    lstFile->setObjectName(QStringLiteral("lstFile"));
    lstFile->setMultiSelect(true);
    lstFile->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstFile->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstFile->header()->setSectionsClickable(false);
    lstFile->setColumnCount(6);
    lstFile->setHeaderLabels(
        {QStringLiteral("No."), tr("名前"), tr("拡張子"), tr("フォルダ"), QString(), QString()});
    lstFile->setColumnWidth(colNo, 60);
    lstFile->setColumnWidth(colName, 280);
    lstFile->setColumnWidth(colExt, 60);
    lstFile->setColumnHidden(colPath, true);
    lstFile->setColumnHidden(colStatus, true);
    lstFile->header()->setStretchLastSection(false);
    lstFile->header()->setSectionResizeMode(colFolder, QHeaderView::Stretch);
    lstFile->setContextMenuPolicy(Qt::CustomContextMenu);
    lstFile->installEventFilter(this);
    qzo::recovery::TrackFileList(
        this, lstFile, colPath,
        {.kind = QStringLiteral("スクリプト実行"), .command = QStringLiteral("actViewScript")},
        [this](const QStringList& paths) { DropFiles(paths); });
    popFile = new QMenu(this);
    popFile->setObjectName(QStringLiteral("popFile"));
    popFile->addAction(actOpenFile);
    popFile->addSeparator();
    popFile->addAction(actRemove);
    connect(lstFile, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { popFile->popup(lstFile->viewport()->mapToGlobal(pos)); });

    pagBottomArea = new QTabWidget(this);
    pagBottomArea->setObjectName(QStringLiteral("pagBottomArea"));
    pagBottomArea->setTabPosition(QTabWidget::South);
    tabViewer = new QWidget;
    tabViewer->setObjectName(QStringLiteral("tabViewer"));
    auto* viewerLayout = new QVBoxLayout(tabViewer);
    viewerLayout->setContentsMargins(0, 0, 0, 0);
    txtSQL = new TqzMemo(tabViewer);
    txtSQL->setObjectName(QStringLiteral("txtSQL"));
    viewerLayout->addWidget(txtSQL);
    pagBottomArea->addTab(tabViewer, tr("未選択"));
    tabLog = new QWidget;
    tabLog->setObjectName(QStringLiteral("tabLog"));
    auto* logLayout = new QVBoxLayout(tabLog);
    logLayout->setContentsMargins(0, 0, 0, 0);
    txtLog = new TqzMemo(tabLog);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    logLayout->addWidget(txtLog);
    pagBottomArea->addTab(tabLog, tr("実行ログ"));

    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("splMain"));
    split->addWidget(lstFile);
    split->addWidget(pagBottomArea);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    mnuTool = new QMenu(tr("スクリプト実行(&O)"), this);
    mnuTool->setObjectName(QStringLiteral("mnuTool"));
    mnuTool->addAction(actExec);
    SetMergedMenu(this, mnuTool);

    connect(actExec, &QAction::triggered, this, [this] { actExecExecute(); });
    connect(actAdd, &QAction::triggered, this, [this] { actAddExecute(); });
    connect(actUp, &QAction::triggered, this, [this] { actUpExecute(); });
    connect(actDown, &QAction::triggered, this, [this] { actDownExecute(); });
    connect(actRemove, &QAction::triggered, this, [this] { actRemoveExecute(); });
    connect(actOpenFile, &QAction::triggered, this, [this] { actOpenFileExecute(); });
    connect(actExit, &QAction::triggered, this, [this] { Frame()->close(); });
    connect(lstFile, &QTreeWidget::itemDoubleClicked, this, [this] { actOpenFileExecute(); });
    connect(lstFile, &QTreeWidget::itemSelectionChanged, this, [this] {
        UpdateActions();
        QTreeWidgetItem* item = lstFile->currentItem();
        if (item && item->isSelected())
            lstFileSelectItem(item);
    });
    connect(cmbDBName, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
        if (index >= 0)
            cmbDBNameChange(index);
    });

    scrMain.OnSpoolPut = [this](const QString& message, TScriptSpoolKind kind) {
        scrMainSpoolPut(message, kind);
    };
    scrMain.OnProgress = [this] { scrMainProgress(); };
    setAcceptDrops(true);
    UpdateActions();
}

void TfrmExecScript::AfterCreate() {
    CreateTaskButton();
    SetTaskImage(11);
    LoadScriptDialogFilter();
    pagBottomArea->setCurrentWidget(tabViewer);
    txtSQL->SetReadOnly(true);
    // The log is plain text: the user's editor settings without colouring, and
    // without the marks of the full-width blanks its lines are laid out with.
    TqzMemoProp prop = ProgramMemoProp();
    prop.SpaceMark.Visible = false;
    prop.AssignTo(txtLog);
    qzo::editors::MakeLogPlain(txtLog);
    txtLog->SetReadOnly(true);
    FillConnectionCombo();
    UpdateActions();
}

// ---------------------------------------------------------------------------
// connection

void TfrmExecScript::FillConnectionCombo() {
    m_tie.Refill(cmbDBName, false, [this](int index) { cmbDBNameChange(index); });
    if (OwnerForm())
        UseOwnerConnection();
}

void TfrmExecScript::UseOwnerConnection() {
    scrMain.SetConnection(OwnerForm()->dbsMain());
    scrMain.SetServerRelease(OwnerForm()->DBVer);
}

void TfrmExecScript::cmbDBNameChange(int index) {
    m_tie.SwitchTo(cmbDBName, index, [this] { UseOwnerConnection(); });
}

void TfrmExecScript::DBChange() {
    m_tie.Refill(cmbDBName, true, {});
}

bool TfrmExecScript::CloseQuery() {
    if (m_running)
        return false;
    SaveScriptDialogFilter();
    return TqzForm::CloseQuery();
}

// ---------------------------------------------------------------------------
// the list

void TfrmExecScript::UpdateActions() {
    const int count = lstFile->ItemCount();
    const QList<QTreeWidgetItem*> selected = lstFile->selectedItems();
    const int one = selected.size() == 1 ? lstFile->indexOfTopLevelItem(selected.first()) : -1;
    actExec->setEnabled(count > 0);
    actUp->setEnabled(one > 0);
    actDown->setEnabled(one >= 0 && one < count - 1);
    actRemove->setEnabled(!selected.isEmpty());
    actOpenFile->setEnabled(!selected.isEmpty());
}

void TfrmExecScript::AddScriptFile(const QString& path) {
    const QFileInfo info(path);
    const QString name = info.fileName();
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    const QString ext = dot >= 0 ? name.mid(dot) : QString();
    QString folder = QDir::toNativeSeparators(info.absolutePath());
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    QTreeWidgetItem* item = lstFile->AddItem(QString(), {name, ext, folder, path, QString()});
    item->setIcon(colNo, MainImage(11));
    G_Option.ScrExecDir = folder;
}

void TfrmExecScript::RenumberScriptFiles() {
    lstFile->setUpdatesEnabled(false);
    for (int i = 0; i < lstFile->ItemCount(); ++i)
        lstFile->Items(i)->setText(colNo, QString::number(i + 1));
    lstFile->setUpdatesEnabled(true);
    UpdateActions();
}

void TfrmExecScript::actAddExecute() {
    // The stored index counts the filters from 1; 0 also means the first.
    QString filter = kDialogFilters().value(std::clamp(FLastDialogFilterIndex, 1, 3) - 1);
    const bool inFolder = !G_Option.ScrExecDir.isEmpty() && QFileInfo(G_Option.ScrExecDir).isDir();
    const QStringList files =
        qzo::platform::AskOpenFiles(this, tr("ファイルの選択"), inFolder ? G_Option.ScrExecDir : QString(),
                                    kDialogFilters(), QStringLiteral("dialogSelectFile"), &filter);
    if (files.isEmpty())
        return;
    FLastDialogFilterIndex = int(kDialogFilters().indexOf(filter)) + 1;
    if (FLastDialogFilterIndex == 0)
        FLastDialogFilterIndex = 1;
    lstFile->setUpdatesEnabled(false);
    for (const QString& path : files)
        AddScriptFile(path);
    lstFile->setUpdatesEnabled(true);
    RenumberScriptFiles();
}

void TfrmExecScript::DropFiles(const QStringList& paths) {
    QStringList sorted = paths;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    lstFile->setUpdatesEnabled(false);
    for (const QString& path : sorted)
        AddScriptFile(path);
    lstFile->setUpdatesEnabled(true);
    RenumberScriptFiles();
}

void TfrmExecScript::dragEnterEvent(QDragEnterEvent* e) {
    if (!m_running && e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TfrmExecScript::dragMoveEvent(QDragMoveEvent* e) {
    if (!m_running && e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TfrmExecScript::dropEvent(QDropEvent* e) {
    QStringList paths;
    for (const QUrl& url : e->mimeData()->urls())
        if (url.isLocalFile())
            paths << QDir::toNativeSeparators(url.toLocalFile());
    e->acceptProposedAction();
    if (!m_running && !paths.isEmpty())
        DropFiles(paths);
}

void TfrmExecScript::MoveSelected(int delta) {
    const QList<QTreeWidgetItem*> selected = lstFile->selectedItems();
    if (selected.size() > 1) {
        ShowMessageBox(tr("同時に複数行を移動する事は出来ません。１行だけ選択して下さい。"),
                       mb::OK | mb::ICONWARNING);
        return;
    }
    if (selected.isEmpty())
        return;
    const int from = lstFile->indexOfTopLevelItem(selected.first());
    const int to = from + delta;
    if (to < 0 || to >= lstFile->ItemCount())
        return;
    QTreeWidgetItem* a = lstFile->Items(from);
    QTreeWidgetItem* b = lstFile->Items(to);
    for (int c = 0; c < lstFile->columnCount(); ++c) {
        const QString t = a->text(c);
        a->setText(c, b->text(c));
        b->setText(c, t);
    }
    const QSignalBlocker block(lstFile);
    a->setSelected(false);
    b->setSelected(true);
    lstFile->setCurrentItem(b, 0, QItemSelectionModel::NoUpdate);
    RenumberScriptFiles();
}

void TfrmExecScript::actUpExecute() {
    MoveSelected(-1);
}

void TfrmExecScript::actDownExecute() {
    MoveSelected(1);
}

void TfrmExecScript::actRemoveExecute() {
    {
        const QSignalBlocker block(lstFile);
        for (int i = lstFile->ItemCount() - 1; i >= 0; --i)
            if (lstFile->Items(i)->isSelected())
                delete lstFile->takeTopLevelItem(i);
    }
    RenumberScriptFiles();
    txtSQL->clear();
}

void TfrmExecScript::actOpenFileExecute() {
    const QList<QTreeWidgetItem*> selected = lstFile->selectedItems();
    if (selected.isEmpty())
        return;
    const auto& open = qzo::app::catalog().Get<qzo::app::SvcOpenUrl>();
    for (int i = 0; i < lstFile->ItemCount(); ++i)
        if (lstFile->Items(i)->isSelected())
            open(QUrl::fromLocalFile(lstFile->Items(i)->text(colPath)));
}

bool TfrmExecScript::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstFile && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete) {
            if (actRemove->isEnabled())
                actRemoveExecute();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            actOpenFileExecute();
            return true;
        }
    }
    return TqzForm::eventFilter(watched, event);
}

void TfrmExecScript::lstFileSelectItem(QTreeWidgetItem* item) {
    const qzo::platform::WaitCursor wait;
    txtSQL->clear();
    const QString path = item->text(colPath);
    const QFileInfo info(path);
    if (!info.exists())
        return;
    pagBottomArea->setTabText(pagBottomArea->indexOf(tabViewer), item->text(colName));
    QString text;
    if (ReadScript(path, &text))
        txtSQL->SetText(text);
    else
        txtSQL->SetText((QStringList{kReadError()} + kReadErrorHint()).join(QStringLiteral("\r\n")));
}

// ---------------------------------------------------------------------------
// the run

void TfrmExecScript::actExecExecute() {
    if (m_running || lstFile->ItemCount() == 0)
        return;
    bool compDel = G_Option.ScriptCompDel;
    bool errStop = G_Option.ScriptErrStop;
    const int answer = ShowMessageDlgCheck(tr("スクリプトを実行しますか？"), mb::ICONQUESTION | mb::YESNO,
                                           {{tr("正常終了したスクリプトをリストから削除する"), &compDel},
                                            {tr("エラーが発生した時点で処理を中断する"), &errStop}});
    G_Option.ScriptCompDel = compDel;
    G_Option.ScriptErrStop = errStop;
    if (answer != mb::IDYES)
        return;
    RunScripts();
}

void TfrmExecScript::RunScripts() {
    FAbortExecScript = false;
    m_stopped = false;
    qint64 totalSuccess = 0;
    qint64 totalErrors = 0;
    {
        m_running = true;
        std::unique_ptr<TfrmExecScrProgress> progress(new TfrmExecScrProgress(this));
        m_progress = progress.get();
        progress->SetTotalFileCount(lstFile->ItemCount());
        progress->show();
        // Whatever ends the run, the program's windows come back and the progress
        // window goes.
        const auto restore = qScopeGuard([&] {
            EnableRunWindows(true);
            progress->hide();
            m_progress = nullptr;
            progress.reset();
            m_running = false;
        });
        EnableRunWindows(false);

        const qzo::platform::WaitCursor wait;
        txtLog->clear();
        m_logLines = 0;
        pagBottomArea->setCurrentWidget(tabLog);
        scrMain.BreakOnError = G_Option.ScriptErrStop;
        SetScriptEncoding();
        for (int i = 0; i < lstFile->ItemCount(); ++i)
            lstFile->Items(i)->setText(colStatus, QString());

        const qint64 start = NowMs();
        AddLog({tr("スクリプト実行 開始")});
        for (int i = 0; i < lstFile->ItemCount(); ++i) {
            QTreeWidgetItem* item = lstFile->Items(i);
            const QString path = item->text(colPath);
            progress->SetCurrentFileIndex(i);
            // The progress window takes input there: a stop that came as this
            // file was about to begin ends the run before it.
            if (FAbortExecScript)
                break;
            progress->SetCurrentFileName(item->text(colName));
            const qint64 fileStart = NowMs();
            qint64 fileErrors = 0;
            txtLog->BeginUpdate();
            AddLog({kRule, tr("実行 [ %1 ]").arg(path)});
            {
                const auto fileEnd = qScopeGuard([&] {
                    AddLog({tr("終了 [ %1 ]").arg(path),
                            tr("　　実行時間　：%1 ms").arg(GroupedNumber(NowMs() - fileStart)),
                            tr("　　正常終了数：%1").arg(GroupedNumber(FSuccessCount)),
                            tr("　　エラー数　：%1").arg(GroupedNumber(fileErrors)), QString()});
                    txtLog->EndUpdate();
                    txtLog->repaint();
                    FSpoolMessagePool.clear();
                    FSuccessCount = 0;
                    FExecCount = 0;
                });
                if (!CheckScriptFile(path)) {
                    // A file that cannot run counts as one error in the totals and
                    // in its own line.
                    if (G_Option.ScriptErrStop)
                        FAbortExecScript = true;
                    item->setText(colStatus, QStringLiteral("NG"));
                    fileErrors = 1;
                    totalErrors += 1;
                    progress->SetTotalErrorCount(int(totalErrors));
                } else {
                    FLastScriptEcho.clear();
                    try {
                        scrMain.ExecuteFile(path);
                        fileErrors = scrMain.TotalErrors();
                    } catch (const std::exception& e) {
                        // The script component gave up on the file (its session was
                        // lost, the file went away): that is an error of the file,
                        // logged with the statement it broke off at.
                        fileErrors = scrMain.TotalErrors() + 1;
                        scrMainSpoolPut(ErrorText(e), TScriptSpoolKind::Error);
                        // Without a session the files after it cannot run: each
                        // would only fail, asking again to log on.
                        if (!scrMain.Connection() || !scrMain.Connection()->Connected())
                            FAbortExecScript = true;
                    }
                    // Esc, pressed in whichever window, stopped the file as the stop
                    // button does: the run ends after it as well.
                    if (scrMain.Aborted())
                        FAbortExecScript = m_stopped = true;
                    totalSuccess += FSuccessCount;
                    progress->SetTotalSuccessCount(int(totalSuccess));
                    if (fileErrors <= 0) {
                        // A file the stop cut short is not done: it stays in the
                        // list as the files after it do.
                        if (!scrMain.CutShort())
                            item->setText(colStatus, QStringLiteral("OK"));
                    } else {
                        if (G_Option.ScriptErrStop)
                            FAbortExecScript = true;
                        item->setText(colStatus, QStringLiteral("NG"));
                        totalErrors += fileErrors;
                        progress->SetTotalErrorCount(int(totalErrors));
                        AddLog(FSpoolMessagePool, true);
                    }
                }
            }
            if (FAbortExecScript)
                break;
        }
        AddLog({kRule, tr("スクリプト実行 終了"),
                tr("　　総実行時間　：%1 ms").arg(GroupedNumber(NowMs() - start)),
                tr("　　総正常終了数：%1").arg(GroupedNumber(totalSuccess)),
                tr("　　総エラー数　：%1").arg(GroupedNumber(totalErrors))});

        if (G_Option.ScriptCompDel) {
            lstFile->setUpdatesEnabled(false);
            {
                const QSignalBlocker block(lstFile);
                for (int i = lstFile->ItemCount() - 1; i >= 0; --i)
                    if (lstFile->Items(i)->text(colStatus) == QLatin1String("OK"))
                        delete lstFile->takeTopLevelItem(i);
            }
            lstFile->setUpdatesEnabled(true);
            RenumberScriptFiles();
        }
    }
    UpdateActions();
    // A run the user stopped is no finished run, even when nothing failed.
    QString message =
        m_stopped ? tr("スクリプトの実行を中断しました。") : tr("スクリプトの実行を終了しました。");
    if (totalErrors > 0)
        message += tr("\r\n( %1個のエラーが発生しました )").arg(GroupedNumber(totalErrors));
    QPointer<TfrmExecScript> self(this);
    ShowMessageBox(message, mb::OK | mb::ICONINFORMATION);
    // The connection window went during the run: the window goes now.
    if (self)
        m_tie.RunEnded();
}

bool TfrmExecScript::CheckScriptFile(const QString& path) {
    QString text;
    if (!ReadScript(path, &text)) {
        AddLog({kReadError()}, true);
        AddLog(QStringList{path} + kReadErrorHint());
        txtLog->setFocus();
        txtLog->setCursorPosition(std::max(txtLog->lines() - 1, 0), 0);
        return false;
    }
    if (text.trimmed().isEmpty()) {
        AddLog({kErrorHead()}, true);
        AddLog({path, tr("ファイルの中身がありません。")});
        return false;
    }
    return true;
}

void TfrmExecScript::SetScriptEncoding() {
    scrMain.FileEncoding = GetFileEncoding();
}

void TfrmExecScript::EnableRunWindows(bool enabled) {
    TqzMainServices* main = qzMain();
    if (!main)
        return;
    if (QWidget* w = main->MainWidget())
        w->setEnabled(enabled);
    if (QMdiArea* area = main->MdiArea())
        for (QMdiSubWindow* child : area->subWindowList()) {
            QWidget* window = MdiChildWindow(child);
            if (window && window->objectName().left(18) == QLatin1String("frmExecScrProgress"))
                continue;
            child->setEnabled(enabled);
        }
    for (TqzDBForm* form : toolkit::ConnectionWindows())
        if (auto* connection = qobject_cast<TfrmObject*>(form))
            if (connection->FieldWindow)
                connection->FieldWindow->setEnabled(enabled);
}

void TfrmExecScript::LoadScriptDialogFilter() {
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kExecScriptKey, false)) {
        FLastDialogFilterIndex = reg.GetInteger(QStringLiteral("LastDialogFilterIndex"), 0);
        reg.CloseKey();
    }
}

void TfrmExecScript::SaveScriptDialogFilter() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kExecScriptKey, true))
        return;
    try {
        reg.WriteInteger(QStringLiteral("LastDialogFilterIndex"), FLastDialogFilterIndex);
    } catch (...) {
        // a filter that is not kept is not worth keeping the window open for
    }
    reg.CloseKey();
}

void TfrmExecScript::AbortExec() {
    scrMain.AbortJob();
    FAbortExecScript = m_stopped = true;
}

void TfrmExecScript::scrMainSpoolPut(const QString& message, TScriptSpoolKind kind) {
    switch (kind) {
    case TScriptSpoolKind::Echo: FLastScriptEcho = message; break;
    case TScriptSpoolKind::Error:
        ++FExecCount;
        FSpoolMessagePool << tr("%1 %2番目のクエリ").arg(kErrorHead(), GroupedNumber(FExecCount));
        if (!FLastScriptEcho.isEmpty())
            FSpoolMessagePool << FLastScriptEcho;
        FSpoolMessagePool << message << QString();
        break;
    case TScriptSpoolKind::Command:
        if (message.contains(QLatin1Char('['))) {
            ++FExecCount;
            ++FSuccessCount;
        }
        break;
    case TScriptSpoolKind::Other: break;
    }
}

void TfrmExecScript::scrMainProgress() {
    if (m_progress)
        m_progress->SetCurrentFileProgress(scrMain.TotalPct10Done());
}

// ---------------------------------------------------------------------------
// the log

void TfrmExecScript::AddLog(const QStringList& lines, bool markErrors) {
    if (lines.isEmpty())
        return;
    // The first line of an empty log takes the editor's one empty line.
    const int first = m_logLines > 0 ? txtLog->lines() : 0;
    QString text = lines.join(QStringLiteral("\r\n"));
    if (m_logLines > 0)
        text.prepend(QStringLiteral("\r\n"));
    txtLog->append(text);
    m_logLines = txtLog->lines();
    if (!markErrors)
        return;
    for (int line = first; line < m_logLines; ++line) {
        const QString shown = txtLog->text(line);
        if (shown.startsWith(kErrorHead()) || shown.startsWith(kReadError()))
            MarkLine(line);
    }
}

void TfrmExecScript::MarkLine(int line) {
    // Row mark 1: the error mark in the editor's image bar.
    txtLog->SendScintilla(QsciScintilla::SCI_MARKERADD, line, 1);
}

}  // namespace qzo::tools
