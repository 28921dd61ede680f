#include "transfer/exp_window.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/startup.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/process_mark.h"
#include "platform/wait_cursor.h"
#include "transfer/select_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace qzo::app;

namespace qzo::transfer {

using controls::TqzListView;
using controls::TqzStrEdit;
namespace mb = platform::mb;

namespace {

constexpr int kOptionWidth = 699;
constexpr int kOptionHeight = 420;

}  // namespace

QString TfrmExp::CaptionOf(const TqzDBForm* connection) {
    return tr("エクスポート - %1").arg(connection ? connection->ConnectionText() : QString());
}

TfrmExp* TfrmExp::ShowWindow(TqzDBForm* owner, int mode, const QString& items) {
    return OpenWindow<TfrmExp>(owner, mode, items);
}

TfrmExp::TfrmExp(TqzDBForm* connection, int mode, const QString& items)
    : TExportWindow(TTransferTool::Exp, connection, mode, items) {
    NameToolWindow(QStringLiteral("Exp"));
    BuildSelectPage();
    BuildOptionPage();
    AddSelectOptionLogPages();
    connect(btnExec, &QAction::triggered, this, [this] { btnExecClick(); });
    connect(rdoMode, &TRadioGroup::clicked, this, [this] { rdoModeClick(); });
    connect(btnExpFile, &QPushButton::clicked, this, [this] { btnExpFileClick(); });
}

TfrmExp::~TfrmExp() = default;

void TfrmExp::BuildSelectPage() {
    QVBoxLayout* page = BeginExportPage();
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(tr("ファイル名"), tabSelect));
    txtExpFile = new TqzStrEdit(tabSelect);
    txtExpFile->setObjectName(QStringLiteral("txtExpFile"));
    fileRow->addWidget(txtExpFile, 1);
    btnExpFile = NamedButton(tabSelect, "btnExpFile", QStringLiteral("..."));
    fileRow->addWidget(btnExpFile);
    page->addLayout(fileRow);
    FinishExportPage(page);
}

void TfrmExp::BuildOptionPage() {
    QGridLayout* grid = BeginClassicPage(kOptionWidth, kOptionHeight);
    grid->addWidget(MakeObjectGroup(tr(" 同時にエクスポートするオブジェクト ")), 3, 0, 1, 2);
    chkCompress = NamedCheck(tabOption, "chkCompress", tr("エクステント圧縮"));
    chkCompress->setChecked(true);
    grid->addWidget(chkCompress, 3, 2, 1, 2);
    rdoIncType = new TRadioGroup(tr(" 増分エクスポートの種類 "),
                                 {tr("なし"), tr("完全"), tr("累積"), tr("増分")}, 4, tabOption);
    rdoIncType->setObjectName(QStringLiteral("rdoIncType"));
    rdoIncType->SetItemIndex(0);
    grid->addWidget(rdoIncType, 4, 0, 1, 2);
    chkConsistent = NamedCheck(tabOption, "chkConsistent", tr("表相互の一貫性"));
    grid->addWidget(chkConsistent, 4, 2, 1, 2);
    rdoStatics = new TRadioGroup(tr(" オブジェクトの分析 "),
                                 {tr("なし"), tr("見積"), tr("完全", "statistics")}, 3, tabOption);
    rdoStatics->setObjectName(QStringLiteral("rdoStatics"));
    rdoStatics->SetItemIndex(0);
    grid->addWidget(rdoStatics, 5, 0, 1, 2);
    chkRecord = NamedCheck(tabOption, "chkRecord", tr("結果をDB表に記録"));
    chkRecord->setChecked(true);
    grid->addWidget(chkRecord, 5, 2, 1, 2);

    FinishClassicPage(grid, 6);
}

void TfrmExp::AfterCreate() {
    OpenForOwner(kExpImage);

    const TExpOption& o = G_ExpOption;
    txtExpFile->setText(o.ExpFile);
    LoadLogon(o.UserID, o.Pass);
    LoadSizes(o.BufSize, o.RecSize);
    LoadObjectKinds(o);
    chkCompress->setChecked(o.Compress);
    rdoIncType->SetItemIndex(o.IncType);
    chkRecord->setChecked(o.Records);
    chkConsistent->setChecked(o.Consistent);
    rdoStatics->SetItemIndex(o.Statics);
    txtPgm->setText(o.ExpPgm);
    chkBackground->setChecked(o.Background);
    chkLog->setChecked(!o.LogFile.isEmpty());
    chkLogClick();
    txtLogFile->setText(o.LogFile);
    txtNLSLANG->setText(G_Option.NLS_LANG);
    FindToolPath();

    OpenInMode();
    Preselect(m_items);
}

void TfrmExp::Preselect(const QString& items) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n"));
    TqzListView* all = pnlSelect2->lstAll;
    const auto takeFirst = [all](const QString& owner, const QString& name) {
        for (int i = 0; i < all->ItemCount(); ++i)
            if (all->Items(i)->text(0) == owner && all->Items(i)->text(1) == name) {
                delete all->takeTopLevelItem(i);
                return;
            }
    };
    for (const QString& line : items.split(breaks, Qt::SkipEmptyParts)) {
        QString owner = line;
        QString name;
        if (m_mode == emTables) {
            const qsizetype dot = line.indexOf(QLatin1Char('.'));
            if (dot <= 0)
                continue;
            owner = line.left(dot);
            name = line.mid(dot + 1);
        } else if (m_mode != emSchemas) {
            return;
        }
        pnlSelect2->lstSelect->AddItem(owner, {name});
        takeFirst(owner, name);
    }
}

void TfrmExp::btnExpFileClick() {
    const QString name = ChooseSaveFile(this, tr("エクスポートするファイル名の設定"),
                                        {tr("エクスポートファイル(*.DMP)"), tr("すべてのファイル(*.*)")},
                                        QStringLiteral(".DMP"), txtExpFile->text());
    if (!name.isEmpty())
        txtExpFile->setText(name);
}

void TfrmExp::OwnerChanged() {
    rdoModeClick();
}

bool TfrmExp::Check() {
    if (!CheckMode())
        return false;
    if (txtExpFile->text().trimmed().isEmpty())
        return Fail(tr("出力ファイル名を入力して下さい。"), tabSelect, txtExpFile);
    // Without its folder the tool would write the bare name into its own folder,
    // past the overwrite question that looked at the typed path.
    if (const QString folder = MissingFolder(txtExpFile->text(), G_sDocDir); !folder.isEmpty())
        return Fail(MissingFolderMessage(folder), tabSelect, txtExpFile);
    return CheckChosen(txtExpFile) && CheckLogonLogAndTool();
}

bool TfrmExp::MayOverwrite() {
    if (!QFileInfo::exists(txtExpFile->text()))
        return true;
    if (ShowMessageBox(tr("指定したファイルは既に存在しています。上書きしますか？"),
                       mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) == mb::IDYES)
        return true;
    pagMain->setCurrentWidget(tabSelect);
    txtExpFile->setFocus();
    return false;
}

void TfrmExp::StoreOptions() {
    TExpOption& o = G_ExpOption;
    o.ExpFile = txtExpFile->text();
    o.UserID = txtUserID->text();
    o.Pass = txtPass->text();
    o.BufSize = ClassicNumber(txtBufSize->text());
    o.RecSize = ClassicNumber(txtRecSize->text());
    StoreObjectKinds(o);
    o.Compress = chkCompress->isChecked();
    o.IncType = rdoIncType->ItemIndex();
    o.Records = chkRecord->isChecked();
    o.Consistent = chkConsistent->isChecked();
    o.Statics = rdoStatics->ItemIndex();
    o.ExpPgm = txtPgm->text();
    o.Background = chkBackground->isChecked();
    o.LogFile = txtLogFile->text().trimmed();
    G_Option.NLS_LANG = txtNLSLANG->text().trimmed();
}

TExpRun TfrmExp::RunValues() const {
    TExpRun run;
    run.mode = rdoMode->ItemIndex();
    run.file = txtExpFile->text();
    run.log = chkLog->isChecked();
    run.logFile = txtLogFile->text();
    run.bufSize = txtBufSize->text();
    run.recSize = txtRecSize->text();
    run.compress = chkCompress->isChecked();
    RunObjectKinds(run);
    run.incType = rdoIncType->ItemIndex();
    run.record = chkRecord->isChecked();
    run.consistent = chkConsistent->isChecked();
    run.statistics = rdoStatics->ItemIndex();
    run.entries = ChosenEntries();
    run.useLowerName = G_Option.UseLowerName;
    return run;
}

namespace {

// The dump that a run of another process set aside and never took back: that
// process was ended during its run, and what lies under the dump's name is its
// half dump, if anything. The newest when there are several.
QString StaleAside(const QString& dump) {
    const QFileInfo info(dump);
    const QRegularExpression ours(QStringLiteral("^") + QRegularExpression::escape(info.fileName()) +
                                  QStringLiteral("\\.([0-9]+)(-[0-9]+)?\\.old$"));
    QFileInfo newest;
    for (const QFileInfo& f : info.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch m = ours.match(f.fileName());
        if (!m.hasMatch())
            continue;
        const qint64 pid = m.captured(1).toLongLong();
        if (pid == QCoreApplication::applicationPid() || platform::processAlive({pid}))
            continue;
        if (newest.filePath().isEmpty() || f.lastModified() > newest.lastModified())
            newest = f;
    }
    return newest.filePath();
}

}  // namespace

void TfrmExp::btnExecClick() {
    if (!Check())
        return;
    // A run ended with the program (killed, crashed, the machine down) could not
    // take its dump back: that is done now, before anything else is written.
    if (const QString dump = txtExpFile->text(); QFileInfo(dump).isAbsolute()) {
        if (const QString stale = StaleAside(dump); !stale.isEmpty()) {
            QFile::remove(dump);
            if (!QFile::rename(stale, dump))
                throw platform::Exception(
                    tr("%1 を %2 に戻せませんでした。")
                        .arg(QDir::toNativeSeparators(stale), QDir::toNativeSeparators(dump)));
            ShowMessageBox(
                tr("%1 への前回のエクスポートは終わっていなかったため、書きかけのファイルを削除し、"
                   "実行前のファイルに戻しました。")
                    .arg(QDir::toNativeSeparators(dump)),
                mb::OK | mb::ICONINFORMATION);
        }
    }
    if (!Confirm() || !MayOverwrite())
        return;
    StoreOptions();
    // exp writes its dump in place, and a run stopped by Esc, crashed or ended
    // with an error leaves a half dump that reads like a whole one. A run we
    // watch writes it while the dump that was there waits aside, and the dump
    // takes its name back unless the run ended well.
    const QString dump = txtExpFile->text();
    const bool watched = !chkBackground->isChecked() && QFileInfo(dump).isAbsolute();
    QString aside;
    if (watched && QFileInfo(dump).isFile()) {
        aside = dump + QStringLiteral(".%1.old").arg(QCoreApplication::applicationPid());
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = dump + QStringLiteral(".%1-%2.old").arg(QCoreApplication::applicationPid()).arg(n);
        if (!QFile::rename(dump, aside))
            throw platform::Exception(tr("%1 を退避できませんでした。").arg(QDir::toNativeSeparators(dump)));
    }
    QPointer<TfrmExp> self(this);
    const auto settle = [&](bool tell) {
        if (!watched || (self && m_lastRunOk)) {
            if (!aside.isEmpty())
                QFile::remove(aside);
            return;
        }
        const bool written = QFileInfo::exists(dump);
        if (written)
            QFile::remove(dump);
        if (!aside.isEmpty())
            QFile::rename(aside, dump);
        if (tell && self && written)
            ShowMessageBox((aside.isEmpty()
                                ? tr("%1 は書き込みを終えていないため削除しました。")
                                : tr("%1 は書き込みを終えていないため、実行前のファイルに戻しました。"))
                               .arg(QDir::toNativeSeparators(dump)),
                           mb::OK | mb::ICONWARNING);
    };
    try {
        RunTool(ExpParameterLines(RunValues()));
    } catch (...) {
        settle(false);
        throw;
    }
    settle(true);
}

}  // namespace qzo::transfer
