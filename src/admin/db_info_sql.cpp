#include "admin/db_info_sql.h"

#include "app/server_release.h"
#include "app/text_services.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::admin {

namespace {

constexpr double kMegabyte = 1048576.0;

// The program's number texts do not follow the desktop's locale.
QString grouped(double value, int decimals) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(value, 'f', decimals);
}

QString groupedInteger(qint64 value) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(value);
}

TRateColour atLeast(double rate, double window, double yellow) {
    if (rate >= window)
        return TRateColour::Window;
    return rate >= yellow ? TRateColour::Yellow : TRateColour::Red;
}

TRateColour atMost(double value, double window, double yellow) {
    if (value <= window)
        return TRateColour::Window;
    return value <= yellow ? TRateColour::Yellow : TRateColour::Red;
}

QString unitLetter(const QString& unit) {
    return unit == QLatin1String("B") ? QString() : unit.left(1);
}

}  // namespace

QString ParameterListQuery() {
    return QStringLiteral("SELECT NUM, NAME, VALUE, ISSYS_MODIFIABLE, TYPE FROM V$PARAMETER");
}

QString LogFileQuery() {
    return QStringLiteral(
        "SELECT A.GROUP#, A.MEMBER, B.BYTES, B.THREAD#, B.FIRST_CHANGE#, B.FIRST_TIME, B.STATUS, "
        "A.STATUS FROM V$LOGFILE A, V$LOG B WHERE A.GROUP# = B.GROUP# ORDER BY A.GROUP#, A.MEMBER");
}

QString VersionQuery(int dbVer) {
    return dbVer < app::release::kOracle18 ? QStringLiteral("SELECT BANNER FROM V$VERSION")
                                           : QStringLiteral("SELECT BANNER_FULL FROM V$VERSION");
}

QStringList SgaPageQueries(int dbVer, int dbVerEx) {
    const QString sharedPool = QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'shared pool'");
    const QString javaPool = QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT WHERE POOL = 'java pool'");
    QStringList out{QStringLiteral("SELECT NAME, VALUE FROM V$SGA")};
    if (dbVer >= app::release::kOracle11)
        out << QStringLiteral("SELECT SUM(LC_INUSE_MEMORY_SIZE + LC_FREEABLE_MEMORY_SIZE) FROM "
                              "V$LIBRARY_CACHE_MEMORY")
            << QStringLiteral("SELECT BYTES FROM V$SGASTAT WHERE NAME = 'row cache'") << sharedPool
            << javaPool;
    else if (dbVer >= app::release::kOracle8)
        out << sharedPool << javaPool;
    else
        out << QStringLiteral("SELECT NAME, BYTES FROM V$SGASTAT");
    out << QStringLiteral("SELECT SUM(PINS), SUM(RELOADS) FROM V$LIBRARYCACHE")
        << QStringLiteral("SELECT SUM(GETS), SUM(GETMISSES) FROM V$ROWCACHE")
        << QStringLiteral(
               "SELECT A.VALUE + B.VALUE, C.VALUE FROM V$SYSSTAT A, V$SYSSTAT B, V$SYSSTAT C WHERE "
               "A.NAME = 'db block gets' AND B.NAME = 'consistent gets' AND C.NAME = 'physical reads'")
        << QStringLiteral("SELECT VALUE FROM V$SYSSTAT WHERE NAME = 'redo buffer allocation retries'");
    if (dbVerEx >= app::release::kOracle12_1_0_2Ex)
        out << QStringLiteral(
            "SELECT DISTINCT SUM(ALLOC_BYTES) FROM (SELECT DISTINCT ALLOC_BYTES FROM V$INMEMORY_AREA) T1");
    return out;
}

double HitRate(double part, double whole) {
    return whole == 0 ? 0.0 : (1.0 - part / whole) * 100.0;
}

double ShareRate(double part, double whole) {
    return whole == 0 ? 0.0 : part / whole * 100.0;
}

TRateColour LibraryCacheColour(double rate) {
    return atLeast(rate, 99.2, 99);
}
TRateColour DictionaryCacheColour(double rate) {
    return atLeast(rate, 90, 85);
}
TRateColour BufferCacheColour(double rate) {
    return atLeast(rate, 90, 80);
}
TRateColour FreeSpaceColour(double rate) {
    return atMost(rate, 15, 30);
}
TRateColour RedoRetryColour(double count) {
    return atMost(count, 0, 100);
}

QString BufferCacheHint(int dbVer) {
    return dbVer >= app::release::kOracle9
               ? QCoreApplication::translate("qzo::admin", "ﾋｯﾄ率が低い場合(80%未満) → DB_CACHE_SIZE を拡大")
               : QCoreApplication::translate("qzo::admin",
                                             "ﾋｯﾄ率が低い場合(80%未満) → DB_BLOCK_BUFFERS を拡大");
}

QString CountText(double value) {
    return grouped(value, 0).rightJustified(12);
}

QString MegabyteText(double bytes) {
    return CountText(bytes / kMegabyte);
}

QString MegabyteText2(double bytes) {
    return grouped(bytes / kMegabyte, 2);
}

QString RateText(double rate) {
    return QString::asprintf("%3.2f%%", rate);
}

QString SgaUsedText(qint64 bytes) {
    // Hundredths of a megabyte, rounded half away from zero, in integers so
    // that no binary fraction shows in the last digit.
    const bool negative = bytes < 0;
    const quint64 magnitude = negative ? quint64(-(bytes + 1)) + 1 : quint64(bytes);
    const quint64 hundredths = (magnitude / 1048576) * 100 + ((magnitude % 1048576) * 100 + 524288) / 1048576;
    const QString whole = groupedInteger(qint64(hundredths / 100));
    return QStringLiteral("%1%2.%3 MB")
        .arg(negative && hundredths ? QStringLiteral("-") : QString(), whole)
        .arg(int(hundredths % 100), 2, 10, QLatin1Char('0'));
}

QString FreeMemoryText(double bytes) {
    return QString::asprintf("%10.2f", bytes / kMegabyte) + QStringLiteral(" MB");
}

QString KilobyteText(double bytes) {
    return grouped(bytes / 1024.0, 1).rightJustified(12);
}

QString ChangeText(const QString& issysModifiable) {
    if (issysModifiable == QLatin1String("IMMEDIATE"))
        return QCoreApplication::translate("qzo::admin", "可能");
    if (issysModifiable == QLatin1String("DEFERRED"))
        return QCoreApplication::translate("qzo::admin", "遅延");
    if (issysModifiable == QLatin1String("FALSE"))
        return QCoreApplication::translate("qzo::admin", "不可");
    return QString();
}

bool IsHiddenParameter(const QString& name) {
    return name.startsWith(QLatin1Char('_'));
}

QString HiddenParameterCommentTemplate(const QString& user, const QDate& date) {
    return QStringLiteral("user:%1 date:%2 reason:").arg(user, date.toString(QStringLiteral("yyyy-MM-dd")));
}

TParameterStatement ParameterChangeStatement(const TParameterChange& change) {
    static const QRegularExpression whole(QStringLiteral("^[0-9]+[KMGTPE]?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression literals(QStringLiteral("^'(?:[^']|'')*'(?:\\s*,\\s*'(?:[^']|'')*')*$"));
    const QString typed = change.value.trimmed();
    QString value;
    if (change.type == QLatin1String("1")) {
        value = typed.toUpper();
        if (value != QLatin1String("TRUE") && value != QLatin1String("FALSE"))
            return {QString(),
                    QCoreApplication::translate("qzo::admin", "%1 には TRUE または FALSE を指定して下さい。")
                        .arg(change.name)};
    } else if (change.type == QLatin1String("3") || change.type == QLatin1String("6")) {
        if (!whole.match(typed).hasMatch())
            return {QString(),
                    QCoreApplication::translate(
                        "qzo::admin", "%1 には整数（単位 K, M, G, T, P, E を付けられます）を指定して下さい。")
                        .arg(change.name)};
        value = typed;
    } else if (change.type == QLatin1String("2")) {
        // A list of complete literals ('a', 'b') is what the user meant to
        // send; anything else is one text.
        value = literals.match(typed).hasMatch() ? typed : QuoteStr(change.value);
    } else {
        return {
            QString(),
            QCoreApplication::translate("qzo::admin", "%1 はこの画面から変更できません。").arg(change.name)};
    }
    const bool hidden = IsHiddenParameter(change.name);
    if (hidden && change.comment.trimmed().isEmpty())
        return {QString(),
                QCoreApplication::translate("qzo::admin", "%1 を変更するにはコメントを入力して下さい。")
                    .arg(change.name)};
    QString sql = QStringLiteral("ALTER SYSTEM SET ") +
                  (hidden ? QLatin1Char('"') + change.name + QLatin1Char('"') : change.name) +
                  QLatin1Char('=') + value;
    if (!change.comment.trimmed().isEmpty())
        sql += QStringLiteral(" COMMENT=") + QuoteStr(change.comment.trimmed());
    if (change.changeText == ChangeText(QStringLiteral("DEFERRED")))
        sql += QStringLiteral(" DEFERRED");
    return {sql, QString()};
}

TMemoryCommit MemoryCommitStatements(TMemoryScope scope, int dbVerEx, const TMemoryValues& v) {
    struct Step {
        const TMemoryValue* value;
        const char* head;
        const char* tail;
    };
    std::vector<Step> steps;
    switch (scope) {
    case TMemoryScope::Whole:
        steps = {{&v.memoryMax, "ALTER SYSTEM SET MEMORY_MAX_TARGET = ", " SCOPE = SPFILE"},
                 {&v.memory, "ALTER SYSTEM SET MEMORY_TARGET = ", " SCOPE = SPFILE"}};
        break;
    case TMemoryScope::SgaPga:
        steps = {{&v.sga, "ALTER SYSTEM SET SGA_TARGET = ", ""},
                 {&v.pga, "ALTER SYSTEM SET PGA_AGGREGATE_TARGET = ", ""}};
        break;
    case TMemoryScope::Single:
        steps = {{&v.sharedPool, "ALTER SYSTEM SET SHARED_POOL_SIZE = ", ""},
                 {&v.bufferCache, "ALTER SYSTEM SET DB_CACHE_SIZE = ", ""},
                 {&v.largePool, "ALTER SYSTEM SET LARGE_POOL_SIZE = ", ""},
                 {&v.javaPool, "ALTER SYSTEM SET JAVA_POOL_SIZE = ", ""}};
        if (dbVerEx >= app::release::kOracle12_1_0_2Ex)
            steps.push_back({&v.inMemory, "ALTER SYSTEM SET INMEMORY_SIZE = ", " SCOPE = SPFILE"});
        steps.push_back({&v.pga, "ALTER SYSTEM SET PGA_AGGREGATE_TARGET = ", ""});
        break;
    }
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    TMemoryCommit out;
    for (const Step& s : steps) {
        if (!s.value->changed)
            continue;
        const QString text = s.value->text.trimmed();
        if (!whole.match(text).hasMatch()) {
            out.statements.clear();
            out.refusal =
                QCoreApplication::translate("qzo::admin", "サイズには 0 以上の整数を指定して下さい。");
            return out;
        }
        out.statements << QLatin1String(s.head) + text + unitLetter(s.value->unit) + QLatin1String(s.tail);
    }
    return out;
}

QString MemoryCommitMessage(TMemoryScope scope) {
    QString text = QCoreApplication::translate("qzo::admin", "設定値を変更しました。");
    if (scope == TMemoryScope::Whole)
        text += QCoreApplication::translate("qzo::admin",
                                            "\r\n変更した内容はインスタンス再起動後に有効になります。");
    return text;
}

QString AdviceCountText(qint64 value) {
    return QString::number(value).rightJustified(12);
}

QString AdviceFactorText(double value) {
    return QString::asprintf("%10.4f", value);
}

bool IsFactorOne(const QString& cell) {
    bool ok = false;
    const double v = QLocale::c().toDouble(cell.trimmed(), &ok);
    return ok && v == 1.0;
}

qint64 WholeMegabytes(qint64 bytes) {
    return bytes / 1048576;
}

QString CacheHitRateText(qint64 logicalReads, qint64 physicalReads) {
    return QString::asprintf("%3.2f", HitRate(double(physicalReads), double(logicalReads))) +
           QStringLiteral(" %");
}

std::vector<THintNode> HintTree(const QStringList& names, const QList<bool>& isChild,
                                const QStringList& values) {
    std::vector<THintNode> out;
    const qsizetype n = std::min({names.size(), values.size(), isChild.size()});
    bool headingSeen = false;
    for (qsizetype i = 0; i < n; ++i) {
        THintNode node{names[i], values[i], {}};
        if (isChild[i] && headingSeen) {
            out.back().children.push_back(std::move(node));
        } else {
            headingSeen = headingSeen || !isChild[i];
            out.push_back(std::move(node));
        }
    }
    return out;
}

// --- Pluggable database logging --------------------------------------------------

QString PdbCurrentQuery() {
    return QStringLiteral(" SELECT    VP.CON_ID AS \"CON_ID\" ,  VP.NAME AS \"NAME\" ,  VP.OPEN_MODE AS "
                          "\"OPENMODE\" ,  VP.RESTRICTED AS \"MODE\" FROM    V$PDBS VP");
}

QString TclsPdbStatusBase::fncGetLoggingStatusQuery() const {
    return QStringLiteral("SELECT PDB_NAME, STATUS, LOGGING, FORCE_LOGGING, FORCE_NOLOGGING   FROM DBA_PDBS "
                          "WHERE PDB_ID = ") +
           QString::number(L_nCurrentPDBCID);
}

void TclsPdbStatusBase::prcSetCurrentValue(const QString& i_sName, const QString& i_sOpenMode, qint32 i_nCID,
                                           bool i_bRestricted) {
    L_sCurrentPDBName = i_sName;
    L_sCurrentPDBOpenMode = i_sOpenMode;
    L_nCurrentPDBCID = i_nCID;
    L_bIsPDBModeRestricted = i_bRestricted;
}

void TclsPdbStatusBase::prcSetLastValue(bool i_bLogging, bool i_bForceLogging, bool i_bForceNoLogging) {
    L_bolEnabledLoggingLastValue = i_bLogging;
    L_bolEnabledForceLoggingLastValue = i_bForceLogging;
    L_bolEnabledForceNoLoggingLastValue = i_bForceNoLogging;
}

bool IsPdbLoggingChanged(const TclsPdbStatusBase& s, const TPdbLoggingChoice& c) {
    return c.logging != s.L_bolEnabledLoggingLastValue ||
           !c.forceLoggingNo != s.L_bolEnabledForceLoggingLastValue ||
           c.forceNoLoggingYes != s.L_bolEnabledForceNoLoggingLastValue;
}

QStringList PdbLoggingStatements(const TclsPdbStatusBase& s, const TPdbLoggingChoice& c, int indent) {
    QStringList clauses;
    if (c.logging && !s.L_bolEnabledLoggingLastValue)
        clauses << QStringLiteral(" LOGGING ");
    else if (!c.logging && s.L_bolEnabledLoggingLastValue)
        clauses << QStringLiteral(" NOLOGGING ");
    if (c.forceLoggingNo) {
        if (s.L_bolEnabledForceLoggingLastValue)
            clauses << QStringLiteral(" DISABLE FORCE LOGGING ");
        if (c.forceNoLoggingYes && !s.L_bolEnabledForceNoLoggingLastValue)
            clauses << QStringLiteral(" ENABLE FORCE NOLOGGING ");
        else if (!c.forceNoLoggingYes && s.L_bolEnabledForceNoLoggingLastValue)
            clauses << QStringLiteral(" DISABLE FORCE NOLOGGING ");
    } else {
        if (s.L_bolEnabledForceNoLoggingLastValue)
            clauses << QStringLiteral(" DISABLE FORCE NOLOGGING ");
        if (!s.L_bolEnabledForceLoggingLastValue)
            clauses << QStringLiteral(" ENABLE FORCE LOGGING ");
    }
    QStringList lines;
    const QString head = QStringLiteral("ALTER PLUGGABLE DATABASE ") + QuoteName(s.L_sCurrentPDBName);
    for (const QString& clause : clauses)
        lines << head << QString(std::max(0, indent), QLatin1Char(' ')) + clause << QStringLiteral("/");
    return lines;
}

}  // namespace qzo::admin
