#include "editors/refresh/refresh_source.h"

#include "app/text_services.h"

namespace qzo::editors {

namespace {

QString GroupLiteral(const QString& schema, const QString& name) {
    return QuoteStr(QuoteName(schema) + QLatin1Char('.') + QuoteName(name));
}

}  // namespace

const char* const kRefreshChildrenQuery =
    "SELECT RTRIM(OWNER), NAME FROM ALL_REFRESH_CHILDREN WHERE ROWNER = :OWNER AND RNAME= :NAME";
const char* const kRefreshSnapshotsQuery = "SELECT RTRIM(OWNER), NAME FROM ALL_SNAPSHOTS";

QString RefreshGroupQuery(int dbVer) {
    return QStringLiteral("SELECT NEXT_DATE, INTERVAL, ") +
           (dbVer >= 70200
                ? QStringLiteral("ROLLBACK_SEG, PUSH_DEFERRED_RPC,REFRESH_AFTER_ERRORS ")
                : QStringLiteral("' ' ROLLBACK_SEG, 0 PUSH_DEFERRED_RPC, 0 REFRESH_AFTER_ERRORS ")) +
           QStringLiteral("FROM ALL_REFRESH WHERE ROWNER = :OWNER AND RNAME = :NAME");
}

QString QuoteMemberName(const QString& owner, const QString& name) {
    return QuoteName(owner.trimmed()) + QLatin1Char('.') + QuoteName(name.trimmed());
}

QString RefreshNextDateText(const QDateTime& next, const QString& dateFormat, const QString& timeFormat,
                            const QString& timeOracle) {
    if (!next.isValid())
        return QString();
    const QLocale c = QLocale::c();
    QString text = c.toString(next.date(), dateFormat);
    QString format = dateFormat;
    // The format follows what was written, not the length of the text: a date
    // format shorter than its text (d/M/yyyy) still reads a midnight back.
    if (next.time() != QTime(0, 0)) {
        text += QLatin1Char(' ') + c.toString(next.time(), timeFormat);
        format += QLatin1Char(' ') + timeOracle;
    }
    return QStringLiteral("TO_DATE(") + QuoteStr(text.trimmed()) + QStringLiteral(", ") + QuoteStr(format) +
           QLatin1Char(')');
}

QStringList RefreshMakeSource(const TRefreshGroupValues& v) {
    const QString in = QStringLiteral("    ");
    auto flag = [](bool on) { return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); };
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  SYS.DBMS_REFRESH.MAKE("),
        in + QuoteStr(v.groupName) + QLatin1Char(','),
        in + QuoteStr(v.members.join(QStringLiteral(", "))) + QLatin1Char(','),
        in + (v.nextDate.trimmed().isEmpty() ? QStringLiteral("NULL") : v.nextDate) + QLatin1Char(','),
        in + QuoteStr(v.interval) + QLatin1Char(','),
        in + QStringLiteral("FALSE,"),
        in + QStringLiteral("TRUE,"),
        in + QStringLiteral("0,"),
        in + (v.rollbackSegment.trimmed().isEmpty() ? QStringLiteral("NULL") : QuoteStr(v.rollbackSegment)) +
            QLatin1Char(','),
        in + flag(v.pushDeferredRpc) + QLatin1Char(','),
        in + flag(v.refreshAfterErrors),
        QStringLiteral("  );"),
        QStringLiteral("END;"),
        QStringLiteral("/")};
}

QStringList RefreshDestroySource(const QString& schema, const QString& name) {
    return {QStringLiteral("BEGIN SYS.DBMS_REFRESH.DESTROY(") + GroupLiteral(schema, name) +
                QStringLiteral(");END;"),
            QStringLiteral("/")};
}

QString RefreshDeleteStatement(const QString& schema, const QString& name) {
    return QStringLiteral("BEGIN SYS.DBMS_REFRESH.DESTROY(") + GroupLiteral(schema, name) +
           QStringLiteral(");COMMIT;END;");
}

QString RefreshRefreshStatement(const QString& schema, const QString& name) {
    return QStringLiteral("BEGIN SYS.DBMS_REFRESH.REFRESH(") + GroupLiteral(schema, name) +
           QStringLiteral(");COMMIT;END;");
}

}  // namespace qzo::editors
