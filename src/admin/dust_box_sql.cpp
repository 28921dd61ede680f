#include "admin/dust_box_sql.h"

#include "app/object_types.h"
#include "app/text_services.h"

using namespace qzo::app;

namespace qzo::admin {

namespace {

// A recycle-bin name (BIN$…, mixed case, "$", "=") always stands in double quotes.
QString quotedBinName(const QString& binName) {
    QString inner = binName;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

}  // namespace

QString DustBoxQuery(bool dbaMode) {
    return dbaMode ? QStringLiteral("SELECT ORIGINAL_NAME, OWNER, OBJECT_NAME, OPERATION, TYPE, TS_NAME, "
                                    "CREATETIME, DROPTIME, PARTITION_NAME, CAN_UNDROP, CAN_PURGE, SPACE "
                                    "FROM DBA_RECYCLEBIN")
                   : QStringLiteral("SELECT ORIGINAL_NAME, '' OWNER, OBJECT_NAME, OPERATION, TYPE, TS_NAME, "
                                    "CREATETIME, DROPTIME, PARTITION_NAME, CAN_UNDROP, CAN_PURGE, SPACE "
                                    "FROM USER_RECYCLEBIN");
}

QString FlashbackStatement(const QString& owner, const QString& binName) {
    return QStringLiteral("FLASHBACK TABLE ") + QuoteName(owner) + u'.' + quotedBinName(binName) +
           QStringLiteral(" TO BEFORE DROP");
}

QString PurgeStatement(int objectType, const QString& owner, const QString& binName) {
    QString head;
    if (objectType == otTable)
        head = QStringLiteral("PURGE TABLE ");
    else if (objectType == otIndex)
        head = QStringLiteral("PURGE INDEX ");
    else
        return {};
    return head + QuoteName(owner) + u'.' + quotedBinName(binName);
}

QString EmptyRecycleBinStatement(bool sysPrivileged) {
    return sysPrivileged ? QStringLiteral("PURGE DBA_RECYCLEBIN") : QStringLiteral("PURGE RECYCLEBIN");
}

bool IsSysPrivileged(const QString& authMode) {
    return authMode.compare(QLatin1String("SysDBA"), Qt::CaseInsensitive) == 0 ||
           authMode.compare(QLatin1String("SysOper"), Qt::CaseInsensitive) == 0;
}

}  // namespace qzo::admin
