// Compiling the table editor: the checks, the choice between ALTER and a
// rebuild, the capture of what a rebuild must re-create, and the run through
// the DDL pipeline.
#include "app/catalog.h"
#include "app/db_probes.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/status_text.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/ddl/ddl_connection.h"
#include "editors/ddl/grant_frame.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/storage/storage_frame.h"
#include "editors/table/table_alter.h"
#include "editors/table/table_editor.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QTabWidget>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;
using namespace qzo::editors::table;

namespace qzo::editors {

namespace {

[[noreturn]] void Refuse(const QString& message, QWidget* focus) {
    ShowMessageBox(message, mb::OK | mb::ICONWARNING);
    if (focus)
        focus->setFocus();
    qzo::platform::Abort();
}

}  // namespace

QVector<TGridRow> TfrmTable::GridRows() const {
    QVector<TGridRow> rows;
    for (int r = 1; r < grdColumn->RowCount(); ++r) {
        TGridRow row;
        for (int c = 0; c < 7; ++c) {
            row.cells << grdColumn->Cells(c, r);
            row.saved << (r < grdColumn->SaveRowCount() ? grdColumn->SaveCells(c, r) : QString());
        }
        row.loadPos = grdColumn->Objects(tcName, r).toInt();
        row.identityAtLoad = grdColumn->Objects(tcDefault, r).toInt() != 0;
        rows << row;
    }
    return rows;
}

bool TfrmTable::NeedsRebuild() const {
    TRebuildInput in;
    in.isNew = IsNew();
    in.scriptMode = SourceMode == TSourceMode::smText;
    in.sourcePage = pagObject->currentWidget() == tabSource;
    in.storageIsCreate = fraStorage->IsCreate();
    in.gridChanged = grdColumn->IsChanged();
    in.dbVer = DBVer();
    in.rows = GridRows();
    return qzo::editors::table::NeedsRebuild(in);
}

void TfrmTable::CheckColumnRows() {
    const TColumnProblem p = qzo::editors::table::CheckColumnRows(GridRows());
    if (p.message.isEmpty())
        return;
    if (p.row > 0)
        grdColumn->setCurrentCell(p.col, p.row);
    Refuse(p.message, grdColumn);
}

void TfrmTable::MakeAlterSource(QStringList& lines) {
    qzo::platform::WaitCursor wait;
    TAlterInput in;
    in.dbVer = DBVer();
    in.dbVerEx = DBVerEx();
    in.schema = cmbSchema->Text();
    in.name = txtName->text();
    in.prefix = GetSchemaPrefix(in.schema);
    in.rows = GridRows();
    for (int r = 1; r < grdColumn->SaveRowCount(); ++r)
        in.savedNames << grdColumn->SaveCells(tcName, r);
    in.nodes = TreeNodes();
    in.comment = txtComment->text();
    in.commentChanged = txtComment->IsChanged();
    fraStorage->GetSourceAlterN(in.storagePieces);
    in.compressChanged = fraStorage->chkCompress->IsChanged();
    in.compressOn = fraStorage->chkCompress->isChecked();
    fraStorage->GetSourceAlterP(in.partitionStatements);
    fraStorage->GetSourceAlterE(in.externalStatements);
    fraStorage->GetSourceAlterEPJCol(in.projectedColumn);
    if (!IsNew())
        fraInMemory->GetSource(in.inMemoryStatements);
    // The server starts a loaded identity column's generator again at the
    // START WITH it is given: among the table's keys, the numbering goes on
    // after them instead, which the user is asked to accept.
    if (in.dbVer >= qzo::app::release::kOracle12)
        for (const TGridRow& r : in.rows) {
            if (r.loadPos == 0 || !r.identityAtLoad ||
                !IsIdentityDefault(r.cells.value(tcType), r.cells.value(tcDefault)))
                continue;
            const QString start = TypedIdentityStart(r);
            const QString column = r.saved.value(tcName);
            const QString key =
                start.isEmpty() ? QString() : IdentityKeyMet(column, start, r.cells.value(tcDefault));
            if (key.isEmpty())
                continue;
            in.startsAtLimit << column;
            m_plan.startsMet << QStringLiteral("%1 START WITH %2 (%3)").arg(QuoteName(column), start, key);
        }
    QString pkCol;
    lines << AlterSource(in, &pkCol);
    if (!pkCol.isEmpty())
        PKCol = pkCol;
}

void TfrmTable::MakeDropSource(QStringList& lines, bool cascade) {
    lines << DropSource(cmbSchema->Text(), txtName->text(), cascade, G_Option.PurgeTable, DBVer());
}

QString TfrmTable::DependentScript(int objectType, const QString& owner, const QString& name) {
    const QString what = owner + QLatin1Char('.') + name;
    QString text;
    try {
        const auto* kind = qzo::app::catalog().FindWindowKindFor(objectType);
        if (!kind || !kind->getScript)
            throw qzo::app::ENotBuilt(what);
        qzo::app::TScriptRequest request;
        request.objectType = objectType;
        request.schema = owner;
        request.objectName = name;
        text = kind->getScript(OwnerForm(), request);
    } catch (const qzo::Error& e) {
        // Esc stops the rebuild before anything runs; nothing failed.
        if (qzo::app::TellIfCancelled(e))
            qzo::platform::Abort();
        text.clear();
    }
    // The rebuild drops the table with everything on it: whatever cannot be
    // written again would be lost, so nothing runs.
    if (TrimBlank(text).isEmpty() ||
        (objectType == 66 && !text.contains(QLatin1String("REFERENCES"), Qt::CaseInsensitive))) {
        ShowMessageBox(tr("再作成に必要なDDLを取得できませんでした。処理を中止します。\n%1").arg(what),
                       mb::OK | mb::ICONWARNING);
        qzo::platform::Abort();
    }
    return text;
}

QStringList TfrmTable::CaptureDependents(bool* cascade) {
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    QStringList lines;
    ShowConstraints();
    for (const TConstGroup& group : m_constTree) {
        for (const TTreeNodeInfo& node : group.items) {
            const int image = node.image;
            if (image != kImgIndex && image != kImgInvisibleIndex && image != kImgTrigger)
                continue;
            *cascade = true;
            const int type = image == kImgTrigger ? 57 : 46;
            lines << DependentScript(type, node.subItems.value(3), node.text).split(QLatin1Char('\n'));
        }
    }
    {
        qryConstRef->Close();
        if (DBVer() >= qzo::app::release::kOracle12_1) {
            QString sql = TableQueryTexts(DBVer(), DBVerEx(), false).constRef;
            sql = sql.left(sql.indexOf(QLatin1String("AND B.OWNER = ")));
            qryConstRef->SetSQL(sql + QStringLiteral("AND B.OWNER = ") + QuoteStr(schema) +
                                QStringLiteral(" ") + QStringLiteral("AND B.TABLE_NAME = ") + QuoteStr(name));
        } else {
            BindOwnerName(*qryConstRef);
        }
        QVector<QPair<QString, QString>> refs;
        {
            qzo::db::QueryCloser closer{*qryConstRef};
            for (qryConstRef->Open(); !qryConstRef->Eof(); qryConstRef->Next())
                refs << qMakePair(qryConstRef->Fields(0).AsString(), qryConstRef->Fields(1).AsString());
        }
        if (DBVer() >= qzo::app::release::kOracle12_1)
            qryConstRef->SetSQL(TableQueryTexts(DBVer(), DBVerEx(), false).constRef);
        // A parent table that other tables' foreign keys reference cannot be
        // dropped without them; they are written again below.
        if (!refs.isEmpty())
            *cascade = true;
        for (const auto& ref : refs)
            lines << DependentScript(66, ref.first, ref.second).split(QLatin1Char('\n'));
    }
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (!lines.isEmpty() && lines.last() != QLatin1String("/"))
        lines << QStringLiteral("/");

    // Privileges on the table and on its columns, names read whole.
    const bool dba = DBAMode();
    for (const bool columns : {false, true}) {
        qryWork->Close();
        qryWork->SetSQL(columns ? ColumnPrivilegeQuery(dba) : TablePrivilegeQuery(dba));
        BindOwnerName(*qryWork);
        qzo::db::QueryCloser closer{*qryWork};
        for (qryWork->Open(); !qryWork->Eof(); qryWork->Next())
            lines << GrantStatement(qryWork->Fields(1).AsString(),
                                    columns ? qryWork->Fields(3).AsString() : QString(), schema, name,
                                    qryWork->Fields(0).AsString(),
                                    qryWork->Fields(2).AsString() == QLatin1String("YES"))
                  << QStringLiteral("/");
    }
    return lines;
}

void TfrmTable::Compile() {
    TableCompiling = true;
    const auto flag = qScopeGuard([] { TableCompiling = false; });
    TfrmObjectEditor::Compile();
}

void TfrmTable::CheckCompile() {
    QWidget* page = pagObject->currentWidget();
    if (page == tabDefine)
        CheckColumnRows();
    if (page == tabStorage)
        fraStorage->Check();
    // The CREATE would partition the table another way or not be taken at
    // all, and by then the table is dropped: nothing runs.
    if (!IsNew() && (page == tabDefine || page == tabStorage || page == tabInMemory) && NeedsRebuild())
        if (const QString kind = fraStorage->UnwritablePartitioning(); !kind.isEmpty())
            Refuse(tr("このテーブルのパーティション化（%1）は再作成できないため、"
                      "テーブルを再作成する変更は実行できません。")
                       .arg(kind),
                   grdColumn);
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    if (fraInMemory->IsChange() || !IsNew()) {
        if (page != tabInMemory)
            fraInMemory->ShowData(TInMemoryObjectType::TABLE, schema, name, QString(), QString(), GTIMPTInf(),
                                  IsNew());
        fraInMemory->Check();
        if (IsNew())
            CheckColumnRows();
    }
    if (G_Option.DefaultAutoQuote) {
        const QVector<TGridRow> rows = GridRows();
        for (int r = 1; r < grdColumn->RowCount(); ++r)
            grdColumn->setCells(tcDefault, r, DefaultAutoQuote(rows.at(r - 1), DBVer()));
    }
}

void TfrmTable::BuildStatements(QStringList& lines) {
    QWidget* page = pagObject->currentWidget();
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();
    const bool createPage = page == tabDefine || page == tabStorage || page == tabInMemory;
    // A table that a refused CREATE left dropped is made again whatever the
    // edits; one that stands again (made outside the editor) is rebuilt as
    // any other.
    if (m_dropped && !IsNew() && (createPage || page == tabSource) && TableExists())
        m_dropped.reset();
    const bool resume = m_dropped && !IsNew() && (createPage || page == tabSource);
    const bool rebuild = resume || NeedsRebuild();
    const QString storageType = fraStorage->cmbStorageType->Text();
    const QString temporary = StorageTypeCaption(TStorageType::ptTemp),
                  external = StorageTypeCaption(TStorageType::ptExternal);
    m_plan = TCompilePlan{};
    m_plan.keepsNoRows = storageType == temporary || storageType == external ||
                         fraStorage->cmbStorageType->SaveValue() == external;
    m_plan.backup = resume ? !m_dropped->copy.isEmpty()
                           : G_Option.BackupData && !IsNew() && rebuild && !m_plan.keepsNoRows;
    if (resume) {
        m_plan.hasLong = m_dropped->hasLong;
    } else if (!IsNew()) {
        qzo::platform::WaitCursor wait;
        qryWork->Close();
        qryWork->SetSQL(QStringLiteral(
            "SELECT DATA_TYPE FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME"));
        BindOwnerName(*qryWork);
        qzo::db::QueryCloser closer{*qryWork};
        for (qryWork->Open(); !qryWork->Eof(); qryWork->Next()) {
            const QString type = qryWork->Fields(0).AsString();
            if (type == QLatin1String("LONG") || type == QLatin1String("LONG RAW"))
                m_plan.hasLong = true;
        }
    }
    const bool backup = m_plan.backup;
    const bool hasLong = m_plan.hasLong;

    QStringList dependents;
    m_plan.rebuildRun = !IsNew() && rebuild && (createPage || page == tabSource);
    bool cascade = false;
    if (resume) {
        // The copy was made and the table dropped by the run that stopped at
        // its CREATE: what stood on the table was read before that run.
        m_plan.resumed = true;
        m_plan.copy = m_dropped->copy;
        m_plan.current = m_dropped->current;
        m_plan.dependents = dependents = m_dropped->dependents;
    } else if (m_plan.rebuildRun) {
        qzo::platform::WaitCursor wait;
        if (DBVer() >= qzo::app::release::kOracle12_1) {
            qryWork->Close();
            qryWork->SetSQL(InvisibleColumnQuery());
            BindOwnerName(*qryWork);
            qzo::db::QueryCloser closer{*qryWork};
            for (qryWork->Open(); !qryWork->Eof(); qryWork->Next())
                m_plan.invisible << QuoteName(qryWork->Fields(0).AsString());
        }
        dependents = CaptureDependents(&cascade);
        m_plan.dependents = dependents;
        if (backup && !hasLong) {
            const QString cut = GetTempTableName(name, *qryTmpTblNm);
            m_plan.copy = BackupCopyName(cut.isEmpty() ? name.left(19) : cut, QDateTime::currentDateTime());
            m_plan.copyStatement = QStringLiteral("CREATE TABLE ") + QuoteName(schema) + QLatin1Char('.') +
                                   QuoteName(m_plan.copy) + QStringLiteral("\n  AS SELECT * FROM ") +
                                   QuoteName(schema) + QLatin1Char('.') + QuoteName(name);
            lines << m_plan.copyStatement.split(QLatin1Char('\n')) << QStringLiteral("/");
            // The columns the copy will hold, read whatever the page: a run
            // refused at its CREATE leaves the rows to be copied back from
            // there by a later compile.
            qryWork->Close();
            qryWork->SetSQL(CopyBackColumnQuery(DBVer()));
            BindOwnerName(*qryWork);
            qzo::db::QueryCloser closer{*qryWork};
            for (qryWork->Open(); !qryWork->Eof(); qryWork->Next())
                m_plan.current << TCurrentColumn{qryWork->Fields(0).AsString(),
                                                 int(qryWork->Fields(1).AsInteger())};
        }
        QStringList drop;
        MakeDropSource(drop, cascade);
        m_plan.dropStatement = qzo::app::SplitDDLLines(drop).value(0);
        lines << drop;
    }
    const bool copyBack =
        m_plan.rebuildRun && backup && !hasLong && (page == tabDefine || page == tabStorage);
    const int made = int(lines.size());
    if (createPage) {
        if (rebuild) {
            m_rebuildClauses = true;
            m_copyBackIdentity = copyBack;
            fraStorage->MakesObject = true;
            const auto reset = qScopeGuard([this] {
                m_rebuildClauses = m_copyBackIdentity = false;
                fraStorage->MakesObject = false;
            });
            MakeCreateSource(lines);
        } else {
            MakeAlterSource(lines);
        }
    } else if (page == tabGrant) {
        fraGrant->GetSource(lines);
    } else if (page == tabSource) {
        lines << fraMemo->txtSQL->Text().split(QLatin1Char('\n'));
    }
    if (!m_plan.rebuildRun)
        return;
    m_plan.createStatement = qzo::app::SplitDDLLines(lines.mid(made)).value(0);
    if (copyBack) {
        const QVector<TGridRow> rows = GridRows();
        lines << CopyBackLines(schema, name, m_plan.copy, m_plan.current, rows)
              << IdentityRestartLines(schema, name, rows, DBVer(), IdentityStartsKept(rows));
    }
    // Only the rows of a LONG column are lost: what stands on the table is
    // made again all the same.
    lines << dependents;
}

QString TfrmTable::IdentityKeyMet(const QString& column, const QString& start, const QString& clause) {
    const QString table = m_plan.resumed && !m_plan.copy.isEmpty() ? m_plan.copy : txtName->text();
    qryWork->Close();
    qryWork->SetSQL(IdentityKeyQuery(cmbSchema->Text(), table, column, IdentityDescends(clause)));
    qryWork->ParamByName(QStringLiteral("START_WITH")).SetAsString(start);
    qzo::db::QueryCloser closer{*qryWork};
    qryWork->Open();
    return !qryWork->Eof() && !qryWork->Fields(0).IsNull() ? qryWork->Fields(0).AsString() : QString();
}

QStringList TfrmTable::IdentityStartsKept(const QVector<TGridRow>& rows) {
    QStringList kept;
    qzo::platform::WaitCursor wait;
    for (const TGridRow& r : rows) {
        if (!IsCopiedIdentity(r, DBVer()) || r.loadPos >= grdColumn->SaveRowCount())
            continue;
        // The baseline of a row is that of its place in the grid: a column's
        // own is where it stood at load.
        TGridRow own = r;
        for (int c = 0; c < 7; ++c)
            own.saved[c] = grdColumn->SaveCells(c, r.loadPos);
        const QString start = TypedIdentityStart(own);
        if (start.isEmpty())
            continue;
        const QString column = r.cells.value(tcName);
        // The keys are read from the table as it stands, under the column's name there.
        const QString key = IdentityKeyMet(own.saved.value(tcName), start, r.cells.value(tcDefault));
        if (key.isEmpty())
            kept << column;
        else
            m_plan.startsMet << QStringLiteral("%1 START WITH %2 (%3)").arg(QuoteName(column), start, key);
    }
    return kept;
}

bool TfrmTable::ConfirmStatements(const QStringList& lines) {
    const TCompilePlan& p = m_plan;
    // The generator must not hand out a key a copied row holds: a START WITH
    // among the copied keys gives way to the value after them.
    const QString met =
        p.rebuildRun ? tr("次の列の START WITH は、戻す行の値と重なります（括弧内は重なる値）。\n%1\n"
                          "採番は戻した行の値の後から続けます（START WITH LIMIT VALUE）。よろしいですか？")
                     : tr("次の列の START WITH は、表の行の値と重なります（括弧内は重なる値）。\n%1\n"
                          "採番は表の行の値の後から続けます（START WITH LIMIT VALUE）。よろしいですか？");
    if (!p.startsMet.isEmpty() && ShowMessageBox(met.arg(p.startsMet.join(QLatin1Char('\n'))),
                                                 mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2) != mb::IDYES)
        return false;
    // Nothing shows the invisible columns: the preview lacks them without a
    // word, and once the table is dropped they are gone with their values.
    if (p.rebuildRun && !p.resumed && !p.invisible.isEmpty() &&
        ShowMessageBox(
            tr("次の不可視列は再作成後のテーブルに作られず、列の値は全て失われます。よろしいですか？\n%1")
                .arg(p.invisible.join(QStringLiteral(", "))),
            mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2) != mb::IDYES)
        return false;
    // A table already dropped has nothing more to lose.
    const bool lossQuestion =
        p.rebuildRun && !p.resumed && ((!p.backup && !p.hasLong && !p.keepsNoRows) || p.hasLong);
    const QString loss = tr("テーブルを再作成する為、既存のデータは全て失われます。");
    if (lossQuestion && ShowMessageBox(loss, mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2) != mb::IDYES)
        return false;
    if (p.rebuildRun && p.backup && !p.hasLong && pagObject->currentWidget() == tabSource &&
        ShowMessageBox(
            tr("ソース修正時には、既存のデータは別テーブルに退避され、再作成後のテーブルは空になります。"),
            mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2) != mb::IDYES)
        return false;
    if (!G_Option.ShowDDL) {
        // Without the preview nothing else would show that columns go.
        QStringList dropped;
        for (const QString& line : lines) {
            const int at = line.indexOf(QLatin1String(" DROP COLUMN "));
            if (at > 0 && line.startsWith(QLatin1String("ALTER TABLE ")))
                dropped << line.mid(at + 13);
        }
        // A rebuild has no DROP COLUMN: the columns its copy does not carry
        // back go all the same, with the copy dropped after a clean run.
        QWidget* page = pagObject->currentWidget();
        if (p.rebuildRun && p.backup && !p.hasLong && (page == tabDefine || page == tabStorage)) {
            QStringList savedNames;
            for (int r = 1; r < grdColumn->SaveRowCount(); ++r)
                savedNames << grdColumn->SaveCells(tcName, r);
            dropped << ColumnsNotCopiedBack(GridRows(), savedNames);
        }
        if (!dropped.isEmpty() &&
            ShowMessageBox(
                tr("次の列を削除します。よろしいですか？\n%1").arg(dropped.join(QStringLiteral(", "))),
                mb::YESNO | mb::ICONWARNING | mb::DEFBUTTON2) != mb::IDYES)
            return false;
    }
    return true;
}

void TfrmTable::FillScript(qzo::app::TDDLScript& script, const QStringList& lines) {
    // The backup copy guards the run: the table is not dropped without it. A
    // refused drop leaves the table as it was, and a refused CREATE leaves it
    // gone: in neither case may the rows be copied back or anything else run.
    const QStringList guards = {m_plan.copyStatement, m_plan.dropStatement, m_plan.createStatement};
    for (const QString& s : qzo::app::SplitDDLLines(lines))
        script.Append(s, s, !s.isEmpty() && guards.contains(s));
}

void TfrmTable::ShowBackupLeft(const QString& copy) {
    ShowMessageBox(
        tr("退避テーブルが残っています。\n%1.%2").arg(QuoteName(cmbSchema->Text()), QuoteName(copy)),
        mb::OK | mb::ICONINFORMATION);
}

bool TfrmTable::TableExists(const QString& name) {
    return HasRow(TableExistsQuery(), {{QStringLiteral("OWNER"), cmbSchema->Text()},
                                       {QStringLiteral("NAME"), name.isEmpty() ? txtName->text() : name}});
}

bool TfrmTable::AfterFailedRun() {
    // A CREATE refused after the DROP ran leaves the table gone: the user is
    // told so and where the rows are, and the next compile takes the rebuild
    // up from its CREATE.
    qzo::db::Connection* conn = OwnerForm()->dbsMain();
    if (m_plan.rebuildRun && conn && !conn->Lost()) {
        // The copy is a guard before the DROP: a table found gone with no
        // copy made was gone before this run, which dropped nothing.
        if (TableExists()) {
            m_dropped.reset();
        } else if (m_plan.resumed || m_plan.copy.isEmpty() || TableExists(m_plan.copy)) {
            if (!m_plan.resumed)
                m_dropped = TDroppedTable{m_plan.copy, m_plan.hasLong, m_plan.current, m_plan.dependents};
            const QString table =
                QuoteName(cmbSchema->Text()) + QLatin1Char('.') + QuoteName(txtName->text());
            const QString next = tr("定義を直して作成すると、テーブルを作成し、続く手順（行の書き戻し、索引、"
                                    "トリガー、参照制約、権限）を実行します。");
            ShowMessageBox(
                m_plan.copy.isEmpty()
                    ? tr("テーブル %1 は削除されましたが、作成し直せませんでした。\n"
                         "行は退避されていません。\n%2")
                          .arg(table, next)
                    : tr("テーブル %1 は削除されましたが、作成し直せませんでした。\n"
                         "行は退避テーブル %2 に残っています。\n%3")
                          .arg(table,
                               QuoteName(cmbSchema->Text()) + QLatin1Char('.') + QuoteName(m_plan.copy),
                               next),
                mb::OK | mb::ICONERROR);
            return false;
        }
    }
    // A refused copy made none: only a copy that stands is named.
    if (!m_plan.copy.isEmpty() && (!conn || conn->Lost() || TableExists(m_plan.copy)))
        ShowBackupLeft(m_plan.copy);
    return false;
}

void TfrmTable::AfterCompile() {
    const QString copy = m_plan.copy;
    if (m_plan.resumed)
        m_dropped.reset();
    m_plan = TCompilePlan{};
    FShowFld.clear();
    fraInMemory->Save(true);
    if (copy.isEmpty())
        return;
    QWidget* page = pagObject->currentWidget();
    if (page == tabDefine || page == tabStorage) {
        const QString schema = cmbSchema->Text();
        QString drop = QStringLiteral("DROP TABLE ") + QuoteName(schema) + QLatin1Char('.') + QuoteName(copy);
        if (G_Option.PurgeTable && DBVer() >= qzo::app::release::kOracle10)
            drop += QStringLiteral(" PURGE");
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(drop);
    } else {
        ShowBackupLeft(copy);
    }
}

}  // namespace qzo::editors
