#include "sql/dbms_output.h"

#include "db/connection.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/wait_cursor.h"

namespace qzo::sql {

const char* const kSqlGetLine = "BEGIN\n  DBMS_OUTPUT.GET_LINE(:LINE, :STATUS);\nEND;";

QString DbmsOutputEnableSQL(int bufferSize) {
    return bufferSize > 0 ? QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(%1); END;").arg(bufferSize)
                          : QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(NULL); END;");
}

TDbmsOutput ReadDbmsOutputLines(qzo::db::Query& query) {
    TDbmsOutput out;
    // The reads change nothing of the user's; the query is the caller's, so its
    // own setting comes back.
    struct OwnCallScope {
        db::Query& q;
        bool was = q.OwnCall();
        ~OwnCallScope() { q.SetOwnCall(was); }
    } ownCall{query};
    query.SetOwnCall(true);
    try {
        query.Close();
        query.ClearParams();
        query.SetParamCreate(true);
        query.SetSQL(QString::fromLatin1(kSqlGetLine));
        db::Param& line = query.ParamByName(QStringLiteral("LINE"));
        line.SetParamType(db::ParamDirection::Out);
        line.SetDataType(db::FieldType::Varchar2);
        // no size: the driver's widest OUT text, the longest line GET_LINE gives
        db::Param& status = query.ParamByName(QStringLiteral("STATUS"));
        status.SetParamType(db::ParamDirection::Out);
        status.SetDataType(db::FieldType::Integer);
        for (;;) {
            line.Clear();
            status.Clear();
            query.ExecSQL();
            // A status that does not come back is no line either.
            bool ok = false;
            if (status.IsNull() || status.Value().toInteger(&ok) != 0 || !ok)
                break;
            out.lines << line.AsString();
            // A program may have written a great many lines: Esc stops the listing.
            // Asked after every line (the check itself looks at the queue only a
            // few times a second): a thousand round trips to a distant server
            // would take far longer than the second Esc may take.
            if (qzo::platform::escapePressed()) {
                out.end.stopped = true;
                break;
            }
        }
    } catch (...) {
        out.end.error = std::current_exception();
    }
    return out;
}

void TellDbmsOutputEnd(const TDbmsOutputEnd& end) {
    if (end.Complete())
        return;
    if (end.error) {
        try {
            std::rethrow_exception(end.error);
        } catch (const std::exception& e) {
            if (db::isLostConnection(e))
                return;
        } catch (...) {
        }
    }
    if (end.stopped)
        qzo::platform::tellUserCancel();
    else
        qzo::platform::handleException(end.error);
    // The Esc is spent on the listing: what follows it is not stopped by the same key.
    if (end.stopped || qzo::platform::isUserCancel(end.error))
        qzo::platform::resetEscapePressed();
}

QStringList ReadDbmsOutput(qzo::db::Query& query, bool* failed) {
    TDbmsOutput read = ReadDbmsOutputLines(query);
    if (failed)
        *failed = !read.end.Complete();
    else
        TellDbmsOutputEnd(read.end);
    return read.lines;
}

}  // namespace qzo::sql
