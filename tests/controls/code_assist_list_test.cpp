// Code assist against the scripted server: what the word before the caret
// resolves to, the dictionary statements sent for it, and the candidates shown.
#include "app/server_release.h"
#include "controls/code_assist_list.h"

#include "app/base_form.h"
#include "app/object_types.h"
#include "app/options.h"
#include "controls/code_assist.h"
#include "controls/memo.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "support/scripted_server.h"
#include "support/stand_ins.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <exception>

using namespace qzo::app;
using namespace qzo::controls;

using namespace qzo::db;
using qzo::test::Call;
using qzo::test::Row;
using qzo::test::ScriptedServer;
namespace sql = code_assist_sql;

namespace {

// Heads the log of each request that reaches the dictionary, including later requests on the same
// connection, so the expected statement lists below start with it.
const QString kNlsSql =
    QStringLiteral("SELECT PARAMETER, VALUE FROM V$NLS_PARAMETERS WHERE  PARAMETER = 'NLS_LENGTH_SEMANTICS'");

// What an owner window does with the code-assist request.
struct RequestHandler {
    // Not owned. It must point at an open query before the first request arrives.
    Query* query = nullptr;
    // Lower case on purpose: the lookups bind SCOTT while UseLowerName is off and scott while it
    // is on, which shows that the user name is normalised like a typed name.
    QString user = QStringLiteral("scott");
    int dbVer = 112000;
    bool dba = false;
    // Holds what the request threw until ask() can rethrow it, because Qt does not support
    // exceptions that leave an event handler.
    std::exception_ptr error;

    // Returns false for a foreign event so that the window passes it on to its base class. A
    // code-assist request is consumed even when it fails, with the failure kept in error.
    bool handle(QWidget* window, QEvent* e) {
        // The event type is checked before the cast; static_cast does no check of its own, so this
        // order is what makes the cast valid.
        if (e->type() != TqzCodeAssistRequestEvent::eventType())
            return false;
        auto* r = static_cast<TqzCodeAssistRequestEvent*>(e);
        try {
            GetCodeAssistList(r->memo(), window, query, user, dbVer, dba, r->wParam(), r->lParam());
        } catch (...) {
            error = std::current_exception();
        }
        return true;
    }
};

class HostWindow : public QWidget {
public:
    RequestHandler handler;
    // The handler is asked first, and the short circuit keeps a consumed request away from
    // QWidget::event(). Other events take the normal path.
    bool event(QEvent* e) override { return handler.handle(this, e) || QWidget::event(e); }
};

}  // namespace

// The source editor of a stored program, as far as code assist reads it.
class TfrmSource : public TqzForm, public IProgramSourceEditor {
    Q_OBJECT
public:
    // Tells code assist which stored program is being edited. For a new program it returns false
    // and leaves the three outputs unset, so callers may read them only after true; this is how an
    // unsaved program ends up without argument candidates.
    bool EditedProgram(QString& schema, QString& name, int& objectType) const override {
        if (IsNew())
            return false;
        schema = cmbSchema->currentText();
        name = txtName->text();
        objectType = ObjType();
        return true;
    }
    TfrmSource() {
        auto* layout = new QVBoxLayout(this);
        cmbSchema = new QComboBox(this);
        cmbSchema->setObjectName(QStringLiteral("cmbSchema"));
        // QComboBox makes the first item added to an empty box the current one, so currentText()
        // gives SCOTT without a selection step.
        cmbSchema->addItem(QStringLiteral("SCOTT"));
        txtName = new QLineEdit(QStringLiteral("RAISE_SAL"), this);
        txtName->setObjectName(QStringLiteral("txtName"));
        memo = new TqzMemo(this);
        layout->addWidget(cmbSchema);
        layout->addWidget(txtName);
        layout->addWidget(memo);
    }
    bool event(QEvent* e) override { return handler.handle(this, e) || TqzForm::event(e); }

    // Each source window has its own handler. A test must set its query and point the fixture's
    // sourceHandler at it before calling ask() with this window's memo.
    RequestHandler handler;
    QComboBox* cmbSchema;
    QLineEdit* txtName;
    TqzMemo* memo;
};

namespace {

ColumnInfo col(const char* name, FieldType type = FieldType::Varchar2) {
    return {QString::fromLatin1(name), type};
}

// Builds a condition for a scripted reply: it holds when the call carries the named bind and its
// first value equals the given text. A call without that bind, or with no values in it, does not
// match. The lambda copies name and value, so it stays valid after the temporaries passed in are
// gone.
std::function<bool(const Call&)> bindIs(const QString& name, const QString& value) {
    return [=](const Call& c) {
        for (const Bind& b : c.binds)
            if (b.name == name && !b.values.empty())
                return b.values[0].toString() == value;
        return false;
    };
}

class CodeAssistListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both globals are saved before they are changed, so that TearDown() can put them back for
        // tests that run later in the same process.
        savedOption = G_Option;
        savedWords = G_ReservedWords;
        G_Option.UseLowerName = false;
        G_ReservedWords = {QStringLiteral("FROM"), QStringLiteral("SELECT")};
        conn.Params().SetValue(QStringLiteral("User_Name"), QStringLiteral("SCOTT"));
        conn.Params().SetValue(QStringLiteral("Password"), QStringLiteral("tiger"));
        conn.Open();
        host.handler.query = &query;
        host.resize(640, 480);
        auto* layout = new QVBoxLayout(&host);
        memo = new TqzMemo(&host);
        // The KEYWORD candidates come from the memo's own list, not from G_ReservedWords: the
        // source editor test gives its memo only BEGIN and gets only BEGIN.
        memo->SetReserveWordList(G_ReservedWords);
        layout->addWidget(memo);
        host.show();
        QApplication::setActiveWindow(&host);
        memo->setFocus();
        // Delivers the pending show and focus events, so that the key presses of a test find the
        // window ready.
        QApplication::processEvents();
        // BYTE is the session default in these tests. A column measured in characters therefore
        // shows its unit, as in VARCHAR2(20 CHAR), while one measured in bytes shows the bare
        // length, as in VARCHAR2(10).
        server.on(kNlsSql).returns({col("PARAMETER"), col("VALUE")},
                                   {{QStringLiteral("NLS_LENGTH_SEMANTICS"), QStringLiteral("BYTE")}});
        // Drops whatever was logged while connecting; tests compare the whole log.
        server.clearLog();
    }
    void TearDown() override {
        G_Option = savedOption;
        G_ReservedWords = savedWords;
    }

    // Types text (the caret ends after it) and asks with Ctrl+Space.
    void ask(const QString& text, TqzMemo* editor = nullptr) {
        // Without an editor the request goes to the host window's memo. With one, sourceHandler
        // must already point at the handler of the window that holds it, since it is dereferenced
        // below without a check.
        TqzMemo* m = editor ? editor : memo;
        m->setText(text);
        m->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        // Cleared after the text is set and right before the key press, so the log holds the
        // statements of this one request only.
        server.clearLog();
        QTest::keyClick(m, Qt::Key_Space, Qt::ControlModifier);
        RequestHandler& h = editor ? *sourceHandler : host.handler;
        // std::exchange empties the stored error before it is thrown. Otherwise a later ask() on
        // the same handler would report the old failure again.
        if (h.error)
            std::rethrow_exception(std::exchange(h.error, nullptr));
    }
    // Reads the memo's pointer afresh on each call, since it becomes null when the list closes,
    // for instance after a single match was inserted. Assert it before using candidates() or
    // visibleRows().
    TqzCodeAssist* list() const { return memo->CodeAssist; }
    // Caption | sub-item | image of every candidate.
    static QStringList candidates(const TqzCodeAssist* l) {
        // Walks three parallel lists by one index, so a table with image 45 reads EMP|TABLE|45.
        // These lists hold the candidates before filtering: after pkg.run they still contain STOP,
        // which visibleRows() no longer shows.
        QStringList out;
        for (int i = 0; i < l->CaptionList.size(); ++i)
            out << QStringLiteral("%1|%2|%3").arg(l->CaptionList[i], l->SubItemList[i]).arg(l->ImageList[i]);
        return out;
    }
    // Captions of the rows in the tree, which are the candidates left after filtering by the part
    // already typed. The list must be open.
    QStringList visibleRows() const {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out << list()->topLevelItem(i)->text(0);
        return out;
    }
    // The fragment must single out the wanted statement, hence texts such as FROM ALL_TABLES
    // WHERE. If nothing was sent, the marker text makes the comparison fail with a readable
    // message instead of an empty value.
    QString bindOf(const QString& fragment, const QString& name) const {
        const auto e = server.lastStatement(fragment);
        return e ? e->bind(name).toString() : QStringLiteral("<not sent>");
    }

    // Scripts the table lookup to succeed for exactly this owner and name. With any other pair
    // this reply does not apply, and name resolution goes on to the next kind of object.
    void tableIn(const QString& owner, const QString& table) {
        server.on(sql::TableLookup())
            .when([=](const Call& c) {
                return bindIs(QStringLiteral("OWNER"), owner)(c) &&
                       bindIs(QStringLiteral("TABLE_NAME"), table)(c);
            })
            .returns({col("TABLE_NAME")}, {{table}});
    }
    // Scripts the object list of one schema, always in the form without DBA views. dbVer must
    // equal the version in the request handler, because the statement text depends on it and the
    // reply is tied to that text. The rows appear in the order given; nothing sorts them here.
    void objectsOf(const QString& owner, std::vector<Row> rows, int dbVer = 112000) {
        server.on(sql::BuildSchemaObjectsQuery(dbVer, false))
            .when(bindIs(QStringLiteral("OWNER"), owner))
            .returns({col("OBJECT_NAME"), col("OBJECT_TYPE"), col("ORDER_NO", FieldType::Number)},
                     std::move(rows));
    }
    // Each row needs eight values in the order of the columns below. DATA_LENGTH and CHAR_LENGTH
    // differ on purpose: a row with 80, 20 and C is shown as VARCHAR2(20 CHAR), so the character
    // length is the one displayed. As in objectsOf(), dbVer must match the handler's version.
    void columnsOf(const QString& owner, const QString& table, std::vector<Row> rows, int dbVer = 112000) {
        server.on(sql::Columns(dbVer))
            .when([=](const Call& c) {
                return bindIs(QStringLiteral("OWNER"), owner)(c) &&
                       bindIs(QStringLiteral("TABLENAME"), table)(c);
            })
            .returns({col("COLUMN_NAME"), col("DATA_TYPE"), col("DATA_LENGTH", FieldType::Number),
                      col("DATA_PRECISION", FieldType::Number), col("DATA_SCALE", FieldType::Number),
                      col("CHAR_LENGTH", FieldType::Number), col("CHAR_USED"), col("VIRTUAL_COLUMN")},
                     std::move(rows));
    }

    TqzOption savedOption;
    QStringList savedWords;
    // The declaration order matters: the server comes before the connection and the connection
    // before the query that points to it. Members are destroyed in reverse, so neither outlives
    // what it uses.
    ScriptedServer server;
    Connection conn{QStringLiteral("dbsMain")};
    Query query{&conn};
    HostWindow host;
    TqzMemo* memo = nullptr;
    RequestHandler* sourceHandler = nullptr;  // of a source editor window
};

}  // namespace

// ---------------------------------------------------------------- statements

TEST(CodeAssistSql, SchemaObjects_BranchPerVersionAndDbaMode) {
    // The part common to all versions. ORDER_NO ranks the kinds for display, and the ranks left
    // out here, such as 1 for tables and 18 to 20, are given by the UNION arms below. The
    // statements are compared as exact text, so a changed space also fails the test.
    const QString head = QStringLiteral(
        "SELECT OBJECT_NAME, OBJECT_TYPE, CASE OBJECT_TYPE WHEN 'INDEX' THEN 2 WHEN 'VIEW' THEN 3 WHEN 'JAVA "
        "SOURCE' "
        "THEN 4 WHEN 'JAVA CLASS' THEN 5 WHEN 'JAVA RESOURCE' THEN 6 WHEN 'PROCEDURE' THEN 7 WHEN 'FUNCTION' "
        "THEN 8 "
        "WHEN 'PACKAGE' THEN 9 WHEN 'TYPE' THEN 11 WHEN 'TRIGGER' THEN 13 WHEN 'SEQUENCE' THEN 14 WHEN "
        "'CLUSTER' THEN "
        "15 WHEN 'SYNONYM' THEN 16 WHEN 'MATERIALIZED VIEW' THEN 17 WHEN 'LIBRARY' THEN 21 ELSE 23 END "
        "ORDER_NO FROM "
        "ALL_OBJECTS WHERE OWNER = :OWNER AND OBJECT_TYPE IN ('INDEX', 'VIEW', 'JAVA SOURCE', 'JAVA CLASS', "
        "'JAVA "
        "RESOURCE', 'PROCEDURE', 'FUNCTION', 'PACKAGE', 'TYPE', 'TRIGGER', 'SEQUENCE', 'CLUSTER', 'SYNONYM', "
        "'MATERIALIZED VIEW', 'LIBRARY')");
    // Tables are read in their own arm with rank 1, which puts them ahead of the other kinds. The
    // inner join keeps only tables that have a row in ALL_TAB_COMMENTS.
    const QString tables = QStringLiteral(" UNION ALL SELECT A.OBJECT_NAME, A.OBJECT_TYPE, 1 ORDER_NO FROM "
                                          "ALL_OBJECTS A INNER JOIN ALL_TAB_COMMENTS B "
                                          "ON A.OWNER = B.OWNER AND A.OBJECT_NAME = B.TABLE_NAME WHERE "
                                          "A.OWNER = :OWNER AND A.OBJECT_TYPE = 'TABLE'");
    // The three kinds that are not read from ALL_OBJECTS. Only the log and link views depend on
    // DBA mode, so they are parameters; without it the pair is USER_MVIEW_LOGS and ALL_DB_LINKS, a
    // mix of prefixes that must be kept.
    auto others = [](const char* logs, const char* links) {
        return QStringLiteral(
                   " UNION ALL SELECT MASTER OBJECT_NAME, 'MATERIALIZED VIEW LOG' OBJECT_TYPE, 18 ORDER_NO "
                   "FROM %1 WHERE LOG_OWNER = :OWNER UNION ALL SELECT RNAME OBJECT_NAME, 'REFRESH GROUP' "
                   "OBJECT_TYPE, 19 ORDER_NO FROM ALL_REFRESH WHERE ROWNER = :OWNER UNION ALL SELECT "
                   "DB_LINK OBJECT_NAME, 'DATABASE LINK' OBJECT_TYPE, 20 ORDER_NO FROM %2 WHERE OWNER = "
                   ":OWNER")
            .arg(QLatin1String(logs), QLatin1String(links));
    };
    const QString oldConstraints =
        QStringLiteral(" UNION ALL SELECT CONSTRAINT_NAME OBJECT_NAME, 'CONSTRAINT' OBJECT_TYPE, 22 ORDER_NO "
                       "FROM ALL_CONSTRAINTS "
                       "WHERE OWNER = :OWNER");
    // The newer form goes through ALL_TABLES to reach the DROPPED column, which leaves out
    // constraints of tables in the recycle bin.
    const QString constraints = QStringLiteral(" UNION ALL SELECT B.CONSTRAINT_NAME OBJECT_NAME, "
                                               "'CONSTRAINT' OBJECT_TYPE, 22 ORDER_NO FROM ALL_TABLES A "
                                               "INNER JOIN ALL_CONSTRAINTS B ON A.OWNER = B.OWNER AND "
                                               "A.TABLE_NAME = B.TABLE_NAME WHERE B.OWNER = :OWNER "
                                               "AND A.DROPPED <> 'YES'");
    // Stands after the last arm and so sorts the whole union, by kind first and by name within a
    // kind.
    const QString order = QStringLiteral(" ORDER BY ORDER_NO, OBJECT_NAME");

    // For 9.2 there is no recycle bin clause and the plain constraint arm is used. From 100000 on
    // both change together, and DBA mode then also switches the recycle bin view.
    EXPECT_EQ(sql::BuildSchemaObjectsQuery(qzo::app::release::kOracle9_2, false),
              head + tables + others("USER_MVIEW_LOGS", "ALL_DB_LINKS") + oldConstraints + order);
    EXPECT_EQ(sql::BuildSchemaObjectsQuery(qzo::app::release::kOracle9_2, true),
              head + tables + others("DBA_MVIEW_LOGS", "DBA_DB_LINKS") + oldConstraints + order);
    EXPECT_EQ(sql::BuildSchemaObjectsQuery(100000, false),
              head + QStringLiteral(" AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM USER_RECYCLEBIN)") +
                  tables + others("USER_MVIEW_LOGS", "ALL_DB_LINKS") + constraints + order);
    EXPECT_EQ(sql::BuildSchemaObjectsQuery(qzo::app::release::kOracle19, true),
              head + QStringLiteral(" AND OBJECT_ID NOT IN (SELECT PURGE_OBJECT FROM DBA_RECYCLEBIN)") +
                  tables + others("DBA_MVIEW_LOGS", "DBA_DB_LINKS") + constraints + order);
}

// The select list keeps its number of columns in each version: where a release lacks a column, a
// constant or another column fills its place, so the code that reads the result needs no version
// check for it.
TEST(CodeAssistSql, ColumnsArgumentsKeysAndMembersFollowTheServerVersion) {
    const QString colHead =
        QStringLiteral("SELECT COLUMN_NAME, DATA_TYPE, DATA_LENGTH, DATA_PRECISION, DATA_SCALE \r\n");
    const QString colTail = QStringLiteral(
        " AND COLUMN_NAME IN (SELECT COLUMN_NAME FROM ALL_COL_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = "
        ":TABLENAME) \r\nORDER BY COLUMN_ID\r\n");
    // Here DATA_LENGTH takes the place of CHAR_LENGTH, the constant 'B' that of CHAR_USED and 'NO'
    // that of VIRTUAL_COLUMN, so each length counts as bytes and no column as virtual.
    EXPECT_EQ(sql::Columns(81700),
              colHead +
                  QStringLiteral(",DATA_LENGTH \r\n,'B' CHAR_USED \r\n,'NO' VIRTUAL_COLUMN "
                                 "\r\nFROM ALL_TAB_COLUMNS \r\nWHERE OWNER = :OWNER AND "
                                 "TABLE_NAME = :TABLENAME \r\n") +
                  colTail);
    EXPECT_EQ(sql::Columns(102000),
              colHead +
                  QStringLiteral(",CHAR_LENGTH \r\n,CHAR_USED \r\n,'NO' VIRTUAL_COLUMN "
                                 "\r\nFROM ALL_TAB_COLUMNS \r\nWHERE OWNER = :OWNER AND "
                                 "TABLE_NAME = :TABLENAME \r\n") +
                  colTail);
    // Reads ALL_TAB_COLS to get VIRTUAL_COLUMN. That view also lists hidden columns, unlike
    // ALL_TAB_COLUMNS, so the HIDDEN_COLUMN condition has to come with it.
    EXPECT_EQ(sql::Columns(qzo::app::release::kOracle11),
              colHead +
                  QStringLiteral(",CHAR_LENGTH \r\n,CHAR_USED \r\n,VIRTUAL_COLUMN \r\nFROM "
                                 "ALL_TAB_COLS \r\nWHERE OWNER = :OWNER AND TABLE_NAME = "
                                 ":TABLENAME \r\nAND HIDDEN_COLUMN = 'NO' \r\n") +
                  colTail);

    const QString argHead = QStringLiteral(
        "SELECT DISTINCT ARGUMENT_NAME, DATA_TYPE, IN_OUT, DATA_LENGTH, DATA_PRECISION, DATA_SCALE, \r\n");
    // A function's return value has a row without an argument name in ALL_ARGUMENTS; the NOT NULL
    // condition keeps it out of the candidates.
    const QString argTail =
        QStringLiteral("FROM ALL_ARGUMENTS WHERE ARGUMENT_NAME IS NOT NULL \r\nAND OWNER = :OWNER \r\n");
    // The flag says whether the edited program is a package. If so, the name is bound as
    // PACKAGE_NAME and the arguments of all its members come back, with DISTINCT merging equal
    // ones; otherwise it is matched against OBJECT_NAME. Blanks fill the three type columns here,
    // so the result still has eleven columns.
    EXPECT_EQ(sql::Arguments(73000, true),
              argHead + QStringLiteral("' ', ' ', ' ', \r\n' ', DATA_LENGTH \r\n") + argTail +
                  QStringLiteral("AND PACKAGE_NAME = :PACKAGE_NAME \r\nORDER BY "
                                 "ARGUMENT_NAME \r\n"));
    EXPECT_EQ(sql::Arguments(81700, false),
              argHead + QStringLiteral("TYPE_OWNER, TYPE_NAME, TYPE_SUBNAME, \r\n' ', DATA_LENGTH \r\n") +
                  argTail +
                  QStringLiteral("AND OBJECT_NAME = :PROGRAM_NAME \r\nORDER BY ARGUMENT_NAME \r\n"));
    EXPECT_EQ(
        sql::Arguments(121000, false),
        argHead + QStringLiteral("TYPE_OWNER, TYPE_NAME, TYPE_SUBNAME, \r\nCHAR_USED, CHAR_LENGTH \r\n") +
            argTail + QStringLiteral("AND OBJECT_NAME = :PROGRAM_NAME \r\nORDER BY ARGUMENT_NAME \r\n"));

    // Before 12.1 the key is read through ALL_IND_COLUMNS. From 12.1 on it comes from the
    // constraint views in key order, and the flag picks the USER_ views for a table in the user's
    // own schema or the ALL_ views for another one.
    EXPECT_EQ(sql::KeyColumns(112000, false),
              QStringLiteral(
                  "SELECT B.COLUMN_NAME FROM ALL_CONSTRAINTS A, ALL_IND_COLUMNS B WHERE A.OWNER = :OWNER "
                  "AND A.TABLE_NAME = :NAME AND A.CONSTRAINT_TYPE = 'P' AND A.OWNER = B.INDEX_OWNER AND "
                  "A.CONSTRAINT_NAME = B.INDEX_NAME"));
    EXPECT_EQ(sql::KeyColumns(qzo::app::release::kOracle12_1, true),
              QStringLiteral(
                  "SELECT col.column_name FROM USER_CONS_COLUMNS col INNER JOIN USER_CONSTRAINTS con ON "
                  "col.constraint_name = con.constraint_name WHERE con.OWNER = :OWNER AND con.TABLE_NAME = "
                  ":NAME AND con.CONSTRAINT_TYPE = 'P' ORDER BY col.position "));
    EXPECT_EQ(sql::KeyColumns(qzo::app::release::kOracle12_1, false),
              QStringLiteral(
                  "SELECT col.column_name FROM ALL_CONS_COLUMNS col INNER JOIN ALL_CONSTRAINTS con ON "
                  "col.owner = con.owner AND col.constraint_name = con.constraint_name WHERE con.OWNER = "
                  ":OWNER AND con.TABLE_NAME = :NAME AND con.CONSTRAINT_TYPE = 'P' ORDER BY col.position "));

    // A member with a row that has no argument name is taken as a function, the others as
    // procedures. A function with a parameter has both sorts of row; the NOT IN condition keeps it
    // from being listed a second time as a procedure.
    EXPECT_EQ(
        sql::ProgramMembers(),
        QStringLiteral(
            "SELECT SUBPGM.SUBPGM_NAME, SUBPGM.SUBPGM_TYPE FROM (SELECT OBJECT_NAME  AS SUBPGM_NAME, "
            "'FUNCTION' "
            "AS SUBPGM_TYPE FROM ALL_ARGUMENTS WHERE OWNER = :OWNER AND PACKAGE_NAME = :PACKAGE_NAME AND "
            "ARGUMENT_NAME IS NULL GROUP BY OBJECT_NAME UNION SELECT OBJECT_NAME  AS SUBPGM_NAME, "
            "'PROCEDURE' AS "
            "SUBPGM_TYPE FROM ALL_ARGUMENTS WHERE OWNER = :OWNER AND PACKAGE_NAME = :PACKAGE_NAME AND "
            "ARGUMENT_NAME IS NOT NULL AND OBJECT_NAME NOT IN (SELECT OBJECT_NAME FROM ALL_ARGUMENTS WHERE "
            "OWNER "
            "= :OWNER AND PACKAGE_NAME = :PACKAGE_NAME AND ARGUMENT_NAME IS NULL) GROUP BY OBJECT_NAME) "
            "SUBPGM"));
}

// Ties the image number to the object type code. A kind added to one of the two functions must be
// added to the other, or its candidates show a wrong image or none.
TEST(CodeAssistImages, ObjectKindsAreTheirTypeCodes) {
    for (const char* type : {"TABLE",
                             "INDEX",
                             "VIEW",
                             "JAVA SOURCE",
                             "JAVA CLASS",
                             "JAVA RESOURCE",
                             "PROCEDURE",
                             "FUNCTION",
                             "PACKAGE",
                             "TYPE",
                             "TRIGGER",
                             "SEQUENCE",
                             "CLUSTER",
                             "SYNONYM",
                             "MATERIALIZED VIEW",
                             "MATERIALIZED VIEW LOG",
                             "REFRESH GROUP",
                             "DATABASE LINK",
                             "LIBRARY",
                             "CONSTRAINT"})
        EXPECT_EQ(CodeAssistObjectImage(QString::fromLatin1(type)),
                  GetObjectTypeCode(QString::fromLatin1(type)))
            << type;
    // -1 stands for no image. The body of a package is not among the listed kinds, and the server
    // reports kinds in upper case, so no case folding is done.
    EXPECT_EQ(CodeAssistObjectImage(QStringLiteral("PACKAGE BODY")), -1);
    EXPECT_EQ(CodeAssistObjectImage(QStringLiteral("table")), -1);  // exact comparison
    EXPECT_EQ(CodeAssistArgumentImage(QStringLiteral("IN/OUT")), 82);
    EXPECT_EQ(CodeAssistArgumentImage(QStringLiteral("")), -1);
    EXPECT_EQ(CodeAssistMemberImage(QStringLiteral("FUNCTION")), 52);
}

TEST(CodeAssistNames, NormalisedForTheLookups) {
    // This test does not use the fixture, so it saves and restores the global itself. EXPECT_EQ
    // does not leave the function on a mismatch, so the restore below still runs.
    const TqzOption saved = G_Option;
    G_Option.UseLowerName = false;
    EXPECT_EQ(NormalizeNamePart(QStringLiteral("emp")), QStringLiteral("EMP"));
    // Quotes are removed and the case between them is kept. Only an unquoted name is folded to
    // upper case, and only while UseLowerName is off.
    EXPECT_EQ(NormalizeNamePart(QStringLiteral("\"Emp\"")), QStringLiteral("Emp"));
    G_Option.UseLowerName = true;
    EXPECT_EQ(NormalizeNamePart(QStringLiteral("emp")), QStringLiteral("emp"));
    G_Option = saved;
    // The target is taken as it stands in the statement, so a closing semicolon may cling to it
    // and is dropped. In a quoted name a doubled quote stands for one.
    EXPECT_EQ(NormalizeAliasTarget(QStringLiteral("emp;")), QStringLiteral("EMP"));
    EXPECT_EQ(NormalizeAliasTarget(QStringLiteral("\"My \"\"T\"\"\"")), QStringLiteral("My \"T\""));
}

// ---------------------------------------------------------------- requests

TEST_F(CodeAssistListTest, BareWord_ListsTheUsersObjectsThenReservedWords) {
    // The third row has a kind without an image, to show that such an object is still listed, with
    // -1.
    objectsOf(QStringLiteral("SCOTT"), {{QStringLiteral("EMP"), QStringLiteral("TABLE"), 1},
                                        {QStringLiteral("EMP_V"), QStringLiteral("VIEW"), 3},
                                        {QStringLiteral("PKG"), QStringLiteral("PACKAGE BODY"), 23}});
    // The text ends in a space, so there is no word to resolve: no table, view or schema lookup is
    // sent and the object list of the user follows at once.
    ask(QStringLiteral("select * from "));
    EXPECT_EQ(server.statements(), (QStringList{kNlsSql, sql::BuildSchemaObjectsQuery(112000, false)}));
    EXPECT_EQ(bindOf(QStringLiteral("ALL_OBJECTS"), QStringLiteral("OWNER")), QStringLiteral("SCOTT"));
    ASSERT_TRUE(list());
    // Server rows come first in their own order, then the reserved words with image 10.
    EXPECT_EQ(candidates(list()),
              (QStringList{QStringLiteral("EMP|TABLE|45"), QStringLiteral("EMP_V|VIEW|47"),
                           QStringLiteral("PKG|PACKAGE BODY|-1"), QStringLiteral("FROM|KEYWORD|10"),
                           QStringLiteral("SELECT|KEYWORD|10")}));
    EXPECT_EQ(list()->headerItem()->text(0), QStringLiteral("オブジェクト名"));
    EXPECT_EQ(list()->headerItem()->text(1), QStringLiteral("タイプ"));
    EXPECT_TRUE(list()->isVisible());
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_TRUE(list()->topLevelItem(0)->isSelected());

    // A request while the list is open does nothing.
    memo->setFocus();
    server.clearLog();
    // F6 asks for code assist just as Ctrl+Space does. Focus is back in the memo but the list is
    // still open, so not even the NLS statement may be sent.
    QTest::keyClick(memo, Qt::Key_F6);
    EXPECT_TRUE(server.statements().isEmpty());
}

TEST_F(CodeAssistListTest, SchemaDot_ListsThatSchemasObjectsFilteredByTheRest) {
    server.on(sql::SchemaLookup())
        .when(bindIs(QStringLiteral("USERNAME"), QStringLiteral("HR")))
        .returns({col("USERNAME")}, {{QStringLiteral("HR")}});
    objectsOf(QStringLiteral("HR"), {{QStringLiteral("DEPARTMENTS"), QStringLiteral("TABLE"), 1},
                                     {QStringLiteral("EMPLOYEES"), QStringLiteral("TABLE"), 1},
                                     {QStringLiteral("EMP_DETAILS"), QStringLiteral("VIEW"), 3}});
    ask(QStringLiteral("select * from hr."));
    // HR is first tried as a table and then as a view of SCOTT, and only then as a schema. The
    // binds checked next confirm that the first lookup really used the user's own schema.
    EXPECT_EQ(server.statements(),
              (QStringList{kNlsSql, sql::TableLookup(), sql::ViewLookup(), sql::SchemaLookup(),
                           sql::BuildSchemaObjectsQuery(112000, false)}));
    EXPECT_EQ(bindOf(QStringLiteral("FROM ALL_TABLES WHERE"), QStringLiteral("OWNER")),
              QStringLiteral("SCOTT"));
    EXPECT_EQ(bindOf(QStringLiteral("FROM ALL_TABLES WHERE"), QStringLiteral("TABLE_NAME")),
              QStringLiteral("HR"));
    ASSERT_TRUE(list());
    EXPECT_EQ(visibleRows().size(), 3);  // no reserved words after a schema
    // Closes the list. A request is ignored while one is open, so the next ask() would otherwise
    // send nothing.
    QTest::keyClick(list(), Qt::Key_Escape);

    // The part after the dot only filters: em leaves out DEPARTMENTS and matches the upper-case
    // names.
    ask(QStringLiteral("select * from hr.em"));
    ASSERT_TRUE(list());
    EXPECT_EQ(visibleRows(), (QStringList{QStringLiteral("EMPLOYEES"), QStringLiteral("EMP_DETAILS")}));
    // The first row is already selected, so one step down reaches EMP_DETAILS. Return replaces
    // just the typed em and keeps hr. as written.
    QTest::keyClick(list(), Qt::Key_Down);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(memo->text(), QStringLiteral("select * from hr.EMP_DETAILS"));
}

TEST_F(CodeAssistListTest, TableDot_ListsColumnsWithTypesAndKeyMarks) {
    tableIn(QStringLiteral("SCOTT"), QStringLiteral("EMP"));
    // the table wins over a user of the same name
    server.on(sql::SchemaLookup()).returns({col("USERNAME")}, {{QStringLiteral("EMP")}});
    // Each row covers one way to show a type: precision and scale as in NUMBER(4,0), a character
    // length with its unit, VIRTUAL in place of the type for a computed column, and a bare DATE
    // without its length of 7.
    columnsOf(
        QStringLiteral("SCOTT"), QStringLiteral("EMP"),
        {{QStringLiteral("EMPNO"), QStringLiteral("NUMBER"), 22, 4, 0, 0, nullptr, QStringLiteral("NO")},
         {QStringLiteral("ENAME"), QStringLiteral("VARCHAR2"), 80, nullptr, nullptr, 20, QStringLiteral("C"),
          QStringLiteral("NO")},
         {QStringLiteral("SAL"), QStringLiteral("NUMBER"), 22, 10, 2, 0, nullptr, QStringLiteral("NO")},
         {QStringLiteral("BONUS"), QStringLiteral("NUMBER"), 22, nullptr, nullptr, 0, nullptr,
          QStringLiteral("YES")},
         {QStringLiteral("HIREDATE"), QStringLiteral("DATE"), 7, nullptr, nullptr, 0, nullptr,
          QStringLiteral("NO")}});
    // The flag is true because EMP belongs to the user's own schema. The answer marks EMPNO, which
    // gets image 46 instead of -1.
    server.on(sql::KeyColumns(112000, true)).returns({col("COLUMN_NAME")}, {{QStringLiteral("EMPNO")}});
    ask(QStringLiteral("select emp."));
    EXPECT_EQ(server.statements(), (QStringList{kNlsSql, sql::TableLookup(), sql::Columns(112000),
                                                sql::KeyColumns(112000, true)}));
    EXPECT_EQ(bindOf(QStringLiteral("ALL_IND_COLUMNS"), QStringLiteral("NAME")), QStringLiteral("EMP"));
    ASSERT_TRUE(list());
    // The star is put in front of the server's rows and has neither type nor image.
    EXPECT_EQ(
        candidates(list()),
        (QStringList{QStringLiteral("*||-1"), QStringLiteral("EMPNO|NUMBER(4,0)|46"),
                     QStringLiteral("ENAME|VARCHAR2(20 CHAR)|-1"), QStringLiteral("SAL|NUMBER(10,2)|-1"),
                     QStringLiteral("BONUS|VIRTUAL|-1"), QStringLiteral("HIREDATE|DATE|-1")}));
    EXPECT_EQ(list()->headerItem()->text(0), QStringLiteral("列名"));
    EXPECT_EQ(list()->headerItem()->text(1), QStringLiteral("データ型"));
}

TEST_F(CodeAssistListTest, KeyMarksShowFromRelease121AlsoForAnotherSchemasTable) {
    // Must be set before ask(), and the same number is passed to columnsOf() and KeyColumns()
    // below, or the scripted replies would not fit the statements sent.
    host.handler.dbVer = 121000;
    server.on(sql::SchemaLookup())
        .when(bindIs(QStringLiteral("USERNAME"), QStringLiteral("HR")))
        .returns({col("USERNAME")}, {{QStringLiteral("HR")}});
    tableIn(QStringLiteral("HR"), QStringLiteral("JOBS"));
    columnsOf(QStringLiteral("HR"), QStringLiteral("JOBS"),
              {{QStringLiteral("JOB_ID"), QStringLiteral("VARCHAR2"), 10, nullptr, nullptr, 10,
                QStringLiteral("B"), QStringLiteral("NO")}},
              121000);
    // False here, because JOBS belongs to HR and not to the user; the USER_ views would not show
    // its key.
    server.on(sql::KeyColumns(121000, false)).returns({col("COLUMN_NAME")}, {{QStringLiteral("JOB_ID")}});
    ask(QStringLiteral("select hr.jobs."));
    const QStringList sent = server.statements();
    // Guards the call of last(), which must not be made on an empty list.
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last(), sql::KeyColumns(121000, false));
    EXPECT_EQ(bindOf(QStringLiteral("ALL_CONS_COLUMNS"), QStringLiteral("OWNER")), QStringLiteral("HR"));
    ASSERT_TRUE(list());
    EXPECT_EQ(candidates(list()),
              (QStringList{QStringLiteral("*||-1"), QStringLiteral("JOB_ID|VARCHAR2(10)|46")}));
}

TEST_F(CodeAssistListTest, AliasDot_ListsTheColumnsOfTheAliasedTable) {
    columnsOf(QStringLiteral("HR"), QStringLiteral("EMPLOYEES"),
              {{QStringLiteral("LAST_NAME"), QStringLiteral("VARCHAR2"), 25, nullptr, nullptr, 25,
                QStringLiteral("B"), QStringLiteral("NO")},
               {QStringLiteral("EMAIL"), QStringLiteral("VARCHAR2"), 25, nullptr, nullptr, 25,
                QStringLiteral("B"), QStringLiteral("NO")}});
    // The alias is searched in the whole statement, past the comment line, and leads to
    // hr.employees. Its parts are bound in upper case, as HR and EMPLOYEES.
    ask(QStringLiteral("-- staff\r\nSELECT * FROM hr.employees e WHERE e.la"));
    // An alias is considered after the table and view lookups have failed and before a schema
    // would be looked up. The key statement has no scripted answer, so no column is marked.
    EXPECT_EQ(server.statements(), (QStringList{kNlsSql, sql::TableLookup(), sql::ViewLookup(),
                                                sql::Columns(112000), sql::KeyColumns(112000, false)}));
    EXPECT_EQ(bindOf(QStringLiteral("ALL_TAB_COLS"), QStringLiteral("OWNER")), QStringLiteral("HR"));
    EXPECT_EQ(bindOf(QStringLiteral("ALL_TAB_COLS"), QStringLiteral("TABLENAME")),
              QStringLiteral("EMPLOYEES"));
    // The only match is inserted at once; no list stays.
    EXPECT_FALSE(list());
    EXPECT_EQ(memo->text(), QStringLiteral("-- staff\r\nSELECT * FROM hr.employees e WHERE e.LAST_NAME"));

    columnsOf(
        QStringLiteral("SCOTT"), QStringLiteral("EMP"),
        {{QStringLiteral("EMPNO"), QStringLiteral("NUMBER"), 22, 4, 0, 0, nullptr, QStringLiteral("NO")}});
    // Here the alias is declared behind the caret and in the other letter case. Its target has no
    // schema, so the user's own is taken.
    memo->setText(QStringLiteral("SELECT x. FROM emp X"));
    // Position 9 is right behind the dot: the seven characters of SELECT and its space, then x and
    // the dot.
    memo->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 9);
    server.clearLog();
    QTest::keyClick(memo, Qt::Key_F6);
    EXPECT_EQ(bindOf(QStringLiteral("ALL_TAB_COLS"), QStringLiteral("OWNER")), QStringLiteral("SCOTT"));
    ASSERT_TRUE(list());
    EXPECT_EQ(visibleRows(), (QStringList{QStringLiteral("*"), QStringLiteral("EMPNO")}));
}

TEST_F(CodeAssistListTest, PackageMembers_FilteredAndSchemaQualified) {
    server.on(sql::PackageLookup())
        .when(bindIs(QStringLiteral("OBJECT_NAME"), QStringLiteral("PKG")))
        .returns({col("OBJECT_NAME")}, {{QStringLiteral("PKG")}});
    server.on(sql::SchemaLookup())
        .when(bindIs(QStringLiteral("USERNAME"), QStringLiteral("APP")))
        .returns({col("USERNAME")}, {{QStringLiteral("APP")}});
    // No condition on the owner, so the same members answer both requests below; the bind checks
    // tell the two schemas apart.
    server.on(sql::ProgramMembers())
        .returns({col("SUBPGM_NAME"), col("SUBPGM_TYPE")},
                 {{QStringLiteral("RUN_ALL"), QStringLiteral("FUNCTION")},
                  {QStringLiteral("RUN_ONE"), QStringLiteral("PROCEDURE")},
                  {QStringLiteral("STOP"), QStringLiteral("PROCEDURE")}});
    // The typed run hides STOP from the visible rows, while the full candidate list still holds
    // all three members.
    ask(QStringLiteral("begin pkg.run"));
    EXPECT_EQ(bindOf(QStringLiteral("SUBPGM"), QStringLiteral("OWNER")), QStringLiteral("SCOTT"));
    EXPECT_EQ(bindOf(QStringLiteral("SUBPGM"), QStringLiteral("PACKAGE_NAME")), QStringLiteral("PKG"));
    ASSERT_TRUE(list());
    EXPECT_EQ(candidates(list()),
              (QStringList{QStringLiteral("RUN_ALL|FUNCTION|52"), QStringLiteral("RUN_ONE|PROCEDURE|51"),
                           QStringLiteral("STOP|PROCEDURE|51")}));
    EXPECT_EQ(visibleRows().size(), 2);
    EXPECT_EQ(list()->headerItem()->text(0), QStringLiteral("プログラム名"));
    QTest::keyClick(list(), Qt::Key_Escape);

    // With a schema in front, the package is looked for in APP instead of SCOTT. STOP is the only
    // match for s, so it is inserted and no list opens.
    ask(QStringLiteral("begin app.pkg.s"));
    EXPECT_EQ(bindOf(QStringLiteral("SUBPGM"), QStringLiteral("OWNER")), QStringLiteral("APP"));
    EXPECT_FALSE(list());
    EXPECT_EQ(memo->text(), QStringLiteral("begin app.pkg.STOP"));
}

TEST_F(CodeAssistListTest, Nothing_ForProceduresMembersAndTooManyDots) {
    // A procedure has no members to offer after a dot. Finding one ends the search without a list.
    server.on(sql::ProcedureLookup()).returns({col("OBJECT_NAME")}, {{QStringLiteral("RAISE_SAL")}});
    ask(QStringLiteral("begin raise_sal."));
    EXPECT_EQ(server.statements().last(), sql::ProcedureLookup());
    EXPECT_FALSE(list());

    // A name with this many parts cannot be resolved, and dots without a name are no better. Both
    // are turned down before anything is sent, the NLS statement included.
    ask(QStringLiteral("a.b.c.d.e."));
    EXPECT_TRUE(server.statements().isEmpty())
        << server.statements().join(QStringLiteral("\n")).toStdString();
    ask(QStringLiteral(" .."));
    EXPECT_TRUE(server.statements().isEmpty());
    EXPECT_FALSE(list());

    // No lookup has a scripted answer, so the search runs through all kinds. The procedure lookup
    // is the last of them.
    ask(QStringLiteral("select nosuch."));  // matches nothing: nothing shown, no message
    EXPECT_EQ(server.statements().last(), sql::ProcedureLookup());
    EXPECT_FALSE(list());
    EXPECT_EQ(memo->text(), QStringLiteral("select nosuch."));
}

TEST_F(CodeAssistListTest, LowerNames_LookedUpAsTypedWhenTheOptionIsOn) {
    // Set on the global option; TearDown() restores it.
    G_Option.UseLowerName = true;
    ask(QStringLiteral("select \"MyTab\"."));
    EXPECT_EQ(bindOf(QStringLiteral("FROM ALL_TABLES WHERE"), QStringLiteral("TABLE_NAME")),
              QStringLiteral("MyTab"));
    // With the option on, an unquoted name is also bound as typed, and so is the user name, which
    // the handler holds in lower case.
    ask(QStringLiteral("select emp."));
    EXPECT_EQ(bindOf(QStringLiteral("FROM ALL_TABLES WHERE"), QStringLiteral("TABLE_NAME")),
              QStringLiteral("emp"));
    EXPECT_EQ(bindOf(QStringLiteral("FROM ALL_TABLES WHERE"), QStringLiteral("OWNER")),
              QStringLiteral("scott"));
}

TEST_F(CodeAssistListTest, SourceEditor_ArgumentsFirstThenObjectsAndWords) {
    // Declared inside the test and thus destroyed before the fixture's query and connection, which
    // its handler uses.
    TfrmSource source;
    source.handler.query = &query;
    sourceHandler = &source.handler;
    // For this type code the arguments are requested by program name; code 54 below switches to
    // the package form of the statement.
    source.SetObjType(51);
    source.SetIsNew(false);
    // Differs from the global words, so the BEGIN candidate can only come from this memo.
    source.memo->SetReserveWordList({QStringLiteral("BEGIN")});
    source.resize(500, 400);
    source.show();
    QApplication::setActiveWindow(&source);
    source.memo->setFocus();
    // Eleven values per row, matching the select list. An argument's type is shown like a
    // column's: 8 and 2 give NUMBER(8,2), and C with 10 gives VARCHAR2(10 CHAR). The direction
    // picks the image, 80 for IN and 82 for IN/OUT.
    server.on(sql::Arguments(112000, false))
        .returns({col("ARGUMENT_NAME"), col("DATA_TYPE"), col("IN_OUT"),
                  col("DATA_LENGTH", FieldType::Number), col("DATA_PRECISION", FieldType::Number),
                  col("DATA_SCALE", FieldType::Number), col("TYPE_OWNER"), col("TYPE_NAME"),
                  col("TYPE_SUBNAME"), col("CHAR_USED"), col("CHAR_LENGTH", FieldType::Number)},
                 {{QStringLiteral("P_AMOUNT"), QStringLiteral("NUMBER"), QStringLiteral("IN"), 22, 8, 2,
                   nullptr, nullptr, nullptr, nullptr, nullptr},
                  {QStringLiteral("P_NOTE"), QStringLiteral("VARCHAR2"), QStringLiteral("IN/OUT"), 40,
                   nullptr, nullptr, nullptr, nullptr, nullptr, QStringLiteral("C"), 10}});
    objectsOf(QStringLiteral("SCOTT"), {{QStringLiteral("EMP"), QStringLiteral("TABLE"), 1}});
    ask(QStringLiteral("begin "), source.memo);
    EXPECT_EQ(server.statements(), (QStringList{kNlsSql, sql::Arguments(112000, false),
                                                sql::BuildSchemaObjectsQuery(112000, false)}));
    EXPECT_EQ(bindOf(QStringLiteral("ALL_ARGUMENTS"), QStringLiteral("PROGRAM_NAME")),
              QStringLiteral("RAISE_SAL"));
    ASSERT_TRUE(source.memo->CodeAssist);
    EXPECT_EQ(
        candidates(source.memo->CodeAssist),
        (QStringList{QStringLiteral("P_AMOUNT|NUMBER(8,2)|80"), QStringLiteral("P_NOTE|VARCHAR2(10 CHAR)|82"),
                     QStringLiteral("EMP|TABLE|45"), QStringLiteral("BEGIN|KEYWORD|10")}));
    // The list is a child of the window and not of the memo, so a search for a leftover list has
    // to start at the window.
    EXPECT_EQ(source.memo->CodeAssist->parentWidget(), &source);
    QTest::keyClick(source.memo->CodeAssist, Qt::Key_Escape);

    source.SetObjType(54);
    ask(QStringLiteral("begin "), source.memo);
    // Entry 0 is the NLS statement, so the argument statement is entry 1. value() gives an empty
    // string instead of failing if the log is shorter.
    EXPECT_EQ(server.statements().value(1), sql::Arguments(112000, true));
    EXPECT_EQ(bindOf(QStringLiteral("ALL_ARGUMENTS"), QStringLiteral("PACKAGE_NAME")),
              QStringLiteral("RAISE_SAL"));
    QTest::keyClick(source.memo->CodeAssist, Qt::Key_Escape);

    // EditedProgram() now returns false, so the argument statement drops out of the log and only
    // the objects are requested.
    source.SetIsNew(true);  // not stored yet: no arguments
    ask(QStringLiteral("begin "), source.memo);
    EXPECT_EQ(server.statements(), (QStringList{kNlsSql, sql::BuildSchemaObjectsQuery(112000, false)}));
}

TEST_F(CodeAssistListTest, DictionaryError_LeavesTheRequestAndNoListBehind) {
    TfrmSource source;
    source.handler.query = &query;
    sourceHandler = &source.handler;
    source.SetObjType(52);
    source.show();
    QApplication::setActiveWindow(&source);
    source.memo->setFocus();
    // This reply succeeds and the object statement after it fails, so the failure comes in the
    // middle of building the list and not at its start.
    server.on(sql::Arguments(112000, false))
        .returns({col("ARGUMENT_NAME"), col("DATA_TYPE"), col("IN_OUT")},
                 {{QStringLiteral("P1"), QStringLiteral("NUMBER"), QStringLiteral("IN")}});
    server.on(sql::BuildSchemaObjectsQuery(112000, false))
        .fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    // no box while typing: the status bar says why
    MainStub main(MainStubOptions().Unregistered().Bare().MainSize({}));
    // The stub takes the place of the main services only for this request, so that the status text
    // can be read from it. The earlier pointer has to go back, because the stub is a local object.
    TqzMainServices* before = qzMain();
    SetQzMain(&main);
    ask(QStringLiteral("x"), source.memo);
    SetQzMain(before);
    EXPECT_FALSE(source.handler.error) << "the error reached the handler";
    EXPECT_EQ(
        main.status,
        QStringLiteral("コード補完の候補を取得できませんでした。ORA-00942: table or view does not exist"));
    // The query is shared by later requests, so it must be closed after a failure too.
    EXPECT_FALSE(query.Active());
    EXPECT_FALSE(source.memo->CodeAssist);
    // An object given to deleteLater() lives until its DeferredDelete event is handled, which
    // needs the event loop. Sending these events here lets the next check tell a list waiting for
    // deletion from one left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(source.findChild<TqzCodeAssist*>());
    // The editor must still take keys after the failure, with the caret where it was, so y lands
    // behind x.
    QTest::keyClick(source.memo, 'y');
    EXPECT_EQ(source.memo->text(), QStringLiteral("xy"));
}

#include "code_assist_list_test.moc"
