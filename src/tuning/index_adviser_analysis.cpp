// The analysis of the index adviser: history, explain, parse, the existing
// indexes of the statement's tables and the proposals.

#include "app/status_text.h"
#include "controls/bind_grid.h"
#include "tuning/index_adviser.h"

#include "app/message_boxes.h"
#include "app/options.h"
#include "app/text_services.h"
#include "connection/client_info.h"
#include "connection/connection_sql.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/sql_error_memo.h"
#include "controls/string_grid.h"
#include "controls/tree_view.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/explain_frame.h"
#include "sql/sql_history.h"
#include "sqltext/sql_parser.h"
#include "tuning/adviser_savepoint.h"
#include "tuning/index_adviser_sql.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QScopeGuard>
#include <QSplitter>
#include <QStringDecoder>

using namespace qzo::connection;
using namespace qzo::sqltext;

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tuning {

using qzo::controls::TqzTreeNode;
using qzo::controls::TqzTreeView;
namespace mb = qzo::platform::mb;

}  // namespace qzo::tuning

namespace qzo::tuning {

namespace {

QString NoIndexText() {
    return QCoreApplication::translate("qzo::tuning::TfrmIndexAdviser", "(インデックスがありません)");
}
QString CannotAnalyse() {
    return QCoreApplication::translate("qzo::tuning::TfrmIndexAdviser",
                                       "この SQL を解析することが出来ません。");
}
QString ParserRefusal() {
    return QCoreApplication::translate("qzo::tuning::TfrmIndexAdviser",
                                       "この SQL を解析することは出来ません。");
}
QString ColCountText() {
    return QCoreApplication::translate("qzo::tuning::TfrmIndexAdviser",
                                       "作成するインデックス列の上限数は1以上の整数で入力して下さい。");
}

QString ErrorText(const std::exception& e) {
    if (const auto* q = dynamic_cast<const qzo::Error*>(&e))
        return q->message();
    return QString::fromLocal8Bit(e.what());
}

// The editor's lines, line breaks of either kind.
QStringList TextLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return lines;
}

// The selection as the editor holds it now: typing over a selection leaves the
// editor's own flag set until the caret moves.
QString CurrentSelection(TqzMemo* memo) {
    if (memo->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEMPTY))
        return QString();
    return memo->selectedText();
}

void SetNodeImage(TqzTreeNode* node, int image) {
    node->setData(0, Qt::UserRole + 1, image);
    node->setIcon(0, MainImage(image));
}

// Strings are bound as wide text from client 9.0 on, narrow below.
void BindStrings(qzo::db::Query& query, const QStringList& values) {
    const int n = std::min(query.ParamCount(), int(values.size()));
    for (int i = 0; i < n; ++i) {
        qzo::db::Param& p = query.Params(i);
        p.SetDataType(qzo::db::FieldType::Varchar2);
        p.SetValue(qzo::connection::BindStringValue(values.at(i), OCIVersion));
    }
}

void OpenWith(qzo::db::Query& query, const QString& sql, const QStringList& values) {
    query.Close();
    query.SetParamCreate(true);
    query.SetSQL(sql);
    BindStrings(query, values);
    query.Open();
}

// Closes the update brackets of both trees whatever happens.
auto HoldUpdates(TqzTreeView* a, TqzTreeView* b) {
    a->setUpdatesEnabled(false);
    b->setUpdatesEnabled(false);
    return qScopeGuard([a, b] {
        a->setUpdatesEnabled(true);
        b->setUpdatesEnabled(true);
    });
}

}  // namespace

void TfrmIndexAdviser::actExecExecute() {
    if (txtColCount->ValueInt() < 1) {
        ShowMessageBox(ColCountText(), mb::OK | mb::ICONWARNING);
        txtColCount->setFocus();
        qzo::platform::Abort();
    }
    TfrmObject* cw = Connection();
    if (!cw)
        return;
    qzo::platform::WaitCursor wait;

    if (txtSQL->isModified() && G_Option.SQLBuf > 0) {
        qzo::sql::AddSQLHistory(txtSQL->Text());
        FLog = 0;
    }
    txtSQL->setModified(false);

    TIndexAnalysis analysis;
    try {
        TAdviserSavepoint savepoint(cw);
        if (!ExecutePlan())
            return;  // told already, or nothing to explain
        ReadPlanIndexes(analysis);
        savepoint.Rollback();
    } catch (const qzo::platform::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (qzo::app::TellIfCancelled(e))
            return;
        txtSQL->setFocus();
        ShowMessageBox(ErrorText(e), mb::OK | mb::ICONERROR);
        return;
    }

    const QString selection = CurrentSelection(txtSQL);
    QStringList lines = TextLines(selection.isEmpty() ? txtSQL->Text() : selection);
    DeleteLeadingComments(lines, true);
    TqzParseList selectList, tables, orderList;
    QStringList conditions, groupList, havingList;
    TqzSQLType kind = TqzSQLType::sqltNone;
    if (!lines.isEmpty()) {
        QString viewName;
        try {
            kind = ParseSQL(lines.join(QStringLiteral("\r\n")), selectList, tables, orderList, conditions,
                            groupList, havingList, ParserRefusal(), viewName);
        } catch (const ESQLParseError& e) {
            ShowMessageBox(e.message(), mb::OK | mb::ICONWARNING);
            qzo::platform::Abort();
        }
    }
    if (lines.isEmpty() || (kind != TqzSQLType::sqltSelect && kind != TqzSQLType::sqltUpdate &&
                            kind != TqzSQLType::sqltDelete)) {
        ShowMessageBox(CannotAnalyse(), mb::OK | mb::ICONWARNING);
        return;
    }

    {
        const auto updates = HoldUpdates(lstIndex, lstNewIndex);
        lstIndex->clear();
        lstNewIndex->clear();
        // Stopped or failed part-way, the trees would pass for the whole of the
        // statement's tables and proposals: they go with the analysis.
        auto half = qScopeGuard([this, self = QPointer<TfrmIndexAdviser>(this)] {
            if (!self)
                return;
            lstIndex->clear();
            lstNewIndex->clear();
            UpdateActions();
        });

        const QString user = EraseStr(LoginUser());
        bool dual = false;
        for (int i = 0; i < tables.Count(); ++i) {
            const TTableEntry table = SplitTableEntry(tables.GetObjectName(i), user);
            if (!TableExists(table)) {
                dual = dual || table.name.compare(QLatin1String("DUAL"), Qt::CaseInsensitive) == 0;
                continue;
            }
            if (table.owner.toUpper() == QLatin1String("SYS") &&
                table.name.toUpper() == QLatin1String("DUAL")) {
                dual = true;
                continue;
            }
            ListExistingIndexes(table, analysis);
        }
        lstIndex->expandAll();
        if (lstIndex->topLevelItemCount() == 0)
            ShowMessageBox(dual ? tr("対象のテーブルが見つかりません。\r\n(DUALは対象となりません。)")
                                : tr("対象のテーブルが見つかりません。"),
                           mb::OK | mb::ICONERROR);

        analysis.BuildCandidates(conditions);
        const int limit = txtColCount->ValueInt();
        for (int i = 0; i < tables.Count(); ++i) {
            const QString written = tables.GetObjectName(i);
            const TTableEntry table = SplitTableEntry(written, user);
            if (!TableExists(table))
                continue;
            ProposeIndexes(table, written, EraseStr(tables.GetAlias(i)), analysis, limit);
        }
        half.dismiss();
    }
    lstNewIndex->expandAll();
    UpdateActions();
}

void TfrmIndexAdviser::ReadPlanIndexes(TIndexAnalysis& analysis) {
    const QString table = qzo::sql::PlanTableSQLName(G_Option.PlanTable);
    analysis.ClearPlan();
    qrySQL->Close();
    qrySQL->SetParamCreate(false);
    qrySQL->SetSQL(PlanIndexSQL(table, G_Option.PlanTableID));
    qrySQL->Open();
    for (; !qrySQL->Eof(); qrySQL->Next())
        analysis.AddPlanRow(qrySQL->Fields(picOwner).AsString(), qrySQL->Fields(picName).AsString());
    qrySQL->Close();
}

bool TfrmIndexAdviser::ExecutePlan() {
    TfrmObject* cw = Connection();
    if (!cw)
        return false;
    db::QueryCloser end{*qrySQL};
    try {
        const QString selection = G_Option.UsePartial ? CurrentSelection(txtSQL) : QString();
        const QStringList source = TextLines(selection.isEmpty() ? txtSQL->Text() : selection);
        QStringList lines;
        for (const QString& line : source) {
            if (line.trimmed() == QLatin1String("/"))
                break;
            lines << line;
        }
        DeleteLeadingComments(lines, true);
        const QString statement = lines.join(u'\n');
        qrySQL->SetParamCreate(true);
        qrySQL->Close();
        qrySQL->SetSQL(statement);
        CheckBind(*qrySQL);
        DeleteLeadingComments(lines, true);
        if (lines.join(QString()).trimmed().isEmpty())
            return false;

        QString table;
        try {
            table = qzo::sql::PlanTableSQLName(G_Option.PlanTable);
            LetPlanThrough(cw, table, statement);
            cw->ExecuteSQL(qzo::sql::PlanDeleteSQL(table, G_Option.PlanTableID));
        } catch (const qzo::platform::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // Esc stopped the statement: the plan table is there all the same.
            if (qzo::platform::isUserCancel(e))
                throw;
            ShowMessageBox(PlanTableUnusableText(ErrorText(e)), mb::OK | mb::ICONWARNING);
            return false;
        }
        cw->ExecuteSQL(qzo::sql::ExplainPlanSQL(table, G_Option.PlanTableID, statement));
        return true;
    } catch (const qzo::platform::EAbort&) {
        return false;
    } catch (const std::exception& e) {
        if (qzo::app::TellIfCancelled(e))
            return false;
        const QString message = ErrorText(e);
        txtSQL->setFocus();
        try {
            AnalyzeSQLError(*txtSQL, *qrySQL, LoginUser(), 0, txtSQL->lines() - 1, message);
        } catch (...) {
            // the statement's own error is the one to show
        }
        ShowMessageBox(message, mb::OK | mb::ICONWARNING);
        return false;
    }
}

void TfrmIndexAdviser::CheckBind(qzo::db::Query& query) {
    const int count = query.ParamCount();
    if (count == 0) {
        grdParam->setVisible(false);
        return;
    }
    bool changed = false;
    if (grdParam->isHidden()) {
        const int width = std::max(pnlSQL->width() / 3, 150);
        const QList<int> sizes = pnlSQL->sizes();
        if (sizes.size() == 2)
            pnlSQL->setSizes({std::max(sizes[0] + sizes[1] - width, 0), width});
        grdParam->setColumnWidth(0, width / 2);
        grdParam->horizontalHeader()->setStretchLastSection(true);
        changed = true;
    }
    changed |= controls::FillBindNames(*grdParam, query);
    grdParam->setFixedRows(1);
    grdParam->setCurrentCell(1, 1);
    grdParam->setVisible(true);
    if (changed)
        controls::AskForBindValues();
}

bool TfrmIndexAdviser::TableExists(const TTableEntry& table) {
    OpenWith(*qrySQL, kTableExistsSQL, {table.owner, table.name});
    const bool found = !qrySQL->Eof() && qrySQL->Fields(0).AsString() == QLatin1String("TABLE");
    qrySQL->Close();
    return found;
}

void TfrmIndexAdviser::ListExistingIndexes(const TTableEntry& table, const TIndexAnalysis& analysis) {
    auto* tableNode = lstIndex->AddChild(nullptr, table.NodeText());
    SetNodeImage(tableNode, kTableImage);

    struct Row {
        QString owner, name, uniqueness, type, visibility;
    };
    std::vector<Row> rows;
    TfrmObject* cw = Connection();
    OpenWith(*qrySQL, IndexListSQL(cw->DBVer, cw->DBVerEx), {table.owner, table.name});
    for (; !qrySQL->Eof(); qrySQL->Next())
        rows.push_back({qrySQL->Fields(ilcOwner).AsString(), qrySQL->Fields(ilcName).AsString(),
                        qrySQL->Fields(ilcUniqueness).AsString(), qrySQL->Fields(ilcType).AsString(),
                        qrySQL->Fields(ilcVisibility).AsString()});
    qrySQL->Close();
    if (rows.empty()) {
        auto* none = lstIndex->AddChild(tableNode, NoIndexText());
        SetNodeImage(none, kIndexImage);
        Recolor(none);
        return;
    }
    for (const Row& r : rows) {
        const QString columns =
            IndexColumnList(r.owner, r.name, r.type.contains(QLatin1String("FUNCTION-BASED")));
        auto* node = lstIndex->AddChild(tableNode, r.name);
        node->setSubItems({r.uniqueness + QStringLiteral(" INDEX"), columns, QString(), r.owner});
        SetState(node, analysis.IsUsed(r.owner, r.name) ? TIndexState::Used : TIndexState::Unused);
        SetNodeImage(node, r.visibility == QLatin1String("INVISIBLE") ? kInvisibleIndexImage : kIndexImage);
        Recolor(node);
    }
}

QString TfrmIndexAdviser::IndexColumnList(const QString& owner, const QString& name, bool functionBased) {
    QStringList names;
    {
        qzo::db::Query* q = Connection()->OpenSQL(kIndexColumnsSQL, {owner, name});
        for (; !q->Eof(); q->Next())
            names << q->Fields(0).AsString();
        q->Close();
    }
    if (!functionBased)
        return names.join(QStringLiteral(", "));
    QString list;
    for (const QString& column : names) {
        if (!list.isEmpty() && !list.endsWith(u','))
            list += QStringLiteral(", ");
        if (!column.contains(QLatin1String("SYS_NC"))) {
            list += u'"' + column + u'"';
            continue;
        }
        // A hidden column stands for an expression of the index.
        OpenWith(*qryIdxExp, kIndexExpressionSQL, {owner, name, column});
        if (!qryIdxExp->Eof()) {
            QString expression;
            if (OCIVersion < 1000000000) {
                // Older clients hand the LONG over as raw big-endian UTF-16.
                const QByteArray raw = qryIdxExp->Fields(iecExpression).AsBytes();
                expression = QStringDecoder(QStringDecoder::Utf16BE)(raw);
                expression = expression.trimmed();
            } else {
                expression = qryIdxExp->Fields(iecExpression).AsString();
            }
            list += expression;
            if (qryIdxExp->Fields(iecDescend).AsString() == QLatin1String("DESC"))
                list += QStringLiteral(" DESC");
        }
        qryIdxExp->Close();
    }
    return list;
}

bool TfrmIndexAdviser::ProposalNameTaken(const QString& name) const {
    for (TqzTreeView* tree : {lstIndex, lstNewIndex})
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* table = tree->topLevelItem(i);
            for (int j = 0; j < table->childCount(); ++j)
                if (table->child(j)->text(0) == name)
                    return true;
        }
    return false;
}

void TfrmIndexAdviser::ProposeIndexes(const TTableEntry& table, const QString& writtenName,
                                      const QString& alias, TIndexAnalysis& analysis, int limit) {
    const QString qualifier = alias.isEmpty() ? table.name : alias;
    for (int g = 0; g <= analysis.OrCount(); ++g) {
        const QStringList columns = analysis.TakeColumns(g, qualifier, [&](const QString& column) {
            OpenWith(*qrySQL, kTableColumnSQL, {table.owner, table.name, column});
            const bool found = !qrySQL->Eof();
            qrySQL->Close();
            return found;
        });
        for (const QStringList& set : ProposalColumnSets(columns, limit)) {
            TqzTreeNode* tableNode = nullptr;
            for (int i = 0; i < lstNewIndex->topLevelItemCount() && !tableNode; ++i)
                if (lstNewIndex->topLevelItem(i)->text(0) == table.NodeText())
                    tableNode = dynamic_cast<TqzTreeNode*>(lstNewIndex->topLevelItem(i));
            if (!tableNode) {
                tableNode = lstNewIndex->AddChild(nullptr, table.NodeText());
                SetNodeImage(tableNode, kTableImage);
                // The parts of the name as the server holds them, for the statements.
                tableNode->setData(0, Qt::UserRole,
                                   QStringList{table.qualified ? table.owner : QString(), table.name});
            }
            const QString name =
                ProposalName(table.name, [this](const QString& n) { return ProposalNameTaken(n); });
            auto* node = lstNewIndex->AddChild(tableNode, name);
            node->setSubItems({QStringLiteral("NONUNIQUE INDEX"), ColumnListText(set)});
            node->setData(0, Qt::UserRole, set);
            MarkCreated(node, writtenName);
        }
    }
}

void TfrmIndexAdviser::MarkCreated(TqzTreeNode* proposal, const QString& writtenName) {
    SetNodeImage(proposal, kIndexImage);
    const QString key = QString(writtenName).remove(u'"').toUpper();
    QStringList sub = proposal->SubItems();
    TIndexState state = TIndexState::NotCreated;
    for (int i = 0; i < lstIndex->topLevelItemCount(); ++i) {
        QTreeWidgetItem* table = lstIndex->topLevelItem(i);
        if (table->text(0).toUpper() != key)
            continue;
        std::vector<TExistingIndex> indexes;
        for (int j = 0; j < table->childCount(); ++j) {
            auto* node = dynamic_cast<TqzTreeNode*>(table->child(j));
            if (!node || node->Text() == NoIndexText() || node->SubItems().size() < 2)
                continue;
            indexes.push_back({node->Text(), node->SubItems().at(0), node->SubItems().at(1)});
        }
        const int found = FindCreatedIndex(indexes, sub.at(1));
        if (found >= 0) {
            proposal->setText(indexes[size_t(found)].name);
            sub[0] = indexes[size_t(found)].typeText;
            state = TIndexState::Created;
        }
        break;
    }
    proposal->setSubItems(QStringList{sub.at(0), sub.at(1)});
    SetState(proposal, state);
    Recolor(proposal);
}

}  // namespace qzo::tuning
