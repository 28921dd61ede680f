#include "transfer/expdp_window.h"

#include "app/options.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/wait_cursor.h"
#include "transfer/select_panel.h"
#include "transfer/tool_release.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

using namespace qzo::app;

namespace qzo::transfer {

using controls::TqzListView;
using controls::TqzStrEdit;

namespace {

// The option page's design size: its scroll ranges never shrink below it.
constexpr int kOptionWidth = 699;
constexpr int kOptionHeight = 600;

QWidget* labelled(const QString& caption, QWidget* control, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(caption, box));
    row->addWidget(control, 1);
    return box;
}

}  // namespace

QString TfrmExpdp::CaptionOf(const TqzDBForm* connection) {
    return tr("エクスポート DataPump - %1").arg(connection ? connection->ConnectionText() : QString());
}

TfrmExpdp* TfrmExpdp::ShowWindow(TqzDBForm* owner, int mode, const QString& items) {
    return OpenWindow<TfrmExpdp>(owner, mode, items);
}

TfrmExpdp::TfrmExpdp(TqzDBForm* connection, int mode, const QString& items)
    : TExportWindow(TTransferTool::Expdp, connection, mode, items) {
    NameToolWindow(QStringLiteral("Expdp"));
    BuildSelectPage();
    BuildOptionPage();
    AddSelectOptionLogPages();
    connect(btnExec, &QAction::triggered, this, [this] { btnExecClick(); });
    connect(rdoMode, &TRadioGroup::clicked, this, [this] { rdoModeClick(); });
    connect(chkLog, &QCheckBox::clicked, this, [this] { chkLogClick(); });
    connect(pagMain, &QTabWidget::currentChanged, this, [this] { pagExpdpChange(); });
}

TfrmExpdp::~TfrmExpdp() = default;

void TfrmExpdp::BuildSelectPage() {
    QVBoxLayout* page = BeginExportPage();
    auto* fileRow = new QHBoxLayout;
    cmbExpdpDirObj = ListCombo(tabSelect, "cmbExpdpDirObj");
    fileRow->addWidget(labelled(tr("ディレクトリオブジェクト"), cmbExpdpDirObj, tabSelect), 1);
    txtExpdpFile = new TqzStrEdit(tabSelect);
    txtExpdpFile->setObjectName(QStringLiteral("txtExpdpFile"));
    fileRow->addWidget(labelled(tr("ファイル名"), txtExpdpFile, tabSelect), 1);
    chkReuseDump = new QCheckBox(tr("ダンプファイルを上書きする"), tabSelect);
    chkReuseDump->setObjectName(QStringLiteral("chkReuseDump"));
    fileRow->addWidget(chkReuseDump);
    page->addLayout(fileRow);
    FinishExportPage(page);
}

void TfrmExpdp::BuildOptionPage() {
    QGridLayout* grid = BeginOptionPage(kOptionWidth, kOptionHeight);

    grid->addWidget(MakeLogGroup("cmbExpdpLogDirObj", cmbExpdpLogDirObj), 2, 0, 1, 2);
    grid->addWidget(chkBackground, 3, 0, 1, 2);
    grid->addWidget(MakeObjectGroup(tr(" 同時にエクスポートするオブジェクト ")), 4, 0, 1, 2);
    grid->addWidget(MakeLogonPanel(), 2, 2, 3, 2);

    auto* compression = new QGroupBox(tr("圧縮設定"), tabOption);
    compression->setObjectName(QStringLiteral("grpCompression"));
    auto* compLayout = new QHBoxLayout(compression);
    cmbCompTarget = ListCombo(compression, "cmbCompTarget",
                              {QStringLiteral("ALL"), QStringLiteral("DATA_ONLY"),
                               QStringLiteral("METADATA_ONLY"), QStringLiteral("NONE")},
                              QStringLiteral("METADATA_ONLY"));
    cmbCompLevel = ListCombo(
        compression, "cmbCompLevel",
        {QStringLiteral("BASIC"), QStringLiteral("HIGH"), QStringLiteral("LOW"), QStringLiteral("MEDIUM")},
        QStringLiteral("BASIC"));
    compLayout->addWidget(labelled(tr("対象"), cmbCompTarget, compression));
    compLayout->addWidget(labelled(tr("圧縮レベル"), cmbCompLevel, compression));
    grid->addWidget(compression, 5, 0, 1, 2);
    grid->addWidget(MakeParallelGroup(), 5, 2, 1, 2);
    FinishOptionPage(grid, 6);
}

void TfrmExpdp::GetExpdpDirectoryObject(QStringList& list) {
    list = DirectoryObjects(kDirectoryObjectsSql);
}

void TfrmExpdp::AfterCreate() {
    OpenForOwner(kExpdpImage);

    const TExpdpOption& o = G_ExpdpOption;
    QStringList directories;
    GetExpdpDirectoryObject(directories);
    FillDirectoryCombo(cmbExpdpDirObj, directories, o.ExpdpDirObj);
    txtExpdpFile->setText(o.ExpdpFile);
    chkReuseDump->setChecked(o.ReuseDump);
    LoadLogon(o.UserID, o.Pass);
    LoadObjectKinds(o);
    cmbCompTarget->setCurrentIndex(o.CompTarget);
    cmbCompLevel->setCurrentIndex(o.CompLevel);
    txtProcessMax->setText(o.ProcessMax);
    txtPgm->setText(o.ExpPgm);
    chkBackground->setChecked(o.Background);

    FillDirectoryCombo(cmbExpdpLogDirObj, directories, o.ExpdpLogDirObj);
    chkLog->setChecked(!o.LogFile.isEmpty());
    chkLogClick();
    txtLogFile->setText(o.LogFile);

    txtNLSLANG->setText(G_Option.NLS_LANG);
    txtOption->setText(o.Parameter);
    FindToolPath();
    actHelp->setEnabled(actHelpUpdate());
    btnHelp->setEnabled(actHelp->isEnabled());

    OpenInMode();
    Preselect(m_items);
}

void TfrmExpdp::Preselect(const QString& items) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n"));
    TqzListView* all = pnlSelect2->lstAll;
    const auto takeFirst = [all](const std::function<bool(QTreeWidgetItem*)>& match) {
        for (int i = 0; i < all->ItemCount(); ++i)
            if (match(all->Items(i))) {
                delete all->takeTopLevelItem(i);
                return;
            }
    };
    for (const QString& line : items.split(breaks, Qt::SkipEmptyParts)) {
        if (m_mode == emSchemas) {
            pnlSelect2->lstSelect->AddItem(line, {QString()});
            takeFirst([&](QTreeWidgetItem* it) { return it->text(0) == line; });
        } else if (m_mode == emTables) {
            const qsizetype dot = line.indexOf(QLatin1Char('.'));
            const QString owner = dot < 0 ? line : line.left(dot);
            const QString name = dot < 0 ? QString() : line.mid(dot + 1);
            if (owner.isEmpty())
                continue;
            pnlSelect2->lstSelect->AddItem(owner, {name});
            takeFirst([&](QTreeWidgetItem* it) { return it->text(0) == owner && it->text(1) == name; });
        }
    }
}

void TfrmExpdp::chkLogClick() {
    const bool on = chkLog->isChecked();
    if (!on) {
        txtLogFile->clear();
        cmbExpdpLogDirObj->setCurrentIndex(-1);
    }
    txtLogFile->setEnabled(on);
    cmbExpdpLogDirObj->setEnabled(on);
}

void TfrmExpdp::pagExpdpChange() {
    LogPageShown();
}

void TfrmExpdp::OwnerChanged() {
    rdoModeClick();
    QStringList directories;
    GetExpdpDirectoryObject(directories);
    FillDirectoryCombo(cmbExpdpDirObj, directories, QString());
    // The log directory belongs to the connection as much as the dump directory.
    FillDirectoryCombo(cmbExpdpLogDirObj, directories, cmbExpdpLogDirObj->currentText());
    if (!chkLog->isChecked())
        cmbExpdpLogDirObj->setCurrentIndex(-1);
}

bool TfrmExpdp::Check() {
    if (!CheckMode())
        return false;
    if (cmbExpdpDirObj->currentText().trimmed().isEmpty())
        return Fail(tr("ディレクトリオブジェクトを入力して下さい。"), tabSelect, cmbExpdpDirObj);
    if (txtExpdpFile->text().trimmed().isEmpty())
        return Fail(tr("出力ファイル名を入力して下さい。"), tabSelect, txtExpdpFile);
    if (!CheckChosen(txtExpdpFile))
        return false;
    if (chkLog->isChecked() && cmbExpdpLogDirObj->currentText().trimmed().isEmpty())
        return Fail(tr("ログのディレクトリオブジェクトを入力して下さい。"), sbxOption, cmbExpdpLogDirObj);
    if (!CheckUser())
        return false;
    if (!CheckParallel(txtProcessMax))
        return false;
    return CheckLogFile() && CheckTool();
}

bool TfrmExpdp::DumpExists() {
    TqzDBForm* owner = OwnerForm();
    bool exists = false;
    // The look is a courtesy: when the folder cannot be read the tool reports a
    // clash itself, so no error here stops the run.
    try {
        db::Query q(owner->dbsMain());
        db::QueryCloser closer(q);
        q.SetSQL(kDirectoryPathSql);
        q.ParamByName(QStringLiteral("DIRECTORY_NAME")).SetAsString(cmbExpdpDirObj->currentText());
        q.Open();
        if (!q.Eof()) {
            ImpdpFilePath = ServerFolderWithSeparator(q.Fields(0).AsString());
            exists = QFileInfo::exists(ImpdpFilePath + txtExpdpFile->text()) && !chkReuseDump->isChecked();
        }
    } catch (const qzo::Error&) {
        return false;
    }
    if (exists)
        Fail(tr("指定したファイルは既に存在しています。別名で保存してください。"), tabSelect, txtExpdpFile);
    return exists;
}

void TfrmExpdp::StoreOptions() {
    TExpdpOption& o = G_ExpdpOption;
    o.ExpdpDirObj = cmbExpdpDirObj->currentText();
    o.ExpdpFile = txtExpdpFile->text();
    o.ReuseDump = chkReuseDump->isChecked();
    o.UserID = txtUserID->text();
    o.Pass = txtPass->text();
    StoreObjectKinds(o);
    o.CompTarget = cmbCompTarget->currentIndex();
    o.CompLevel = cmbCompLevel->currentIndex();
    o.ProcessMax = txtProcessMax->text();
    o.ExpPgm = txtPgm->text();
    o.Background = chkBackground->isChecked();
    o.ExpdpLogDirObj = cmbExpdpLogDirObj->currentText().trimmed();
    o.LogFile = txtLogFile->text().trimmed();
    o.Parameter = txtOption->text().trimmed();
    G_Option.NLS_LANG = txtNLSLANG->text().trimmed();
}

TExpdpRun TfrmExpdp::RunValues() const {
    TExpdpRun run;
    run.mode = rdoMode->ItemIndex();
    run.dirObj = cmbExpdpDirObj->currentText();
    run.file = txtExpdpFile->text();
    run.reuse = chkReuseDump->isChecked();
    run.log = chkLog->isChecked();
    run.logDirObj = cmbExpdpLogDirObj->currentText();
    run.logFile = txtLogFile->text();
    run.compTarget = cmbCompTarget->currentText();
    run.compLevel = cmbCompLevel->currentText();
    run.processMax = txtProcessMax->text();
    RunObjectKinds(run);
    run.entries = ChosenEntries();
    run.dbVer = OwnerForm() ? OwnerForm()->DBVer : 0;
    run.toolVer = ToolRelease(txtPgm->text());
    run.useLowerName = G_Option.UseLowerName;
    return run;
}

void TfrmExpdp::btnExecClick() {
    if (!Check() || !Confirm() || DumpExists())
        return;
    StoreOptions();
    RunTool(ExpdpParameterLines(RunValues()));
}

}  // namespace qzo::transfer
