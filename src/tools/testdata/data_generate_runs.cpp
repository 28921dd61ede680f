// The generator window's runs (normal, parent-dependent, update and test) and
// its settings file.

#include "app/status_text.h"
#include "tools/testdata/data_gen_settings.h"
#include "tools/testdata/data_generate_window.h"
#include "tools/testdata/value_gen.h"

#include "app/db_probes.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/qzdoc.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query_closer.h"
#include "editors/common/object_editor.h"
#include "grid/result_frame.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTime>
#include <QTreeWidgetItem>

#include <algorithm>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::tools {

namespace mb = platform::mb;

namespace {

int BatchSize() {
    return G_Option.DataGenCommit > 0 ? G_Option.DataGenCommit : 1;
}

const char* const kEscHint =
    QT_TRANSLATE_NOOP("qzo::tools::TfrmDataGenerate", " [ESC]キーを押すと処理を中断");

// Puts the status bar back and frees the link queries on every way out.
auto RunEnd(TDataGenerator& gen) {
    return qScopeGuard([&gen] {
        app::DefaultStatus();
        gen.FreeLinkQueries();
    });
}

// The key values of the current key row into :K0, :K1, ...: they keep the
// types they were read with, as a text of a date or a number would pass through
// the session's formats and miss the row or lose its fraction.
void BindKeyValues(db::Query& q, db::Query& keyQuery, int keyCount) {
    for (int k = 0; k < keyCount; ++k) {
        db::Param& p = q.ParamByName(DataGenKeyParam(k));
        p.SetDataType(keyQuery.Fields(k).DataType());
        p.SetValue(keyQuery.Fields(k).Value());
    }
}

// The work tables of test runs that could not be dropped, kept on the
// connection window they were made through: its session may come back.
const char* const kLeftWorkTables = "qzoLeftTestTables";

void SetLoopText() {
    app::SetStatus(QCoreApplication::translate("qzo::tools::TfrmDataGenerate", kEscHint));
}

}  // namespace

// ---------------------------------------------------------------------------
// Log and questions

void TfrmDataGenerate::AddLog(const QString& line) {
    txtLog->append(line + QStringLiteral("\r\n"));
}

void TfrmDataGenerate::AddLogLines(const QString& message) {
    for (const QString& line : message.split(QStringLiteral("\r\n")))
        AddLog(line);
}

void TfrmDataGenerate::LogCount(qint64 count, qint64 startMs) {
    // The elapsed time as a time of day: it wraps after 24 hours.
    const qint64 elapsed = (platform::now().toMSecsSinceEpoch() - startMs) % (qint64(24) * 3600 * 1000);
    AddLog(tr("%1 件のデータを確定 (実行時間：%2)")
               .arg(QString::number(count),
                    QTime::fromMSecsSinceStartOfDay(int(elapsed)).toString(QStringLiteral("HH:mm:ss.zzz"))));
}

void TfrmDataGenerate::EndCancelledRun(const QString& closingLine) {
    ExecSQL(QStringLiteral("ROLLBACK"));
    AddLog(QString());
    AddLog(tr("処理を中断しました。"));
    AddLog(QString());
    AddLog(closingLine);
}

void TfrmDataGenerate::ExecSQL(const QString& sql) {
    Owner()->ExecuteSQL(sql);
}

bool TfrmDataGenerate::AskContinue(const QString& text, bool& ignore) {
    const int answer =
        ShowMessageDlgCheck(text, mb::YESNO | mb::ICONWARNING, {{tr("以降のエラーを無視する"), &ignore}});
    return answer == mb::IDYES;
}

bool TfrmDataGenerate::SessionGone(const std::exception& e) const {
    const db::Connection* conn = Owner()->dbsMain();
    return db::isLostConnection(e) || (conn && conn->Lost());
}

void TfrmDataGenerate::EndLostRun(const QString& closingLine) {
    AddLog(QString());
    AddLog(tr("エラーにより処理を中断しました。"));
    AddLog(QString());
    AddLog(closingLine);
}

bool TfrmDataGenerate::StoppedElseRethrow() {
    // Esc broke a call outside the guarded executions: a stop, as Esc between
    // rows is.
    if (platform::isUserCancel(std::current_exception()))
        return true;
    // A failure leaves no rows pending in the user's session: what this run
    // wrote since its last COMMIT goes (a lost session has lost them already,
    // and a statement sent to it would only ask for a new logon).
    const db::Connection* conn = Owner()->dbsMain();
    if (!conn || !conn->Lost()) {
        try {
            ExecSQL(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
    }
    AddLog(QString());
    AddLog(tr("エラーにより処理を中断しました。"));
    throw;
}

bool TfrmDataGenerate::RefuseOpenTransaction() {
    // The runs commit, roll back and run DDL on the user's own session: work the
    // user left pending there would be committed or discarded with them.
    db::Connection* conn = Owner()->dbsMain();
    if (!conn || !conn->InTransaction() || m_onlyProbeSavepoint)
        return false;
    ShowMessageBox(tr("確定されていない変更があります。\r\n"
                      "コミットまたはロールバックしてから実行して下さい。"),
                   mb::OK | mb::ICONWARNING);
    return true;
}

// ---------------------------------------------------------------------------
// INSERT runs

db::Query& TfrmDataGenerate::PrepareMasterQuery() {
    db::Query& master = m_gen->qryMaster();
    master.Close();
    master.SetParamCreate(false);
    master.SetSQL(QStringLiteral("SELECT * FROM ") + QuoteName(cmbMasterSchema->Text()) + QLatin1Char('.') +
                  QuoteName(cmbMasterTable->Text()));
    return master;
}

void TfrmDataGenerate::RunInsertBatches(
    const std::function<void(const std::function<bool(int)>&)>& rowSource) {
    platform::WaitCursor wait;
    txtLog->SetText(QString());
    AddLog(tr("SQL 文の生成中..."));
    db::Query& q = m_gen->qryExec();
    q.Close();
    SyncModel();
    const QString sql = BuildInsertSQL(DataGenTarget(cmbSchema->Text(), txtName->text()), ListColumns());
    for (TColParams& c : m_rules.ColParams)
        if (c.SetType == stTemplate)
            ReadTemplateFiles(c);
    const auto end = RunEnd(*m_gen);
    m_gen->PrepareLinkQueries();
    AddLog(tr("データ生成開始"));
    SetLoopText();
    const int A = BatchSize();
    auto reset = [&] {
        q.ClearParams();
        q.SetSQL(sql);
        q.SetArraySize(A);
    };
    reset();
    const qint64 start = platform::now().toMSecsSinceEpoch();
    int i = 0;
    qint64 total = 0;
    bool ignore = false;
    bool stopped = false;
    bool escaped = false;
    bool lost = false;

    // Runs elements 0..i-1; false when the user chose to stop.
    auto execute = [&](bool ask) {
        qint64 affected = 0;
        bool goOn = true;
        try {
            q.Execute(i);
            affected = q.RowsAffected() > 0 ? q.RowsAffected() : i;
            total += i;
        } catch (const qzo::Error& e) {
            // Esc broke the running statement: a cancel, not a failure to ask about.
            if (platform::isUserCancel(e)) {
                escaped = true;
                return std::make_pair(false, qint64(0));
            }
            AddLogLines(e.message());
            // The rows of a lost session's open transaction are gone with it;
            // no question whether to go on, as nothing more can be sent.
            if (SessionGone(e)) {
                lost = true;
                return std::make_pair(false, qint64(0));
            }
            if (const auto* ora = dynamic_cast<const db::EOracleError*>(&e))
                affected = ora->RowsProcessed();
            total += affected;
            if (ask && !ignore)
                goOn =
                    AskContinue(tr("データ生成中にエラーが発生しました。\r\n処理を継続しますか？"), ignore);
        }
        return std::make_pair(goOn, affected);
    };
    auto flush = [&] {
        const auto [goOn, affected] = execute(true);
        if (!goOn) {
            stopped = true;
            i = 0;
            return false;
        }
        if (affected > 0 && G_Option.DataGenCommit != 0) {
            ExecSQL(QStringLiteral("COMMIT"));
            LogCount(total, start);
        }
        reset();
        i = 0;
        return true;
    };
    // One row: false ends the run (Esc, or No to the error question).
    auto row = [&](int rowNumber) {
        if (i == A && !flush())
            return false;
        m_gen->SetRowValues(rowNumber, i);
        ++i;
        return true;
    };
    auto escape = [&] {
        if (!IsEscapePressed())
            return false;
        escaped = true;
        return true;
    };

    try {
        rowSource([&](int rowNumber) {
            if (rowNumber < 0)
                return !escape();
            return row(rowNumber);
        });
    } catch (...) {
        // Esc during a read of the run's own (the parent rows, a link table).
        escaped = StoppedElseRethrow();
    }
    if (!escaped && i > 0 && !stopped)
        execute(false);
    if (lost) {
        EndLostRun(tr("データ作成処理が終了しました。"));
        return;
    }
    // After a cancel nothing is committed: the rows since the last COMMIT go.
    if (escaped) {
        EndCancelledRun(tr("データ作成処理が終了しました。"));
        return;
    }
    if (total > 0) {
        ExecSQL(QStringLiteral("COMMIT"));
        LogCount(total, start);
    }
    AddLog(QString());
    AddLog(tr("データ作成処理が終了しました。"));
    txtLog->Jump(txtLog->RowCount());
}

void TfrmDataGenerate::GenerateRows() {
    const int count = txtCount->ValueInt();
    RunInsertBatches([count](const std::function<bool(int)>& step) {
        for (int j = 0; j < count; ++j) {
            if (!step(-1) || !step(j))
                return;
        }
    });
}

void TfrmDataGenerate::GenerateDetailRows() {
    RunInsertBatches([this](const std::function<bool(int)>& step) {
        db::Query& master = PrepareMasterQuery();
        master.Open();
        db::QueryCloser close{master};
        for (; !master.Eof(); master.Next()) {
            if (!step(-1))
                return;
            const int from = txtCountFrom->ValueInt();
            const int n = txtCountTo->ValueInt();
            for (int k = 1; k <= n; ++k) {
                if (k > from && platform::random(n - k + 2) == 0)
                    break;
                // One parent may take many batches: Esc is looked at per child too.
                if ((k > 1 && !step(-1)) || !step(k - 1))
                    return;
            }
        }
    });
}

// ---------------------------------------------------------------------------
// Update run

void TfrmDataGenerate::UpdateRows() {
    platform::WaitCursor wait;
    txtLog->SetText(QString());
    AddLog(tr("SQL 文の生成中..."));
    db::Query& q = m_gen->qryExec();
    q.Close();
    SyncModel();
    const QString target = DataGenTarget(cmbSchema->Text(), txtName->text());
    const QStringList keys = m_rules.FPrimary;
    db::Query keyQuery(Owner()->dbsMain());
    keyQuery.SetParamCreate(false);
    keyQuery.SetSQL(DataGenKeyQuery(keys, target, txtWhere->Text()));
    const QString sql =
        BuildUpdateSQL(target, ListColumns(), keys) + QStringLiteral("\r\n") + DataGenKeyWhere(keys);
    for (TColParams& c : m_rules.ColParams)
        if (c.SetType == stTemplate)
            ReadTemplateFiles(c);
    const auto end = RunEnd(*m_gen);
    m_gen->PrepareLinkQueries();
    AddLog(tr("データ更新開始"));
    SetLoopText();
    try {
        keyQuery.Open();
    } catch (const qzo::Error& e) {
        // Esc during a long key query is the user's stop, not a wrong WHERE.
        if (platform::isUserCancel(e)) {
            EndCancelledRun(tr("データ更新処理が終了しました。"));
            return;
        }
        AddLogLines(e.message());
        // A lost session is no wrong WHERE clause: the connection window tells it.
        if (SessionGone(e)) {
            EndLostRun(tr("データ更新処理が終了しました。"));
            return;
        }
        ShowMessageBox(tr("エラーが発生しました。WHERE句の指定に誤りがないかご確認ください。"),
                       mb::OK | mb::ICONERROR);
        return;
    }
    const qint64 start = platform::now().toMSecsSinceEpoch();
    qint64 updated = 0;
    bool ignore = false;
    const int commitEvery = G_Option.DataGenCommit;
    bool cancelled = false;
    bool lost = false;
    try {
        for (int j = 0; !keyQuery.Eof(); keyQuery.Next(), ++j) {
            if (IsEscapePressed()) {
                EndCancelledRun(tr("データ更新処理が終了しました。"));
                return;
            }
            q.ClearParams();
            q.SetSQL(sql);
            q.SetArraySize(1);
            m_gen->SetRowValues(j, 0);
            BindKeyValues(q, keyQuery, int(keys.size()));
            bool goOn = true;
            try {
                q.Execute(1);
                ++updated;
            } catch (const qzo::Error& e) {
                if (platform::isUserCancel(e)) {
                    cancelled = true;
                    break;
                }
                AddLogLines(e.message());
                if (SessionGone(e)) {
                    lost = true;
                    break;
                }
                if (!ignore)
                    goOn = AskContinue(tr("データ更新中にエラーが発生しました。\r\n処理を継続しますか？"),
                                       ignore);
            }
            if (!goOn)
                break;
            if (updated > 0 && commitEvery != 0 && updated % commitEvery == 0) {
                ExecSQL(QStringLiteral("COMMIT"));
                LogCount(updated, start);
            }
        }
    } catch (...) {
        // Esc while the next key rows were fetched.
        cancelled = StoppedElseRethrow();
    }
    if (cancelled) {
        EndCancelledRun(tr("データ更新処理が終了しました。"));
        return;
    }
    if (lost) {
        EndLostRun(tr("データ更新処理が終了しました。"));
        return;
    }
    if (updated > 0 && (commitEvery == 0 || updated % commitEvery != 0)) {
        ExecSQL(QStringLiteral("COMMIT"));
        LogCount(updated, start);
    }
    AddLog(QString());
    AddLog(tr("データ更新処理が終了しました。"));
}

// ---------------------------------------------------------------------------
// Test run

void TfrmDataGenerate::TestGenerate() {
    if (RefuseOpenTransaction())
        return;
    InputCheck();
    const int n = txtRecord->ValueInt();
    SaveSettings();
    txtLog->hide();
    fraData->show();
    pagGenerate->setCurrentWidget(tabLog);

    TfrmObject* cw = Owner();
    platform::WaitCursor wait;
    DropLeftWorkTables();
    db::Query probe(cw->dbsMain());
    const QString tmp = DoubleQuoted(GetTempTableName(txtName->text(), probe) +
                                     platform::now().toString(QStringLiteral("MMddHHmmss")));
    const QString target = DataGenTarget(cmbSchema->Text(), txtName->text());
    const QStringList create = TestTableCreate(cw->DBVer, tmp, target);
    cw->ExecuteSQL(create.first());
    // From here on the work table goes on every way out.
    std::exception_ptr failure;
    try {
        FillWorkTable(tmp, create, n);
    } catch (...) {
        failure = std::current_exception();
    }
    DropWorkTable(tmp);
    if (failure)
        std::rethrow_exception(failure);
    pagGenerate->setCurrentWidget(tabLog);
}

void TfrmDataGenerate::FillWorkTable(const QString& tmp, const QStringList& create, int n) {
    TfrmObject* cw = Owner();
    for (int i = 1; i < create.size(); ++i)
        cw->ExecuteSQL(create.at(i));
    for (const TColParams& c : m_rules.ColParams)
        if (c.Identity && c.NotNull)
            cw->ExecuteSQL(TestTableColumnNullable(tmp, c.ColumnName));

    db::Query& q = m_gen->qryExec();
    q.Close();
    SyncModel();
    const QList<TListColumn> columns = ListColumns();
    for (TColParams& c : m_rules.ColParams)
        if (c.SetType == stTemplate)
            ReadTemplateFiles(c);

    switch (Mode()) {
    case TGenerateMode::Normal: {
        const QString sql = BuildInsertSQL(tmp, columns);
        m_gen->PrepareLinkQueries();
        q.ClearParams();
        q.SetSQL(sql);
        // The arrays hold the rows made, not the display count: a count of nine
        // digits would ask for gigabytes per column.
        const int rows = std::max(0, std::min(txtCount->ValueInt(), n));
        q.SetArraySize(std::max(1, rows));
        int r = 0;
        for (; r < rows; ++r)
            m_gen->SetRowValues(r, r);
        if (r > 0)
            q.Execute(r);
        break;
    }
    case TGenerateMode::Master: {
        const QString sql = BuildInsertSQL(tmp, columns);
        m_gen->PrepareLinkQueries();
        SetLoopText();
        const auto end = RunEnd(*m_gen);
        db::Query& master = PrepareMasterQuery();
        q.ClearParams();
        q.SetSQL(sql);
        // The arrays grow with the rows made, up to the display count.
        q.SetArraySize(std::clamp(n, 1, 1024));
        int j = 0;
        master.Open();
        for (; !master.Eof() && j < n && !IsEscapePressed(); master.Next()) {
            const int from = txtCountFrom->ValueInt(), to = txtCountTo->ValueInt();
            for (int k = 1; k <= to && j < n; ++k) {
                if (k > from && platform::random(to - k + 2) == 0)
                    break;
                if (j >= q.ArraySize())
                    q.SetArraySize(int(std::min<qint64>(n, 2 * qint64(q.ArraySize()))));
                m_gen->SetRowValues(k - 1, j);
                ++j;
            }
        }
        master.Close();
        try {
            if (j > 0)
                q.Execute(j);
        } catch (const qzo::Error& e) {
            // The user's own Esc goes on to the handler, which tells it without a box.
            if (platform::isUserCancel(e))
                throw;
            ShowMessageBox(e.message(), mb::OK);
            platform::Abort();
        }
        break;
    }
    case TGenerateMode::Update: {
        cw->ExecuteSQL(TestTableUpdateFill(tmp, cmbSchema->Text(), txtName->text(), txtRecord->text()));
        const QStringList keys = m_rules.FPrimary;
        db::Query keyQuery(cw->dbsMain());
        keyQuery.SetParamCreate(false);
        keyQuery.SetSQL(DataGenKeyQuery(keys, tmp, txtWhere->Text()));
        const QString sql =
            BuildUpdateSQL(tmp, columns, keys) + QStringLiteral("\r\n") + DataGenKeyWhere(keys);
        m_gen->PrepareLinkQueries();
        try {
            keyQuery.Open();
            for (int j = 0; !keyQuery.Eof(); keyQuery.Next(), ++j) {
                if (IsEscapePressed())
                    return;
                q.ClearParams();
                q.SetSQL(sql);
                q.SetArraySize(1);
                m_gen->SetRowValues(j, 0);
                BindKeyValues(q, keyQuery, int(keys.size()));
                q.Execute(1);
            }
        } catch (const qzo::Error& e) {
            // Esc during a long call stops the test as Esc between rows does:
            // nothing shown, no failure box.
            if (platform::isUserCancel(e))
                throw;
            ShowMessageBox(tr("テストに失敗しました。"), mb::OK | mb::ICONERROR);
        }
        break;
    }
    }

    fraData->SetSQL(QStringLiteral("SELECT * FROM ") + tmp);
    fraData->Prepare();
    fraData->Open();
    // Every row now: the work table is dropped below, and a row fetched later
    // would be read from a table that is gone.
    if (db::DataSet* rows = fraData->DataSet())
        rows->FetchAll();
    fraData->grdData1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fraData->grdData2->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TfrmDataGenerate::DropWorkTable(const QString& tmp) {
    TfrmObject* cw = Owner();
    // A lost session drops nothing, and a statement sent to it would only ask
    // for a new logon while this window is up.
    if (!cw->dbsMain()->Lost()) {
        try {
            cw->ExecuteSQL(QStringLiteral("DROP TABLE ") + tmp);
            return;
        } catch (const qzo::Error&) {
            // Esc during the DROP, or the server refused it: the table stays,
            // and the rows the test put in it would stay pending in the
            // session, which held nothing else when the test began.
            try {
                if (!cw->dbsMain()->Lost())
                    cw->ExecuteSQL(QStringLiteral("ROLLBACK"));
            } catch (const qzo::Error&) {
            }
        }
    }
    QStringList left = cw->property(kLeftWorkTables).toStringList();
    if (!left.contains(tmp))
        left << tmp;
    cw->setProperty(kLeftWorkTables, left);
    ShowMessageBox(tr("テスト用の作業表 %1 を削除できませんでした。\r\n"
                      "この接続で次にテストを行うときに削除します。")
                       .arg(tmp),
                   mb::OK | mb::ICONWARNING);
}

void TfrmDataGenerate::DropLeftWorkTables() {
    TfrmObject* cw = Owner();
    const QStringList left = cw->property(kLeftWorkTables).toStringList();
    QStringList keep = left;
    // What is still there stays listed on every way out, a stop included.
    const auto store = qScopeGuard(
        [cw, &keep] { cw->setProperty(kLeftWorkTables, keep.isEmpty() ? QVariant() : QVariant(keep)); });
    for (const QString& table : left) {
        try {
            cw->ExecuteSQL(QStringLiteral("DROP TABLE ") + table);
            keep.removeOne(table);
        } catch (const db::DbError& e) {
            // Dropped by somebody else meanwhile.
            const auto* oracle = dynamic_cast<const db::EOracleError*>(&e);
            if (oracle && oracle->ErrorCode() == db::ora::TableOrViewMissing) {
                keep.removeOne(table);
                continue;
            }
            // The user's stop ends the test; another refusal leaves the table
            // for the next test, as told.
            if (platform::isUserCancel(e) || SessionGone(e))
                throw;
        }
    }
}

// ---------------------------------------------------------------------------
// Settings file

void TfrmDataGenerate::SaveSettings() {
    TDataGenSettings s;
    s.Mode = rdoMaster->isChecked() ? 1 : rdoUpdate->isChecked() ? 2 : 0;
    s.Count = txtCount->ValueInt();
    s.MastOwner = cmbMasterSchema->Text();
    s.MastTable = cmbMasterTable->Text();
    s.CountFrom = txtCountFrom->ValueInt();
    s.CountTo = txtCountTo->ValueInt();
    s.UpdWhere = SplitLines(txtWhere->Text());
    const QString path = DataGenSettingsPath(txtName->text());
    try {
        WriteQzDoc(path, DataGenSettingsElement(s, m_rules.ColParams));
    } catch (const qzo::Error& e) {
        // The run goes on; the user learns that the settings were not kept.
        ShowMessageBox(tr("設定ファイルを保存できませんでした。\r\n%1\r\n%2").arg(path, e.message()),
                       mb::OK | mb::ICONWARNING);
    }
}

void TfrmDataGenerate::LoadSettings() {
    const QString path = DataGenSettingsPath(txtName->text());
    if (!QFileInfo::exists(path) ||
        ShowMessageBox(tr("前回の設定値を読み込みますか？"), mb::YESNO | mb::ICONQUESTION) != mb::IDYES) {
        SyncModel();
        SetDefaultRules(m_rules);
    } else {
        try {
            const TQzDocElement root = ReadQzDoc(path);
            TDataGenSettings s;
            bool hasWindow = false;
            ReadDataGenSettings(root, s, hasWindow, m_rules.ColParams);
            if (hasWindow) {
                txtCount->setValueInt(s.Count);
                cmbMasterSchema->setText(s.MastOwner);
                cmbMasterTable->setText(s.MastTable);
                txtCountFrom->setValueInt(s.CountFrom);
                txtCountTo->setValueInt(s.CountTo);
                txtWhere->SetText(s.UpdWhere.join(QStringLiteral("\r\n")));
                try {
                    cmbMasterTableSelect();
                } catch (const qzo::Error&) {
                    // A parent table that is gone leaves the parent columns empty.
                }
                switch (s.Mode) {
                case 0: rdoNormal->setChecked(true); break;
                case 1: rdoMaster->setChecked(true); break;
                case 2: rdoUpdate->setChecked(true); break;
                default: break;
                }
            }
        } catch (const qzo::Error&) {
            // A damaged file or one of a newer version is left alone, silently.
        }
    }
    // Every rule passes through the editor, which keeps only what it offers.
    for (int i = lstColumn->ItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = lstColumn->Items(i);
        lstColumn->setCurrentItem(item);
        item->setSelected(true);
        lstColumnSelectItem(item, true);
        StoreColumnRule();
    }
    if (lstColumn->ItemCount() > 0) {
        lstColumn->setCurrentItem(lstColumn->Items(0));
        lstColumn->Items(0)->setSelected(true);
    }
}

}  // namespace qzo::tools
