#pragma once
// What the trace tools' tests share: statement blocks and statistics lines of
// a trace file, and the session list as V$SESSION answers it.

#include "app/server_text.h"
#include "db/connection.h"
#include "support/scripted_server.h"

#include <QString>

#include <vector>

namespace qzo::tuning::test {

// A statement block: separator, cursor line, text, end line.
inline QString TraceBlock(int cursor, const QString& sql) {
    return QStringLiteral("=====================\nPARSING IN CURSOR #%1 len=%2 dep=0 uid=5 oct=3 lid=5 "
                          "tim=100 hv=1 ad='7f'\n%3\nEND OF STMT\n")
        .arg(cursor)
        .arg(sql.size())
        .arg(sql);
}

// A PARSE, EXEC or FETCH line of a cursor.
inline QString TraceStat(const char* kind, int cursor, int c, int e, int p, int cr, int cu, int r) {
    return QStringLiteral("%1 #%2:c=%3,e=%4,p=%5,cr=%6,cu=%7,mis=0,r=%8,dep=0,og=1,plh=0,tim=99\n")
        .arg(QLatin1String(kind))
        .arg(cursor)
        .arg(c)
        .arg(e)
        .arg(p)
        .arg(cr)
        .arg(cu)
        .arg(r);
}

// The session query's answer: SID, STATUS, USERNAME, SCHEMANAME, OSUSER,
// MACHINE, PROGRAM, SERIAL#, COMMAND per row.
inline void ReturnTraceSessions(qzo::test::Rule& rule, std::vector<qzo::test::Row> rows) {
    using qzo::db::FieldType;
    rule.returns({{"SID", FieldType::Number},
                  {"STATUS", FieldType::Varchar2},
                  {"USERNAME", FieldType::Varchar2},
                  {"SCHEMANAME", FieldType::Varchar2},
                  {"OSUSER", FieldType::Varchar2},
                  {"MACHINE", FieldType::Varchar2},
                  {"PROGRAM", FieldType::Varchar2},
                  {"SERIAL#", FieldType::Number},
                  {"COMMAND", FieldType::Number}},
                 std::move(rows));
}

// Answers the database character set query with name and reads it once for
// the connection's session, so that the runs of a test find it kept and send
// nothing more for it.
inline void KnowDatabaseCharset(qzo::test::ScriptedServer& server, qzo::db::Connection* connection,
                                const char* name = "AL32UTF8") {
    server.on(qzo::app::DatabaseCharsetSql()).returns({{"VALUE", qzo::db::FieldType::Varchar2}}, {{name}});
    (void)qzo::app::DatabaseCharset(connection);
}

}  // namespace qzo::tuning::test
