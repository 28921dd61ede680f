#include "admin/lock_sql.h"

#include "app/color_scheme.h"

#include <QCoreApplication>

namespace qzo::admin {

QString LockListQuery(bool userSessions, bool backgroundSessions) {
    QString sql = QStringLiteral(
        "SELECT A.SID, C.STATUS, C.USERNAME, C.OSUSER, C.PROGRAM, C.COMMAND, DECODE(A.TYPE, 'TM', B1.NAME, "
        "''), "
        "DECODE(A.TYPE, 'TM', B2.USERNAME, ''), DECODE(A.TYPE, 'TX', '行ﾛｯｸ', 'TM', '表ﾛｯｸ', A.TYPE), "
        "DECODE(A.LMODE,  1, 'NULL', 2, '行共有', 3, '行排他', 4, '共有', 5, '共有行排他', 6, '排他', ''), "
        "DECODE(A.REQUEST,1, 'NULL', 2, '行共有', 3, '行排他', 4, '共有', 5, '共有行排他', 6, '排他', ''), "
        "A.CTIME, A.BLOCK, C.SERIAL# FROM V$LOCK A, SYS.OBJ$ B1, DBA_USERS B2, V$SESSION C WHERE A.ID1 = "
        "B1.OBJ#(+) AND B1.OWNER# = B2.USER_ID(+) AND A.SID = C.SID");
    if (userSessions && !backgroundSessions)
        sql += QStringLiteral(" AND C.TYPE = 'USER'");
    else if (backgroundSessions && !userSessions)
        sql += QStringLiteral(" AND C.TYPE = 'BACKGROUND'");
    return sql;
}

QString LockModeText(const QString& value) {
    // The words the list query's DECODEs write.
    static const char* const words[] = {
        QT_TRANSLATE_NOOP("qzo::admin", "行ﾛｯｸ"),  QT_TRANSLATE_NOOP("qzo::admin", "表ﾛｯｸ"),
        QT_TRANSLATE_NOOP("qzo::admin", "行共有"), QT_TRANSLATE_NOOP("qzo::admin", "行排他"),
        QT_TRANSLATE_NOOP("qzo::admin", "共有"),   QT_TRANSLATE_NOOP("qzo::admin", "共有行排他"),
        QT_TRANSLATE_NOOP("qzo::admin", "排他"),
    };
    for (const char* word : words)
        if (value == QString::fromUtf8(word))
            return QCoreApplication::translate("qzo::admin", word);
    return value;
}

std::optional<qzo::app::TSchemeRole> LockCellColour(bool ownSession, int column, const QString& block,
                                                    const QString& requested) {
    std::optional<qzo::app::TSchemeRole> colour;
    if (ownSession)
        colour = qzo::app::TSchemeRole::NoticeText;
    if (column == lcType && block == QLatin1String("1"))
        colour = qzo::app::TSchemeRole::ErrorText;
    if (column == lcHeld && !requested.isEmpty())
        colour = qzo::app::TSchemeRole::ErrorText;
    return colour;
}

int TDeadLockList::Add(const QString& date) {
    return m_items.Add(date, QString());
}

void TDeadLockList::Insert(int index, const QString& date) {
    m_items.Insert(index, date, QString());
}

void TDeadLockList::Delete(int index) {
    m_items.Delete(index);
}

void TDeadLockList::Clear() {
    m_items.Clear();
}

int TDeadLockList::IndexOf(const QString& date) const {
    for (int i = 0; i < m_items.Count(); ++i)
        if (m_items.GetObjectName(i) == date)
            return i;
    return -1;
}

QString TDeadLockList::GetDate(int index) const {
    return m_items.GetObjectName(index);
}

QString TDeadLockList::GetPath(int index) const {
    return m_items.GetAlias(index);
}

void TDeadLockList::SetDate(int index, const QString& value) {
    m_items.SetObjectName(index, value);
}

void TDeadLockList::SetPath(int index, const QString& value) {
    m_items.SetAlias(index, value);
}

}  // namespace qzo::admin
