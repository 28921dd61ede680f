#include "connection/object_tools_sql.h"

#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"

#include <QCoreApplication>
#include <QLocale>

using namespace qzo::app;

namespace qzo::connection {

QString IndexMonitoringStateQuery(int dbVer) {
    return dbVer < app::release::kOracle12_1
               ? QStringLiteral("SELECT MONITORING FROM V$OBJECT_USAGE WHERE INDEX_NAME = :INDEXNAME")
               : QStringLiteral("SELECT MONITORING FROM USER_OBJECT_USAGE WHERE INDEX_NAME = :INDEXNAME");
}

bool IsMonitoredValue(const QString& value) {
    return value.toUpper().trimmed() == QLatin1String("YES");
}

QString IndexMonitoringStatement(const QString& indexName, bool start) {
    return QStringLiteral("ALTER INDEX ") + QuoteName(indexName) +
           (start ? QStringLiteral(" MONITORING USAGE") : QStringLiteral(" NOMONITORING USAGE"));
}

QString ConstraintStatement(const QString& owner, const QString& table, const QString& constraint,
                            bool enable, bool option) {
    const QString target =
        QStringLiteral("ALTER TABLE ") + QuoteName(owner) + QLatin1Char('.') + QuoteName(table);
    // The constraint name is quoted like the table's: a listed name in lower case
    // or with symbols would otherwise name another constraint, or none.
    if (enable)
        return target + QStringLiteral(" ENABLE") + (option ? QStringLiteral(" NOVALIDATE") : QString()) +
               QStringLiteral(" CONSTRAINT ") + QuoteName(constraint);
    return target + QStringLiteral(" DISABLE CONSTRAINT ") + QuoteName(constraint) +
           (option ? QStringLiteral(" CASCADE") : QString());
}

TStatusQuery ConstraintStatusQuery(int dbVer, const QString& owner, const QString& table,
                                   const QString& constraint) {
    if (dbVer < app::release::kOracle12_1)
        return {
            QStringLiteral("SELECT STATUS FROM ALL_CONSTRAINTS WHERE OWNER = :OWNER AND TABLE_NAME = :TNAME "
                           "AND CONSTRAINT_NAME = :CNAME"),
            {owner, table, constraint}};
    return {QStringLiteral("SELECT STATUS FROM ALL_CONSTRAINTS WHERE OWNER = ") + QuoteStr(owner) +
                QStringLiteral(" AND TABLE_NAME = ") + QuoteStr(table) +
                QStringLiteral(" AND CONSTRAINT_NAME = ") + QuoteStr(constraint),
            {}};
}

QString ExportItems(const QList<QPair<QString, QString>>& ownerAndName) {
    QString text;
    for (const auto& [owner, name] : ownerAndName)
        text += owner.trimmed() + QLatin1Char('.') + name.trimmed() + QStringLiteral("\r\n");
    return text;
}

QString TraceFolderFor(const QStringList& pathLines, const QString& database) {
    for (const QString& line : pathLines) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (eq >= 0 && line.left(eq).compare(database, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

QString TraceProcessFileName(int dbVer, const QString& dbName, const QString& spid) {
    const QString id = spid.trimmed();
    if (dbVer >= app::release::kOracle9)
        return dbName + QStringLiteral("_ora_") + id;
    bool ok = false;
    qlonglong number = 0;
    if (dbVer < app::release::kOracle8_1) {
        number = qlonglong(id.toULongLong(&ok, 16) & 0xFFFF);
    } else {
        number = id.toLongLong(&ok, 10);
    }
    if (!ok)
        number = 0;
    return QStringLiteral("ora") + QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
}

const QList<QPair<QString, QString>>& ShortCutTable() {
    static const QList<QPair<QString, QString>> table = [] {
        QList<QPair<QString, QString>> t;
        // clang-format off
        const char* const pairs[][2] = {
            {"actNew", "actNew"},                 {"actDelete", "actEditDelete"},
            {"actOpen", "actOpen"},               {"actRename", "actRename"},
            {"actOpenDefine", "actOpenDefine"},   {"actOpenSource", "actOpenSource"},
            {"actOpenData", "actOpenData"},       {"actOpenDataTop", "actOpenDataTop"},
            {"actExec", "actExec"},               {"actCompile", "actCompile"},
            {"actScript", "actScript"},           {"actPrint", "actPrint"},
            {"actSynonym", "actSynonym"},         {"actCross", "actCross"},
            {"actMatrix", "actMatrix"},           {"actGrant", "actGrant"},
            {"actAnalyze", "actAnalyze"},         {"actComment", "actComment"},
            {"actGrep", "actGrep"},               {"actExport", "actExport"},
            {"actExportdp", "actExportdp"},       {"actLoad", "actLoad"},
        };
        // clang-format on
        for (const auto& p : pairs)
            t.append({QString::fromLatin1(p[0]), QString::fromLatin1(p[1])});
        return t;
    }();
    return table;
}

bool GrepMatches(const QString& text, const QString& word, bool caseSensitive, int objectType,
                 const QString& objectName) {
    if (word.isEmpty())
        return false;
    const QLocale locale;
    if (caseSensitive ? text.contains(word) : locale.toUpper(text).contains(word))
        return true;
    if (objectType == otJavaClass || objectType == otJavaResource)
        return (caseSensitive ? objectName : locale.toUpper(objectName)).contains(word);
    return false;
}

QString GrepDoneText(const QStringList& unsearched) {
    QString text = QCoreApplication::translate("qzo::connection::ObjectToolsSql", "検索を完了しました。");
    if (!unsearched.isEmpty())
        text += QStringLiteral("\r\n\r\n") +
                QCoreApplication::translate(
                    "qzo::connection::ObjectToolsSql",
                    "スクリプトを作成できなかったため、次のオブジェクトは検索していません。\r\n%1")
                    .arg(unsearched.join(QStringLiteral("\r\n")));
    return text;
}

}  // namespace qzo::connection
