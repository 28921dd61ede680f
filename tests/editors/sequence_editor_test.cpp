// The sequence editor: its statements, loading, compile pages, the increment
// and reset actions and the script output.
#include "app/catalog.h"
#include "app/ddl_services.h"
#include "app/options.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "counting_run.h"
#include "db/errors.h"
#include "editors/common/held_grants.h"
#include "editors/sequence/sequence_editor.h"
#include "editors/sequence/sequence_source.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/option_guard.h"
#include "support/scripted_server.h"

#include <QBuffer>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

using qzo::test::OptionGuard;

const QString kNines = QString::fromLatin1(kSequenceNoMax);

}  // namespace

TEST(SequenceSource, LoadQueryGainsTheScaleFlagsFrom18) {
    EXPECT_EQ(
        SequenceLoadQuery(122000),
        "SELECT\tTO_CHAR(LAST_NUMBER), TO_CHAR(MIN_VALUE), TO_CHAR(MAX_VALUE), TO_CHAR(INCREMENT_BY), "
        "CYCLE_FLAG, ORDER_FLAG, TO_CHAR(CACHE_SIZE) FROM ALL_SEQUENCES WHERE SEQUENCE_OWNER = :OWNER AND "
        "SEQUENCE_NAME = :NAME");
    EXPECT_EQ(
        SequenceLoadQuery(qzo::app::release::kOracle18),
        "SELECT\tTO_CHAR(LAST_NUMBER), TO_CHAR(MIN_VALUE), TO_CHAR(MAX_VALUE), TO_CHAR(INCREMENT_BY), "
        "CYCLE_FLAG, ORDER_FLAG, TO_CHAR(CACHE_SIZE) , SCALE_FLAG, EXTEND_FLAG FROM ALL_SEQUENCES WHERE "
        "SEQUENCE_OWNER = :OWNER AND SEQUENCE_NAME = :NAME");
}

TEST(SequenceSource, NoLimitBoxesFollowTheDirectionOfTheIncrement) {
    struct Case {
        QString inc, max, min;
        bool noMax, noMin;
    };
    const std::vector<Case> cases = {
        {"1", kNines, "1", true, true},    {"-1", "-1", QString::fromLatin1(kSequenceNoMin), true, true},
        {"-1", kNines, "1", false, false}, {"5", "100", "2", false, false},
        {"x", kNines, "1", false, false},  // no integer: neither direction
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SequenceHasNoMax(c.inc, c.max), c.noMax) << c.inc.toStdString() << c.max.toStdString();
        EXPECT_EQ(SequenceHasNoMin(c.inc, c.min), c.noMin) << c.inc.toStdString() << c.min.toStdString();
    }
}

TEST(SequenceSource, CreateAndAlterStatements) {
    TSequenceValues v;
    v.lastNo = "1";
    v.minValue = "1";
    v.maxValue = kNines;
    v.increment = "1";
    v.cache = "20";
    const QStringList create = {"CREATE SEQUENCE SCOTT.S",
                                "INCREMENT BY 1",
                                "START WITH 1",
                                "MAXVALUE " + kNines,
                                "MINVALUE 1",
                                "NOCYCLE ",
                                "CACHE 20",
                                "NOORDER "};
    EXPECT_EQ(SequenceCreateSource("SCOTT.", "S", v, false), create + QStringList{"/"});
    EXPECT_EQ(SequenceCreateSource("SCOTT.", "S", v, true), create + QStringList({"NOSCALE", "/"}));

    struct Case {
        const char* what;
        std::function<void(TSequenceValues&, TSequenceChanges&)> edit;
        QStringList clauses;
    };
    const std::vector<Case> cases = {
        {"nothing", [](TSequenceValues&, TSequenceChanges&) {}, {}},
        {"cache emptied",
         [](TSequenceValues& v, TSequenceChanges& c) {
             v.cache.clear();
             c.cache = true;
         },
         {"NOCACHE"}},
        {"maximum while its box says no limit",
         [](TSequenceValues&, TSequenceChanges& c) { c.maxValue = true; },
         {}},
        {"no-limit box unticked alone",
         [](TSequenceValues& v, TSequenceChanges& c) {
             v.noMax = false;
             c.noMax = true;
         },
         {}},
        {"limits given",
         [](TSequenceValues& v, TSequenceChanges& c) {
             v.noMax = v.noMin = false;
             v.maxValue = "100";
             v.minValue = "-5";
             c.maxValue = c.minValue = c.noMax = c.noMin = true;
         },
         {"MAXVALUE 100", "MINVALUE -5"}},
        {"limits dropped",
         [](TSequenceValues&, TSequenceChanges& c) { c.noMax = c.noMin = true; },
         {"NOMAXVALUE", "NOMINVALUE"}},
        {"flags in their order",
         [](TSequenceValues& v, TSequenceChanges& c) {
             v.increment = "-2";
             v.cycle = v.order = true;
             c.increment = c.cycle = c.order = true;
         },
         {"INCREMENT BY -2", "CYCLE ", "ORDER "}},
        {"extend alone",
         [](TSequenceValues& v, TSequenceChanges& c) {
             v.scalable = v.extend = true;
             c.extend = true;
         },
         {"SCALE EXTEND"}},
        {"scale switched off",
         [](TSequenceValues&, TSequenceChanges& c) { c.scalable = c.extend = true; },
         {"NOSCALE"}},
    };
    for (const Case& c : cases) {
        TSequenceValues values = v;
        TSequenceChanges changes;
        c.edit(values, changes);
        const QStringList expected =
            c.clauses.isEmpty() ? QStringList()
                                : QStringList{"ALTER SEQUENCE SCOTT.S"} + c.clauses + QStringList{"/"};
        EXPECT_EQ(SequenceAlterSource("SCOTT", "S", values, changes, true), expected) << c.what;
    }
    // Before 18.0 no SCALE clause is written.
    TSequenceChanges scaleOnly;
    scaleOnly.scalable = true;
    EXPECT_TRUE(SequenceAlterSource("SCOTT", "S", v, scaleOnly, false).isEmpty());

    EXPECT_EQ(SequenceResetStatement("SCOTT", "s", ""), "ALTER SEQUENCE SCOTT.\"s\" RESTART");
    EXPECT_EQ(SequenceResetStatement("SCOTT", "S", "-5"), "ALTER SEQUENCE SCOTT.S RESTART START WITH -5");
}

TEST(HeldGrants, ExactNamesAndWholePrivilegesGiveGrantsBack) {
    EXPECT_EQ(HeldGrantsQuery(false),
              "SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = "
              ":OWNER AND TABLE_NAME = :NAME");
    EXPECT_EQ(HeldGrantsQuery(true),
              "SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM DBA_TAB_PRIVS WHERE OWNER = :OWNER "
              "AND TABLE_NAME = :NAME");
    EXPECT_EQ(
        HeldGrantsSource("SCOTT", "EMP_SEQ",
                         {{"HR", "SELECT", true}, {"PUBLIC", "ALTER", false}, {"app user", "SELECT", false}}),
        QStringList({"GRANT SELECT ON SCOTT.EMP_SEQ TO HR WITH GRANT OPTION", "/",
                     "GRANT ALTER ON SCOTT.EMP_SEQ TO PUBLIC", "/",
                     "GRANT SELECT ON SCOTT.EMP_SEQ TO \"app user\"", "/"}));
}

namespace {

class SequenceEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            return true;
        });
        qzo::test::ProvideCountingRun();
        form = std::make_unique<FakeDBForm>();
        server.on(HeldGrantsQuery(false))
            .returns({{"GRANTEE", FieldType::Varchar2},
                      {"PRIVILEGE", FieldType::Varchar2},
                      {"GRANTABLE", FieldType::Varchar2}},
                     {{"HR", "SELECT", "YES"}, {"PUBLIC", "ALTER", "NO"}});
        server.onRegex("\\.CURRVAL FROM DUAL$")
            .fails(8002, "ORA-08002: sequence EMP_SEQ.CURRVAL is not yet defined");
    }
    void Serve(const qzo::test::Row& row, int dbVer = qzo::app::release::kOracle19) {
        std::vector<qzo::db::ColumnInfo> columns;
        for (const char* n : {"LAST_NUMBER", "MIN_VALUE", "MAX_VALUE", "INCREMENT_BY", "CYCLE_FLAG",
                              "ORDER_FLAG", "CACHE_SIZE", "SCALE_FLAG", "EXTEND_FLAG"})
            columns.push_back({n, FieldType::Varchar2});
        qzo::test::Row values = row;
        if (dbVer < qzo::app::release::kOracle18) {
            columns.resize(7);
            values.resize(7);
        }
        // Every sequence but GONE exists.
        server.on(SequenceLoadQuery(dbVer))
            .when([](const qzo::test::Call& call) {
                for (const qzo::db::Bind& b : call.binds)
                    if (b.name == QLatin1String("NAME"))
                        return !b.values.empty() &&
                               b.values.front() != qzo::db::Value(QStringLiteral("GONE"));
                return false;
            })
            .returns(columns, {values});
    }
    QStringList Changes() const {
        QStringList out;
        for (const QString& s : server.statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }
    TfrmSeq* Open(const QString& name, int mode = omDefine) {
        return TfrmSeq::Open(form.get(), QStringLiteral("SCOTT"), name, mode);
    }

    OptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
    QList<QStringList> previews;
};

const qzo::test::Row kEmpSeq = {"41", "1", "9999999999999999999999999999", "1", "N", "N", "20", "N", "N"};

}  // namespace

TEST_F(SequenceEditorTest, NewSequenceWithTheDefaultsBeforeAndFrom18) {
    for (int dbVer : {122000, qzo::app::release::kOracle19}) {
        form->DBVer = dbVer;
        Serve(kEmpSeq, dbVer);  // the reload after the compile
        previews.clear();
        TfrmSeq* w = Open(QString());
        EXPECT_EQ(w->windowTitle(), "SEQUENCE - 新規");
        EXPECT_EQ(w->lblLastNo->text(), "初 期 値");
        EXPECT_FALSE(w->txtMin->isEnabled());
        EXPECT_FALSE(w->txtMax->isEnabled());
        EXPECT_EQ(w->chkScalable->isVisibleTo(w), dbVer >= qzo::app::release::kOracle18);
        EXPECT_FALSE(w->pagObject->isTabVisible(w->pagObject->indexOf(w->tabSource)));
        w->txtName->setText(dbVer >= qzo::app::release::kOracle18 ? "NEW_SEQ" : "OLD_SEQ");
        w->Compile();
        ASSERT_EQ(previews.size(), 1);
        QStringList expected = {"CREATE SEQUENCE SCOTT." + w->txtName->text(),
                                "INCREMENT BY 1",
                                "START WITH 1",
                                "MAXVALUE " + kNines,
                                "MINVALUE 1",
                                "NOCYCLE ",
                                "CACHE 20",
                                "NOORDER "};
        if (dbVer >= qzo::app::release::kOracle18)
            expected << "NOSCALE";
        // A new sequence holds no privileges: none are read or given.
        expected << "/";
        EXPECT_EQ(previews.at(0), expected);
        EXPECT_FALSE(server.lastStatement("ALL_TAB_PRIVS").has_value());
    }
}

TEST_F(SequenceEditorTest, ChangedStartValueRestartsFrom18AndIsRebuiltBefore) {
    const QString create = "CREATE SEQUENCE SCOTT.EMP_SEQ\nINCREMENT BY 1\nSTART WITH 100\nMAXVALUE " +
                           kNines + "\nMINVALUE 1\nNOCYCLE \nCACHE 20\nNOORDER ";
    struct Case {
        int dbVer;
        QStringList sent;
    };
    const std::vector<Case> cases = {
        {qzo::app::release::kOracle19, {"ALTER SEQUENCE SCOTT.EMP_SEQ\nRESTART START WITH 100"}},
        {qzo::app::release::kOracle18, {"ALTER SEQUENCE SCOTT.EMP_SEQ\nRESTART START WITH 100"}},
        {122000,
         {"DROP SEQUENCE SCOTT.EMP_SEQ", create, "GRANT SELECT ON SCOTT.EMP_SEQ TO HR WITH GRANT OPTION",
          "GRANT ALTER ON SCOTT.EMP_SEQ TO PUBLIC"}},
    };
    for (const Case& c : cases) {
        form->DBVer = c.dbVer;
        Serve(kEmpSeq, c.dbVer);
        TfrmSeq* w = Open("EMP_SEQ");
        EXPECT_EQ(w->lblLastNo->text(), "最終番号");
        EXPECT_EQ(w->txtLastNo->text(), "41");
        EXPECT_EQ(w->pnlCurrent->text(), "(不明)");  // no value drawn in this session yet
        w->txtLastNo->setText("100");
        server.clearLog();
        qzo::test::ScriptedResponder responder;
        if (c.dbVer < qzo::app::release::kOracle18)
            responder.answer(mb::IDYES);
        w->Compile();
        EXPECT_EQ(Changes(), c.sent) << c.dbVer;
        // Only the rebuild asks, and its default is いいえ.
        ASSERT_EQ(responder.messages().size(), c.dbVer < qzo::app::release::kOracle18 ? 1 : 0) << c.dbVer;
        if (!responder.messages().isEmpty()) {
            EXPECT_EQ(responder.messages().at(0).defaultButton(), unsigned(mb::DEFBUTTON2));
        }
        // The privileges are read, by exact owner and name, only where the sequence is dropped.
        const auto grants = server.lastStatement("ALL_TAB_PRIVS");
        EXPECT_EQ(grants.has_value(), c.dbVer < qzo::app::release::kOracle18) << c.dbVer;
        if (grants) {
            EXPECT_EQ(grants->bind("NAME"), qzo::db::Value(QStringLiteral("EMP_SEQ")));
        }
        w->actExitExecute();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A source-page edit that ALTER cannot make (a new start value before 18c)
// drops the sequence first, and a refused CREATE must not leave it gone
// without a word.
TEST_F(SequenceEditorTest, RefusedCreateAfterTheDropMakesTheOldSequenceAgainOrSaysItIsGone) {
    const QString oldCreate = "CREATE SEQUENCE SCOTT.EMP_SEQ\nINCREMENT BY 1\nSTART WITH 41\nMAXVALUE " +
                              kNines + "\nMINVALUE 1\nNOCYCLE \nCACHE 20\nNOORDER ";
    const QString newCreate = QString(oldCreate).replace("START WITH 41", "START WITH 7");
    const QStringList grants = {"GRANT SELECT ON SCOTT.EMP_SEQ TO HR WITH GRANT OPTION",
                                "GRANT ALTER ON SCOTT.EMP_SEQ TO PUBLIC"};
    const std::vector<qzo::db::ColumnInfo> one = {{"1", FieldType::Number}};
    form->DBVer = 122000;
    Serve(kEmpSeq, 122000);
    server.on(newCreate).fails(1031, "ORA-01031: insufficient privileges");

    // The old definition comes back with its privileges.
    {
        server.on(SequenceExistsQuery()).returns(one, {}).then().returns(one, {{1}});
        TfrmSeq* w = Open("EMP_SEQ", omSource);
        w->fraMemo->txtSQL->SetText(newCreate + "\n/");
        server.clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->Compile();
        EXPECT_EQ(Changes(), QStringList({"DROP SEQUENCE SCOTT.EMP_SEQ", newCreate}) + grants +
                                 QStringList({oldCreate}) + grants);
        EXPECT_EQ(responder.messages().at(1).text, "作成できなかったため、変更前の定義でオブジェクトを作成し"
                                                   "直しました。\n入力した内容はそのまま残っています。");
        EXPECT_FALSE(w->IsNew());
        EXPECT_TRUE(w->Modified());
        w->SetModified(false);
        w->actExitExecute();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Neither comes back: the window says so and becomes a new one with the
    // user's values, whose next compile gives the privileges back.
    server.on(SequenceExistsQuery()).returns(one, {});
    server.onRegex("^CREATE SEQUENCE")
        .fails(1031, "ORA-01031: insufficient privileges")
        .then()
        .fails(1031, "ORA-01031: insufficient privileges")
        .then()
        .affects(0);
    TfrmSeq* w = Open("EMP_SEQ");
    w->txtLastNo->setText("7");
    w->txtCache->setText("30");
    server.clearLog();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES).answer(mb::IDOK);
        w->Compile();
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_EQ(responder.messages().at(1).text,
                  "オブジェクトは削除されたままです。変更前の定義でも作成し直せませんでした。\n"
                  "入力した内容を新規のオブジェクトとして残します。元の権限は次に作成するときに付与します。");
    }
    EXPECT_TRUE(w->IsNew());
    EXPECT_EQ(w->windowTitle(), "SEQUENCE - 新規");
    EXPECT_EQ(w->NameText(), "EMP_SEQ");
    EXPECT_EQ(w->txtLastNo->text(), "7");
    EXPECT_EQ(w->txtCache->text(), "30");
    server.clearLog();
    Serve(kEmpSeq, 122000);  // the reload after the compile
    w->Compile();
    const QStringList sent = Changes();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_TRUE(sent.at(0).startsWith("CREATE SEQUENCE SCOTT.EMP_SEQ\nINCREMENT BY 1\nSTART WITH 7\n"));
    EXPECT_EQ(sent.mid(1), grants);
    EXPECT_FALSE(server.lastStatement("ALL_TAB_PRIVS").has_value());
}

TEST(SequenceSource, SourcePageTextReadAsValues) {
    const QString nines = QString::fromLatin1(kSequenceNoMax);
    TSequenceValues loaded;
    loaded.lastNo = "41";
    loaded.minValue = "1";
    loaded.maxValue = nines;
    loaded.increment = "1";
    loaded.cache = "20";
    const QStringList create = SequenceCreateSource("SCOTT.", "EMP_SEQ", loaded, true);
    struct Case {
        const char* name;
        QStringList lines;
        bool read;
        QStringList alter;  // the ALTER the edit comes to
    };
    const std::vector<Case> cases = {
        {"the loaded text", create, true, {}},
        {"lower case, one line, a semicolon, defaults left out",
         {"create sequence scott.emp_seq start with 41 maxvalue " + nines + ";"},
         true,
         {}},
        {"clauses ALTER can change",
         {"CREATE SEQUENCE EMP_SEQ START WITH +0041 INCREMENT BY -2 NOMINVALUE CACHE 50 ORDER CYCLE", "/"},
         true,
         {"ALTER SEQUENCE SCOTT.EMP_SEQ", "INCREMENT BY -2", "NOMAXVALUE", "NOMINVALUE", "CYCLE ", "CACHE 50",
          "ORDER ", "/"}},
        {"a new start value is a restart",
         {"CREATE SEQUENCE SCOTT.EMP_SEQ START WITH 7 SCALE EXTEND"},
         true,
         {"ALTER SEQUENCE SCOTT.EMP_SEQ", "SCALE EXTEND", "RESTART START WITH 7", "/"}},
        {"no start value", {"CREATE SEQUENCE SCOTT.EMP_SEQ CACHE 50"}, false, {}},
        {"another sequence", {"CREATE SEQUENCE SCOTT.EMP_SEQ2 START WITH 41"}, false, {}},
        {"another schema", {"CREATE SEQUENCE HR.EMP_SEQ START WITH 41"}, false, {}},
        {"a quoted name of another case", {"CREATE SEQUENCE SCOTT.\"emp_seq\" START WITH 41"}, false, {}},
        {"a clause this editor does not know",
         {"CREATE SEQUENCE SCOTT.EMP_SEQ START WITH 41 KEEP"},
         false,
         {}},
        {"a second statement", {"CREATE SEQUENCE SCOTT.EMP_SEQ START WITH 41;", "DROP TABLE EMP"}, false, {}},
        {"a comment", {"CREATE SEQUENCE SCOTT.EMP_SEQ START WITH 41 -- x"}, false, {}},
        {"not a number", {"CREATE SEQUENCE SCOTT.EMP_SEQ START WITH 4e1"}, false, {}},
        {"another statement", {"ALTER SEQUENCE SCOTT.EMP_SEQ CACHE 5"}, false, {}},
    };
    for (const Case& c : cases) {
        const auto v = SequenceSourceValues(c.lines, "SCOTT", "EMP_SEQ", true);
        ASSERT_EQ(v.has_value(), c.read) << c.name;
        if (v) {
            EXPECT_EQ(SequenceAlterSource("SCOTT", "EMP_SEQ", *v, SequenceChangesOf(loaded, *v), true),
                      c.alter)
                << c.name;
        }
    }
    // Before 18c SCALE is no clause of the server's.
    EXPECT_FALSE(
        SequenceSourceValues({"CREATE SEQUENCE EMP_SEQ START WITH 41 NOSCALE"}, "SCOTT", "EMP_SEQ", false));
}

TEST_F(SequenceEditorTest, SourcePageSendsNothingUnchangedAltersWhatItCanAndAsksBeforeADrop) {
    Serve(kEmpSeq);
    TfrmSeq* w = Open("EMP_SEQ", omSource);
    server.clearLog();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Compile();
        EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");
    }
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(previews.isEmpty());

    // Typed and typed back is the loaded text too.
    const QString loaded = w->fraMemo->txtSQL->Text();
    w->fraMemo->txtSQL->SetText(loaded + "x");
    w->fraMemo->txtSQL->SetText(loaded);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Compile();
    }
    EXPECT_TRUE(Changes().isEmpty());

    w->fraMemo->txtSQL->SetText(QString(loaded).replace("CACHE 20", "CACHE 50").replace("NOORDER", "ORDER"));
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER SEQUENCE SCOTT.EMP_SEQ\nCACHE 50\nORDER "}));

    // A clause ALTER cannot take: the drop is asked, いいえ by default, and
    // declining sends nothing and keeps the edit.
    w->pagObject->setCurrentWidget(w->tabSource);
    const QString keep = QString(w->fraMemo->txtSQL->Text()).replace("NOSCALE", "NOSCALE KEEP");
    w->fraMemo->txtSQL->SetText(keep);
    server.clearLog();
    previews.clear();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO);
        w->Compile();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(
            responder.messages().at(0).text,
            "シーケンス EMP_SEQ "
            "を削除してから作成し直します。\n作成し直すまでの間、他のセッションはこのシーケン"
            "スを使えず、これを使うPL/SQLは無効になり、キャッシュされた番号は失われます。\n実行しますか？");
        EXPECT_EQ(responder.messages().at(0).defaultButton(), unsigned(mb::DEFBUTTON2));
    }
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), keep);
    EXPECT_TRUE(w->Modified());
}

TEST_F(SequenceEditorTest, RefusedDropRunsNothingElse) {
    Serve(kEmpSeq);
    server.on("DROP SEQUENCE SCOTT.EMP_SEQ").fails(1031, "ORA-01031: insufficient privileges");
    server.on(SequenceExistsQuery()).returns({{"1", FieldType::Number}}, {{1}});
    TfrmSeq* w = Open("EMP_SEQ", omSource);
    // Without START WITH the server would start the sequence again at 1.
    const QString edited = w->fraMemo->txtSQL->Text().replace("START WITH 41\n", "");
    w->fraMemo->txtSQL->SetText(edited);
    server.clearLog();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    responder.allowUnused();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"DROP SEQUENCE SCOTT.EMP_SEQ"}));
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), edited);
    EXPECT_FALSE(w->IsNew());
}

// The compile, the reset and the drop commit on the server: with work the user
// has not committed on the session each asks first; No sends nothing and keeps
// the edit, Yes sends the statement.
TEST_F(SequenceEditorTest, CommittingActionsAskAboutOpenWorkAndNoKeepsTheEdit) {
    Serve(kEmpSeq);
    TfrmSeq* w = Open("EMP_SEQ");
    w->txtLastNo->setText("100");
    form->dbsMain()->StartTransaction();
    server.clearLog();
    const QString asked = QStringLiteral("コミットされていない変更があります。%1はCOMMITを実行するため、"
                                         "その変更も確定されます。続行しますか？");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w->Compile();
    responder.answerDialog([](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText("5");
        return int(QDialog::Accepted);
    });
    responder.answer(mb::IDNO);
    w->actResetExecute();
    responder.answer(mb::IDYES).answer(mb::IDNO);
    w->actDeleteExecute();
    ASSERT_EQ(responder.messages().size(), 4);
    EXPECT_EQ(responder.messages()[0].text, asked.arg("コンパイル"));
    EXPECT_EQ(responder.messages()[1].text, asked.arg("シーケンスのリセット"));
    EXPECT_EQ(responder.messages()[3].text, asked.arg("オブジェクトの削除"));
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_EQ(w->txtLastNo->text(), "100");
    EXPECT_TRUE(w->Modified());
    EXPECT_TRUE(form->dbsMain()->InTransaction());

    responder.answer(mb::IDYES);
    w->Compile();
    EXPECT_EQ(responder.messages().last().text, asked.arg("コンパイル"));
    EXPECT_EQ(Changes(), QStringList({"ALTER SEQUENCE SCOTT.EMP_SEQ\nRESTART START WITH 100"}));
}

TEST_F(SequenceEditorTest, EmptiedCacheIsOneAlterAndARefusedOneKeepsTheEdit) {
    Serve(kEmpSeq);
    TfrmSeq* w = Open("EMP_SEQ");
    w->txtCache->clear();
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0), QStringList({"ALTER SEQUENCE SCOTT.EMP_SEQ", "NOCACHE", "/"}));
    EXPECT_FALSE(w->Modified());

    // Typed and typed back: nothing to do.
    w->txtInc->setText("2");
    w->txtInc->setText("1");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");

    server.on("ALTER SEQUENCE SCOTT.EMP_SEQ\nINCREMENT BY 0")
        .fails(4002, "ORA-04002: INCREMENT must be a non-zero integer");
    w->txtInc->setText("0");
    w->Compile();
    EXPECT_EQ(w->txtInc->text(), "0");
    EXPECT_TRUE(w->Modified());
}

TEST_F(SequenceEditorTest, TurningTheDirectionWritesTheTickedNoLimitsForTheNewOne) {
    // The server's limits of an ascending sequence are no limits of a
    // descending one: kept, the sequence would stop at MINVALUE 1.
    Serve(kEmpSeq);
    TfrmSeq* w = Open("EMP_SEQ");
    ASSERT_TRUE(w->chkNomax->isChecked() && w->chkNoMin->isChecked());
    w->txtInc->setText("-1");
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0), QStringList({"ALTER SEQUENCE SCOTT.EMP_SEQ", "INCREMENT BY -1", "NOMAXVALUE",
                                           "NOMINVALUE", "/"}));

    // A limit of its own stays as it is; a larger step in the same direction changes nothing else.
    Serve({"41", "1", "500", "1", "N", "N", "20", "N", "N"});
    w = Open("LIMITED_SEQ");
    w->txtInc->setText("-1");
    w->Compile();
    EXPECT_EQ(previews.at(1),
              QStringList({"ALTER SEQUENCE SCOTT.LIMITED_SEQ", "INCREMENT BY -1", "NOMINVALUE", "/"}));
    Serve(kEmpSeq);
    w = Open("EMP_SEQ");
    w->txtInc->setText("5");
    w->Compile();
    EXPECT_EQ(previews.at(2), QStringList({"ALTER SEQUENCE SCOTT.EMP_SEQ", "INCREMENT BY 5", "/"}));
}

TEST_F(SequenceEditorTest, AStoppedRunIsNotReloadedAndACancelledPreviewKeepsTheEdit) {
    Serve(kEmpSeq);
    TfrmSeq* w = Open("EMP_SEQ");
    w->chkCycle->click();
    qzo::app::catalog().Provide<qzo::app::SvcShowDDL>(
        [](const qzo::app::TDDLScript&, const QString&, const QString&) { return false; });
    w->Compile();
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(w->Modified());

    // The run stops at an error (the silent abort of the execution window).
    qzo::app::catalog().Provide<qzo::app::SvcShowDDL>(
        [](const qzo::app::TDDLScript&, const QString&, const QString&) { return true; });
    qzo::app::catalog().Provide<qzo::app::SvcRunDDL>(
        [](TqzDBForm*, qzo::app::TDDLScript&) -> int { qzo::platform::Abort(); });
    server.clearLog();
    w->Compile();
    EXPECT_FALSE(server.lastStatement("ALL_SEQUENCES").has_value());
    EXPECT_TRUE(w->chkCycle->isChecked());
    EXPECT_TRUE(w->Modified());
}

TEST_F(SequenceEditorTest, DescendingSequenceLoadsWithoutLimitsAndCacheZeroIsEmpty) {
    Serve({"-1", "-999999999999999999999999999", "-1", "-1", "Y", "Y", "0", "Y", "Y"});
    TfrmSeq* w = Open("DOWN_SEQ");
    EXPECT_TRUE(w->chkNomax->isChecked());
    EXPECT_TRUE(w->chkNoMin->isChecked());
    EXPECT_FALSE(w->txtMax->isEnabled());
    EXPECT_EQ(w->txtCache->text(), "");
    EXPECT_TRUE(w->chkCycle->isChecked());
    EXPECT_TRUE(w->chkScalable->isChecked());
    EXPECT_TRUE(w->chkExtend->isChecked());
    EXPECT_TRUE(w->chkExtend->isEnabled());

    // The source page re-creates with NOCACHE and the scale clause.
    w->pagObject->setCurrentWidget(w->tabSource);
    EXPECT_EQ(w->fraMemo->txtSQL->Text().split('\n'),
              QStringList({"CREATE SEQUENCE SCOTT.DOWN_SEQ", "INCREMENT BY -1", "START WITH -1",
                           "MAXVALUE -1", "MINVALUE -999999999999999999999999999", "CYCLE ", "NOCACHE",
                           "ORDER ", "SCALE EXTEND", "/"}));
}

TEST_F(SequenceEditorTest, IncrementShowsTheDrawnValueAndResetRestarts) {
    Serve(kEmpSeq);
    TfrmSeq* w = Open("EMP_SEQ");
    server.on("SELECT SCOTT.EMP_SEQ.NEXTVAL FROM DUAL").returns({{"NEXTVAL", FieldType::Number}}, {{42}});
    server.on("SELECT SCOTT.EMP_SEQ.CURRVAL FROM DUAL").returns({{"CURRVAL", FieldType::Number}}, {{42}});
    ASSERT_TRUE(w->actIncUpdate());
    w->actIncExecute();
    EXPECT_EQ(w->pnlCurrent->text(), "42");

    qzo::test::ScriptedResponder responder;
    auto restartAt = [&](const QString& value) {
        responder.answerDialog([value](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(value);
            return int(QDialog::Accepted);
        });
    };
    // A value that is no integer is refused before anything runs.
    restartAt("1.5");
    responder.answer(mb::IDOK);
    server.clearLog();
    EXPECT_THROW(w->actResetExecute(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, "再開値は整数で入力して下さい。");
    EXPECT_TRUE(Changes().isEmpty());

    restartAt("");
    responder.answer(mb::IDOK);
    w->actResetExecute();
    restartAt("-7");
    responder.answer(mb::IDOK);
    w->actResetExecute();
    EXPECT_EQ(Changes(), QStringList({"ALTER SEQUENCE SCOTT.EMP_SEQ RESTART",
                                      "ALTER SEQUENCE SCOTT.EMP_SEQ RESTART START WITH -7"}));
    EXPECT_EQ(responder.messages().last().text,
              "シーケンスをリセットしました。\r\n※「現在値」は、次に加算されるまで更新されません。");

    form->DBVer = 122000;
    EXPECT_FALSE(w->actResetUpdate());
}

TEST_F(SequenceEditorTest, ScriptIsTheCreateTextAndAMissingSequenceWritesNothing) {
    Serve(kEmpSeq);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TfrmSeq::GetScript(form.get(), "SCOTT", "EMP_SEQ", &buffer);
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    EXPECT_TRUE(text.startsWith("CREATE SEQUENCE SCOTT.EMP_SEQ\r\nINCREMENT BY 1\r\nSTART WITH 41\r\n"));
    // No current value is read for a script.
    EXPECT_FALSE(server.lastStatement("CURRVAL").has_value());

    QByteArray none;
    QBuffer empty(&none);
    empty.open(QIODevice::WriteOnly);
    EXPECT_THROW(TfrmSeq::GetScript(form.get(), "SCOTT", "GONE", &empty), qzo::platform::EAbort);
    EXPECT_TRUE(none.isEmpty());
}

// Esc during the current value's read leaves the value shown and says so.
TEST_F(SequenceEditorTest, EscDuringTheCurrentValueKeepsTheOneShown) {
    Serve(kEmpSeq);
    TfrmSeq* w = Open("EMP_SEQ");
    server.on("SELECT SCOTT.EMP_SEQ.NEXTVAL FROM DUAL").returns({{"NEXTVAL", FieldType::Number}}, {{42}});
    server.on("SELECT SCOTT.EMP_SEQ.CURRVAL FROM DUAL").returns({{"CURRVAL", FieldType::Number}}, {{42}});
    w->actIncExecute();
    ASSERT_EQ(w->pnlCurrent->text(), "42");
    qzo::test::Rule& current = server.on("SELECT SCOTT.EMP_SEQ.CURRVAL FROM DUAL").hold();
    qzo::test::ScriptedResponder responder;
    main.statusCalls.clear();
    {
        qzo::test::EscWhenHeld esc(w, current);
        w->pagObjectChange();
        esc.Stopped();
    }
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_TRUE(main.statusCalls.contains("text:処理を中断しました。"))
        << main.statusCalls.join(", ").toStdString();
    EXPECT_EQ(w->pnlCurrent->text(), "42");
    EXPECT_FALSE(w->Modified());
}
