#include "tools/testdata/data_gen_sql.h"

#include "app/server_release.h"
#include "app/text_services.h"

#include <QCoreApplication>

#include <cmath>

using namespace qzo::app;

namespace qzo::tools {

// --- Dictionary -------------------------------------------------------------------

QString DataGenColumnQuery(int dbVer) {
    const bool v8 = dbVer >= app::release::kOracle8, v9 = dbVer >= app::release::kOracle9,
               v11 = dbVer >= app::release::kOracle11, v12 = dbVer >= app::release::kOracle12_1;
    QString sql = QStringLiteral("SELECT A.COLUMN_NAME, A.DATA_TYPE, ");
    sql += v8 ? QStringLiteral("A.DATA_TYPE_OWNER, ") : QStringLiteral("' ' DATA_TYPE_OWNER, ");
    sql += QStringLiteral("A.DATA_LENGTH, A.DATA_PRECISION, A.DATA_SCALE, ");
    sql += QStringLiteral("DECODE(A.NULLABLE, 'Y', ' ', '1'), A.DATA_DEFAULT, B.COMMENTS, ");
    sql += v9 ? QStringLiteral("A.CHAR_LENGTH, ") : QStringLiteral("A.DATA_LENGTH, ");
    sql += v9 ? QStringLiteral("A.CHAR_USED, ") : QStringLiteral("'B' CHAR_USED, ");
    sql += v11 ? QStringLiteral("A.VIRTUAL_COLUMN, ") : QStringLiteral("'NO' VIRTUAL_COLUMN, ");
    sql += v12 ? QStringLiteral("A.IDENTITY_COLUMN ") : QStringLiteral("'NO' IDENTITY_COLUMN ");
    sql += QStringLiteral("FROM ");
    sql += v11 ? QStringLiteral("ALL_TAB_COLS A, ") : QStringLiteral("ALL_TAB_COLUMNS A, ");
    sql += QStringLiteral("ALL_COL_COMMENTS B ");
    sql += QStringLiteral(
        "WHERE A.OWNER = :OWNER AND A.TABLE_NAME = :TABLENAME AND A.OWNER = B.OWNER AND A.TABLE_NAME = "
        "B.TABLE_NAME AND A.COLUMN_NAME = B.COLUMN_NAME ");
    if (v11)
        sql += QStringLiteral("AND A.HIDDEN_COLUMN = 'NO' ");
    sql += QStringLiteral("ORDER BY A.COLUMN_ID");
    return sql;
}

QString DataGenConstraintQuery(int dbVer, const QString& schema, const QString& name, bool* bind) {
    const QString head = QStringLiteral(
        "SELECT CONSTRAINT_NAME, CONSTRAINT_TYPE, SEARCH_CONDITION, R_OWNER, R_CONSTRAINT_NAME, "
        "DELETE_RULE, STATUS FROM ALL_CONSTRAINTS WHERE ");
    *bind = dbVer < app::release::kOracle12_1;
    if (*bind)
        return head + QStringLiteral("OWNER = :OWNER AND TABLE_NAME = :TABLENAME ORDER BY CONSTRAINT_NAME");
    return head + QStringLiteral("OWNER = ") + QuoteStr(schema) + QStringLiteral(" AND TABLE_NAME = ") +
           QuoteStr(name) + QStringLiteral(" ORDER BY CONSTRAINT_NAME");
}

const QString kDataGenConsColumnsSQL =
    QStringLiteral("SELECT COLUMN_NAME FROM ALL_CONS_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME AND "
                   "CONSTRAINT_NAME = :CONST ORDER BY POSITION");
const QString kDataGenRefColumnsSQL =
    QStringLiteral("SELECT OWNER, TABLE_NAME, COLUMN_NAME FROM ALL_CONS_COLUMNS WHERE OWNER = :OWNER AND "
                   "CONSTRAINT_NAME = :NAME ORDER BY POSITION");
const QString kDataGenCharsetSQL =
    QStringLiteral("select * from nls_database_parameters where parameter ='NLS_CHARACTERSET'");

bool IsSJISCharset(const QString& charset) {
    return charset.indexOf(QLatin1String("SJIS"), 1) >= 1;
}

// --- Statements -------------------------------------------------------------------

QString DoubleQuoted(const QString& name) {
    QString s = name;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString DataGenTarget(const QString& schema, const QString& name) {
    return DoubleQuoted(schema) + QLatin1Char('.') + DoubleQuoted(name);
}

namespace {

QString ValueText(const TListColumn& c, int position) {
    return c.SetType == stVar ? c.ParamText : QStringLiteral(":COL") + QString::number(position);
}

}  // namespace

QString BuildInsertSQL(const QString& target, const QList<TListColumn>& columns) {
    QStringList names, values;
    for (int i = 0; i < columns.size(); ++i) {
        const TListColumn& c = columns.at(i);
        if (c.SetType == stNone)
            continue;
        names << DoubleQuoted(c.ColumnName);
        values << ValueText(c, i);
    }
    return QStringLiteral("INSERT INTO ") + target + QLatin1Char('(') + names.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString BuildUpdateSQL(const QString& target, const QList<TListColumn>& columns, const QStringList& keys) {
    QStringList sets;
    for (int i = 0; i < columns.size(); ++i) {
        const TListColumn& c = columns.at(i);
        if (c.SetType == stNone || keys.contains(c.ColumnName))
            continue;
        sets << DoubleQuoted(c.ColumnName) + QStringLiteral(" = ") + ValueText(c, i);
    }
    return QStringLiteral("UPDATE ") + target + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
}

QString DataGenKeyQuery(const QStringList& keys, const QString& from, const QString& where) {
    QStringList quoted;
    for (const QString& k : keys)
        quoted << DoubleQuoted(k);
    QString sql = QStringLiteral("SELECT ") + quoted.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + from;
    if (!TrimBlank(where).isEmpty())
        sql += QStringLiteral("\r\nWHERE ") + where;
    return sql;
}

QString DataGenKeyParam(int i) {
    return QStringLiteral("K") + QString::number(i);
}

QString DataGenKeyWhere(const QStringList& keys) {
    QStringList parts;
    for (int i = 0; i < keys.size(); ++i)
        parts << DoubleQuoted(keys.at(i)) + QStringLiteral(" = :") + DataGenKeyParam(i);
    return QStringLiteral("WHERE ") + parts.join(QStringLiteral(" AND "));
}

QStringList TestTableCreate(int dbVer, const QString& tmp, const QString& target) {
    if (dbVer >= app::release::kOracle8_1)
        return {QStringLiteral("CREATE GLOBAL TEMPORARY TABLE ") + tmp +
                QStringLiteral(" ON COMMIT DELETE ROWS AS SELECT * FROM ") + target};
    return {QStringLiteral("CREATE TABLE ") + tmp + QStringLiteral("AS SELECT * FROM ") + target,
            QStringLiteral("TRUNCATE TABLE ") + tmp};
}

QString TestTableColumnNullable(const QString& tmp, const QString& column) {
    return QStringLiteral("ALTER TABLE ") + tmp + QStringLiteral(" MODIFY (") + DoubleQuoted(column) +
           QStringLiteral(" NULL)");
}

QString TestTableUpdateFill(const QString& tmp, const QString& schema, const QString& name,
                            const QString& records) {
    return QStringLiteral("INSERT INTO ") + tmp + QStringLiteral(" SELECT * FROM ") + QuoteName(schema) +
           QLatin1Char('.') + QuoteName(name) + QStringLiteral(" WHERE ROWNUM <= ") + records;
}

QString FixedValueProbe(const QStringList& lines) {
    return QStringLiteral("SELECT ") + lines.join(QStringLiteral("\r\n")) + QStringLiteral(" FROM DUAL");
}

// --- Column-list texts ------------------------------------------------------------

QString NumberParamText(bool prefixOn, const QString& prefix, const QString& fromText, double from,
                        const QString& toText, double to, const QString& stepText, double step) {
    QString s;
    if (prefixOn && !prefix.isEmpty())
        s += prefix + QStringLiteral(" + ");
    if (from != 0 || to != 0)
        s += QCoreApplication::translate("qzo::tools::DataGenSql", "%1～%2").arg(fromText, toText);
    if (step != 0)
        s += QLatin1Char('(') + stepText + QLatin1Char(')');
    return s;
}

QString InListParamText(const QStringList& lines) {
    QString s = TrimBlank(lines.join(QLatin1Char(',')));
    while (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

QString FixedParamText(const QString& text) {
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s = s.trimmed();
    if (s.endsWith(QLatin1Char(',')))
        s.chop(1);
    return s;
}

QString LinkParamText(const QString& owner, const QString& table, const QString& column) {
    QString s = column;
    if (!table.isEmpty()) {
        s = table + QLatin1Char('.') + s;
        if (!owner.isEmpty())
            s = owner + QLatin1Char('.') + s;
    }
    return s;
}

QStringList InListValues(const QStringList& lines) {
    QStringList values = lines;
    while (!values.isEmpty() && values.last().isEmpty())
        values.removeLast();
    return values;
}

// --- Offered kinds and the input check ---------------------------------------------

QList<TSetType> OfferedSetTypes(const TColParams& c, TGenerateMode mode, bool primary, bool uniqueOrPrimary) {
    if (c.DataType == QLatin1String("VIRTUAL"))
        return {stNone};
    QList<TSetType> kinds;
    const bool update = mode == TGenerateMode::Update;
    if (!c.NotNull || update || c.Identity)
        kinds << stNone;
    if (update && primary)
        return kinds;
    const bool dateType = IsDateTimeType(c.DataType);
    kinds << (dateType ? stSeqDate : stSeqNum) << stVar;
    if (!uniqueOrPrimary) {
        // An interval takes counts from the number rules; random letters never.
        const bool numbers = IsNumberType(c.DataType) || IsIntervalType(c.DataType);
        if (numbers)
            kinds << stRandNum;
        if (!numbers && !dateType)
            kinds << stRandStr;
        if (dateType)
            kinds << stRandDate;
        kinds << stIn << stTemplate;
    }
    kinds << stLink;
    if (mode == TGenerateMode::Master)
        kinds << stMaster;
    return kinds;
}

namespace {

std::optional<TInputProblem> Problem(const QString& message, TInputProblem::Focus focus, int row = -1) {
    return TInputProblem{message, focus, row};
}

std::optional<QString> ColumnProblem(const TColParams& c, bool* digits,
                                     const std::function<bool(const QStringList&)>& probe) {
    const double limit = std::pow(10.0, c.Length - c.Scale);
    switch (c.SetType) {
    case stSeqNum:
    case stRandNum:
        if (c.Length > 0 && c.NumFrom > limit)
            return QCoreApplication::translate("qzo::tools::DataGenSql", "開始値の値が大きすぎます。");
        if (c.SetType == stRandNum && c.Length > 0 && c.NumTo > limit)
            return QCoreApplication::translate("qzo::tools::DataGenSql", "終了値の値が大きすぎます。");
        if (c.SetType == stSeqNum && c.Marume == 0)
            return QCoreApplication::translate("qzo::tools::DataGenSql", "増分値が指定されていません。");
        if (c.FlgPrefix && c.StrPrefix.isEmpty())
            return QCoreApplication::translate("qzo::tools::DataGenSql", "接頭句が指定されていません。");
        break;
    case stRandStr: {
        if (c.StrType < 0)
            return QCoreApplication::translate("qzo::tools::DataGenSql", "設定内容が指定されていません。");
        bool ok = false;
        const int n = c.StrDigit.toInt(&ok);
        if ((ok ? n : 0) > c.Length) {
            *digits = true;
            return QCoreApplication::translate("qzo::tools::DataGenSql",
                                               "指定した長さが列の長さを超えています。");
        }
        break;
    }
    case stRandDate:
        if (c.DateFrom > c.DateTo)
            return QCoreApplication::translate("qzo::tools::DataGenSql", "From ＞ To の指定はできません。");
        break;
    case stIn:
        if (c.Variable.isEmpty())
            return QCoreApplication::translate("qzo::tools::DataGenSql", "選択値が指定されていません。");
        break;
    case stVar:
        if (c.Variable.isEmpty())
            return QCoreApplication::translate("qzo::tools::DataGenSql", "固定値が指定されていません。");
        if (!probe(c.Variable))
            return QCoreApplication::translate("qzo::tools::DataGenSql",
                                               "固定値として設定された値が無効です。");
        break;
    case stTemplate:
        if (c.TemplateName1.isEmpty() && c.TemplateName2.isEmpty())
            return QCoreApplication::translate("qzo::tools::DataGenSql",
                                               "テンプレートファイルが指定されていません。");
        break;
    case stLink:
        if (c.LinkTable.isEmpty())
            return QCoreApplication::translate("qzo::tools::DataGenSql",
                                               "リンクテーブルが指定されていません。");
        if (c.LinkColumn.isEmpty())
            return QCoreApplication::translate("qzo::tools::DataGenSql",
                                               "リンクテーブル列が指定されていません。");
        break;
    case stMaster:
        if (c.LinkColumn.isEmpty())
            return QCoreApplication::translate("qzo::tools::DataGenSql",
                                               "マスターテーブル列が指定されていません。");
        break;
    default: break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TInputProblem> CheckDataGenInput(const TDataGenRules& rules, const TInputCounts& counts,
                                               const std::function<bool(const QStringList&)>& probe) {
    using F = TInputProblem::Focus;
    const QString count = QCoreApplication::translate("qzo::tools::DataGenSql", "作成件数を入力して下さい。");
    const QString parent =
        QCoreApplication::translate("qzo::tools::DataGenSql", "親テーブルを指定して下さい。");
    switch (rules.Mode) {
    case TGenerateMode::Normal:
        if (counts.count < 1)
            return Problem(count, F::Count);
        break;
    case TGenerateMode::Master:
        if (TrimBlank(counts.masterSchema).isEmpty())
            return Problem(parent, F::MasterSchema);
        if (TrimBlank(counts.masterTable).isEmpty())
            return Problem(parent, F::MasterTable);
        if (counts.countFrom < 1)
            return Problem(count, F::CountFrom);
        if (counts.countTo < 1)
            return Problem(count, F::CountTo);
        break;
    case TGenerateMode::Update:
        if (rules.FPrimary.isEmpty())
            return Problem(QCoreApplication::translate("qzo::tools::DataGenSql",
                                                       "主キーのないテーブルのUPDATEは行えません。"),
                           F::None);
        break;
    }
    bool anySet = false;
    for (int row = 0; row < rules.ColumnOrder.size(); ++row) {
        const TColParams& c = rules.ColParams.at(size_t(rules.ColumnOrder.at(row)));
        if (rules.Mode == TGenerateMode::Update && rules.FPrimary.contains(c.ColumnName))
            continue;
        if (c.SetType == stNone)
            continue;
        anySet = true;
        bool digits = false;
        if (const auto message = ColumnProblem(c, &digits, probe))
            return Problem(*message, digits ? F::StrDigit : F::Column, row);
    }
    if (!anySet)
        return Problem(
            QCoreApplication::translate("qzo::tools::DataGenSql", "いずれかの項目に設定値を指定して下さい。"),
            F::Column);
    return std::nullopt;
}

}  // namespace qzo::tools
