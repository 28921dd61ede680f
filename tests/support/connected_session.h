#pragma once
// A connection logged on to the scripted server as SCOTT@ORCL, with a query on
// it; the server is strict and its log empty when the test starts.

#include "db/connection.h"
#include "db/query.h"
#include "support/scripted_server.h"

namespace qzo::test {

struct ConnectedSession {
    ConnectedSession() {
        conn.Params().SetValue(QStringLiteral("User_Name"), QStringLiteral("SCOTT"));
        conn.Params().SetValue(QStringLiteral("Password"), QStringLiteral("tiger"));
        conn.Params().SetValue(QStringLiteral("Database"), QStringLiteral("ORCL"));
        conn.Open();
        server.setStrict(true);
        server.clearLog();
    }

    // The text of the last statement the server received (empty when none).
    QString lastSql() const {
        const QStringList all = server.statements();
        return all.isEmpty() ? QString() : all.last();
    }

    ScriptedServer server;
    qzo::db::Connection conn{QStringLiteral("dbsMain")};
    qzo::db::Query query{&conn};
};

}  // namespace qzo::test
