#include "admin/redo_log_sql.h"

#include "app/text_services.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <limits>

using namespace qzo::app;

namespace qzo::admin {

namespace {

// A whole number above 0 as typed (blanks around it allowed).
bool positiveWhole(const QString& text, qint64* value = nullptr) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString t = text.trimmed();
    if (!digits.match(t).hasMatch())
        return false;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (value)
        *value = v;
    return ok && v > 0;
}

qint64 unitFactor(const QString& unit) {
    if (unit == QLatin1String("TB"))
        return Q_INT64_C(1099511627776);
    if (unit == QLatin1String("GB"))
        return 1073741824;
    if (unit == QLatin1String("MB"))
        return 1048576;
    if (unit == QLatin1String("KB"))
        return 1024;
    return 1;
}

}  // namespace

TRedoLogCheck CheckRedoLogInput(const TRedoLogInput& in) {
    const bool group = in.mode == TRedoLogMode::AddGroup;
    if (in.fileName.isEmpty() && !in.cloud)
        return TRedoLogCheck::NoFileName;
    if (group && in.size.isEmpty())
        return TRedoLogCheck::NoSize;
    // Only whole numbers reach the statement: it takes no bind variables.
    const bool named = !in.cloud || !group;
    if (named && !in.group.isEmpty() && !positiveWhole(in.group))
        return TRedoLogCheck::BadGroup;
    if (group && named && !in.thread.isEmpty() && !positiveWhole(in.thread))
        return TRedoLogCheck::BadThread;
    qint64 size = 0;
    if (group && (!positiveWhole(in.size, &size) ||
                  (in.cloud && size > std::numeric_limits<qint64>::max() / unitFactor(in.unit))))
        return TRedoLogCheck::BadSize;
    return TRedoLogCheck::None;
}

QString RedoLogCheckMessage(TRedoLogCheck check) {
    switch (check) {
    case TRedoLogCheck::NoFileName:
        return QCoreApplication::translate("qzo::admin", "ファイル名を指定して下さい。");
    case TRedoLogCheck::NoSize:
        return QCoreApplication::translate("qzo::admin", "ファイルサイズを指定して下さい。");
    case TRedoLogCheck::BadGroup:
        return QCoreApplication::translate("qzo::admin", "GROUP番号には1以上の整数を指定して下さい。");
    case TRedoLogCheck::BadThread:
        return QCoreApplication::translate("qzo::admin", "THREAD番号には1以上の整数を指定して下さい。");
    case TRedoLogCheck::BadSize:
        return QCoreApplication::translate("qzo::admin", "ファイルサイズには1以上の整数を指定して下さい。");
    case TRedoLogCheck::None: break;
    }
    return QString();
}

QString AddLogFileStatement(const TRedoLogInput& in) {
    const QString group = in.group.trimmed();
    if (in.mode == TRedoLogMode::AddMember) {
        QString sql = QStringLiteral("ALTER DATABASE ADD LOGFILE MEMBER ") + QuoteStr(in.fileName);
        if (in.reuse)
            sql += QStringLiteral(" REUSE");
        return sql + QStringLiteral(" TO GROUP ") + group;
    }
    const QString size = in.size.trimmed();
    if (in.cloud)
        return QStringLiteral("BEGIN RDSADMIN.RDSADMIN_UTIL.ADD_LOGFILE(") +
               QString::number(size.toLongLong() * unitFactor(in.unit)) + QStringLiteral("); END;");
    QString sql = QStringLiteral("ALTER DATABASE ADD LOGFILE");
    if (!in.thread.trimmed().isEmpty())
        sql += QStringLiteral(" THREAD ") + in.thread.trimmed();
    if (!group.isEmpty())
        sql += QStringLiteral(" GROUP ") + group;
    sql += QLatin1Char(' ') + QuoteStr(in.fileName) + QStringLiteral(" SIZE ") + size;
    if (in.unit != QLatin1String("B"))
        sql += in.unit.left(1);
    if (in.reuse)
        sql += QStringLiteral(" REUSE");
    return sql;
}

QString DropLogGroupStatement(bool cloud, qint64 group) {
    if (cloud)
        return QStringLiteral("BEGIN RDSADMIN.RDSADMIN_UTIL.DROP_LOGFILE(") + QString::number(group) +
               QStringLiteral("); END;");
    return QStringLiteral("ALTER DATABASE DROP LOGFILE GROUP ") + QString::number(group);
}

QString DropLogMemberStatement(const QString& member) {
    return QStringLiteral("ALTER DATABASE DROP LOGFILE MEMBER ") + QuoteStr(member);
}

QString SwitchLogFileStatement(bool cloud) {
    return cloud ? QStringLiteral("BEGIN RDSADMIN.RDSADMIN_UTIL.SWITCH_LOGFILE; END;")
                 : QStringLiteral("ALTER SYSTEM SWITCH LOGFILE");
}

qint64 RedoGroupNumber(const QString& text) {
    qint64 value = 0;
    return positiveWhole(text, &value) ? value : 1;
}

}  // namespace qzo::admin
