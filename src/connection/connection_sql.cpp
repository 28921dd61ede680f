#include "connection/connection_sql.h"

#include "app/base_form.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "connection/client_info.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <QCoreApplication>
#include <limits>

using namespace qzo::app;

namespace qzo::connection {

const QString kSqlInstanceName = QStringLiteral("SELECT INSTANCE_NAME FROM V$INSTANCE");
const QString kSqlVersion =
    QStringLiteral("SELECT MAX(VERSION) FROM PRODUCT_COMPONENT_VERSION WHERE UPPER(PRODUCT) LIKE '%ORACLE%'");
const QString kSqlVersionFull = QStringLiteral(
    "SELECT MAX(VERSION_FULL) FROM PRODUCT_COMPONENT_VERSION WHERE UPPER(PRODUCT) LIKE '%ORACLE%'");
const QString kSqlDBARole = QStringLiteral("SELECT COUNT(*) FROM USER_ROLE_PRIVS WHERE GRANTED_ROLE = 'DBA'");
const QString kSqlSessionId = QStringLiteral("SELECT SYS_CONTEXT('USERENV', 'SID') USER_ID FROM DUAL");
const QString kSqlDBType =
    QStringLiteral("SELECT CDB, PDB.NAME FROM V$DATABASE D LEFT JOIN V$PDBS PDB ON D.CON_DBID = PDB.CON_UID");
const QString kSqlUserName = QStringLiteral("SELECT USERNAME FROM USER_USERS");
const QString kSqlKeepAlive = QStringLiteral("SELECT 1 FROM DUAL");
const QString kSqlUserTypes = QStringLiteral("SELECT OWNER, TYPE_NAME FROM ALL_TYPES WHERE PREDEFINED='NO'");
const QString kRestoredNotice = QStringLiteral(QT_TRANSLATE_NOOP(
    "qzo::connection::ConnectionTexts",
    "Amazon RDSへの接続が切断され再接続されました。\r\n[オプション]-[データ]-[データ編集時に自動的に COMMIT "
    "する]を\r\n"
    "有効にするのを推奨します。"));

QString RestoredNotice() {
    return QCoreApplication::translate("qzo::connection::ConnectionTexts",
                                       kRestoredNotice.toUtf8().constData());
}

namespace {

// A component of a version text: ASCII digits only, within int.
bool readNumber(QStringView text, qint64* out) {
    if (text.isEmpty() || text.size() > 9)
        return false;
    qint64 n = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        n = n * 10 + (c.unicode() - '0');
    }
    *out = n;
    return true;
}

// Blanks and control characters at both ends.
QStringView trimControls(QStringView s) {
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20)
        ++b;
    while (e > b && s[e - 1].unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

}  // namespace

bool VersionMajor(const QString& text, int* major) {
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    qint64 n = 0;
    if (dot < 0 || !readNumber(QStringView(text).left(dot), &n))
        return false;
    *major = int(n);
    return true;
}

TServerVersion ParseServerVersion(const QString& text) {
    qint64 c[4] = {};
    qsizetype from = 0;
    for (qint64& part : c) {
        const qsizetype dot = text.indexOf(QLatin1Char('.'), from);
        if (dot < 0 || !readNumber(QStringView(text).mid(from, dot - from), &part))
            return {kUnreadDBVer, kUnreadDBVerEx};
        from = dot + 1;
    }
    const qint64 ver = c[0] * 10000 + c[1] * 100 + c[2];
    const qint64 verEx = c[0] * 1000000 + c[1] * 10000 + c[2] * 100 + c[3];
    if (verEx > std::numeric_limits<int>::max())
        return {kUnreadDBVer, kUnreadDBVerEx};
    return {int(ver), int(verEx)};
}

QString NlsDateFormatSQL(int nlsDateFormat, const QString& dateFormat, const QString& timeOracle) {
    const QString head = QStringLiteral("ALTER SESSION SET NLS_DATE_FORMAT = ");
    switch (nlsDateFormat) {
    case 1: return head + QuoteStr(dateFormat + QLatin1Char(' ') + timeOracle);
    case 2: return head + QuoteStr(dateFormat);
    default: return {};
    }
}

bool MapsCharLobToWide(int dbVer, const QString& charSet) {
    return (dbVer < app::release::kOracle9 || dbVer >= app::release::kOracle11) &&
           charSet != QLatin1String("UTF8");
}

TDBType DBTypeOf(const QString& cdb, const QString& pdbName) {
    if (cdb != QLatin1String("YES"))
        return TDBType::dbtNomal;
    return pdbName.isEmpty() ? TDBType::dbtCDB : TDBType::dbtPDB;
}

QString ObjectWindowCaption(const QString& userId, const QString& sid) {
    return QCoreApplication::translate("qzo::connection::ConnectionTexts", "オブジェクトリスト - %1 @ %2")
        .arg(userId, sid);
}

QString ObjectTaskCaption(const QString& userId, const QString& sid) {
    return TaskTabCaption(userId + QLatin1Char('@') + sid);
}

QStringList SplitScript(const QStringList& lines) {
    QStringList statements;
    QString buffer;
    bool blank = true;  // the buffer holds nothing but blanks and control characters
    auto flush = [&] {
        if (!blank)
            statements.append(buffer);
        buffer.clear();
        blank = true;
    };
    for (const QString& line : lines) {
        const QStringView trimmed = trimControls(line);
        if (trimmed == QLatin1String("/")) {
            flush();
            continue;
        }
        buffer += line;
        buffer += QLatin1String("\r\n");
        if (blank && !trimmed.isEmpty())
            blank = false;
    }
    flush();
    return statements;
}

qzo::db::Value BindStringValue(const QString& text, qint64 clientVersion) {
    if (clientVersion >= kClient90)
        return qzo::db::Value(text);
    // A narrow string passes through the client's code page.
    QStringEncoder encode("CP932");
    QStringDecoder decode("CP932");
    const QByteArray narrow = encode(text);
    return qzo::db::Value(QString(decode(narrow)));
}

QString VerStr(int version, int dbVer, int dbVerEx, const QString& s1, const QString& s2) {
    const int compared = QString::number(version).size() < 7 ? dbVer : dbVerEx;
    return compared >= version ? s1 : s2;
}

QString ObjectNamesSQL(const QString& objectType, bool schemaRequired, int dbVer, bool dbaMode) {
    QString sql;
    if (objectType == QLatin1String("TABLE"))
        sql = QStringLiteral(
            "SELECT OBJECT_NAME FROM ALL_OBJECTS A, ALL_TAB_COMMENTS B WHERE A.OWNER LIKE :OWNER AND "
            "OBJECT_TYPE LIKE :TYPENAME AND A.OWNER = B.OWNER AND A.OBJECT_NAME = B.TABLE_NAME");
    else if (schemaRequired)
        sql = QStringLiteral(
            "SELECT OBJECT_NAME FROM ALL_OBJECTS WHERE OWNER LIKE :OWNER AND OBJECT_TYPE LIKE :TYPENAME");
    else
        sql = QStringLiteral(
            "SELECT OBJECT_NAME FROM ALL_OBJECTS  WHERE OWNER LIKE :OWNER AND OBJECT_TYPE LIKE :TYPENAME");
    if (dbVer >= app::release::kOracle10)
        sql += dbaMode ? QStringLiteral(" AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN)")
                       : QStringLiteral(" AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN)");
    return sql + QStringLiteral(" ORDER BY 1");
}

QStringList FixedDataTypeNames(int dbVer, int objType) {
    QStringList names = {QStringLiteral("CHAR"), QStringLiteral("VARCHAR2"), QStringLiteral("NUMBER"),
                         QStringLiteral("DATE"), QStringLiteral("FLOAT"),    QStringLiteral("MLSLABEL"),
                         QStringLiteral("RAW")};
    if (dbVer >= app::release::kOracle8)
        names << QStringLiteral("NCHAR") << QStringLiteral("NVARCHAR2");
    if (objType == 45) {
        names << QStringLiteral("LONG") << QStringLiteral("LONG RAW");
        if (dbVer >= app::release::kOracle11)
            names << QStringLiteral("VIRTUAL");
        if (dbVer >= app::release::kOracle21)
            names << QStringLiteral("JSON");
    }
    if (objType == 45 || objType == 55) {
        names << QStringLiteral("CLOB") << QStringLiteral("NCLOB") << QStringLiteral("BLOB")
              << QStringLiteral("BFILE") << QStringLiteral("ROWID");
        if (dbVer >= app::release::kOracle9)
            names << QStringLiteral("TIMESTAMP(6)") << QStringLiteral("TIMESTAMP(6) WITH TIME ZONE")
                  << QStringLiteral("TIMESTAMP(6) WITH LOCAL TIME ZONE")
                  << QStringLiteral("INTERVAL YEAR(2) TO MONTH")
                  << QStringLiteral("INTERVAL DAY(2) TO SECOND(6)");
        if (dbVer >= app::release::kOracle10)
            names << QStringLiteral("BINARY_FLOAT") << QStringLiteral("BINARY_DOUBLE");
    }
    return names;
}

QString UserTypesOwnerFilter(int owners) {
    if (owners <= 0)
        return {};
    QStringList binds;
    for (int i = 1; i <= owners; ++i)
        binds << QStringLiteral(":OWNER%1").arg(i);
    return QStringLiteral(" AND OWNER IN (") + binds.join(QStringLiteral(", ")) + u')';
}

bool ListsUserTypes(int dbVer, int objType) {
    return (objType == 45 || objType == 55) && dbVer >= app::release::kOracle8;
}

QString OpenTransactionQuestion(const QString& userName, const QString& database) {
    // Named also when it is the only connection: the program's exit asks this
    // while its windows are out of sight.
    return QCoreApplication::translate(
               "qzo::connection::ConnectionTexts",
               "COMMIT/ROLLBACKされていない変更があります。どのように処理しますか？\r\n（接続名：%1 @ %2）"
               "\r\n※COMMIT/ROLLBACK実行後は、接続を切断します。切断したくない場合は「キャンセル」を"
               "押してください。")
        .arg(userName, database);
}

}  // namespace qzo::connection
