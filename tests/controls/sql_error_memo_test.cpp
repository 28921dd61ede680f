#include "controls/sql_error_memo.h"

#include "controls/memo.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "support/connected_session.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace qzo::sqltext;

using namespace qzo::controls;

using namespace qzo::db;
using qzo::test::LogEntry;

namespace {

const QString kLookup = QString::fromLatin1(kMissingTableSQL);
const std::vector<ColumnInfo> kTableName{{"TABLE_NAME", FieldType::Varchar2}};

class SqlErrorMemoTest : public ::testing::Test, public qzo::test::ConnectedSession {
protected:
    void SetUp() override {
        memo.resize(600, 300);
        memo.show();
    }

    // "OWNER|TABLE_NAME" of every lookup, in order.
    QStringList lookups() const {
        QStringList asked;
        for (const LogEntry& e : server.log())
            if (e.kind == LogEntry::Kind::Execute) {
                EXPECT_EQ(e.sql, kLookup);
                asked << e.bind(QStringLiteral("OWNER")).toString() + u'|' +
                             e.bind(QStringLiteral("TABLE_NAME")).toString();
            }
        return asked;
    }
    // Line and character index of the selection's start, and its text.
    std::tuple<int, int, std::string> selection() const {
        int lf = 0, xf = 0, lt = 0, xt = 0;
        memo.getSelection(&lf, &xf, &lt, &xt);
        return {lf, xf, memo.selectedText().toStdString()};
    }

    TqzMemo memo;
};

}  // namespace

TEST_F(SqlErrorMemoTest, MissingTable_IsLookedUpWithItsOwnerAndSelectedAfterEarlierLines) {
    // The same selection whatever line ends the editor holds.
    for (const QString& eol : {QStringLiteral("\r\n"), QStringLiteral("\n")}) {
        server.clearLog();
        server.on(kLookup).returns(kTableName, {});
        memo.setText(QStringList{QStringLiteral("-- 一覧"), QStringLiteral("SELECT 1 FROM DUAL;"), QString(),
                                 QStringLiteral("SELECT EMPNO"), QStringLiteral("  FROM EMP")}
                         .join(eol));
        AnalyzeSQLError(memo, query, QStringLiteral("SCOTT"), 3, 4,
                        QStringLiteral("ORA-00942: table or view does not exist"));
        EXPECT_EQ(lookups(), QStringList{QStringLiteral("SCOTT|EMP")});
        EXPECT_EQ(selection(), std::make_tuple(4, 7, std::string("EMP")));
        EXPECT_FALSE(query.Active());
    }
}

TEST_F(SqlErrorMemoTest, MissingTable_SkipsTablesThatExistAndKeepsQuotedNamesAsWritten) {
    server.on(kLookup).returns(kTableName, {{"EMP"}}).then().returns(kTableName, {});
    memo.setText(QStringLiteral("SELECT *\r\nFROM scott.emp E, \"Dept\" D\r\nWHERE E.DEPTNO = D.DEPTNO"));
    AnalyzeSQLError(memo, query, QStringLiteral("HR"), 0, 2,
                    QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_EQ(lookups(), (QStringList{QStringLiteral("SCOTT|EMP"), QStringLiteral("HR|Dept")}));
    EXPECT_EQ(selection(), std::make_tuple(1, 18, std::string("\"Dept\"")));
    EXPECT_TRUE(query.ParamCreate());
}

TEST_F(SqlErrorMemoTest, MissingTable_ViewsSynonymsAndDualCountAsPresent) {
    // The dictionary knows a view, a private synonym and the public synonym DUAL;
    // only EMPX is missing, and it is the one selected.
    const QStringList present{QStringLiteral("SCOTT|V_EMP"), QStringLiteral("SCOTT|S_DEPT"),
                              QStringLiteral("PUBLIC|DUAL")};
    server.on(kLookup).returns(kTableName, {});  // the rule added last is asked first
    server.on(kLookup)
        .when([present](const qzo::test::Call& call) {
            const auto bind = [&call](const char* name) {
                for (const Bind& b : call.binds)
                    if (b.name == QLatin1String(name) && !b.values.empty())
                        return b.values.front().toString();
                return QString();
            };
            const QString table = bind("TABLE_NAME");
            return present.contains(bind("OWNER") + u'|' + table) ||
                   present.contains(bind("SYNONYM_OWNER") + u'|' + table);
        })
        .returns(kTableName, {{"X"}});
    memo.setText(QStringLiteral("SELECT * FROM V_EMP, S_DEPT, DUAL, EMPX, HR.DUAL"));
    AnalyzeSQLError(memo, query, QStringLiteral("SCOTT"), 0, 0,
                    QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_EQ(selection(), std::make_tuple(0, 35, std::string("EMPX")));
    QStringList synonymOwners;
    for (const LogEntry& e : server.log())
        if (e.kind == LogEntry::Kind::Execute)
            synonymOwners << e.bind(QStringLiteral("SYNONYM_OWNER")).toString();
    EXPECT_EQ(synonymOwners, (QStringList{QStringLiteral("PUBLIC"), QStringLiteral("PUBLIC"),
                                          QStringLiteral("PUBLIC"), QStringLiteral("PUBLIC")}));

    // a schema-qualified name is not stood in for by a public synonym
    server.clearLog();
    memo.setText(QStringLiteral("SELECT * FROM HR.DUAL"));
    AnalyzeSQLError(memo, query, QStringLiteral("SCOTT"), 0, 0,
                    QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_EQ(selection(), std::make_tuple(0, 14, std::string("HR.DUAL")));
    EXPECT_EQ(server.lastStatement()->bind(QStringLiteral("SYNONYM_OWNER")).toString(), QStringLiteral("HR"));
}

TEST_F(SqlErrorMemoTest, InvalidIdentifier_SelectsTheNameOrTheWholeStatementAcrossWrappedRows) {
    memo.setText(QStringLiteral("BEGIN NULL; END;\r\nSELECT ENAME2, ") + QString(60, u'X') +
                 QStringLiteral(" FROM EMP\r\nWHERE ROWNUM = 1\r\n/"));
    AnalyzeSQLError(memo, query, QStringLiteral("SCOTT"), 1, 2,
                    QStringLiteral("ORA-00904: \"ENAME2\": invalid identifier"));
    EXPECT_EQ(selection(), std::make_tuple(1, 7, std::string("ENAME2")));

    // The name occurs only inside a longer word: the whole statement, even when a
    // line of it wraps over several rows.
    memo.setWrapMode(QsciScintilla::WrapCharacter);
    memo.resize(200, 300);
    QApplication::processEvents();
    ASSERT_GT(memo.RowCount(), memo.lines());
    AnalyzeSQLError(memo, query, QStringLiteral("SCOTT"), 1, 2,
                    QStringLiteral("ORA-00904: \"ENAME\": invalid identifier"));
    const QString selected = memo.selectedText();
    EXPECT_TRUE(selected.startsWith(QStringLiteral("SELECT ENAME2"))) << selected.toStdString();
    EXPECT_TRUE(selected.contains(QStringLiteral("WHERE ROWNUM = 1"))) << selected.toStdString();
    EXPECT_FALSE(selected.contains(u'/'));
    EXPECT_TRUE(server.log().empty());
}

TEST_F(SqlErrorMemoTest, OtherErrors_KeepASelectionAndLookupErrorsPassWithTheQueryClosed) {
    memo.setText(QStringLiteral("SELECT (1 FROM DUAL"));
    memo.setSelection(0, 0, 0, 6);
    AnalyzeSQLError(memo, query, QStringLiteral("SCOTT"), 0, 0,
                    QStringLiteral("ORA-00907: missing right parenthesis"));
    EXPECT_EQ(memo.selectedText(), QStringLiteral("SELECT"));

    memo.setText(QStringLiteral("SELECT * FROM T1"));
    server.on(kLookup).fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    EXPECT_THROW(AnalyzeSQLError(memo, query, QStringLiteral("SCOTT"), 0, 0,
                                 QStringLiteral("ORA-00942: table or view does not exist")),
                 EOracleError);
    EXPECT_FALSE(query.Active());
}
