#include "controls/code_assist_list.h"

#include "app/base_form.h"
#include "app/db_probes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/server_release.h"
#include "app/size_text.h"
#include "app/status_text.h"
#include "app/text_services.h"
#include "controls/code_assist.h"
#include "controls/memo.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/wait_cursor.h"
#include "sqltext/sql_parser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QVariant>

#include <optional>

using namespace qzo::sqltext;

using namespace qzo::app;

namespace qzo::controls {

using qzo::db::Query;

// ---------------------------------------------------------------- statements

namespace {

// A statement built line by line, as a line list gives its text.
QString linesText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

}  // namespace

namespace code_assist_sql {

QString TableLookup() {
    return QStringLiteral(
        "SELECT TABLE_NAME FROM ALL_TABLES WHERE OWNER = :OWNER AND TABLE_NAME = :TABLE_NAME ");
}

QString ViewLookup() {
    return QStringLiteral(
        "SELECT VIEW_NAME FROM ALL_VIEWS WHERE OWNER = :OWNER AND VIEW_NAME = :TABLE_NAME ");
}

QString SchemaLookup() {
    return QStringLiteral("SELECT * FROM ALL_USERS WHERE USERNAME = :USERNAME");
}

QString PackageLookup() {
    return QStringLiteral("SELECT OBJECT_NAME FROM ALL_OBJECTS WHERE OBJECT_TYPE IN ('PACKAGE', 'TYPE') "
                          "AND OWNER = :OWNER AND OBJECT_NAME = :OBJECT_NAME ");
}

QString MemberLookup() {
    return QStringLiteral("SELECT OBJECT_NAME FROM ALL_ARGUMENTS WHERE OWNER = :OWNER AND PACKAGE_NAME = "
                          ":PACKAGE_NAME AND OBJECT_NAME = :PROCEDURE_NAME ");
}

QString ProcedureLookup() {
    return QStringLiteral("SELECT OBJECT_NAME FROM ALL_OBJECTS WHERE OWNER = :OWNER AND OBJECT_NAME = "
                          ":OBJECT_NAME AND OBJECT_TYPE IN ('PROCEDURE', 'FUNCTION') ");
}

QString Arguments(int DBVer, bool packageBody) {
    QStringList l;
    l << QStringLiteral(
        "SELECT DISTINCT ARGUMENT_NAME, DATA_TYPE, IN_OUT, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, ");
    l << (DBVer < qzo::app::release::kOracle8 ? QStringLiteral("' ', ' ', ' ', ")
                                              : QStringLiteral("TYPE_OWNER, TYPE_NAME, TYPE_SUBNAME, "));
    // The character length and use of the argument itself (not its scale and
    // type owner) give its length text.
    l << (DBVer < qzo::app::release::kOracle9 ? QStringLiteral("' ', DATA_LENGTH ")
                                              : QStringLiteral("CHAR_USED, CHAR_LENGTH "));
    l << QStringLiteral("FROM ALL_ARGUMENTS WHERE ARGUMENT_NAME IS NOT NULL ");
    l << QStringLiteral("AND OWNER = :OWNER ");
    l << (packageBody ? QStringLiteral("AND PACKAGE_NAME = :PACKAGE_NAME ")
                      : QStringLiteral("AND OBJECT_NAME = :PROGRAM_NAME "));
    l << QStringLiteral("ORDER BY ARGUMENT_NAME ");
    return linesText(l);
}

QString BuildSchemaObjectsQuery(int DBVer, bool DBAMODE) {
    QString objects = QStringLiteral(
        "SELECT OBJECT_NAME, OBJECT_TYPE, CASE OBJECT_TYPE WHEN 'INDEX' THEN 2 WHEN 'VIEW' THEN 3 "
        "WHEN 'JAVA SOURCE' THEN 4 WHEN 'JAVA CLASS' THEN 5 WHEN 'JAVA RESOURCE' THEN 6 "
        "WHEN 'PROCEDURE' THEN 7 WHEN 'FUNCTION' THEN 8 WHEN 'PACKAGE' THEN 9 WHEN 'TYPE' THEN 11 "
        "WHEN 'TRIGGER' THEN 13 WHEN 'SEQUENCE' THEN 14 WHEN 'CLUSTER' THEN 15 WHEN 'SYNONYM' THEN 16 "
        "WHEN 'MATERIALIZED VIEW' THEN 17 WHEN 'LIBRARY' THEN 21 ELSE 23 END ORDER_NO "
        "FROM ALL_OBJECTS WHERE OWNER = :OWNER AND OBJECT_TYPE IN ('INDEX', 'VIEW', 'JAVA SOURCE', "
        "'JAVA CLASS', 'JAVA RESOURCE', 'PROCEDURE', 'FUNCTION', 'PACKAGE', 'TYPE', 'TRIGGER', "
        "'SEQUENCE', 'CLUSTER', 'SYNONYM', 'MATERIALIZED VIEW', 'LIBRARY')");
    if (DBVer >= qzo::app::release::kOracle10)
        objects += DBAMODE
                       ? QStringLiteral(" AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN)")
                       : QStringLiteral(" AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN)");
    QStringList branches;
    branches << objects;
    branches << QStringLiteral(
        "SELECT A.OBJECT_NAME, A.OBJECT_TYPE, 1 ORDER_NO FROM ALL_OBJECTS A INNER JOIN ALL_TAB_COMMENTS B "
        "ON A.OWNER = B.OWNER AND A.OBJECT_NAME = B.TABLE_NAME WHERE A.OWNER = :OWNER AND A.OBJECT_TYPE = "
        "'TABLE'");
    branches << QStringLiteral(
                    "SELECT MASTER OBJECT_NAME, 'MATERIALIZED VIEW LOG' OBJECT_TYPE, 18 ORDER_NO FROM %1 "
                    "WHERE LOG_OWNER = :OWNER")
                    .arg(DBAMODE ? QStringLiteral("DBA_MVIEW_LOGS") : QStringLiteral("USER_MVIEW_LOGS"));
    branches << QStringLiteral("SELECT RNAME OBJECT_NAME, 'REFRESH GROUP' OBJECT_TYPE, 19 ORDER_NO FROM "
                               "ALL_REFRESH WHERE ROWNER = :OWNER");
    branches << QStringLiteral("SELECT DB_LINK OBJECT_NAME, 'DATABASE LINK' OBJECT_TYPE, 20 ORDER_NO FROM %1 "
                               "WHERE OWNER = :OWNER")
                    .arg(DBAMODE ? QStringLiteral("DBA_DB_LINKS") : QStringLiteral("ALL_DB_LINKS"));
    if (DBVer < qzo::app::release::kOracle10)
        branches << QStringLiteral(
            "SELECT CONSTRAINT_NAME OBJECT_NAME, 'CONSTRAINT' OBJECT_TYPE, 22 ORDER_NO "
            "FROM ALL_CONSTRAINTS WHERE OWNER = :OWNER");
    else
        branches << QStringLiteral(
            "SELECT B.CONSTRAINT_NAME OBJECT_NAME, 'CONSTRAINT' OBJECT_TYPE, 22 ORDER_NO FROM ALL_TABLES A "
            "INNER JOIN ALL_CONSTRAINTS B ON A.OWNER = B.OWNER AND A.TABLE_NAME = B.TABLE_NAME "
            "WHERE B.OWNER = :OWNER AND A.DROPPED <> 'YES'");
    return branches.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY ORDER_NO, OBJECT_NAME");
}

QString Columns(int DBVer) {
    QStringList l;
    l << QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE ");
    if (DBVer < qzo::app::release::kOracle9)
        l << QStringLiteral(",DATA_LENGTH ") << QStringLiteral(",'B' CHAR_USED ");
    else
        l << QStringLiteral(",CHAR_LENGTH ") << QStringLiteral(",CHAR_USED ");
    if (DBVer < qzo::app::release::kOracle11)
        l << QStringLiteral(",'NO' VIRTUAL_COLUMN ") << QStringLiteral("FROM ALL_TAB_COLUMNS ");
    else
        l << QStringLiteral(",VIRTUAL_COLUMN ") << QStringLiteral("FROM ALL_TAB_COLS ");
    l << QStringLiteral("WHERE OWNER = :OWNER AND TABLE_NAME = :TABLENAME ");
    if (DBVer >= qzo::app::release::kOracle11)
        l << QStringLiteral("AND HIDDEN_COLUMN = 'NO' ");
    l << QStringLiteral(
        " AND COLUMN_NAME IN (SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND "
        "TABLE_NAME = :TABLENAME) ");
    l << QStringLiteral("ORDER BY COLUMN_ID");
    return linesText(l);
}

QString KeyColumns(int DBVer, bool ownSchema) {
    if (DBVer < qzo::app::release::kOracle12_1)
        return QStringLiteral(
            "SELECT B.COLUMN_NAME FROM ALL_CONSTRAINTS A, ALL_IND_COLUMNS B WHERE A.OWNER = :OWNER AND "
            "A.TABLE_NAME = :NAME AND A.CONSTRAINT_TYPE = 'P' AND A.OWNER = B.INDEX_OWNER AND "
            "A.CONSTRAINT_NAME = B.INDEX_NAME");
    if (ownSchema)
        return QStringLiteral(
            "SELECT col.column_name FROM USER_CONS_COLUMNS col INNER JOIN USER_CONSTRAINTS con ON "
            "col.constraint_name = con.constraint_name WHERE con.OWNER = :OWNER AND con.TABLE_NAME = :NAME "
            "AND con.CONSTRAINT_TYPE = 'P' ORDER BY col.position ");
    // Another schema's table: the USER_ views would show none of its keys.
    return QStringLiteral(
        "SELECT col.column_name FROM ALL_CONS_COLUMNS col INNER JOIN ALL_CONSTRAINTS con ON "
        "col.owner = con.owner AND col.constraint_name = con.constraint_name WHERE con.OWNER = :OWNER "
        "AND con.TABLE_NAME = :NAME AND con.CONSTRAINT_TYPE = 'P' ORDER BY col.position ");
}

QString ProgramMembers() {
    return QStringLiteral(
        "SELECT SUBPGM.SUBPGM_NAME, SUBPGM.SUBPGM_TYPE FROM (SELECT OBJECT_NAME  AS SUBPGM_NAME, 'FUNCTION' "
        "AS "
        "SUBPGM_TYPE FROM ALL_ARGUMENTS WHERE OWNER = :OWNER AND PACKAGE_NAME = :PACKAGE_NAME AND "
        "ARGUMENT_NAME "
        "IS NULL GROUP BY OBJECT_NAME UNION SELECT OBJECT_NAME  AS SUBPGM_NAME, 'PROCEDURE' AS SUBPGM_TYPE "
        "FROM "
        "ALL_ARGUMENTS WHERE OWNER = :OWNER AND PACKAGE_NAME = :PACKAGE_NAME AND ARGUMENT_NAME IS NOT NULL "
        "AND "
        "OBJECT_NAME NOT IN (SELECT OBJECT_NAME FROM ALL_ARGUMENTS WHERE OWNER = :OWNER AND PACKAGE_NAME = "
        ":PACKAGE_NAME AND ARGUMENT_NAME IS NULL) GROUP BY OBJECT_NAME) SUBPGM");
}

}  // namespace code_assist_sql

// ---------------------------------------------------------------- names and images

QString NormalizeNamePart(const QString& name) {
    if (name.contains(u'"'))
        return QString(name).remove(u'"');
    if (!G_Option.UseLowerName)
        return QLocale().toUpper(name);
    return name;
}

QString NormalizeAliasTarget(const QString& name) {
    QString n = name;
    if (n.endsWith(u';'))
        n.chop(1);
    if (n.startsWith(u'"'))
        return UnquoteName(n);
    return n.toUpper();
}

int CodeAssistObjectImage(const QString& objectType) {
    static const QList<QPair<QString, int>> images = {
        {QStringLiteral("TABLE"), 45},
        {QStringLiteral("INDEX"), 46},
        {QStringLiteral("VIEW"), 47},
        {QStringLiteral("JAVA SOURCE"), 48},
        {QStringLiteral("JAVA CLASS"), 49},
        {QStringLiteral("JAVA RESOURCE"), 50},
        {QStringLiteral("PROCEDURE"), 51},
        {QStringLiteral("FUNCTION"), 52},
        {QStringLiteral("PACKAGE"), 53},
        {QStringLiteral("TYPE"), 55},
        {QStringLiteral("TRIGGER"), 57},
        {QStringLiteral("SEQUENCE"), 58},
        {QStringLiteral("CLUSTER"), 59},
        {QStringLiteral("SYNONYM"), 60},
        {QStringLiteral("MATERIALIZED VIEW"), 61},
        {QStringLiteral("MATERIALIZED VIEW LOG"), 62},
        {QStringLiteral("REFRESH GROUP"), 63},
        {QStringLiteral("DATABASE LINK"), 64},
        {QStringLiteral("LIBRARY"), 65},
        {QStringLiteral("CONSTRAINT"), 66},
    };
    for (const auto& [type, image] : images)
        if (type == objectType)
            return image;
    return -1;
}

int CodeAssistArgumentImage(const QString& inOut) {
    if (inOut == QLatin1String("IN"))
        return 80;
    if (inOut == QLatin1String("OUT"))
        return 81;
    if (inOut == QLatin1String("IN/OUT"))
        return 82;
    return -1;
}

int CodeAssistMemberImage(const QString& memberType) {
    if (memberType == QLatin1String("PROCEDURE"))
        return 51;
    if (memberType == QLatin1String("FUNCTION"))
        return 52;
    return -1;
}

// ---------------------------------------------------------------- candidates

namespace {

void openQuery(Query& query, const QString& sql, const QStringList& values) {
    query.Close();
    query.SetSQL(sql);
    for (int i = 0; i < values.size() && i < query.ParamCount(); ++i)
        query.Params(i).SetAsString(values[i]);
    query.Open();
}

bool returnsRow(Query& query, const QString& sql, const QStringList& values) {
    openQuery(query, sql, values);
    return !query.Eof();
}

QVariant fieldValue(Query& query, int i) {
    if (i >= query.FieldCount() || query.Fields(i).IsNull())
        return QVariant();
    return QVariant(query.Fields(i).AsString());
}

QString fieldText(Query& query, int i) {
    return i < query.FieldCount() ? query.Fields(i).AsString() : QString();
}

QString typeText(const QString& dataType, const QVariant& length, const QVariant& precision,
                 const QVariant& scale, const QVariant& charLength, const QString& charUsed,
                 const QString& lengthSemantics) {
    const QString lengthText =
        GetColumnLengthText(dataType, length, precision, scale, charLength, charUsed, lengthSemantics);
    return lengthText.isEmpty() ? dataType : dataType + u'(' + lengthText + u')';
}

// The list of one request: made at most once, closed again when the request
// fails before it is shown.
class ListBuilder {
public:
    explicit ListBuilder(const CodeAssistContext& c) : ctx(c), edit(c.AEdit), owner(c.AOwner) {}
    ~ListBuilder() {
        if (!shown && list) {
            if (edit && edit->CodeAssist == list)
                edit->CodeAssist = nullptr;
            list->Detach();
        }
    }

    TqzCodeAssist* get() {
        if (list)
            return list;
        if (!edit || !owner)
            return nullptr;
        list = new TqzCodeAssist(edit, owner, ctx.X, ctx.Y);
        edit->CodeAssist = list;
        list->SetRWTable(G_ReservedWords);
        list->SetUseLowerName(G_Option.UseLowerName);
        list->setColumnCount(2);
        switch (ctx.ListKind) {
        case TCodeAssistListKind::lkSchemaObjects:
            list->setHeaderLabels(
                {QCoreApplication::translate("qzo::controls::CodeAssistList", "オブジェクト名"),
                 QCoreApplication::translate("qzo::controls::CodeAssistList", "タイプ")});
            break;
        case TCodeAssistListKind::lkTableColumns:
            list->setHeaderLabels({QCoreApplication::translate("qzo::controls::CodeAssistList", "列名"),
                                   QCoreApplication::translate("qzo::controls::CodeAssistList", "データ型")});
            break;
        case TCodeAssistListKind::lkProgramMembers:
            list->setHeaderLabels(
                {QCoreApplication::translate("qzo::controls::CodeAssistList", "プログラム名"),
                 QCoreApplication::translate("qzo::controls::CodeAssistList", "タイプ")});
            break;
        }
        list->setColumnWidth(0, edit->CASize.ColumnWidth.value(0, 250));
        list->setColumnWidth(1, edit->CASize.ColumnWidth.value(1, 120));
        return list;
    }

    void show() {
        if (!list || !edit)
            return;
        shown = true;
        if (ctx.HasPrefix)
            list->SetBuffer(ctx.Prefix);
        list->ShowItems();
        if (list->VisibleCount() == 1) {
            // The only candidate goes straight into the text.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::sendEvent(list, &enter);
            return;
        }
        list->setVisible(true);
        list->raise();
        list->setFocus();
        if (QTreeWidgetItem* first = list->topLevelItem(0)) {
            list->setCurrentItem(first);
            first->setSelected(true);
        }
    }

    bool exists() const { return list != nullptr; }

private:
    const CodeAssistContext& ctx;
    QPointer<TqzMemo> edit;
    QPointer<QWidget> owner;
    QPointer<TqzCodeAssist> list;
    bool shown = false;
};

// The source editor of a stored procedure, function or package body: its schema
// and name, read from the window's own controls.
struct ProgramSource {
    QString schema, name;
    bool packageBody = false;
};

std::optional<ProgramSource> programSourceOf(QWidget* owner) {
    const auto* editor = dynamic_cast<const IProgramSourceEditor*>(owner);
    ProgramSource source;
    int type = 0;
    if (!editor || !editor->EditedProgram(source.schema, source.name, type))
        return std::nullopt;
    if (type != otProcedure && type != otFunction && type != otPackageBody)
        return std::nullopt;
    source.packageBody = type == otPackageBody;
    return source;
}

void showSchemaObjects(const CodeAssistContext& ctx, Query& query, ListBuilder& builder) {
    if (ctx.WithKeywords) {
        if (const auto source = programSourceOf(ctx.AOwner)) {
            openQuery(query, code_assist_sql::Arguments(ctx.DBVer, source->packageBody),
                      {source->schema, source->name});
            TqzCodeAssist* list = builder.get();
            for (; list && !query.Eof(); query.Next())
                list->AddCandidate(fieldText(query, 0),
                                   typeText(fieldText(query, 1), fieldValue(query, 3), fieldValue(query, 4),
                                            fieldValue(query, 5), fieldValue(query, 10), fieldText(query, 9),
                                            ctx.LengthSemantics),
                                   CodeAssistArgumentImage(fieldText(query, 2)));
        }
    }
    openQuery(query, code_assist_sql::BuildSchemaObjectsQuery(ctx.DBVer, ctx.DBAMODE), {ctx.OwnerName});
    if (!query.Eof()) {
        TqzCodeAssist* list = builder.get();
        for (; list && !query.Eof(); query.Next()) {
            const QString type = fieldText(query, 1);
            list->AddCandidate(fieldText(query, 0), type, CodeAssistObjectImage(type));
        }
    }
    query.Close();
    if (ctx.WithKeywords) {
        if (TqzCodeAssist* list = builder.get())
            for (const QString& word : ctx.AEdit->ReserveWordList())
                list->AddCandidate(word, QStringLiteral("KEYWORD"), kCodeAssistKeywordImage);
    }
    if (builder.exists())
        builder.show();
}

void showTableColumns(const CodeAssistContext& ctx, Query& query, ListBuilder& builder) {
    openQuery(query, code_assist_sql::Columns(ctx.DBVer), {ctx.OwnerName, ctx.TargetName});
    if (query.Eof())
        return;
    TqzCodeAssist* list = builder.get();
    if (!list)
        return;
    QStringList keys;
    {
        Query keyQuery(query.GetConnection());
        qzo::db::QueryCloser closer{keyQuery};
        openQuery(keyQuery, code_assist_sql::KeyColumns(ctx.DBVer, ctx.OwnerName == ctx.UserName),
                  {ctx.OwnerName, ctx.TargetName});
        for (; !keyQuery.Eof(); keyQuery.Next())
            keys << fieldText(keyQuery, 0);
    }
    list->AddCandidate(QStringLiteral("*"), QString(), -1);
    for (; !query.Eof(); query.Next()) {
        const QString name = fieldText(query, 0);
        const QString type = fieldText(query, 7) == QLatin1String("YES")
                                 ? QStringLiteral("VIRTUAL")
                                 : typeText(fieldText(query, 1), fieldValue(query, 2), fieldValue(query, 3),
                                            fieldValue(query, 4), fieldValue(query, 5), fieldText(query, 6),
                                            ctx.LengthSemantics);
        list->AddCandidate(name, type, keys.contains(name) ? kCodeAssistKeyColumnImage : -1);
    }
    query.Close();
    builder.show();
}

void showProgramMembers(const CodeAssistContext& ctx, Query& query, ListBuilder& builder) {
    openQuery(query, code_assist_sql::ProgramMembers(), {ctx.OwnerName, ctx.TargetName});
    if (query.Eof())
        return;
    TqzCodeAssist* list = builder.get();
    for (; list && !query.Eof(); query.Next()) {
        const QString type = fieldText(query, 1);
        list->AddCandidate(fieldText(query, 0), type, CodeAssistMemberImage(type));
    }
    query.Close();
    builder.show();
}

}  // namespace

void ShowCodeAssistCandidates(const CodeAssistContext& context) {
    if (!context.AEdit || !context.AQuery || context.AEdit->CodeAssist)
        return;
    ListBuilder builder(context);
    Query& query = *context.AQuery;
    switch (context.ListKind) {
    case TCodeAssistListKind::lkSchemaObjects: showSchemaObjects(context, query, builder); break;
    case TCodeAssistListKind::lkTableColumns: showTableColumns(context, query, builder); break;
    case TCodeAssistListKind::lkProgramMembers: showProgramMembers(context, query, builder); break;
    }
}

// ---------------------------------------------------------------- context analysis

namespace {

enum class PartCode { Schema, Table, Alias, Package, Procedure, Member, Partial };

// The object behind an alias of the statement in the editor, exactly as the
// parser gives it. The parse never fails the request.
std::optional<QString> aliasTarget(TqzMemo* edit, const QString& alias) {
    TqzParseList selectList, tableList, orderList;
    QStringList whereList, groupList, havingList;
    try {
        QStringList lines = edit->text().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        DeleteLeadingComments(lines, false);
        QString viewName;
        ParseSQL(lines.join(QStringLiteral("\r\n")), selectList, tableList, orderList, whereList, groupList,
                 havingList, QString(), viewName);
    } catch (...) {
        // A statement still being typed: what was read so far serves.
    }
    for (int i = 0; i < tableList.Count(); ++i)
        if (tableList.GetAlias(i).compare(alias, Qt::CaseInsensitive) == 0)
            return tableList.GetObjectName(i);
    return std::nullopt;
}

void setAliasTarget(CodeAssistContext& ctx, const QString& target) {
    const int dot = int(target.indexOf(u'.'));
    if (dot >= 0) {
        ctx.OwnerName = NormalizeAliasTarget(target.left(dot));
        ctx.TargetName = NormalizeAliasTarget(target.mid(dot + 1));
    } else {
        ctx.OwnerName = ctx.UserName;
        ctx.TargetName = NormalizeAliasTarget(target);
    }
}

}  // namespace

namespace {
void FillCodeAssistList(TqzMemo* AEdit, QWidget* AOwner, Query* AQuery, const QString& AUserName, int DBVer,
                        bool DBAMODE, int X, int Y);
}

void GetCodeAssistList(TqzMemo* AEdit, QWidget* AOwner, Query* AQuery, const QString& AUserName, int DBVer,
                       bool DBAMODE, int X, int Y) {
    if (!AEdit || !AQuery || AEdit->CodeAssist)
        return;
    // The list is a help while typing: a dictionary the user cannot read (or a
    // lost connection) is said on the status bar, never in a box over the text.
    try {
        FillCodeAssistList(AEdit, AOwner, AQuery, AUserName, DBVer, DBAMODE, X, Y);
    } catch (const qzo::platform::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        try {
            AQuery->Close();
        } catch (...) {
            // the query goes with its connection
        }
        const auto* error = dynamic_cast<const qzo::Error*>(&e);
        const QString why = error ? error->message() : QString::fromLocal8Bit(e.what());
        qzo::app::SetStatus(QCoreApplication::translate("qzo::controls::CodeAssistList",
                                                        "コード補完の候補を取得できませんでした。%1")
                                .arg(why.section(QLatin1Char('\n'), 0, 0).trimmed()));
    }
}

namespace {
void FillCodeAssistList(TqzMemo* AEdit, QWidget* AOwner, Query* AQuery, const QString& AUserName, int DBVer,
                        bool DBAMODE, int X, int Y) {
    QString word = AEdit->GetCodeAssistToken();
    bool hasPrefix = true;
    if (word.endsWith(u'.')) {
        word.chop(1);
        hasPrefix = false;
    }
    if (!word.isEmpty() && QString(word).remove(u'.').isEmpty())
        return;
    QStringList parts;
    QString rest = word;
    while (rest.contains(u'.')) {
        if (parts.size() == 3)
            return;
        const int dot = int(rest.indexOf(u'.'));
        parts << rest.left(dot);
        rest = rest.mid(dot + 1);
    }
    parts << rest;

    qzo::platform::WaitCursor wait;
    QPointer<TqzMemo> edit(AEdit);
    CodeAssistContext ctx;
    ctx.AEdit = AEdit;
    ctx.AOwner = AOwner;
    ctx.AQuery = AQuery;
    ctx.DBVer = DBVer;
    ctx.DBAMODE = DBAMODE;
    ctx.X = X;
    ctx.Y = Y;
    ctx.HasPrefix = hasPrefix;
    ctx.UserName = NormalizeNamePart(AUserName);
    ctx.LengthSemantics = GetNLSParameter(*AQuery);
    AQuery->SetParamCreate(true);

    using namespace code_assist_sql;
    Query& q = *AQuery;
    QList<PartCode> codes;
    for (int i = 0; i < parts.size(); ++i) {
        if (hasPrefix && i == parts.size() - 1) {
            codes << PartCode::Partial;
            break;
        }
        const QString name = NormalizeNamePart(parts[i]);
        const QString schema = i == 0 ? ctx.UserName : NormalizeNamePart(parts[0]);
        std::optional<QString> target;
        if (returnsRow(q, TableLookup(), {schema, name}) || returnsRow(q, ViewLookup(), {schema, name})) {
            codes << PartCode::Table;
        } else if (i == 0 && (target = aliasTarget(AEdit, parts[0]))) {
            parts[0] = *target;
            codes << PartCode::Alias;
        } else if (i == 0 && returnsRow(q, SchemaLookup(), {name})) {
            codes << PartCode::Schema;
        } else if (returnsRow(q, PackageLookup(), {schema, name})) {
            codes << PartCode::Package;
        } else if (i > 0 && returnsRow(q, MemberLookup(),
                                       {i == 1 ? ctx.UserName : NormalizeNamePart(parts[0]),
                                        NormalizeNamePart(parts[i - 1]), name})) {
            codes << PartCode::Member;
        } else if (returnsRow(q, ProcedureLookup(), {schema, name})) {
            codes << PartCode::Procedure;
        } else {
            q.Close();
            return;
        }
    }
    q.Close();
    if (!edit)
        return;

    using K = TCodeAssistListKind;
    auto N = [&](int i) { return NormalizeNamePart(parts[i]); };
    auto is = [&](std::initializer_list<PartCode> want) { return codes == QList<PartCode>(want); };
    using P = PartCode;
    if (is({P::Partial})) {
        ctx.ListKind = K::lkSchemaObjects;
        ctx.OwnerName = ctx.UserName;
        ctx.Prefix = N(0);
        ctx.WithKeywords = true;
    } else if (is({P::Schema})) {
        ctx.ListKind = K::lkSchemaObjects;
        ctx.OwnerName = N(0);
    } else if (is({P::Table})) {
        ctx.ListKind = K::lkTableColumns;
        ctx.OwnerName = ctx.UserName;
        ctx.TargetName = N(0);
    } else if (is({P::Alias})) {
        ctx.ListKind = K::lkTableColumns;
        setAliasTarget(ctx, parts[0]);
    } else if (is({P::Package})) {
        ctx.ListKind = K::lkProgramMembers;
        ctx.OwnerName = ctx.UserName;
        ctx.TargetName = N(0);
    } else if (is({P::Schema, P::Partial})) {
        ctx.ListKind = K::lkSchemaObjects;
        ctx.OwnerName = N(0);
        ctx.Prefix = N(1);
    } else if (is({P::Schema, P::Table})) {
        ctx.ListKind = K::lkTableColumns;
        ctx.OwnerName = N(0);
        ctx.TargetName = N(1);
    } else if (is({P::Schema, P::Package})) {
        ctx.ListKind = K::lkProgramMembers;
        ctx.OwnerName = N(0);
        ctx.TargetName = N(1);
    } else if (is({P::Table, P::Partial})) {
        ctx.ListKind = K::lkTableColumns;
        ctx.OwnerName = ctx.UserName;
        ctx.TargetName = N(0);
        ctx.Prefix = N(1);
    } else if (is({P::Alias, P::Partial})) {
        ctx.ListKind = K::lkTableColumns;
        setAliasTarget(ctx, parts[0]);
        ctx.Prefix = N(1);
    } else if (is({P::Package, P::Partial})) {
        ctx.ListKind = K::lkProgramMembers;
        ctx.OwnerName = ctx.UserName;
        ctx.TargetName = N(0);
        ctx.Prefix = N(1);
    } else if (is({P::Schema, P::Table, P::Partial})) {
        ctx.ListKind = K::lkTableColumns;
        ctx.OwnerName = N(0);
        ctx.TargetName = N(1);
        ctx.Prefix = N(2);
    } else if (is({P::Schema, P::Package, P::Partial})) {
        ctx.ListKind = K::lkProgramMembers;
        ctx.OwnerName = N(0);
        ctx.TargetName = N(1);
        ctx.Prefix = N(2);
    } else {
        return;
    }
    ShowCodeAssistCandidates(ctx);
}
}  // namespace

}  // namespace qzo::controls
