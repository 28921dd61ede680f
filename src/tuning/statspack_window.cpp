#include "tuning/statspack_window.h"

#include "app/color_scheme.h"
#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/startup.h"
#include "app/status_text.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/client_info.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "controls/memo_lexer.h"
#include "controls/tool_bar_row.h"
#include "db/connection.h"
#include "grid/grid_text.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"
#include "sql/sql_window_plus.h"
#include "toolkit/connection_tie.h"
#include "tuning/log.h"
#include "tuning/statspack_run.h"
#include "tuning/statspack_sections.h"
#include "tuning/statspack_sql.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <utility>

using namespace qzo::connection;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tuning {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzListView;

namespace {

const QString kCaption = QStringLiteral("STATSPACK");
const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\STATSPACK");
constexpr int kStatsPackImage = 116;
// How long the description of a section stays up.
constexpr int kHintMs = 10000;
const int kDefaultColumnWidths[] = {36, 140, 100};

// Places of the controls inside the groups: the captions on the left, as wide
// as the widest of them needs in the window's font, the path edits after them,
// the picker buttons after the edits.
constexpr int kCaptionLeft = 8, kCaptionGap = 8, kEditRightSpare = 8;
constexpr int kButtonWidth = 22;
constexpr int kRowTop = 20, kRowStep = 34, kRowHeight = 22;

QString scriptQuestion(const QString& kind) {
    return QCoreApplication::translate("qzo::tuning::TfrmStatsPack",
                                       "%1のSQLファイルでない可能性があります。\r\n\r\n続行しますか？")
        .arg(kind);
}

[[noreturn]] void abortWith(const QString& text, unsigned flags, QWidget* focus) {
    ShowMessageBox(text, flags);
    if (focus)
        focus->setFocus();
    throw qzo::platform::EAbort();
}

}  // namespace

// ---------------------------------------------------------------------------
// Opening

TfrmStatsPack* TfrmStatsPack::ShowWindow(TqzDBForm* owner) {
    if (!owner)
        throw qzo::platform::EAbort();
    TqzMainServices* main = qzMain();
    if (main && main->FindWindow(&TfrmStatsPack::staticMetaObject,
                                 kCaption + QStringLiteral(" - ") + owner->ConnectionText(), true))
        throw qzo::platform::EAbort();
    QObject* parent = main ? static_cast<QObject*>(main->MainWidget()) : static_cast<QObject*>(owner);
    return CreateForm<TfrmStatsPack>(parent, owner);
}

TfrmStatsPack::TfrmStatsPack(TqzDBForm* owner)
    : m_opening(owner), m_tie(this, kCaption, [this] { return Frame(); }) {
    setObjectName(QStringLiteral("frmStatsPack"));
    setWindowTitle(kCaption);
    resize(760, 600);
    BuildComponents();
}

TfrmStatsPack::~TfrmStatsPack() = default;

void TfrmStatsPack::BuildComponents() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    actExec =
        toolkit::MakeToolAction(this, "actExec", tr("取得(&G)"), tr("スナップショットを取得します。"), 179);
    actView = toolkit::MakeToolAction(this, "actView", tr("表示(&V)"),
                                      tr("STATSPACKを実行し、結果を表示します。"), 43);
    actDelete =
        toolkit::MakeToolAction(this, "actDelete", tr("削除(&D)"), tr("スナップショットを削除します。"), 41);
    actExit = toolkit::MakeToolAction(this, "actExit", tr("終了(&X)"), tr("画面を終了します。"), 42);
    actPurge =
        toolkit::MakeToolAction(this, "actPurge", tr("選択したスナップショットを削除(&P)"), QString(), -1);
    actTruncate =
        toolkit::MakeToolAction(this, "actTruncate", tr("すべてのスナップショットを削除(&T)"), QString(), -1);

    tolCmd = toolkit::MakeCommandBar(this, {actExec, actView, actDelete, actExit});
    const toolkit::TConnectionPanel name = toolkit::MakeConnectionPanel(tolCmd);
    cmbDBName = name.combo;
    layout->addWidget(controls::BarRow(this, tolCmd, {name.panel}));

    pnlMain = new QSplitter(Qt::Vertical, this);
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    pnlTop = new QWidget(pnlMain);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setMinimumHeight(2 + 196 + 2);
    pnlTop->installEventFilter(this);

    grpSnapshot = new QGroupBox(tr(" スナップショットの選択 "), pnlTop);
    grpSnapshot->setObjectName(QStringLiteral("grpSnapshot"));
    grpSnapshot->setGeometry(2, 2, 290, 196);
    auto* snapLayout = new QVBoxLayout(grpSnapshot);
    snapLayout->setContentsMargins(6, 4, 6, 6);
    lstSnapshot = new TqzListView(grpSnapshot);
    lstSnapshot->setObjectName(QStringLiteral("lstSnapshot"));
    lstSnapshot->setMultiSelect(true);
    lstSnapshot->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstSnapshot->setHeaderLabels({QStringLiteral("ID"), tr("取得日"), tr("取得レベル")});
    lstSnapshot->setColumnAlignment(1, Qt::AlignRight);
    lstSnapshot->setColumnAlignment(2, Qt::AlignRight);
    lstSnapshot->header()->resizeSection(0, 36);
    lstSnapshot->header()->resizeSection(1, 140);
    lstSnapshot->header()->resizeSection(2, 80);
    lstSnapshot->setContextMenuPolicy(Qt::CustomContextMenu);
    snapLayout->addWidget(lstSnapshot);

    const QStringList captions = {tr("レポート出力実行ファイル"), tr("レポート出力場所"),
                                  tr("指定削除実行ファイル"), tr("全件削除実行ファイル")};
    auto pathRow = [this](QGroupBox* group, const char* labelName, const char* editName,
                          const char* buttonName, const QString& caption, QLineEdit*& edit,
                          QToolButton*& button) {
        auto* label = new QLabel(caption, group);
        label->setObjectName(QString::fromLatin1(labelName));
        m_captionLabels << label;
        edit = new QLineEdit(group);
        edit->setObjectName(QString::fromLatin1(editName));
        button = new QToolButton(group);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setText(QStringLiteral("..."));
    };
    grpReport = new QGroupBox(tr(" レポート表示設定 "), pnlTop);
    grpReport->setObjectName(QStringLiteral("grpReport"));
    grpReport->setGeometry(296, 2, 400, 96);
    pathRow(grpReport, "lblStatsPack", "txtStatsPack", "btnStatsPack", captions[0], txtStatsPack,
            btnStatsPack);
    pathRow(grpReport, "lblReportFile", "txtReportFile", "btnReportFile", captions[1], txtReportFile,
            btnReportFile);
    grpDelete = new QGroupBox(tr(" スナップショット削除設定 "), pnlTop);
    grpDelete->setObjectName(QStringLiteral("grpDelete"));
    grpDelete->setGeometry(296, 102, 400, 96);
    pathRow(grpDelete, "lblPurge", "txtPurge", "btnPurge", captions[2], txtPurge, btnPurge);
    pathRow(grpDelete, "lblTruncate", "txtTruncate", "btnTruncate", captions[3], txtTruncate, btnTruncate);

    txtLog = new TqzMemo(pnlMain);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->SetReadOnly(true);
    txtLog->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog->viewport()->installEventFilter(this);
    pnlMain->addWidget(pnlTop);
    pnlMain->addWidget(txtLog);
    pnlMain->setStretchFactor(1, 1);
    layout->addWidget(pnlMain, 1);

    popStatspack = new QMenu(this);
    popStatspack->setObjectName(QStringLiteral("popStatspack"));
    mnuPurge = popStatspack->addAction(actPurge->text());
    mnuPurge->setObjectName(QStringLiteral("mnuPurge"));
    mnuTruncate = popStatspack->addAction(actTruncate->text());
    mnuTruncate->setObjectName(QStringLiteral("mnuTruncate"));

    qrySQL = std::make_unique<TqzFormQuery>(this);

    auto guarded = [this](void (TfrmStatsPack::*fn)()) {
        return [this, fn] { platform::Guard([this, fn] { (this->*fn)(); }); };
    };
    connect(actExec, &QAction::triggered, this, guarded(&TfrmStatsPack::actExecExecute));
    connect(actView, &QAction::triggered, this, guarded(&TfrmStatsPack::actViewExecute));
    connect(actDelete, &QAction::triggered, this, guarded(&TfrmStatsPack::actPurgeExecute));
    connect(actPurge, &QAction::triggered, this, guarded(&TfrmStatsPack::actPurgeExecute));
    connect(actTruncate, &QAction::triggered, this, guarded(&TfrmStatsPack::actTruncateExecute));
    connect(mnuPurge, &QAction::triggered, actPurge, &QAction::trigger);
    connect(mnuTruncate, &QAction::triggered, actTruncate, &QAction::trigger);
    connect(actExit, &QAction::triggered, this, [this] { Frame()->close(); });
    connect(btnStatsPack, &QToolButton::clicked, this, guarded(&TfrmStatsPack::btnStatsPackClick));
    connect(btnReportFile, &QToolButton::clicked, this, guarded(&TfrmStatsPack::btnReportFileClick));
    connect(btnPurge, &QToolButton::clicked, this, guarded(&TfrmStatsPack::btnPurgeClick));
    connect(btnTruncate, &QToolButton::clicked, this, guarded(&TfrmStatsPack::btnTruncateClick));
    connect(cmbDBName, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { platform::Guard([this, index] { cmbDBNameChange(index); }); });
    connect(lstSnapshot, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
    connect(lstSnapshot, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        UpdateActions();
        mnuPurge->setEnabled(actPurge->isEnabled());
        mnuTruncate->setEnabled(actTruncate->isEnabled());
        popStatspack->popup(lstSnapshot->viewport()->mapToGlobal(p));
    });
}

void TfrmStatsPack::AfterCreate() {
    CreateTaskButton();
    SetTaskImage(kStatsPackImage);
    TqzDBForm* owner = m_opening ? m_opening.data() : OwnerForm();
    if (!owner)
        throw qzo::platform::EAbort();
    SetOwnerForm(owner);
    m_tie.Follow(owner);

    PrepareViewer();
    txtStatsPack->setText(G_StatsOption.StatsPack);
    txtReportFile->setText(G_StatsOption.Report);
    txtPurge->setText(G_StatsOption.Purge);
    txtTruncate->setText(G_StatsOption.Truncate);
    FSQLPlus = qzo::sql::FindSQLPlusPath(G_Option.SQLPlus, OracleHomeDir, OCIDLL);
    SetDefaultFiles();

    cmbDBName->clear();
    const int own = toolkit::FillConnectionCombo(cmbDBName, owner);
    if (own >= 0) {
        cmbDBName->setCurrentIndex(own);
        cmbDBNameChange(own);
    } else {
        // Without a main window's list the window still works for its owner.
        ApplyEntry(owner);
        if (!IsStatsPackUser()) {
            ShowMessageBox(tr("STATSPACK専用のユーザーで接続してください。"), mb::OK | mb::ICONINFORMATION);
            throw qzo::platform::EAbort();
        }
    }

    if (!TryLoadSnapshots()) {
        ShowMessageBox(tr("情報を取得できませんでした。\r\n画面を終了します。"), mb::OK | mb::ICONWARNING);
        throw qzo::platform::EAbort();
    }
    FIsCreate = true;
    FIndex = cmbDBName->currentIndex();
    FormResize();
    UpdateActions();
}

void TfrmStatsPack::PrepareViewer() {
    GetItemDescTable(ValueList, DescList);
    // The selection is written in the string tokens' background colour; the
    // section titles (reserved words of the phrase mode) stand on the marking
    // colour, in the reserved words' colour where it reads there. Kept when the
    // colour scheme changes.
    const QStringList titles = SectionReserveWords(ValueList);
    TqzMemo* log = txtLog;
    txtLog->SetAfterAssign([log, titles] {
        log->SetReserveWordList(titles);
        if (QsciLexer* lexer = log->lexer()) {
            log->setSelectionForegroundColor(lexer->paper(TqzMemoLexer::Str));
            const QColor back = qzo::app::SchemeColor(qzo::app::TSchemeRole::EditorHit);
            lexer->setPaper(back, TqzMemoLexer::Reserve);
            lexer->setColor(qzo::app::ReadableTextOn(back, lexer->color(TqzMemoLexer::Reserve)),
                            TqzMemoLexer::Reserve);
        }
    });
}

void TfrmStatsPack::SetDefaultFiles() {
    TStatsPackFiles files{txtStatsPack->text(), txtReportFile->text(), txtPurge->text(), txtTruncate->text()};
    files = StatsPackDefaultFiles(files, OracleHomeInUse(), G_sDocDir);
    txtStatsPack->setText(files.statsPack);
    txtReportFile->setText(files.report);
    txtPurge->setText(files.purge);
    txtTruncate->setText(files.truncate);
}

// ---------------------------------------------------------------------------
// Connection

void TfrmStatsPack::ApplyEntry(TqzDBForm* form) {
    SetOwnerForm(form);
    ChangeOwnerSession();
    qrySQL->Close();
    m_tie.Watch(form);
}

bool TfrmStatsPack::IsStatsPackUser() {
    qzo::platform::WaitCursor wait;
    qrySQL->Close();
    qrySQL->SetSQL(kStatsPackUserSQL);
    qrySQL->Open();
    const bool owner = !qrySQL->Eof() && qrySQL->FieldCount() >= 2 &&
                       IsStatsPackUserRow(qrySQL->Fields(0).AsString(), qrySQL->Fields(1).AsString());
    qrySQL->Close();
    return owner;
}

void TfrmStatsPack::cmbDBNameChange(int index) {
    TqzDBForm* form = ComboDBForm(cmbDBName, index);
    if (!form)
        return;
    const int previous = FIndex;
    ApplyEntry(form);
    if (!IsStatsPackUser()) {
        if (!FIsCreate) {
            ShowMessageBox(tr("STATSPACK専用のユーザーで接続してください。"), mb::OK | mb::ICONINFORMATION);
            throw qzo::platform::EAbort();
        }
        ShowMessageBox(tr("STATSPACK専用のユーザーで接続している必要があります。"),
                       mb::OK | mb::ICONINFORMATION);
        ReturnToEntry(previous);
        return;
    }
    FIndex = index;
    m_tie.ShowCaption(form);
    // A list that cannot be read is tried once more; while the window opens its
    // own load reports the failure.
    if (TryLoadSnapshots() || TryLoadSnapshots() || !FIsCreate)
        return;
    ShowMessageBox(tr("情報を取得できませんでした。"), mb::OK | mb::ICONWARNING);
    ReturnToEntry(previous);
    TryLoadSnapshots();
}

void TfrmStatsPack::ReturnToEntry(int index) {
    FIndex = index;
    cmbDBName->setCurrentIndex(index);
    TqzDBForm* form = ComboDBForm(cmbDBName, index);
    if (!form)
        return;
    ApplyEntry(form);
    m_tie.ShowCaption(form);
}

void TfrmStatsPack::DBChange() {
    const int own = toolkit::FillConnectionCombo(cmbDBName, OwnerForm());
    if (own < 0) {
        Frame()->close();
        return;
    }
    cmbDBName->setCurrentIndex(own);
    FIndex = own;
}

// ---------------------------------------------------------------------------
// Snapshot list

void TfrmStatsPack::LoadSnapshots() {
    qzo::platform::WaitCursor wait;
    qrySQL->Close();
    qrySQL->SetSQL(kSnapshotListSQL);
    qrySQL->Open();
    auto text = [this](int i) {
        const qzo::db::Field& f = qrySQL->Fields(i);
        return qzo::grid::FieldDisplayText(f.info(), f.Value());
    };
    // The snapshots shown stay until the new list is read whole: a read that
    // fails part-way (a lost session, Esc) never passes part of them for all.
    QList<QTreeWidgetItem*> items;
    const auto unused = qScopeGuard([&items] { qDeleteAll(items); });
    while (!qrySQL->Eof()) {
        auto* item = new QTreeWidgetItem(QStringList{text(0), text(1), QStringLiteral("LEVEL") + text(2)});
        items << item;
        for (int c = 0; c < lstSnapshot->columnCount(); ++c)
            item->setTextAlignment(c, Qt::Alignment(lstSnapshot->headerItem()->textAlignment(c)));
        qrySQL->Next();
    }
    qrySQL->Close();
    lstSnapshot->clear();
    lstSnapshot->addTopLevelItems(std::exchange(items, {}));
    UpdateActions();
}

bool TfrmStatsPack::TryLoadSnapshots() {
    try {
        LoadSnapshots();
        return true;
    } catch (const qzo::platform::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        qCWarning(lc) << "the snapshot list could not be read:" << e.what();
        return false;
    }
}

QStringList TfrmStatsPack::SelectedIds() const {
    QStringList ids;
    for (int i = 0; i < lstSnapshot->ItemCount(); ++i)
        if (lstSnapshot->Items(i)->isSelected())
            ids << lstSnapshot->Items(i)->text(0);
    return ids;
}

void TfrmStatsPack::UpdateActions() {
    const int selected = int(lstSnapshot->selectedItems().size());
    actView->setEnabled(selected == 2);
    actDelete->setEnabled(selected >= 1);
    actPurge->setEnabled(selected >= 1);
    actTruncate->setEnabled(lstSnapshot->ItemCount() >= 1);
}

// ---------------------------------------------------------------------------
// Taking a snapshot

void TfrmStatsPack::actExecExecute() {
    const int dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
    const int position = InputComboQuery(
        ApplicationTitle(), tr("スナップショットを取得します。\r\n取得レベルを選択してください。"),
        kDefaultLevelIndex, StatsPackLevelItems(dbVer));
    // The snapshot commits the rows it writes, and with them the session's own.
    if (position < 0 || !OwnerForm() ||
        !qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("スナップショットの取得")))
        return;
    try {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(StatsPackSnapBlock(dbVer, StatsPackLevel(position)));
        OwnerForm()->dbsMain()->CommittedByCall();
    } catch (const qzo::platform::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (qzo::app::TellIfCancelled(e))
            throw qzo::platform::EAbort();
        qCWarning(lc) << "STATSPACK snapshot failed:" << e.what();
        abortWith(tr("スナップショットの取得に失敗しました。"), mb::OK | mb::ICONWARNING, nullptr);
    }
    LoadSnapshots();
    ShowMessageBox(tr("スナップショットを取得しました。"), mb::OK | mb::ICONINFORMATION);
}

// ---------------------------------------------------------------------------
// SQL*Plus runs

bool TfrmStatsPack::RunBatch(const QString& script, const TStatsPackInput& input, const QString& reportFile,
                             TqzMemo* memo) {
    m_lastRun = {};
    try {
        const qzo::db::Connection* connection = OwnerForm() ? OwnerForm()->dbsMain() : nullptr;
        if (!connection)
            return false;
        const auto& params = connection->Params();
        TStatsPackLogon logon{
            params.Values(QStringLiteral("User_Name")), params.Values(QStringLiteral("Password")),
            params.Values(QStringLiteral("Database")), params.Values(QStringLiteral("AuthMode"))};
        TStatsPackRun run;
        run.sqlPlus = FSQLPlus;
        run.connectCommand = StatsPackConnectCommand(logon, G_Option.UseLowerName);
        run.startCommand = StatsPackStartCommand(script);
        run.before = input.before;
        run.answers = input.after;
        run.workingDirectory =
            G_Option.TempDir.trimmed().isEmpty() ? qzo::platform::tempFolder() : G_Option.TempDir.trimmed();
        run.nlsLang = G_Option.NLS_LANG;
        run.password = logon.password;
        m_lastRun = RunStatsPackScript(run);
        if (!m_lastRun.finished) {
            qCWarning(lc).noquote() << "SQL*Plus run failed:" << m_lastRun.error;
            return false;
        }
        if (!memo)
            return true;
        if (!QFileInfo(reportFile).isFile())
            return false;
        // SQL*Plus spools the report in the character set of its NLS_LANG.
        QFile file(reportFile);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QString text = qzo::platform::decodeTextAs(file.readAll(), StatsPackCharset(run.nlsLang)).text;
        text.replace(QLatin1Char('\f'), QLatin1Char(' '));
        memo->SetText(text);
        memo->repaint();
        return true;
    } catch (const qzo::platform::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        qCWarning(lc) << "SQL*Plus run failed:" << e.what();
        m_lastRun.error = QString::fromUtf8(e.what());
        return false;
    }
}

void TfrmStatsPack::ShowRunFailure(const QString& text, unsigned flags) {
    ShowMessageBox(StatsPackFailureMessage(text, m_lastRun), flags);
}

void TfrmStatsPack::CheckScript(QLineEdit* edit, const QStringList& expectedNames, const QString& question) {
    const QString path = edit->text().trimmed();
    if (path.isEmpty())
        abortWith(tr("使用するSQLファイルを指定してください。"), mb::OK | mb::ICONWARNING, edit);
    if (!QFileInfo(path).isFile())
        abortWith(tr("指定したSQLファイルが存在していません。"), mb::OK | mb::ICONWARNING, edit);
    if (!IsExpectedScript(path, expectedNames) &&
        ShowMessageBox(question, mb::YESNO | mb::ICONQUESTION) != mb::IDYES) {
        edit->setFocus();
        throw qzo::platform::EAbort();
    }
}

void TfrmStatsPack::actViewExecute() {
    const QList<QTreeWidgetItem*> selected = lstSnapshot->selectedItems();
    if (selected.size() != 2)
        abortWith(tr("スナップショットを2つ選択する必要があります。"), mb::OK | mb::ICONWARNING, lstSnapshot);
    if (txtStatsPack->text().trimmed().isEmpty())
        abortWith(tr("使用するSQLファイルを指定してください。"), mb::OK | mb::ICONWARNING, txtStatsPack);
    if (txtReportFile->text().trimmed().isEmpty())
        abortWith(tr("レポートの出力場所を指定してください。"), mb::OK | mb::ICONWARNING, txtReportFile);
    CheckScript(txtStatsPack, {QStringLiteral("SPREPORT.SQL"), QStringLiteral("STATSREP.SQL")},
                scriptQuestion(tr("レポート出力用")));
    if (ShowMessageBox(tr("STATSPACKのレポート出力を実行しますか？"), mb::YESNO | mb::ICONQUESTION) !=
        mb::IDYES)
        return;

    const QString script = txtStatsPack->text().trimmed();
    const QString report = txtReportFile->text().trimmed();
    // The name goes to SQL*Plus inside a quoted DEFINE, which has no escape for the quote.
    if (report.contains(u'\''))
        abortWith(tr("レポートの出力場所に「'」は使用できません。"), mb::OK | mb::ICONWARNING, txtReportFile);
    bool done = false;
    QString folderError;
    // A report that fails before SQL*Plus starts (an old report that cannot be
    // removed) must not be told with an earlier run's output, nor as the stop
    // that ended it.
    m_lastRun = {};
    {
        qzo::platform::WaitCursor wait;
        txtLog->clear();
        txtLog->SetText(tr("レポートファイルの生成中..."));
        txtLog->repaint();
        try {
            // An old report must not pass for the new one.
            const bool oldGone = !QFileInfo::exists(report) || QFile::remove(report);
            const auto range = ReportSnapRange(selected[0]->text(0), selected[1]->text(0));
            if (oldGone && range) {
                G_StatsOption.StatsPack = txtStatsPack->text();
                G_StatsOption.Report = txtReportFile->text();
                const int dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
                // SQL*Plus's SPOOL makes no folder: a fresh account has no
                // ~/Documents yet.
                const QString folder = QFileInfo(report).absolutePath();
                if (!QDir().mkpath(folder)) {
                    folderError = folder;
                } else {
                    done = RunBatch(script,
                                    ReportInput(range->first, range->second, ReportFileAnswer(dbVer, report)),
                                    report, txtLog);
                }
            }
        } catch (const qzo::platform::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            qCWarning(lc) << "STATSPACK report failed:" << e.what();
        }
    }
    if (!folderError.isEmpty()) {
        ShowMessageBox(tr("レポートの出力先フォルダを作成できませんでした。\r\n%1").arg(folderError),
                       mb::OK | mb::ICONERROR);
        throw qzo::platform::EAbort();
    }
    if (!done) {
        // The whole of what SQL*Plus printed stays in the log for the user to read.
        if (!m_lastRun.output.isEmpty())
            txtLog->SetText(m_lastRun.output.join(QLatin1Char('\n')));
        if (m_lastRun.stopped) {
            // The old report went before the run: what is there now is the
            // stopped run's part of a report, which must not pass for one.
            QFile::remove(report);
            qzo::app::CancelledStatus();
            throw qzo::platform::EAbort();
        }
        ShowRunFailure(tr("STATSPACKの実行に失敗しました。"), mb::OK | mb::ICONERROR);
        throw qzo::platform::EAbort();
    }
    ShowMessageBox(tr("STATSPACKの実行が完了しました。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmStatsPack::actPurgeExecute() {
    CheckScript(txtPurge, {QStringLiteral("SPPURGE.SQL")}, scriptQuestion(tr("指定削除用")));
    if (ShowMessageBox(tr("選択したスナップショットを削除しますか？"), mb::YESNO | mb::ICONQUESTION) !=
        mb::IDYES)
        return;
    QStringList failed;
    TStatsPackRunResult failure;  // the last failed run's
    bool stopped = false;
    try {
        qzo::platform::WaitCursor wait;
        G_StatsOption.Purge = txtPurge->text();
        const QString script = txtPurge->text().trimmed();
        for (const QString& id : SelectedIds()) {
            if (RunBatch(script, PurgeInput(id), QString(), nullptr))
                continue;
            // Esc is the end of the whole purge, not of one snapshot's run.
            if ((stopped = m_lastRun.stopped))
                break;
            failed << id;
            failure = m_lastRun;
        }
        LoadSnapshots();
    } catch (const qzo::platform::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        qCWarning(lc) << "STATSPACK purge failed:" << e.what();
        ShowMessageBox(tr("スナップショットの削除に失敗しました。"), mb::OK | mb::ICONINFORMATION);
        return;
    }
    // The snapshots whose run failed are still there: say which.
    if (!failed.isEmpty()) {
        m_lastRun = failure;
        ShowRunFailure(
            tr("スナップショットの削除に失敗しました。\r\nID: %1").arg(failed.join(QStringLiteral(", "))),
            mb::OK | mb::ICONINFORMATION);
    }
    if (stopped)
        qzo::app::CancelledStatus();
    else if (failed.isEmpty())
        ShowMessageBox(tr("スナップショットを削除しました。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmStatsPack::actTruncateExecute() {
    CheckScript(txtTruncate, {QStringLiteral("SPTRUNC.SQL")}, scriptQuestion(tr("全件削除用")));
    if (ShowMessageBox(tr("すべてのスナップショットを削除しますか？"), mb::YESNO | mb::ICONQUESTION) !=
        mb::IDYES)
        return;
    G_StatsOption.Truncate = txtTruncate->text();
    bool done = false;
    {
        qzo::platform::WaitCursor wait;
        done = RunBatch(txtTruncate->text().trimmed(), TruncateInput(), QString(), nullptr);
    }
    if (done)
        ShowMessageBox(tr("スナップショットを削除しました。"), mb::OK | mb::ICONINFORMATION);
    else if (!m_lastRun.stopped)
        ShowRunFailure(tr("スナップショットの削除に失敗しました。"), mb::OK | mb::ICONWARNING);
    LoadSnapshots();
    if (!done && m_lastRun.stopped)
        qzo::app::CancelledStatus();
}

// ---------------------------------------------------------------------------
// File pickers

void TfrmStatsPack::PickScript(QLineEdit* edit, const char* name, const QString& title) {
    const QFileInfo current(edit->text().trimmed());
    const bool none = edit->text().trimmed().isEmpty();
    const QString file =
        qzo::platform::AskOpenFile(this, title, none ? QString() : current.absolutePath(),
                                   {tr("SQLファイル(*.sql)"), tr("すべてのファイル(*)")},
                                   none ? QString() : current.fileName(), QString::fromLatin1(name));
    if (file.isEmpty())
        return;
    edit->setText(file);
}

void TfrmStatsPack::btnStatsPackClick() {
    PickScript(txtStatsPack, "dlgStatsPack", tr("レポート出力実行ファイルの選択"));
}

void TfrmStatsPack::btnPurgeClick() {
    PickScript(txtPurge, "dlgPurge", tr("指定削除実行ファイルの選択"));
}

void TfrmStatsPack::btnTruncateClick() {
    PickScript(txtTruncate, "dlgTruncate", tr("全件削除実行ファイルの選択"));
}

void TfrmStatsPack::btnReportFileClick() {
    const QFileInfo current(txtReportFile->text().trimmed());
    const bool given = !txtReportFile->text().trimmed().isEmpty();
    QString path =
        qzo::platform::AskSaveFile(this, tr("レポート出力の設定"), given ? current.absolutePath() : QString(),
                                   {tr("レポートファイル(*.LST)"), tr("すべてのファイル(*)")},
                                   given ? current.fileName() : QString(), QStringLiteral("dlgReportFile"));
    // A report run replaces the file at this path unasked: the file of a
    // completed name, which the dialog did not ask about, is asked about here.
    path = CompletedSaveName(path, QStringLiteral(".LST"));
    if (path.isEmpty())
        return;
    txtReportFile->setText(path);
}

// ---------------------------------------------------------------------------
// Layout

void TfrmStatsPack::FormResize() {
    // The snapshot list is as wide as its columns; the path groups take the rest.
    int listWidth =
        lstSnapshot->frameWidth() * 2 + lstSnapshot->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
    for (int i = 0; i < lstSnapshot->header()->count(); ++i)
        listWidth += lstSnapshot->header()->sectionSize(i);
    lstSnapshot->setMinimumWidth(listWidth);
    // The captions as wide and high as their own font needs (the window's font
    // is known only once it is polished, and may change): the edits begin after
    // the widest.
    int captionWidth = 0, captionHeight = kRowHeight - 4;
    for (const QLabel* label : m_captionLabels) {
        captionWidth = std::max(captionWidth, label->sizeHint().width());
        captionHeight = std::max(captionHeight, label->sizeHint().height());
    }
    m_editLeft = kCaptionLeft + captionWidth + kCaptionGap;
    for (int i = 0; i < m_captionLabels.size(); ++i)
        m_captionLabels[i]->setGeometry(kCaptionLeft,
                                        kRowTop + (i % 2) * kRowStep + (kRowHeight - captionHeight) / 2,
                                        captionWidth, captionHeight);
    grpSnapshot->setGeometry(2, 2, grpSnapshot->minimumSizeHint().width(), grpSnapshot->height());
    const int left = grpSnapshot->geometry().right() + 5;
    const int editSpare = m_editLeft + 2 + kButtonWidth + kEditRightSpare;  // group width less the edit width
    const int width = std::max(pnlTop->width() - left - 2, editSpare + 40);
    for (QGroupBox* group : {grpReport, grpDelete}) {
        group->setGeometry(left, group->y(), width, group->height());
        const QList<QLineEdit*> edits = group == grpReport ? QList<QLineEdit*>{txtStatsPack, txtReportFile}
                                                           : QList<QLineEdit*>{txtPurge, txtTruncate};
        const QList<QToolButton*> buttons = group == grpReport
                                                ? QList<QToolButton*>{btnStatsPack, btnReportFile}
                                                : QList<QToolButton*>{btnPurge, btnTruncate};
        for (int row = 0; row < 2; ++row) {
            QLineEdit* edit = edits[row];
            edit->setGeometry(m_editLeft, kRowTop + row * kRowStep, width - editSpare, kRowHeight);
            buttons[row]->setGeometry(edit->x() + edit->width() + 2, edit->y(), kButtonWidth, kRowHeight);
        }
    }
}

bool TfrmStatsPack::eventFilter(QObject* watched, QEvent* e) {
    if (watched == pnlTop && (e->type() == QEvent::Resize || e->type() == QEvent::FontChange)) {
        FormResize();
    } else if (txtLog && watched == txtLog->viewport() && e->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        platform::Guard([this] { txtLogClick(); });
    } else if (txtLog && watched == txtLog->viewport() && e->type() == QEvent::ToolTip) {
        // The memo has no hint of its own: the window's (the description of the
        // last title clicked) shows over it.
        if (!FHint.isEmpty())
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), FHint, txtLog, QRect(), kHintMs);
        else
            QToolTip::hideText();
        return true;
    }
    return TqzForm::eventFilter(watched, e);
}

void TfrmStatsPack::LoadLayout() {
    TqzForm::LoadLayout();
    TqzRegistry& reg = qzRegistry();
    const bool stored = reg.OpenKey(kLayoutKey, false);
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("COL%1").arg(i + 1);
        // A column never stored is wide enough for its title.
        const int fitted = std::max(kDefaultColumnWidths[i], lstSnapshot->header()->sectionSizeHint(i));
        const int width = stored ? reg.GetInteger(name, fitted) : fitted;
        lstSnapshot->header()->resizeSection(i, std::max(width, 0));
    }
    if (stored)
        reg.CloseKey();
    FormResize();
}

void TfrmStatsPack::SaveLayout() {
    TqzForm::SaveLayout();
    TqzRegistry& reg = qzRegistry();
    if (reg.OpenKey(kLayoutKey, true)) {
        try {
            for (int i = 0; i < 3; ++i)
                reg.WriteInteger(QStringLiteral("COL%1").arg(i + 1), lstSnapshot->header()->sectionSize(i));
        } catch (...) {
            // a layout that cannot be stored is not worth a message
        }
        reg.CloseKey();
    }
}

// ---------------------------------------------------------------------------
// Report viewer

void TfrmStatsPack::txtLogClick() {
    txtLog->SelectWordFromCaretStatsPack();
    FHint = SectionDescription(ValueList, DescList, txtLog->SelText());
    if (FHint.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), FHint, txtLog, QRect(), kHintMs);
}

}  // namespace qzo::tuning
