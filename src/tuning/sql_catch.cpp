#include "tuning/sql_catch.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/server_text.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_navigator.h"
#include "connection/object_tools_sql.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/tool_bar_row.h"
#include "db/errors.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"
#include "sql/sql_window.h"
#include "toolkit/connection_tie.h"
#include "toolkit/list_output.h"
#include "toolkit/status.h"
#include "tuning/index_adviser.h"
#include "tuning/tool_window_support.h"
#include "tuning/trace_exec.h"
#include "tuning/trace_sessions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSet>
#include <QSplitter>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tuning {

namespace mb = platform::mb;

namespace {

QString Title() {
    return QCoreApplication::translate("qzo::tuning::TfrmSQLCatch", "SQLキャッチ");
}
const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\SQLCATCH");
constexpr int kWindowImage = 105;
constexpr int kTracedImage = 104;
constexpr int kTraceFileRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;

void markTraced(QTreeWidgetItem* item) {
    item->setIcon(0, MainImage(kTracedImage));
    item->setData(0, kImageRole, kTracedImage);
}

QString withoutTrailingSeparator(QString folder) {
    if (folder.endsWith(u'/') || folder.endsWith(u'\\'))
        folder.chop(1);
    return folder;
}

}  // namespace

// ---------------------------------------------------------------------------
// Rows, hints, files and folders

QStringList TraceResultRow(const TTraceItem& t) {
    const std::int64_t n = t.FExecCount;
    const auto seconds = [n](std::int64_t micro) {
        const double v = n >= 2 ? double(micro) / double(n) / 1000000.0 : double(micro) / 1000000.0;
        return QString::asprintf("%.4f", v);
    };
    const auto amount = [n](std::int64_t v) {
        return n >= 2 ? QString::asprintf("%.1f", double(v) / double(n))
                      : QString::number(v) + QStringLiteral(".0");
    };
    return {t.FSID,          QString::number(n), seconds(t.FCPU),    seconds(t.FElapsed),
            amount(t.FDisk), amount(t.FQuery),   amount(t.FCurrent), amount(t.FRows),
            t.FSQL};
}

int TraceHintColumn(const QList<int>& widths, int x) {
    int left = 0;
    for (int i = 0; i < widths.size(); ++i) {
        const int right = left + widths[i];
        if (x >= left && x <= right)
            return i;
        left = right;
    }
    return -1;
}

QString TraceColumnHint(int column) {
    // clang-format off
    static const char* const hints[] = {
        QT_TRANSLATE_NOOP("qzo::tuning::TfrmSQLCatch", "SID|SQLを発行したセッションのIDを表示します。複数のセッションから実行されたSQLは、* が表示されます。"),
        QT_TRANSLATE_NOOP("qzo::tuning::TfrmSQLCatch", "実行回数|SQL を実行した回数を表示します。"),
        QT_TRANSLATE_NOOP("qzo::tuning::TfrmSQLCatch", "CPU時間(秒)|SQLの解析、実行、フェッチに費やした CPU時間の平均を秒数で表示します。"),
        QT_TRANSLATE_NOOP("qzo::tuning::TfrmSQLCatch", "経過時間(秒)|SQLの解析、実行、フェッチに費やした 経過時間の平均を秒数で表示します。"),
        QT_TRANSLATE_NOOP("qzo::tuning::TfrmSQLCatch", "物理読込数|物理読込みを行ったデータブロック総の平均を表示します。"),
        QT_TRANSLATE_NOOP("qzo::tuning::TfrmSQLCatch", "一貫モード読込数|一貫モードで取り出されたバッファ数の平均を表示します。"),
        QT_TRANSLATE_NOOP("qzo::tuning::TfrmSQLCatch", "現行モード読込数|現行モードで取り出されたバッファ数の平均を表示します。"),
        QT_TRANSLATE_NOOP("qzo::tuning::TfrmSQLCatch", "行数|SQLによって処理されたデータ行数の平均を表示します。"),
        QT_TRANSLATE_NOOP("qzo::tuning::TfrmSQLCatch", "SQL文|SQL文を表示します。"),
    };
    // clang-format on
    if (column < 0 || column >= int(std::size(hints)))
        return {};
    return QCoreApplication::translate("qzo::tuning::TfrmSQLCatch", hints[column]);
}

QStringList TraceFilesOf(const QString& folder) {
    const QDir dir(folder);
    QStringList files;
    // Hidden and system files count too; name order makes unmerged rows stable.
    for (const QString& name :
         dir.entryList({QStringLiteral("*.trc")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        files << dir.filePath(name);
    return files;
}

QString StoredTraceFolder(const QString& database) {
    return connection::TraceFolderFor(G_TrcOption.Path, database);
}

void StoreTraceFolder(const QString& database, const QString& folder) {
    const QString entry = database + u'=' + folder;
    for (QString& line : G_TrcOption.Path) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).compare(database, Qt::CaseInsensitive) == 0) {
            line = entry;
            return;
        }
    }
    G_TrcOption.Path << entry;
}

// ---------------------------------------------------------------------------
// The window

TfrmSQLCatch* TfrmSQLCatch::Open(TqzDBForm* connection) {
    if (!connection)
        throw platform::EAbort();
    if (TqzMainServices* main = qzMain())
        if (main->FindWindow(&staticMetaObject,
                             Title() + QStringLiteral(" - ") + connection->ConnectionText(), true))
            throw platform::EAbort();
    QObject* owner =
        qzMain() ? static_cast<QObject*>(qzMain()->MainWidget()) : static_cast<QObject*>(connection);
    return CreateForm<TfrmSQLCatch>(owner, connection);
}

TfrmSQLCatch::TfrmSQLCatch(TqzDBForm* connection)
    : m_connection(connection), m_tie(this, Title(), [this] { return Frame(); }, {.goesWithOwner = false}) {
    setObjectName(QStringLiteral("frmSQLCatch"));
    setWindowTitle(m_tie.Caption(connection));
    resize(900, 640);
    BuildComponents();
}

TfrmSQLCatch::~TfrmSQLCatch() = default;

void TfrmSQLCatch::BuildComponents() {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    MakeTraceCommands(this);
    actIndexAdviser =
        toolkit::MakeToolAction(this, "actIndexAdviser", tr("インデックスアドバイザ(&I)"), QString(), -1);
    connect(actStartTrace, &QAction::triggered, this, [this] { actStartTraceExecute(); });
    connect(actEndTrace, &QAction::triggered, this, [this] { actEndTraceExecute(); });
    connect(actRefresh, &QAction::triggered, this, [this] { Reload(); });
    connect(actSelectFolder, &QAction::triggered, this, [this] { actSelectFolderExecute(); });
    connect(actExplan, &QAction::triggered, this, [this] { actExplanExecute(); });
    connect(actSQLCopy, &QAction::triggered, this, [this] { actSQLCopyExecute(); });
    connect(actExcel, &QAction::triggered, this, [this] { actExcelExecute(); });
    connect(actCopy, &QAction::triggered, this, [this] { actCopyExecute(); });
    connect(actExit, &QAction::triggered, this, [this] { Frame()->close(); });
    connect(actIndexAdviser, &QAction::triggered, this, [this] { actIndexAdviserExecute(); });

    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tolCmd->addAction(actStartTrace);
    tolCmd->addAction(actEndTrace);
    tolCmd->addSeparator();
    tolCmd->addAction(actRefresh);
    tolCmd->addAction(actSelectFolder);
    NameFolderButton(tolCmd);
    btnOutput = new QToolButton(this);
    btnOutput->setObjectName(QStringLiteral("btnOutput"));
    btnOutput->setDefaultAction(actOutput);
    btnOutput->setMenu(popOutput);
    btnOutput->setPopupMode(QToolButton::InstantPopup);
    btnOutput->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tolCmd->addWidget(btnOutput);
    tolCmd->addAction(actExit);
    tolCmd->addSeparator();
    pnlName = new QWidget(this);
    pnlName->setObjectName(QStringLiteral("pnlName"));
    auto* nameRow = new QHBoxLayout(pnlName);
    nameRow->setContentsMargins(4, 0, 4, 0);
    nameRow->addWidget(new QLabel(tr("　データベース"), pnlName));
    cmbDBName = new TqzDBComboBox(pnlName);
    cmbDBName->setObjectName(QStringLiteral("cmbDBName"));
    cmbDBName->setMinimumWidth(200);
    nameRow->addWidget(cmbDBName, 1);
    top->addWidget(controls::BarRow(this, tolCmd, {pnlName}));
    // Only the user's choice switches the connection; filling the combo does not.
    connect(cmbDBName, &QComboBox::activated, this, [this] { cmbDBNameChange(); });

    spl1 = new QSplitter(Qt::Vertical, this);
    spl1->setObjectName(QStringLiteral("spl1"));
    spl1->setChildrenCollapsible(false);
    top->addWidget(spl1, 1);

    pnlSession = new QWidget(spl1);
    pnlSession->setObjectName(QStringLiteral("pnlSession"));
    auto* sessionBox = new QVBoxLayout(pnlSession);
    sessionBox->setContentsMargins(0, 0, 0, 0);
    auto* pnlSessionListTop = new QWidget(pnlSession);
    pnlSessionListTop->setObjectName(QStringLiteral("pnlSessionListTop"));
    auto* topRow = new QHBoxLayout(pnlSessionListTop);
    rdoTraceMode = new QGroupBox(tr(" 表示対象 "), pnlSessionListTop);
    rdoTraceMode->setObjectName(QStringLiteral("rdoTraceMode"));
    auto* modes = new QVBoxLayout(rdoTraceMode);
    m_modeGroup = new QButtonGroup(this);
    const QString modeCaptions[] = {tr("全セッション"),
                                    tr("指定セッション ( アクティブなセッションのみ指定可能 )")};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(modeCaptions[i], rdoTraceMode);
        r->setObjectName(QStringLiteral("rdoTraceMode%1").arg(i));
        modes->addWidget(r);
        m_modeGroup->addButton(r, i);
    }
    m_modeGroup->button(0)->setChecked(true);
    connect(m_modeGroup, &QButtonGroup::idClicked, this, [this] { rdoTraceModeClick(); });
    topRow->addWidget(rdoTraceMode);
    auto* timeBox = new QVBoxLayout;
    timeBox->addWidget(new QLabel(tr("対象トレースファイル更新日時"), pnlSessionListTop));
    auto* pickers = new QHBoxLayout;
    MakeFromPickers(pnlSessionListTop, pickers);
    pickers->addStretch(1);
    timeBox->addLayout(pickers);
    timeBox->addWidget(
        new QLabel(tr("( セッションの初回トレース開始またはセッション切断時刻 )"), pnlSessionListTop));
    // The check box stands below the times, so the row fits a window of the
    // workspace's width.
    chkSummary = new QCheckBox(tr("同一SQLの結果をまとめる"), pnlSessionListTop);
    chkSummary->setObjectName(QStringLiteral("chkSummary"));
    chkSummary->setChecked(true);
    timeBox->addWidget(chkSummary);
    topRow->addLayout(timeBox);
    topRow->addStretch(1);
    sessionBox->addWidget(pnlSessionListTop);
    auto* listRow = new QHBoxLayout;
    lstSession = new controls::TqzListView(pnlSession);
    lstSession->setObjectName(QStringLiteral("lstSession"));
    SetUpTraceSessionList(lstSession);
    listRow->addWidget(lstSession, 1);
    tolSession = new QToolBar(pnlSession);
    tolSession->setObjectName(QStringLiteral("tolSession"));
    tolSession->setOrientation(Qt::Vertical);
    AddSessionButtons(tolSession, btnUser, btnBG);
    connect(btnUser, &QAction::triggered, this, [this] { btnUserClick(btnUser); });
    connect(btnBG, &QAction::triggered, this, [this] { btnUserClick(btnBG); });
    listRow->addWidget(tolSession);
    sessionBox->addLayout(listRow, 1);

    auto* pnlTrace = new QWidget(spl1);
    pnlTrace->setObjectName(QStringLiteral("pnlTrace"));
    auto* traceRow = new QHBoxLayout(pnlTrace);
    traceRow->setContentsMargins(0, 0, 0, 0);
    tolTrace = new QToolBar(pnlTrace);
    tolTrace->setObjectName(QStringLiteral("tolTrace"));
    tolTrace->setOrientation(Qt::Vertical);
    tolTrace->addAction(actExplan);
    tolTrace->addAction(actSQLCopy);
    traceRow->addWidget(tolTrace);
    lstTrace = new controls::TqzListView(pnlTrace);
    lstTrace->setObjectName(QStringLiteral("lstTrace"));
    const QStringList titles{"SID", "COUNT", "CPU", "ELAPSED", "DISK", "QUERY", "CURRENT", "ROWS", "SQL"};
    lstTrace->setColumnCount(int(titles.size()));
    lstTrace->setHeaderLabels(titles);
    lstTrace->setColumnWidth(0, 40);
    for (int c = 1; c < 8; ++c) {
        lstTrace->setColumnWidth(c, 70);
        lstTrace->setColumnAlignment(c, Qt::AlignRight);
    }
    lstTrace->header()->setStretchLastSection(true);
    lstTrace->setRootIsDecorated(false);
    lstTrace->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstTrace->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstTrace->setMouseTracking(true);
    lstTrace->viewport()->installEventFilter(this);
    traceRow->addWidget(lstTrace, 1);
    popTrace = new QMenu(this);
    popTrace->setObjectName(QStringLiteral("popTrace"));
    popTrace->addAction(actExplan);
    popTrace->addAction(actSQLCopy);
    popTrace->addAction(actIndexAdviser);
    lstTrace->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstTrace, &QWidget::customContextMenuRequested, this,
            [this] { popTrace->popup(QCursor::pos()); });
    connect(lstTrace, &QTreeWidget::itemDoubleClicked, this, [this] { actExplanExecute(); });
    connect(lstTrace, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });

    mnuObject = new QMenu(tr("SQLキャッチ(&O)"), this);
    mnuObject->setObjectName(QStringLiteral("mnuObject"));
    mnuObject->addAction(actStartTrace);
    mnuObject->addAction(actEndTrace);
    mnuObject->addSeparator();
    mnuObject->addAction(actRefresh);
    mnuObject->addAction(actSelectFolder);
    mnuObject->addSeparator();
    mnuObject->addAction(actSQLCopy);
    SetMergedMenu(this, mnuObject);
    UpdateActions();
}

void TfrmSQLCatch::AfterCreate() {
    SetOwnerForm(m_connection);
    m_tie.Watch(m_connection);
    CreateTaskButton();
    SetTaskImage(kWindowImage);
    UpdateCaption();
    if (StoredTraceFolder(m_connection->DatabaseName()).isEmpty())
        actSelectFolderExecute();
    dtpFromDate->setDate(platform::now().date());
    dtpFromTime->setTime(QTime(0, 0, 0));
    const int own = toolkit::FillConnectionCombo(cmbDBName, m_connection);
    cmbDBName->setCurrentIndex(own);
    cmbDBNameChange();
}

TfrmObject* TfrmSQLCatch::Connection() const {
    return qobject_cast<TfrmObject*>(OwnerForm());
}

void TfrmSQLCatch::UpdateCaption() {
    if (OwnerForm())
        m_tie.ShowCaption(OwnerForm());
}

void TfrmSQLCatch::UpdateActions() {
    const bool rows = lstTrace->ItemCount() > 0;
    const bool selected = lstTrace->ItemIndex() >= 0;
    actExplan->setEnabled(selected);
    actSQLCopy->setEnabled(selected);
    actOutput->setEnabled(rows);
    actExcel->setEnabled(rows);
    actCopy->setEnabled(rows);
}

void TfrmSQLCatch::showEvent(QShowEvent* e) {
    TqzForm::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    toolkit::WidenToolButtons(tolCmd, false);
    // The choices of what to show need their whole caption: the window is at
    // least as wide as its controls need in the font it shows them in.
    if (QWidget* frame = Frame(); frame != this) {
        frame->setMinimumWidth(frame->minimumSizeHint().width());
        if (auto* child = qobject_cast<QMdiSubWindow*>(frame))
            FitInWorkspace(child, child->mdiArea());
    }
}

bool TfrmSQLCatch::CloseQuery() {
    app::DefaultStatus();
    return TqzForm::CloseQuery();
}

bool TfrmSQLCatch::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lstTrace->viewport() && e->type() == QEvent::MouseMove)
        lstTraceMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint().x() +
                          lstTrace->header()->offset());
    return TqzForm::eventFilter(watched, e);
}

void TfrmSQLCatch::LoadLayout() {
    TqzForm::LoadLayout();
    const int half = std::max(height() / 2, 1);
    int listHeight = half;
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kLayoutKey, false)) {
        listHeight = reg.GetInteger(QStringLiteral("ListHeight"), half);
        reg.CloseKey();
    }
    spl1->setSizes(qzo::app::StoredSplit(height(), listHeight, 0));
}

void TfrmSQLCatch::SaveLayout() {
    TqzForm::SaveLayout();
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kLayoutKey, true)) {
        try {
            reg.WriteInteger(QStringLiteral("ListHeight"), spl1->sizes().value(0, pnlSession->height()));
        } catch (...) {
            // a layout that cannot be stored is not worth a message
        }
        reg.CloseKey();
    }
}

int TfrmSQLCatch::TraceMode() const {
    return m_modeGroup->checkedId();
}

void TfrmSQLCatch::SetTraceMode(int mode) {
    m_modeGroup->button(mode)->setChecked(true);
    rdoTraceModeClick();
}

QString TfrmSQLCatch::SessionTraceFile(const QTreeWidgetItem* item) {
    return item->data(0, kTraceFileRole).toString();
}

int TfrmSQLCatch::SessionImage(const QTreeWidgetItem* item) {
    const QVariant image = item->data(0, kImageRole);
    return image.isValid() ? image.toInt() : -1;
}

bool TfrmSQLCatch::Escape() const {
    return toolkit::PollEscape(EscapePoll);
}

QString TfrmSQLCatch::SelectedSQL() const {
    const int index = lstTrace->ItemIndex();
    return index < 0 ? QString() : lstTrace->Items(index)->text(8);
}

QString TfrmSQLCatch::BrowseFolder(const QString& start) {
    return qzo::platform::AskFolder(this, tr("トレースファイル格納フォルダの選択"),
                                    QFileInfo(start).isDir() ? start : QString(),
                                    QStringLiteral("dlgFolder"));
}

// ---------------------------------------------------------------------------
// Connection

void TfrmSQLCatch::cmbDBNameChange() {
    if (!m_tie.SwitchTo(cmbDBName, cmbDBName->currentIndex(), [this] { m_connection = OwnerForm(); })) {
        ChangeOwnerSession();
        UpdateCaption();
    }
    LoadSessionList();
}

void TfrmSQLCatch::DBChange() {
    const QSignalBlocker block(cmbDBName);
    m_tie.Refill(cmbDBName, true, {});
}

// ---------------------------------------------------------------------------
// Sessions and the display run

void TfrmSQLCatch::LoadSessionList() {
    TqzDBForm* owner = OwnerForm();
    if (!owner)
        return;
    QSet<QString> ticked;
    for (int i = 0; i < lstSession->ItemCount(); ++i)
        if (lstSession->Items(i)->checkState(0) == Qt::Checked)
            ticked << lstSession->Items(i)->text(0);
    db::Query query(owner->dbsMain());
    const bool ticks = TraceMode() == 1;
    LoadTraceSessions(
        lstSession, query, btnUser->isChecked(), btnBG->isChecked(), owner->MYSID,
        tr("権限が不足している為、セッション情報を表示する事が出来ません。"), [&](QTreeWidgetItem* item) {
            if (ticks)
                item->setCheckState(0, ticked.contains(item->text(0)) ? Qt::Checked : Qt::Unchecked);
        });
}

void TfrmSQLCatch::rdoTraceModeClick() {
    const bool ticks = TraceMode() == 1;
    for (int i = 0; i < lstSession->ItemCount(); ++i) {
        QTreeWidgetItem* item = lstSession->Items(i);
        if (ticks)
            item->setCheckState(0, Qt::Unchecked);
        else
            item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

void TfrmSQLCatch::btnUserClick(QAction* clicked) {
    KeepOneSessionButton(clicked, btnUser, btnBG);
    Reload();
}

void TfrmSQLCatch::Reload() {
    platform::WaitCursor wait;
    LoadSessionList();
    ShowTraceResult();
}

void TfrmSQLCatch::ShowTraceResult() {
    TfrmObject* cw = Connection();
    if (!cw)
        return;
    TTraceList list;
    QString folder = StoredTraceFolder(cw->DatabaseName());
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        // The folder picked here serves this run only.
        folder = BrowseFolder(folder);
        if (folder.isEmpty())
            throw platform::EAbort();
    }
    folder = TraceFolderToRead(withoutTrailingSeparator(folder));

    // The session files are looked for in the folder this run reads.
    for (int i = 0; i < lstSession->ItemCount(); ++i) {
        QTreeWidgetItem* item = lstSession->Items(i);
        const QString name = cw->GetTraceFileName(item->text(0).trimmed().toInt(), item->text(6).toInt());
        const QString file = QFileInfo(name).fileName();
        item->setData(0, kTraceFileRole, file.isEmpty() ? QString() : folder + u'/' + file);
    }

    platform::WaitCursor wait;
    const app::TStatusScope status(connection::NavigatorLoopMessage(0, 0));
    const auto updatesBack = qScopeGuard([list = lstTrace] {
        list->setUpdatesEnabled(true);
        list->viewport()->update();
    });
    lstTrace->setUpdatesEnabled(false);
    lstTrace->clear();
    UpdateActions();

    TTraceReadContext context;
    context.fromTime = QDateTime(dtpFromDate->date(), dtpFromTime->time());
    context.merge = chkSummary->isChecked();
    context.encoding = GetFileEncoding();
    context.databaseCharset = app::DatabaseCharset(cw->dbsMain());
    context.escapePressed = [this] { return Escape(); };
    QStringList unread;
    int readCount = 0;
    bool anyTrace = false;
    // A session is marked as traced only when its file was read.
    const auto read = [&](const QString& file) {
        const TTraceReadResult r = ParseTraceFile(file, list, context);
        if (!r.ok)
            unread << QDir::toNativeSeparators(file) + QStringLiteral(" (") + r.error + u')';
        readCount += r.ok;
        anyTrace = anyTrace || r.traceLike;
        return r.ok;
    };
    int older = 0;  // files left out by the date
    const auto fresh = [&](const QString& file) {
        const QFileInfo info(file);
        const bool exists = info.exists();
        const bool isFresh = exists && info.lastModified() >= context.fromTime;
        older += exists && !isFresh;
        return isFresh;
    };
    const QStringList folderFiles = TraceFilesOf(folder);
    if (TraceMode() == 0) {
        for (const QString& file : folderFiles) {
            if (!fresh(file))
                continue;
            if (!read(file))
                continue;
            for (int i = 0; i < lstSession->ItemCount(); ++i)
                if (SessionTraceFile(lstSession->Items(i)) == file) {
                    markTraced(lstSession->Items(i));
                    break;
                }
        }
    } else {
        for (int i = 0; i < lstSession->ItemCount(); ++i) {
            QTreeWidgetItem* item = lstSession->Items(i);
            const QString file = SessionTraceFile(item);
            if (item->checkState(0) != Qt::Checked || file.isEmpty() || !fresh(file))
                continue;
            if (read(file))
                markTraced(item);
        }
    }

    for (int i = 0; i < list.Count(); ++i) {
        if (Escape()) {
            ShowMessageBox(tr("処理を中断します。"), mb::OK | mb::ICONWARNING);
            UpdateActions();
            throw platform::EAbort();
        }
        auto* row = new QTreeWidgetItem(TraceResultRow(list.Item(i)));
        for (int c = 1; c < 8; ++c)
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        lstTrace->addTopLevelItem(row);
    }
    UpdateActions();
    if (!unread.isEmpty())
        ShowMessageBox(
            tr("次のトレースファイルを読み込めませんでした。\r\n%1").arg(unread.join(QStringLiteral("\r\n"))),
            mb::OK | mb::ICONWARNING);
    // An empty list must not pass for a quiet database when the folder holds
    // nothing the reader understands.
    if ((TraceMode() == 0 && folderFiles.isEmpty()) || (readCount > 0 && !anyTrace))
        ShowMessageBox(NoTraceFilesMessage(folder), mb::OK | mb::ICONWARNING);
    else if (list.Count() == 0 && unread.isEmpty() && (readCount > 0 || older > 0))
        // The date filter left nothing: an empty list alone reads as a fault.
        ShowMessageBox(NothingNewerMessage(context.fromTime), mb::OK | mb::ICONINFORMATION);
}

QString TfrmSQLCatch::NothingNewerMessage(const QDateTime& from) {
    return tr("%1 より新しいSQL文はトレースファイルにありません。")
        .arg(from.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
}

// ---------------------------------------------------------------------------
// Actions

void TfrmSQLCatch::actStartTraceExecute() {
    ShowTraceExec(OwnerForm(), true);
}

void TfrmSQLCatch::actEndTraceExecute() {
    ShowTraceExec(OwnerForm(), false);
}

void TfrmSQLCatch::actSelectFolderExecute() {
    TqzDBForm* owner = m_connection;
    if (!owner)
        return;
    const QString database = owner->DatabaseName();
    const QString folder = BrowseFolder(StoredTraceFolder(database));
    if (folder.isEmpty())
        return;
    StoreTraceFolder(database, withoutTrailingSeparator(folder) + u'/');
}

void TfrmSQLCatch::actExplanExecute() {
    const QString sql = SelectedSQL();
    if (sql.isNull() || !OwnerForm())
        return;
    sql::TfrmSQL* window = sql::TfrmSQL::Open(OwnerForm());
    window->fraMemo->txtSQL->SetText(sql);
    window->btnExplan->setChecked(true);
    window->btnExplanClick();
    window->actExecExecute();
}

void TfrmSQLCatch::actIndexAdviserExecute() {
    const QString sql = SelectedSQL();
    if (sql.isNull() || !OwnerForm())
        return;
    TfrmIndexAdviser::OpenAndAnalyze(OwnerForm(), sql);
}

void TfrmSQLCatch::actSQLCopyExecute() {
    const QString sql = SelectedSQL();
    if (!sql.isNull())
        QGuiApplication::clipboard()->setText(sql);
}

void TfrmSQLCatch::actExcelExecute() {
    toolkit::OutputListExcel(this, lstTrace, QStringLiteral("SQLCATCH"));
}

void TfrmSQLCatch::actCopyExecute() {
    toolkit::OutputListClipboard(lstTrace, [this] { return Escape(); });
}

void TfrmSQLCatch::lstTraceMouseMove(int x) {
    QList<int> widths;
    for (int c = 0; c < lstTrace->columnCount(); ++c)
        widths << lstTrace->columnWidth(c);
    const QString hint = TraceColumnHint(TraceHintColumn(widths, x));
    if (hint.isEmpty())
        return;
    const qsizetype bar = hint.indexOf(u'|');
    lstTrace->setToolTip(hint.left(bar));
    lstTrace->setStatusTip(hint.mid(bar + 1));
}

}  // namespace qzo::tuning
