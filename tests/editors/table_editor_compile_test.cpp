// The table editor's compile: an ALTER, a rebuild with its copy, drop and
// what stands on the table, and the stops before and during the run.
#include "controls/check_list_box.h"
#include "controls/list_view.h"
#include "counting_run.h"
#include "editors/ddl/grant_frame.h"
#include "table_editor_fixture.h"

#include "db/query.h"
#include "support/esc_when_held.h"

using namespace qzo::app;

namespace {

// The compile runs through a preview and an execution stand-in that record the
// statements; the runner stops at a failing guard as the execution window does.
class TableCompileTest : public TableEditorTest {
protected:
    void SetUp() override {
        TableEditorTest::SetUp();
        G_Option.ShowDDL = true;
        G_Option.BackupData = true;
        using namespace qzo::app;
        catalog().Provide<SvcShowDDL>([this](const TDDLScript& script, const QString&, const QString&) {
            previews << script.ShownLines();
            for (int i = 0; i < script.Count(); ++i)
                if (script.At(i).guard)
                    guards << script.At(i).run;
            return true;
        });
        catalog().Provide<SvcRunDDL>([](TqzDBForm* owner, TDDLScript& script) {
            int errors = 0;
            while (!script.IsEmpty()) {
                const auto s = script.TakeFirst();
                try {
                    owner->ExecuteSQL(s.run);
                } catch (const qzo::db::DbError&) {
                    ++errors;
                    if (s.guard)
                        qzo::platform::Abort();
                }
            }
            return errors;
        });
        ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                    ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
        ServeConstraints({});
        server.on(texts.const2)
            .when(BindsAre({"SCOTT", "EMP"}))
            .returns(kIndexCols, {{"SCOTT", "EMP_IX", "NONUNIQUE", "NORMAL", "VISIBLE"}});
        ServeIndexColumns("SCOTT", "EMP_IX", {{"ENAME"}});
        server.on(ConstraintRefText())
            .returns({{"OWNER", FieldType::Varchar2}, {"CONSTRAINT_NAME", FieldType::Varchar2}},
                     {{"HR", "FK_EMP"}});
        server.on(TablePrivilegeQuery(false))
            .returns({{"GRANTEE", FieldType::Varchar2},
                      {"PRIVILEGE", FieldType::Varchar2},
                      {"GRANTABLE", FieldType::Varchar2}},
                     {{"HR", "ON COMMIT REFRESH", "NO"}});
        server.on(CopyBackColumnQuery(qzo::app::release::kOracle19))
            .returns({{"COLUMN_NAME", FieldType::Varchar2}, {"COLUMN_ID", FieldType::Number}},
                     {{"EMPNO", 1}, {"ENAME", 2}});
        // SCOTT.EMP stands until a DROP of it runs and again once a CREATE of
        // it runs; a rule a test adds to refuse either answers before these.
        server.onRegex("^DROP TABLE SCOTT\\.EMP( |$)").when([this](const Call&) {
            tableGone = true;
            return false;
        });
        server.onRegex("^CREATE TABLE SCOTT\\.EMP\n").when([this](const Call&) {
            tableGone = false;
            return false;
        });
        server.on(TableExistsQuery())
            .when(
                [this, names = BindsAre({"SCOTT", "EMP"})](const Call& c) { return !tableGone && names(c); })
            .returns({{"1", FieldType::Number}}, {{1}});
        // The backup copies made stand too.
        server.onRegex("^CREATE TABLE SCOTT\\.EMP_").when([this](const Call& c) {
            copies << c.sql.section('\n', 0, 0).mid(QString("CREATE TABLE SCOTT.").size());
            return false;
        });
        server.on(TableExistsQuery())
            .when([this](const Call& c) {
                return c.binds.size() == 2 && copies.contains(c.binds[1].values.at(0).toString());
            })
            .returns({{"1", FieldType::Number}}, {{1}});
    }
    // A new column in the empty last row and a new comment: an ALTER.
    static TqzStringGrid* AddBonusAndComment(TfrmTable* w) {
        w->txtComment->setText("新");
        TqzStringGrid* g = w->grdColumn;
        g->setCells(tcName, 3, "BONUS");
        g->setCells(tcType, 3, "NUMBER");
        g->setRowCount(5);
        return g;
    }
    static QString ConstraintRefText() {
        return "SELECT A.OWNER, A.CONSTRAINT_NAME FROM ALL_CONSTRAINTS A, ALL_CONSTRAINTS B WHERE A.R_OWNER "
               "= B.OWNER "
               "AND A.R_CONSTRAINT_NAME = B.CONSTRAINT_NAME AND B.OWNER = 'SCOTT' AND B.TABLE_NAME = 'EMP'";
    }
    // Script builders of the dependent kinds.
    void Scripts(const QString& index, const QString& constraint) {
        using namespace qzo::app;
        for (const auto& [code, text] : {std::pair{46, index}, std::pair{66, constraint}}) {
            TWindowKind kind;
            kind.name = QStringLiteral("Dep%1").arg(code);
            kind.objectTypes = {code};
            kind.open = [](TqzDBForm*, const TOpenRequest&) -> QWidget* { return nullptr; };
            kind.getScript = [text](TqzDBForm*, const TScriptRequest&) { return text; };
            catalog().AddWindowKind(std::move(kind));
        }
    }
    // SCOTT.EMP with an index and a foreign key on it, its first column moved
    // down: a compile makes it again.
    TfrmTable* OpenForRebuild() {
        Scripts("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)\n/",
                "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)\n/");
        TfrmTable* w = Open("SCOTT", "EMP");
        w->grdColumn->setCurrentCell(tcName, 1);
        w->actColDownExecute();
        return w;
    }

    QList<QStringList> previews;
    QStringList guards;
    bool tableGone = false;
    QStringList copies;
};

}  // namespace

TEST_F(TableCompileTest, AnAlterRunsItsStatementsAndReloads) {
    TfrmTable* w = Open("SCOTT", "EMP");
    AddBonusAndComment(w);
    server.clearLog();
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews.at(0),
              QStringList({"ALTER TABLE SCOTT.EMP", "ADD(BONUS" + QString(26, ' ') + "NUMBER)", "/",
                           "COMMENT ON TABLE SCOTT.EMP IS '新'", "/"}));
    EXPECT_EQ(Changes(), QStringList({"ALTER TABLE SCOTT.EMP\nADD(BONUS" + QString(26, ' ') + "NUMBER)",
                                      "COMMENT ON TABLE SCOTT.EMP IS '新'"}));
    EXPECT_FALSE(w->Modified());
    EXPECT_FALSE(TableCompiling);
}

TEST_F(TableCompileTest, ARefusedAlterKeepsTheEditsAndIsNotReloaded) {
    TfrmTable* w = Open("SCOTT", "EMP");
    TqzStringGrid* g = AddBonusAndComment(w);
    server.onRegex("^ALTER TABLE SCOTT\\.EMP\nADD")
        .fails(1430, "ORA-01430: column being added already exists");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER TABLE SCOTT.EMP\nADD(BONUS" + QString(26, ' ') + "NUMBER)",
                                      "COMMENT ON TABLE SCOTT.EMP IS '新'"}));
    // The dictionary is not read again: the typed column and comment stay.
    EXPECT_FALSE(server.lastStatement(texts.column).has_value());
    EXPECT_EQ(g->Cells(tcName, 3), "BONUS");
    EXPECT_EQ(w->txtComment->text(), "新");
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(TableCompiling);
}

// Each DDL statement commits on its own: after a run that failed midway the
// column added and the comment are on the server, and the next compile sends
// only what is left, with what was typed meanwhile.
TEST_F(TableCompileTest, AfterARunFailingMidwayTheNextCompileSendsOnlyWhatIsLeft) {
    qzo::test::ProvideCountingRun(true);
    TfrmTable* w = Open("SCOTT", "EMP");
    TqzStringGrid* g = AddBonusAndComment(w);
    g->setCells(tcName, 2, "FULL_NAME");
    const QString add = "ALTER TABLE SCOTT.EMP\nADD(BONUS" + QString(26, ' ') + "NUMBER)";
    const QString rename = "ALTER TABLE SCOTT.EMP RENAME COLUMN ENAME TO FULL_NAME";
    server.on(rename).fails(1031, "ORA-01031: insufficient privileges").then().affects(0);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        server.clearLog();
        w->Compile();
        EXPECT_EQ(Changes(), QStringList({add, rename, "COMMENT ON TABLE SCOTT.EMP IS '新'"}));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().at(0).text,
                  "次の文は実行され、サーバーに反映されています。次の作成では送りません。\n"
                  "  ALTER TABLE SCOTT.EMP ADD(BONUS NUMBER)\n  COMMENT ON TABLE SCOTT.EMP IS '新'\n\n"
                  "次の文はエラーになりました。\n  " +
                      rename + "\n\n入力した内容はそのまま残っています。");
    }
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(g->Cells(tcName, 2), "FULL_NAME");
    EXPECT_EQ(g->Cells(tcName, 3), "BONUS");

    // The comment is typed again meanwhile; the column is not added a second time.
    w->txtComment->setText("新しい");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({rename, "COMMENT ON TABLE SCOTT.EMP IS '新しい'"}));
    EXPECT_FALSE(w->Modified());
}

TEST_F(TableCompileTest, ARebuildKeepsRowsAndRecreatesWhatStandsOnTheTable) {
    Scripts("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)\n/",
            "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)\n/");
    TfrmTable* w = Open("SCOTT", "EMP");
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    server.clearLog();
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    const QStringList lines = previews.at(0);
    ASSERT_GE(lines.size(), 3);
    const QString copy = lines.at(0).mid(QString("CREATE TABLE SCOTT.").size());
    EXPECT_TRUE(copy.startsWith("EMP_")) << copy.toStdString();
    // Nothing runs after a refused copy, drop or CREATE.
    EXPECT_EQ(guards,
              QStringList({"CREATE TABLE SCOTT." + copy + "\n  AS SELECT * FROM SCOTT.EMP",
                           "DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS",
                           "CREATE TABLE SCOTT.EMP\n(\n    ENAME" + QString(26, ' ') +
                               "VARCHAR2(10),\n    EMPNO" + QString(26, ' ') + "NUMBER(4) NOT NULL\n)"}));
    const QString text = lines.join("\n");
    const QStringList order = {"  AS SELECT * FROM SCOTT.EMP",
                               "DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS",
                               "CREATE TABLE SCOTT.EMP\n(\n    ENAME",
                               "INSERT INTO SCOTT.EMP\n  (EMPNO, ENAME)\n  SELECT "
                               "EMPNO, ENAME FROM SCOTT." +
                                   copy,
                               "COMMIT",
                               "CREATE INDEX SCOTT.EMP_IX",
                               "REFERENCES SCOTT.EMP (EMPNO)",
                               "GRANT ON COMMIT REFRESH ON SCOTT.EMP TO HR"};
    int at = 0;
    for (const QString& part : order) {
        const int next = text.indexOf(part, at);
        EXPECT_GE(next, at) << part.toStdString();
        at = std::max(at, next);
    }
    // A clean run drops the copy afterwards.
    EXPECT_EQ(Changes().last(), "DROP TABLE SCOTT." + copy);
}

TEST_F(TableCompileTest, WithoutThePreviewAColumnARebuildLeavesBehindIsAskedFor) {
    // Taking out the first column moves the next one up: the table is made
    // again, and the copy carries back only the columns still in the grid.
    G_Option.ShowDDL = false;
    Scripts("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)\n/",
            "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)\n/");
    TfrmTable* w = Open("SCOTT", "EMP");
    w->grdColumn->setCurrentCell(tcName, 1);
    w->btnColDeleteClick();
    ASSERT_EQ(w->grdColumn->Cells(tcName, 1), "ENAME");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    server.clearLog();
    w->Compile();
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages().at(0).text, "次の列を削除します。よろしいですか？\nEMPNO");
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(w->Modified());

    responder.answer(mb::IDYES);
    w->Compile();
    EXPECT_TRUE(Changes().contains("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS"));
}

TEST_F(TableCompileTest, AParentWithNothingOfItsOwnDropsWithCascadeAndRegrantsItsColumns) {
    // No index or trigger stands on the table; only another table's foreign
    // key references it, which the server would not let the DROP leave behind.
    server.on(texts.const2).when(BindsAre({"SCOTT", "EMP"})).returns(kIndexCols, {});
    server.on(ColumnPrivilegeQuery(false))
        .returns({{"GRANTEE", FieldType::Varchar2},
                  {"PRIVILEGE", FieldType::Varchar2},
                  {"GRANTABLE", FieldType::Varchar2},
                  {"COLUMN_NAME", FieldType::Varchar2}},
                 {{"HR", "UPDATE", "NO", "ENAME"}, {"PUBLIC", "REFERENCES", "YES", "EMPNO"}});
    Scripts("", "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)\n/");
    TfrmTable* w = Open("SCOTT", "EMP");
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    server.clearLog();
    w->Compile();
    const QStringList changes = Changes();
    EXPECT_TRUE(changes.contains("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS"));
    EXPECT_FALSE(changes.contains("DROP TABLE SCOTT.EMP"));
    const int grants = int(changes.indexOf("GRANT UPDATE (ENAME) ON SCOTT.EMP TO HR"));
    EXPECT_GT(grants, changes.indexOf("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS"));
    EXPECT_TRUE(changes.contains("GRANT REFERENCES (EMPNO) ON SCOTT.EMP TO PUBLIC WITH GRANT OPTION"));
    EXPECT_TRUE(changes.contains(
        "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)"));
}

TEST_F(TableCompileTest, AFailingCopyStopsBeforeTheDropAndTheCopyIsNamed) {
    server.onRegex("^CREATE TABLE SCOTT\\.EMP_").fails(1031, "ORA-01031: insufficient privileges");
    TfrmTable* w = OpenForRebuild();
    server.clearLog();
    qzo::test::ScriptedResponder responder;
    responder.allowUnused();
    responder.answer(mb::IDOK);
    w->Compile();
    for (const QString& s : Changes())
        EXPECT_FALSE(s.startsWith("DROP TABLE SCOTT.EMP")) << s.toStdString();
    EXPECT_TRUE(w->Modified());
    // The refused copy made none: no box names one as left behind.
    EXPECT_TRUE(responder.messages().empty());
}

// A rebuild drops the table and makes it again: what of it ran is not taken
// for done, and the next compile is the whole rebuild again.
TEST_F(TableCompileTest, ARebuildFailingMidwayIsSentWholeTheNextTime) {
    qzo::test::ProvideCountingRun(true);
    server.onRegex("^INSERT INTO SCOTT\\.EMP\n").fails(1031, "ORA-01031: insufficient privileges");
    TfrmTable* w = OpenForRebuild();
    for (int compile = 0; compile < 2; ++compile) {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        server.clearLog();
        w->Compile();
        // Only the copy left behind is told.
        ASSERT_EQ(responder.messages().size(), 1) << compile;
        EXPECT_TRUE(responder.messages().at(0).text.startsWith("退避テーブルが残っています。")) << compile;
        EXPECT_TRUE(Changes().contains("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS")) << compile;
    }
}

// A CREATE refused after the DROP ran leaves the table gone: the box says so
// and where the rows are, and the next compile takes the rebuild up at its
// CREATE with the same copy, instead of copying and dropping a table that is
// no longer there (a refused copy that named a copy never made).
TEST_F(TableCompileTest, ATableLeftDroppedByARefusedCreateIsMadeByTheNextCompile) {
    qzo::test::Rule& refused =
        server.onRegex("^CREATE TABLE SCOTT\\.EMP\n").fails(1031, "ORA-01031: insufficient privileges");
    TfrmTable* w = OpenForRebuild();
    server.clearLog();
    QString copy;
    const QString create = "CREATE TABLE SCOTT.EMP\n(\n    ENAME" + QString(26, ' ') +
                           "VARCHAR2(10),\n    EMPNO" + QString(26, ' ') + "NUMBER(4) NOT NULL\n)";
    for (int compile = 0; compile < 2; ++compile) {
        SCOPED_TRACE(compile);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        server.clearLog();
        w->Compile();
        const QStringList ran = Changes();
        if (compile == 0) {
            ASSERT_EQ(ran.size(), 3);
            copy = ran.at(0).section('\n', 0, 0).mid(QString("CREATE TABLE SCOTT.").size());
            EXPECT_EQ(ran.mid(1), QStringList({"DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS", create}));
        } else {
            // Refused again: nothing more is copied or dropped.
            EXPECT_EQ(ran, QStringList({create}));
        }
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(
            responder.messages().at(0).text,
            "テーブル SCOTT.EMP は削除されましたが、作成し直せませんでした。\n行は退避テーブル SCOTT." +
                copy +
                " に残っています。\n定義を直して作成すると、テーブルを作成し、続く手順（行の書き戻し、索引、"
                "トリガー、参照制約、権限）を実行します。");
        EXPECT_TRUE(w->Modified());
    }
    refused.when([](const Call&) { return false; });
    server.clearLog();
    w->Compile();
    EXPECT_EQ(
        Changes().join("\n/\n").toStdString(),
        QStringList({create, "COMMENT ON TABLE SCOTT.EMP IS '社員'",
                     "INSERT INTO SCOTT.EMP\n  (EMPNO, ENAME)\n  SELECT EMPNO, ENAME FROM SCOTT." + copy,
                     "COMMIT", "CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)",
                     "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)",
                     "GRANT ON COMMIT REFRESH ON SCOTT.EMP TO HR", "DROP TABLE SCOTT." + copy})
            .join("\n/\n")
            .toStdString());
    EXPECT_FALSE(w->Modified());
    // Made again, the table is rebuilt as any other.
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    server.clearLog();
    w->Compile();
    EXPECT_TRUE(Changes().contains("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS"));
}

// A table found gone after a run whose copy was refused was gone before it
// (the copy runs before the DROP): nothing says this run dropped it.
TEST_F(TableCompileTest, ATableGoneBeforeARefusedCopyIsNotToldAsDroppedByIt) {
    TfrmTable* w = OpenForRebuild();
    tableGone = true;
    server.onRegex("^CREATE TABLE SCOTT\\.EMP_").fails(942, "ORA-00942: table or view does not exist");
    qzo::test::ScriptedResponder responder;
    responder.allowUnused();
    responder.answer(mb::IDOK);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes().size(), 1);
    EXPECT_TRUE(responder.messages().empty());
    EXPECT_TRUE(w->Modified());
}

// A key of a table made again keeps its partitioned index while the option to
// show storage clauses is off: its storage is asked for and the key line takes
// the index clause it gives (a plain index gives none).
TEST_F(TableCompileTest, ARebuildKeepsAKeysIndexClauseWithoutStorageClauses) {
    ASSERT_FALSE(G_Option.ShowStorageSource);
    ServeConstraints({{"PK_EMP", "P", nullptr, nullptr, nullptr, nullptr, "ENABLED", "USER NAME"}});
    ServeConsColumns("PK_EMP", {{"EMPNO"}});
    QStringList asked;
    catalog().Provide<qzo::editors::SvcKeyStorageScript>(
        [&asked](qzo::app::TqzForm*, const QString&, const QString& name, QStringList& lines) {
            asked << name;
            lines << "        LOCAL";
        });
    TfrmTable* w = OpenForRebuild();
    ASSERT_TRUE(asked.isEmpty());
    server.clearLog();
    w->Compile();
    EXPECT_EQ(asked, QStringList({"PK_EMP"}));
    const QStringList ran = Changes();
    ASSERT_GE(ran.size(), 3);
    EXPECT_TRUE(ran.at(2).contains("    CONSTRAINT PK_EMP PRIMARY KEY (EMPNO) USING INDEX\n        LOCAL\n)"))
        << ran.at(2).toStdString();
}

// Without a backup copy the rows were given up when the user said yes; the
// table left dropped is made again with what stood on it, and nothing asks
// about losing the rows a second time.
TEST_F(TableCompileTest, ATableLeftDroppedWithoutACopyIsToldSoAndMadeAgain) {
    G_Option.BackupData = false;
    qzo::test::Rule& refused =
        server.onRegex("^CREATE TABLE SCOTT\\.EMP\n").fails(1031, "ORA-01031: insufficient privileges");
    TfrmTable* w = OpenForRebuild();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDYES);  // the rows are lost
        responder.answer(mb::IDOK);
        server.clearLog();
        w->Compile();
        ASSERT_EQ(responder.messages().size(), 2);
        EXPECT_TRUE(responder.messages().at(1).text.startsWith(
            "テーブル SCOTT.EMP は削除されましたが、作成し直せませんでした。\n行は退避されていません。\n"));
    }
    refused.when([](const Call&) { return false; });
    server.clearLog();
    w->Compile();
    const QStringList ran = Changes();
    ASSERT_FALSE(ran.isEmpty());
    EXPECT_TRUE(ran.at(0).startsWith("CREATE TABLE SCOTT.EMP\n")) << ran.at(0).toStdString();
    EXPECT_FALSE(ran.contains("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS"));
    EXPECT_TRUE(ran.contains("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)"));
    EXPECT_TRUE(ran.contains("GRANT ON COMMIT REFRESH ON SCOTT.EMP TO HR"));
    EXPECT_FALSE(w->Modified());
}

TEST_F(TableCompileTest, ADependentThatCannotBeWrittenStopsTheRebuild) {
    Scripts("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)\n/", "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP\n/");
    TfrmTable* w = Open("SCOTT", "EMP");
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_TRUE(responder.messages().at(0).text.endsWith("HR.FK_EMP"));
    EXPECT_FALSE(TableCompiling);
}

// Esc while a dependent's script is read stops the rebuild before anything
// runs, without the box that says it could not be written.
TEST_F(TableCompileTest, EscDuringADependentsReadStopsTheRebuildQuietly) {
    TfrmTable* w = OpenForRebuild();
    qzo::app::TWindowKind kind = *qzo::app::catalog().FindWindowKindFor(46);
    kind.getScript = [](TqzDBForm* owner, const qzo::app::TScriptRequest&) {
        qzo::db::Query q(owner->dbsMain());
        q.SetSQL(QStringLiteral("SELECT INDEX_DDL FROM DUAL"));
        q.Open();
        return QStringLiteral("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)\n/");
    };
    qzo::app::catalog().AddWindowKind(kind);
    qzo::test::Rule& slow = server.on(QStringLiteral("SELECT INDEX_DDL FROM DUAL")).hold();
    qzo::test::ScriptedResponder responder;
    server.clearLog();
    main.statusCalls.clear();
    qzo::test::EscWhenHeld esc(w, slow);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    esc.Stopped();
    EXPECT_TRUE(responder.messages().isEmpty()) << responder.messages().at(0).text.toStdString();
    EXPECT_TRUE(main.statusCalls.contains(QStringLiteral("text:処理を中断しました。")));
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_FALSE(TableCompiling);
}

TEST_F(TableCompileTest, InputChecksStopBeforeAnythingRuns) {
    TfrmTable* w = Open("SCOTT", "EMP");
    qzo::test::ScriptedResponder responder;
    w->grdColumn->setCells(tcSize, 2, "");
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(0).text, "列の長さを指定して下さい。");
    EXPECT_EQ(w->grdColumn->Col(), tcSize);
    EXPECT_EQ(w->grdColumn->Row(), 2);

    TfrmTable* fresh = Open(QString(), QString());
    responder.answer(mb::IDOK);
    EXPECT_THROW(fresh->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().at(1).text, "名前を入力して下さい。");
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(TableCompileTest, WithALongColumnOnlyTheRowsAreLost) {
    Scripts("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)\n/",
            "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)\n/");
    server.on("SELECT DATA_TYPE FROM ALL_TAB_COLUMNS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME")
        .returns({{"DATA_TYPE", FieldType::Varchar2}}, {{"NUMBER"}, {"LONG"}});
    TfrmTable* w = Open("SCOTT", "EMP");
    w->grdColumn->setCurrentCell(tcName, 1);
    w->actColDownExecute();
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDNO);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, "テーブルを再作成する為、既存のデータは全て失われます。");
    EXPECT_TRUE(previews.isEmpty());

    responder.answer(mb::IDYES);
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    const QString text = previews.at(0).join("\n");
    EXPECT_TRUE(text.startsWith("DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS\n/\nCREATE TABLE SCOTT.EMP"));
    EXPECT_FALSE(text.contains("AS SELECT"));
    EXPECT_FALSE(text.contains("INSERT INTO"));
    EXPECT_TRUE(text.contains("CREATE INDEX SCOTT.EMP_IX"));
    EXPECT_TRUE(text.contains("REFERENCES SCOTT.EMP (EMPNO)"));
    EXPECT_TRUE(text.contains("GRANT ON COMMIT REFRESH ON SCOTT.EMP TO HR"));
}

TEST_F(TableCompileTest, ThePrivilegePageWithoutGrantsHasNothingToRun) {
    TfrmTable* w = Open("SCOTT", "EMP");
    w->pagObject->setCurrentWidget(w->tabGrant);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_TRUE(Changes().isEmpty());
}

// A GRANT that ran before a refused statement is on the server: the box
// cleared again sends the REVOKE.
TEST_F(TableCompileTest, AGrantThatRanBeforeAFailureIsRevokedWhenItsBoxIsClearedAgain) {
    qzo::test::ProvideCountingRun(true);
    server.on("SELECT USERNAME FROM ALL_USERS ORDER BY 1")
        .returns({{"USERNAME", FieldType::Varchar2}}, {{"HR"}});
    server
        .on("SELECT GRANTEE, PRIVILEGE, GRANTABLE FROM ALL_TAB_PRIVS WHERE TABLE_SCHEMA = :OWNER AND "
            "TABLE_NAME = :NAME")
        .returns({{"GRANTEE", FieldType::Varchar2},
                  {"PRIVILEGE", FieldType::Varchar2},
                  {"GRANTABLE", FieldType::Varchar2}},
                 {{"HR", "SELECT", "NO"}});
    server.on("GRANT UPDATE ON SCOTT.EMP TO HR")
        .fails(1031, "ORA-01031: insufficient privileges")
        .then()
        .affects(0);
    TfrmTable* w = Open("SCOTT", "EMP");
    w->pagObject->setCurrentWidget(w->tabGrant);
    TfraGrant* grant = w->fraGrant;
    ASSERT_EQ(grant->lstGrant->ItemCount(), 1);
    grant->lstGrant->Items(0)->setSelected(true);
    const int insert = 3, update = 6;
    // A click on an unticked box may gray it first.
    auto tick = [&](int item, Qt::CheckState state) {
        for (int i = 0; i < 3 && grant->chkGrant->StateL(item) != state; ++i)
            grant->chkGrant->ToggleLeft(item);
        ASSERT_EQ(grant->chkGrant->StateL(item), state);
    };
    tick(insert, Qt::Checked);
    tick(update, Qt::Checked);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);  // what ran and what was refused
        server.clearLog();
        w->Compile();
        EXPECT_EQ(Changes(),
                  QStringList({"GRANT INSERT ON SCOTT.EMP TO HR", "GRANT UPDATE ON SCOTT.EMP TO HR"}));
        EXPECT_EQ(responder.messages().size(), 1);
    }
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(grant->LoadedMarks(0), QStringList({"", "", "", "*", "", "*", ""}));
    tick(insert, Qt::Unchecked);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"REVOKE INSERT ON SCOTT.EMP FROM HR", "GRANT UPDATE ON SCOTT.EMP TO HR"}));
    EXPECT_FALSE(w->Modified());
}

TEST_F(TableCompileTest, QuotingDefaultsTouchesOnlyTheDefaultsTyped) {
    G_Option.DefaultAutoQuote = true;
    ServeTable({ColumnRow("EMPNO", "NUMBER", 22, 4, nullptr, "1", nullptr),
                ColumnRow("ENAME", "VARCHAR2", 30, nullptr, nullptr, "", "USER"),
                ColumnRow("EMPNO2", "NUMBER", 22, nullptr, nullptr, "", "EMPNO*2", nullptr, "YES")});
    TfrmTable* w = Open("SCOTT", "EMP");
    TqzStringGrid* g = w->grdColumn;
    ASSERT_EQ(g->Cells(tcType, 3), "VIRTUAL");
    g->setCells(tcName, 4, "NOTE");
    g->setCells(tcType, 4, "VARCHAR2");
    g->setCells(tcSize, 4, "10");
    g->setCells(tcDefault, 4, "none");
    g->setRowCount(6);
    g->setCells(tcDefault, 3, "EMPNO+EMPNO");
    w->Compile();
    ASSERT_EQ(previews.size(), 1);
    // The loaded default stays what the server gave; a typed default is
    // quoted, a typed virtual column's expression is not.
    EXPECT_EQ(previews.at(0).join("\n").toStdString(),
              QStringList({"ALTER TABLE SCOTT.EMP", "MODIFY(EMPNO2" + QString(25, ' ') + "AS (EMPNO+EMPNO))",
                           "ADD(NOTE" + QString(27, ' ') + "VARCHAR2(10) DEFAULT 'none')", "/"})
                  .join("\n")
                  .toStdString());
}

namespace {

// SCOTT.EMP keyed by an identity column, rebuilt by moving the key below ENAME.
class TableIdentityRebuildTest : public TableCompileTest {
protected:
    void SetUp() override {
        TableCompileTest::SetUp();
        Scripts("CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)\n/",
                "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP (EMPNO)\n/");
    }
    TfrmTable* OpenMoved(const char* generation, const char* onNull) {
        TfrmTable* w = OpenIdentity(generation, onNull);
        w->grdColumn->setCurrentCell(tcName, 1);
        w->actColDownExecute();
        server.clearLog();
        previews.clear();
        return w;
    }
    // The loaded EMPNO's identity clause, as the grid shows it.
    static QString LoadedClause(const char* generation) {
        return "GENERATED " + QString(generation) +
               " AS IDENTITY START WITH 1 INCREMENT BY 5 MAXVALUE 9999 MINVALUE 1 NOCYCLE CACHE 50 ORDER";
    }
    // Types START WITH 1000 into EMPNO's clause on grid row `row` and compiles:
    // the table's key from 1000 up is asked for and answers key, and the
    // question, which comes only with an answer to give, is `question`.
    void CompileStartingAt1000(TfrmTable* w, int row, const qzo::db::Value& key, int answer,
                               const std::string& question) {
        const QString keyQuery = "SELECT MAX(EMPNO) FROM SCOTT.EMP WHERE EMPNO >= TO_NUMBER(:START_WITH)";
        w->grdColumn->setCells(tcDefault, row,
                               QString(LoadedClause("ALWAYS")).replace("WITH 1 ", "WITH 1000 "));
        server.on(keyQuery).returns({{"MAX(EMPNO)", FieldType::Number}}, {{key}});
        qzo::test::ScriptedResponder responder;
        if (answer != 0)
            responder.answer(answer);
        w->Compile();
        const std::optional<qzo::test::LogEntry> read = server.lastStatement("TO_NUMBER(:START_WITH)");
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->sql, keyQuery);
        EXPECT_EQ(read->bind("START_WITH").toString(), "1000");
        ASSERT_EQ(responder.messages().size(), answer != 0 ? 1 : 0);
        if (answer != 0) {
            EXPECT_EQ(responder.messages().at(0).text.toStdString(), question);
        }
    }
    TfrmTable* OpenIdentity(const char* generation, const char* onNull) {
        CloseWindows();
        ServeTable({ColumnRow("EMPNO", "NUMBER", 22, nullptr, nullptr, "1", "\"SCOTT\".\"ISEQ$$_7\".nextval",
                              nullptr, "NO", onNull, generation,
                              "START WITH: 1, INCREMENT BY: 5, MAX_VALUE: 9999, MIN_VALUE: 1, CYCLE_FLAG: N, "
                              "CACHE_SIZE: 50, ORDER_FLAG: Y"),
                    ColumnRow("ENAME", "VARCHAR2", 10, nullptr, nullptr, "", nullptr)});
        TfrmTable* w = Open("SCOTT", "EMP");
        server.clearLog();
        return w;
    }
    // The run's statements with the backup copy's name as COPY.
    QStringList RunStatements() const {
        QStringList out = Changes();
        const QString head = "CREATE TABLE SCOTT.";
        const QString copy = out.value(0).startsWith(head + "EMP_")
                                 ? out.value(0).mid(head.size()).section(QLatin1Char('\n'), 0, 0)
                                 : QString();
        if (!copy.isEmpty())
            out.replaceInStrings(copy, "COPY");
        return out;
    }
    // The server refuses a value for a GENERATED ALWAYS column.
    void RefuseValuesForAlways() {
        server.onRegex("^INSERT INTO SCOTT\\.EMP\n  \\(.*EMPNO")
            .when([this](const qzo::test::Call&) { return m_always; })
            .fails(32795, "ORA-32795: cannot insert into a generated always identity column");
        server.onRegex("^CREATE TABLE SCOTT\\.EMP\n").when([this](const qzo::test::Call& c) {
            m_always = c.sql.contains("GENERATED ALWAYS");
            return false;
        });
    }
    static QString Pad(int n) { return QString(n, ' '); }

    bool m_always = false;
};

}  // namespace

TEST_F(TableIdentityRebuildTest, TheRowsComeBackAndTheGeneratorGoesOnAfterThem) {
    RefuseValuesForAlways();
    const QString options = " START WITH 1 INCREMENT BY 5 MAXVALUE 9999 MINVALUE 1 NOCYCLE CACHE 50 ORDER";
    struct Case {
        const char *generation, *onNull;
        QString created, restart;
    } const cases[] = {
        {"ALWAYS", "NO", "GENERATED BY DEFAULT AS IDENTITY", "GENERATED ALWAYS AS IDENTITY"},
        {"BY DEFAULT", "NO", "GENERATED BY DEFAULT AS IDENTITY", "GENERATED BY DEFAULT AS IDENTITY"},
        {"BY DEFAULT", "YES", "GENERATED BY DEFAULT ON NULL AS IDENTITY",
         "GENERATED BY DEFAULT ON NULL AS IDENTITY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.generation) + " ON NULL " + c.onNull);
        TfrmTable* w = OpenMoved(c.generation, c.onNull);
        w->Compile();
        EXPECT_EQ(
            RunStatements().join("\n/\n").toStdString(),
            QStringList({"CREATE TABLE SCOTT.COPY\n  AS SELECT * FROM SCOTT.EMP",
                         "DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS",
                         "CREATE TABLE SCOTT.EMP\n(\n    ENAME" + Pad(26) + "VARCHAR2(10),\n    EMPNO" +
                             Pad(26) + "NUMBER " + c.created + options + " NOT NULL\n)",
                         "COMMENT ON TABLE SCOTT.EMP IS '社員'",
                         "INSERT INTO SCOTT.EMP\n  (EMPNO, ENAME)\n  SELECT EMPNO, ENAME FROM SCOTT.COPY",
                         "COMMIT",
                         "ALTER TABLE SCOTT.EMP MODIFY (EMPNO " + c.restart +
                             " (START WITH LIMIT VALUE INCREMENT BY 5 MAXVALUE 9999 MINVALUE 1 NOCYCLE CACHE "
                             "50 ORDER))",
                         "CREATE INDEX SCOTT.EMP_IX ON SCOTT.EMP (ENAME)",
                         "ALTER TABLE HR.X ADD CONSTRAINT FK_EMP FOREIGN KEY (E) REFERENCES SCOTT.EMP "
                         "(EMPNO)",
                         "GRANT ON COMMIT REFRESH ON SCOTT.EMP TO HR", "DROP TABLE SCOTT.COPY"})
                .join("\n/\n")
                .toStdString());
        EXPECT_FALSE(w->Modified());
    }
}

TEST_F(TableIdentityRebuildTest, ARefusedDropOrCreateEndsTheRunAndKeepsTheCopy) {
    // A table that cannot be dropped (it is in use) must not get the copy's
    // rows a second time; one that was dropped and not made again takes
    // nothing, and the box says it is gone.
    struct Case {
        const char* refused;
        int code;
        const char* message;
        int ran;  // statements run, the refused one included
        QString told;
    } const cases[] = {
        {"^DROP TABLE SCOTT\\.EMP ", 54, "ORA-00054: resource busy and acquire with NOWAIT specified", 2,
         "退避テーブルが残っています。\nSCOTT.EMP_"},
        {"^CREATE TABLE SCOTT\\.EMP\n", 1031, "ORA-01031: insufficient privileges", 3,
         "テーブル SCOTT.EMP は削除されましたが、作成し直せませんでした。\n行は退避テーブル SCOTT.EMP_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        TfrmTable* w = OpenMoved("ALWAYS", "NO");
        qzo::test::Rule& refused = server.onRegex(c.refused).fails(c.code, c.message);
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Compile();
        const QStringList ran = RunStatements();
        EXPECT_EQ(ran.join("\n/\n").toStdString(),
                  QStringList({"CREATE TABLE SCOTT.COPY\n  AS SELECT * FROM SCOTT.EMP",
                               "DROP TABLE SCOTT.EMP CASCADE CONSTRAINTS",
                               "CREATE TABLE SCOTT.EMP\n(\n    ENAME" + Pad(26) + "VARCHAR2(10),\n    EMPNO" +
                                   Pad(26) +
                                   "NUMBER GENERATED BY DEFAULT AS IDENTITY START WITH 1 INCREMENT BY 5 "
                                   "MAXVALUE 9999 MINVALUE 1 NOCYCLE CACHE 50 ORDER NOT NULL\n)"})
                      .mid(0, c.ran)
                      .join("\n/\n")
                      .toStdString());
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages().at(0).text.startsWith(c.told))
            << responder.messages().at(0).text.toStdString();
        EXPECT_TRUE(w->Modified());
        refused.when([](const qzo::test::Call&) { return false; });
    }
}

TEST_F(TableIdentityRebuildTest, AnAlteredIdentityClauseSendsOnlyWhatChanged) {
    // START WITH 1 sent again would start the generator at 1 once more, below
    // the keys the rows hold.
    TfrmTable* w = OpenIdentity("ALWAYS", "NO");
    ASSERT_EQ(w->grdColumn->Cells(tcDefault, 1), LoadedClause("ALWAYS"));
    w->grdColumn->setCells(tcDefault, 1, QString(LoadedClause("ALWAYS")).replace("CACHE 50", "CACHE 100"));
    const QString alter =
        "ALTER TABLE SCOTT.EMP\nMODIFY(EMPNO" + Pad(26) + "NUMBER GENERATED ALWAYS AS IDENTITY (CACHE 100))";
    qzo::test::Rule& refused =
        server.onRegex("^ALTER TABLE SCOTT\\.EMP\nMODIFY")
            .fails(30673, "ORA-30673: column to be modified is not an identity column");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({alter}));
    // Not read again: the edit stays and goes once more.
    EXPECT_FALSE(server.lastStatement(texts.column).has_value());
    refused.when([](const qzo::test::Call&) { return false; });
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({alter}));
    EXPECT_TRUE(server.lastStatement(texts.column).has_value());
}

TEST_F(TableIdentityRebuildTest, ATypedStartWithStandsBeyondTheCopiedKeysAndIsAskedForAmongThem) {
    const QString options = " INCREMENT BY 5 MAXVALUE 9999 MINVALUE 1 NOCYCLE CACHE 50 ORDER))";
    struct Case {
        const char* name;
        qzo::db::Value key;  // the highest copied key from 1000 up
        int answer;          // to the question, 0 for none
        QString restart;     // the MODIFY after the copy, empty when nothing runs
    } const cases[] = {
        // Rows written before the copy runs may reach the start: the keys are
        // read again when the MODIFY runs.
        {"beyond the keys", qzo::db::Value(), 0,
         "DECLARE\n  MET NUMBER;\nBEGIN\n  SELECT MAX(EMPNO) INTO MET FROM SCOTT.EMP WHERE EMPNO >= 1000;\n"
         "  IF MET IS NULL THEN\n    EXECUTE IMMEDIATE 'ALTER TABLE SCOTT.EMP MODIFY (EMPNO GENERATED ALWAYS "
         "AS "
         "IDENTITY (START WITH 1000" +
             options +
             "';\n  ELSE\n    EXECUTE IMMEDIATE 'ALTER TABLE SCOTT.EMP MODIFY (EMPNO GENERATED ALWAYS AS "
             "IDENTITY (START WITH LIMIT VALUE" +
             options + "';\n  END IF;\nEND;"},
        {"among the keys, accepted", qzo::db::Value(1500), mb::IDYES,
         "ALTER TABLE SCOTT.EMP MODIFY (EMPNO GENERATED ALWAYS AS IDENTITY (START WITH LIMIT VALUE" +
             options},
        {"among the keys, declined", qzo::db::Value(1500), mb::IDNO, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmTable* w = OpenMoved("ALWAYS", "NO");
        CompileStartingAt1000(
            w, 2, c.key, c.answer,
            "次の列の START WITH は、戻す行の値と重なります（括弧内は重なる値）。\n"
            "EMPNO START WITH 1000 (1500)\n"
            "採番は戻した行の値の後から続けます（START WITH LIMIT VALUE）。よろしいですか？");
        const QStringList ran = RunStatements();
        if (c.restart.isEmpty()) {
            EXPECT_EQ(ran, QStringList());
            EXPECT_TRUE(w->Modified());
            continue;
        }
        ASSERT_EQ(ran.size(), 11);
        EXPECT_EQ(ran.at(2).toStdString(),
                  ("CREATE TABLE SCOTT.EMP\n(\n    ENAME" + Pad(26) + "VARCHAR2(10),\n    EMPNO" + Pad(26) +
                   "NUMBER GENERATED BY DEFAULT AS IDENTITY START WITH 1000" + QString(options).chopped(2) +
                   " NOT NULL\n)")
                      .toStdString());
        EXPECT_EQ(ran.at(6).toStdString(), c.restart.toStdString());
        EXPECT_FALSE(w->Modified());
    }
}

TEST_F(TableIdentityRebuildTest, AStartWithAmongTheTableKeysIsAskedForBeforeTheAlter) {
    // The server starts the generator again at the START WITH it is given:
    // below the table's keys the next insert meets one of them.
    const QString head =
        "ALTER TABLE SCOTT.EMP\nMODIFY(EMPNO" + Pad(26) + "NUMBER GENERATED ALWAYS AS IDENTITY ";
    struct Case {
        const char* name;
        qzo::db::Value key;  // the highest key from 1000 up
        int answer;          // to the question, 0 for none
        QString alter;       // empty when nothing runs
    } const cases[] = {
        {"beyond the keys", qzo::db::Value(), 0, head + "(START WITH 1000))"},
        {"among the keys, accepted", qzo::db::Value(1500), mb::IDYES, head + "(START WITH LIMIT VALUE))"},
        {"among the keys, declined", qzo::db::Value(1500), mb::IDNO, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmTable* w = OpenIdentity("ALWAYS", "NO");
        CompileStartingAt1000(w, 1, c.key, c.answer,
                              "次の列の START WITH は、表の行の値と重なります（括弧内は重なる値）。\n"
                              "EMPNO START WITH 1000 (1500)\n"
                              "採番は表の行の値の後から続けます（START WITH LIMIT VALUE）。よろしいですか？");
        EXPECT_EQ(Changes(), c.alter.isEmpty() ? QStringList() : QStringList({c.alter}));
        // Declined, the edit stays for another START WITH.
        if (c.alter.isEmpty()) {
            EXPECT_TRUE(w->grdColumn->Cells(tcDefault, 1).contains("START WITH 1000 "));
        }
    }
    // An unchanged START WITH asks nothing of the table.
    TfrmTable* w = OpenIdentity("ALWAYS", "NO");
    w->grdColumn->setCells(tcDefault, 1, QString(LoadedClause("ALWAYS")).replace("CACHE 50", "CACHE 100"));
    w->Compile();
    EXPECT_FALSE(server.lastStatement("TO_NUMBER(:START_WITH)").has_value());
    EXPECT_EQ(Changes(), QStringList({head + "(CACHE 100))"}));
}

TEST_F(TableIdentityRebuildTest, ARefusedStartBlockIsAFailedRunThatKeepsTheCopy) {
    // The block that reads the copied keys when it runs, refused: the run is
    // a failure, the backup copy stays and is named, the edit stays.
    TfrmTable* w = OpenMoved("ALWAYS", "NO");
    w->grdColumn->setCells(tcDefault, 2, QString(LoadedClause("ALWAYS")).replace("WITH 1 ", "WITH 1000 "));
    server.on("SELECT MAX(EMPNO) FROM SCOTT.EMP WHERE EMPNO >= TO_NUMBER(:START_WITH)")
        .returns({{"MAX(EMPNO)", FieldType::Number}}, {{qzo::db::Value()}});
    qzo::test::Rule& refused = server.onRegex("^DECLARE\n").fails(1031, "ORA-01031: insufficient privileges");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    const QStringList ran = RunStatements();
    ASSERT_EQ(ran.size(), 10);
    EXPECT_TRUE(ran.at(6).startsWith("DECLARE\n  MET NUMBER;\nBEGIN\n")) << ran.at(6).toStdString();
    EXPECT_FALSE(ran.contains("DROP TABLE SCOTT.COPY"));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().at(0).text.startsWith("退避テーブルが残っています。\nSCOTT.EMP_"));
    EXPECT_TRUE(w->Modified());
    refused.when([](const qzo::test::Call&) { return false; });
}
