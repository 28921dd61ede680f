#include "tools/objtools/objtools_sql.h"

#include "app/object_types.h"
#include "app/text_services.h"
#include "editors/common/held_grants.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::tools {

namespace {

// A name as it stands inside a PL/SQL string literal.
QString InLiteral(const QString& name) {
    return QuoteName(name).replace(QLatin1Char('\''), QStringLiteral("''"));
}

QString StatsCall(TAnalyzeAction action, bool table, const QString& owner, const QString& name, int sample) {
    QString s = QStringLiteral("BEGIN DBMS_STATS.");
    s += action == TAnalyzeAction::Delete
             ? (table ? QStringLiteral("DELETE_TABLE_STATS") : QStringLiteral("DELETE_INDEX_STATS"))
             : (table ? QStringLiteral("GATHER_TABLE_STATS") : QStringLiteral("GATHER_INDEX_STATS"));
    s += QStringLiteral("(OWNNAME => '") + InLiteral(owner) + QLatin1Char('\'');
    s += (table ? QStringLiteral(", TABNAME => '") : QStringLiteral(", INDNAME => '")) + InLiteral(name) +
         QLatin1Char('\'');
    if (action == TAnalyzeAction::Estimate)
        s += QStringLiteral(", ESTIMATE_PERCENT => ") + QString::number(sample);
    if (table && action != TAnalyzeAction::Delete)
        s += QStringLiteral(", METHOD_OPT => 'FOR ALL INDEXED COLUMNS', CASCADE => FALSE");
    return s + QStringLiteral("); END;");
}

}  // namespace

QString AnalyzeStatement(TAnalyzeAction action, int objectType, const QString& owner, const QString& name,
                         int sample, bool cascade) {
    const QString object = QuoteName(owner) + QLatin1Char('.') + QuoteName(name);
    const bool stats = action == TAnalyzeAction::Compute || action == TAnalyzeAction::Estimate ||
                       action == TAnalyzeAction::Delete;
    switch (objectType) {
    case otTable:
        if (stats)
            return StatsCall(action, true, owner, name, sample);
        // The structure check and the chained-rows listing are what their
        // messages say, never a statistics run.
        if (action == TAnalyzeAction::Check)
            return QStringLiteral("ANALYZE TABLE ") + object + QStringLiteral(" VALIDATE STRUCTURE") +
                   (cascade ? QStringLiteral(" CASCADE") : QString());
        return QStringLiteral("ANALYZE TABLE ") + object + QStringLiteral(" LIST CHAINED ROWS");
    case otIndex:
        if (stats)
            return StatsCall(action, false, owner, name, sample);
        if (action == TAnalyzeAction::Check)
            return QStringLiteral("ANALYZE INDEX ") + object + QStringLiteral(" VALIDATE STRUCTURE");
        return {};  // an index has no rows to list
    case otCluster: {
        const QString head = QStringLiteral("ANALYZE CLUSTER ") + object;
        switch (action) {
        case TAnalyzeAction::Compute: return head + QStringLiteral(" COMPUTE STATISTICS ");
        case TAnalyzeAction::Estimate:
            return head + QStringLiteral(" ESTIMATE STATISTICS SAMPLE ") + QString::number(sample) +
                   QStringLiteral(" PERCENT");
        case TAnalyzeAction::Delete: return head + QStringLiteral(" DELETE STATISTICS ");
        case TAnalyzeAction::Check:
            return head + QStringLiteral(" VALIDATE STRUCTURE ") +
                   (cascade ? QStringLiteral("CASCADE ") : QString());
        case TAnalyzeAction::Chain: return head + QStringLiteral(" LIST CHAINED ROWS ");
        }
        return {};
    }
    default: return {};
    }
}

QString AnalyzeDoneMessage(TAnalyzeAction action) {
    switch (action) {
    case TAnalyzeAction::Compute:
    case TAnalyzeAction::Estimate:
        return QCoreApplication::translate("qzo::tools::AnalyzeStatements", "統計情報の収集が完了しました。");
    case TAnalyzeAction::Delete:
        return QCoreApplication::translate("qzo::tools::AnalyzeStatements", "統計情報を削除しました。");
    case TAnalyzeAction::Check:
        return QCoreApplication::translate("qzo::tools::AnalyzeStatements", "構造チェックを完了しました。");
    case TAnalyzeAction::Chain:
        return QCoreApplication::translate("qzo::tools::AnalyzeStatements", "連鎖行チェックを完了しました。");
    }
    return {};
}

QString AnalyzeActionName(TAnalyzeAction action) {
    switch (action) {
    case TAnalyzeAction::Compute:
    case TAnalyzeAction::Estimate:
        return QCoreApplication::translate("qzo::tools::AnalyzeStatements", "統計情報の収集");
    case TAnalyzeAction::Delete:
        return QCoreApplication::translate("qzo::tools::AnalyzeStatements", "統計情報の削除");
    case TAnalyzeAction::Check:
        return QCoreApplication::translate("qzo::tools::AnalyzeStatements", "構造チェック");
    case TAnalyzeAction::Chain:
        return QCoreApplication::translate("qzo::tools::AnalyzeStatements", "連鎖行チェック");
    }
    return {};
}

QString AnalyzeSampleRefusal(const QString& text) {
    if (text.trimmed().isEmpty())
        return QCoreApplication::translate("qzo::tools::AnalyzeStatements", "割合を入力して下さい。");
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    const long long rounded = ok ? qRound64(value) : 0;
    if (!ok || rounded < 1 || rounded > 100)
        return QCoreApplication::translate("qzo::tools::AnalyzeStatements",
                                           "割合は1以上、100以下の整数を入力して下さい。");
    return {};
}

const QList<TObjectPrivilegeDef>& ObjectPrivilegeDefs() {
    static const QList<int> tableViewSyn = {otTable, otView, otSynonym};
    static const QList<int> programs = {otProcedure, otFunction, otPackage, otPackageBody,
                                        otType,      otTypeBody, otLibrary};
    static const QList<TObjectPrivilegeDef> defs = {
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::ObjectPrivileges", "ALTER(定義変更権)")),
         QStringLiteral("ALTER"),
         {otTable, otSequence},
         {otTable, otSequence, otSynonym}},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::ObjectPrivileges", "DELETE(データ削除権)")),
         QStringLiteral("DELETE"),
         {otTable, otView},
         tableViewSyn},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::ObjectPrivileges", "EXECUTE(プログラム実行権)")),
         QStringLiteral("EXECUTE"), programs, programs + QList<int>{otSynonym}},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::ObjectPrivileges", "INDEX(索引作成権)")),
         QStringLiteral("INDEX"),
         {otTable},
         {otTable, otSynonym}},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::ObjectPrivileges", "INSERT(データ追加権)")),
         QStringLiteral("INSERT"),
         {otTable, otView},
         tableViewSyn},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::ObjectPrivileges", "READ(ディレクトリ読込権)")),
         QStringLiteral("READ"),
         {otDirectory},
         {otDirectory}},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::ObjectPrivileges", "REFERENCES(制約作成権)")),
         QStringLiteral("REFERENCES"),
         {otTable},
         {otTable, otSynonym}},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::ObjectPrivileges", "SELECT(データ問合せ権)")),
         QStringLiteral("SELECT"),
         {otTable, otView, otSequence, otMaterializedView},
         {otTable, otView, otSequence, otMaterializedView, otSynonym}},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::ObjectPrivileges", "UPDATE(データ更新権)")),
         QStringLiteral("UPDATE"),
         {otTable, otView},
         tableViewSyn},
        {QStringLiteral(QT_TRANSLATE_NOOP("qzo::tools::ObjectPrivileges", "WRITE(ディレクトリ書込権)")),
         QStringLiteral("WRITE"),
         {otDirectory},
         {otDirectory}},
    };
    return defs;
}

QString GrantCountQuery(bool dbaMode) {
    static const char* const names[] = {"ALTER", "DELETE",     "EXECUTE", "INDEX",  "INSERT",
                                        "READ",  "REFERENCES", "SELECT",  "UPDATE", "WRITE"};
    static const char* const alias[] = {"ALT", "DEL", "EXE", "IDX", "INS", "RED", "REF", "SEL", "UPD", "WRT"};
    QStringList items;
    for (int i = 0; i < 10; ++i)
        items << QStringLiteral("SUM(DECODE(PRIVILEGE, %1 1, 0)) %2")
                     .arg(QStringLiteral("'%1',").arg(QLatin1String(names[i])).leftJustified(13),
                          QLatin1String(alias[i]));
    for (int i = 0; i < 10; ++i)
        items << QStringLiteral("SUM(DECODE(GRANTABLE, 'YES', DECODE(PRIVILEGE, %1 1, 0), 0)) %2G")
                     .arg(QStringLiteral("'%1',").arg(QLatin1String(names[i])).leftJustified(13),
                          QLatin1String(alias[i]));
    return QStringLiteral("SELECT ") + items.join(QStringLiteral(", ")) +
           (dbaMode
                ? QStringLiteral(" FROM DBA_TAB_PRIVS WHERE GRANTEE = :GRANTNAME AND OWNER = :OWNER AND "
                                 "TABLE_NAME = :TABNAME")
                : QStringLiteral(" FROM ALL_TAB_PRIVS WHERE GRANTEE = :GRANTNAME AND TABLE_SCHEMA = :OWNER "
                                 "AND TABLE_NAME = :TABNAME"));
}

QString GrantListQuery(bool dbaMode) {
    // The whole privilege name: a cut one could not be revoked by name.
    return qzo::editors::HeldGrantsQuery(dbaMode);
}

QString SynonymTargetQuery(bool dbaMode) {
    const QString prefix = dbaMode ? QStringLiteral("DBA") : QStringLiteral("ALL");
    return QStringLiteral(
               "SELECT S.TABLE_OWNER, S.TABLE_NAME, O.OBJECT_TYPE FROM %1_SYNONYMS S, %1_OBJECTS O "
               "WHERE S.TABLE_OWNER = O.OWNER AND S.TABLE_NAME = O.OBJECT_NAME AND S.OWNER = :AOWNER "
               "AND S.SYNONYM_NAME = :ANAME")
        .arg(prefix);
}

QString GrantObjectText(int objectType, const QString& quotedOwner, const QString& quotedName) {
    if (objectType == otDirectory)
        return QStringLiteral("DIRECTORY ") + quotedName;
    // PUBLIC is a reserved word, so its quoted form comes here as well; the
    // server finds a public synonym only by its name alone.
    if (objectType == otSynonym && UnquoteName(quotedOwner) == QLatin1String("PUBLIC"))
        return quotedName;
    // Java sources and resources are named by their kind in the ON clause, or the
    // server looks for a table of that name.
    if (objectType == otJavaSource)
        return QStringLiteral("JAVA SOURCE ") + quotedOwner + QLatin1Char('.') + quotedName;
    if (objectType == otJavaResource)
        return QStringLiteral("JAVA RESOURCE ") + quotedOwner + QLatin1Char('.') + quotedName;
    return quotedOwner + QLatin1Char('.') + quotedName;
}

QStringList GrantStatements(const QString& privilege, const QString& object, const QString& grantee,
                            Qt::CheckState left, Qt::CheckState right, bool held, bool heldWithOption) {
    const auto wanted = [](Qt::CheckState state, bool loaded) {
        return state == Qt::PartiallyChecked ? loaded : state == Qt::Checked;
    };
    const bool wantHeld = wanted(left, held);
    const bool wantOption = wantHeld && wanted(right, held && heldWithOption);
    const QString revoke = QStringLiteral("REVOKE ") + privilege + QStringLiteral(" ON ") + object +
                           QStringLiteral(" FROM ") + grantee;
    const QString grant = QStringLiteral("GRANT ") + privilege + QStringLiteral(" ON ") + object +
                          QStringLiteral(" TO ") + grantee;
    if (!wantHeld)
        return held ? QStringList{revoke} : QStringList{};
    if (wantOption)
        return held && heldWithOption ? QStringList{}
                                      : QStringList{grant + QStringLiteral(" WITH GRANT OPTION")};
    // The grant option is taken away only by revoking the privilege first.
    if (held && heldWithOption)
        return {revoke, grant};
    return held ? QStringList{} : QStringList{grant};
}

QString PassedOnGrantsQuery(bool dbaMode) {
    return dbaMode ? QStringLiteral(
                         "SELECT GRANTEE FROM DBA_TAB_PRIVS WHERE GRANTOR = :GRANTOR AND OWNER = :OWNER "
                         "AND TABLE_NAME = :TABNAME AND PRIVILEGE = :PRIV ORDER BY GRANTEE")
                   : QStringLiteral(
                         "SELECT GRANTEE FROM ALL_TAB_PRIVS WHERE GRANTOR = :GRANTOR AND TABLE_SCHEMA = "
                         ":OWNER AND TABLE_NAME = :TABNAME AND PRIVILEGE = :PRIV ORDER BY GRANTEE");
}

QString RevokeStatement(const QString& privilege, const QString& object, const QString& grantee,
                        bool cascadeConstraints, bool force) {
    return QStringLiteral("REVOKE ") + privilege + QStringLiteral(" ON ") + object +
           QStringLiteral(" FROM ") + grantee +
           (cascadeConstraints ? QStringLiteral(" CASCADE CONSTRAINTS") : QString()) +
           (force ? QStringLiteral(" FORCE") : QString());
}

}  // namespace qzo::tools
