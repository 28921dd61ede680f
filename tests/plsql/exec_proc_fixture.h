#pragma once
// A runner window on a connection window of the scripted server, with helpers
// for the dictionary rows it reads and a dump of its parameter tree.

#include "connection/connection_fixture.h"

#include "app/options.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/tree_view.h"
#include "platform/dialogs.h"
#include "plsql/debug_run.h"
#include "plsql/debug_sql.h"
#include "plsql/exec_proc.h"
#include "plsql/exec_trigger_sql.h"
#include "support/dialog_responder.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <map>

// Waits, the events going on, until done() holds or ms have passed; done() then.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
    for (int waited = 0; !done() && waited < ms; waited += 10)
        QTest::qWait(10);
    return done();
}

// Readable failures for texts and lists of texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using qzo::db::FieldType;
using qzo::db::Value;
using qzo::plsql::TfrmExecProc;
using qzo::test::Row;

inline const QString kSqlLenSem =
    QStringLiteral("SELECT PARAMETER, VALUE FROM V$NLS_PARAMETERS WHERE  PARAMETER = 'NLS_LENGTH_SEMANTICS'");
inline const QString kSqlProbe = QStringLiteral("BEGIN\n  DBMS_DEBUG.PROBE_VERSION(:MAJOR, :MINOR);\nEND;");
inline const QString kSqlGetLine = QStringLiteral("BEGIN\n  DBMS_OUTPUT.GET_LINE(:LINE, :STATUS);\nEND;");
inline const QString kArgColumns = QStringLiteral(
    "SELECT POSITION, SEQUENCE, ARGUMENT_NAME, DATA_TYPE, DEFAULT_VALUE, IN_OUT, DATA_LEVEL, DATA_LENGTH, "
    "DATA_PRECISION, DATA_SCALE, TYPE_OWNER, TYPE_NAME, TYPE_SUBNAME, CHAR_USED, DEFAULTED FROM "
    "ALL_ARGUMENTS ");

// What a question with check boxes showed.
struct CheckQuestion {
    QString text;
    QStringList captions;
    QList<bool> states;  // as the question came up
};

// Answers a ShowMessageDlgCheck question: ticks the boxes as given, returns result.
inline std::function<int(QDialog*)> answerChecks(int result, QList<bool> ticks, CheckQuestion* seen) {
    return [result, ticks, seen](QDialog* d) {
        if (auto* label = d->findChild<QLabel*>(QStringLiteral("Message")))
            seen->text = label->text();
        for (int i = 0;; ++i) {
            auto* box = d->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i));
            if (!box)
                break;
            seen->captions << box->text();
            seen->states << box->isChecked();
            if (i < ticks.size())
                box->setChecked(ticks[i]);
        }
        return result;
    };
}

// One row of ALL_ARGUMENTS.
struct Arg {
    int position;
    const char* name;
    const char* type;
    const char* inOut = "IN";
    int level = 0;
    Value length = {};
    Value precision = {};
    Value scale = {};
    const char* typeOwner = "";
    const char* typeName = "";
    const char* typeSub = "";
    Value defaultValue = {};
    const char* defaulted = "N";
};

class ExecProcTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        if (version() != QLatin1String("12.1.0.2.0"))
            restartServer(version(), 55, QStringLiteral("SCOTT"));
        qzo::app::G_Option.OutputBuf = 20000;
        qzo::app::G_Option.UseLowerName = false;
        m_debugMode = qzo::app::G_bDebugMode;
        qzo::app::G_bDebugMode = false;
        cw = open();
        server->on(kSqlLenSem)
            .returns({{"PARAMETER", FieldType::Varchar2}, {"VALUE", FieldType::Varchar2}},
                     {{"NLS_LENGTH_SEMANTICS", lengthSemantics()}});
        server->on(kSqlProbe).setsOut("MAJOR", 2).setsOut("MINOR", 2);
        server->setStrict(true);
        server->clearLog();
    }
    void TearDown() override {
        qzo::app::G_bDebugMode = m_debugMode;
        ConnectionTest::TearDown();
    }

    virtual QString version() const { return QStringLiteral("12.1.0.2.0"); }
    virtual QString lengthSemantics() const { return QStringLiteral("BYTE"); }

    static std::vector<Row> argRows(const std::vector<Arg>& args) {
        std::vector<Row> rows;
        int seq = 1;
        for (const Arg& a : args)
            rows.push_back({a.position, seq++, a.name[0] ? Value(a.name) : Value(), a.type, a.defaultValue,
                            a.inOut, a.level, a.length, a.precision, a.scale,
                            a.typeOwner[0] ? Value(a.typeOwner) : Value(),
                            a.typeName[0] ? Value(a.typeName) : Value(),
                            a.typeSub[0] ? Value(a.typeSub) : Value(), Value(), a.defaulted});
        return rows;
    }
    static std::vector<qzo::db::ColumnInfo> argColumns() {
        return {{"POSITION", FieldType::Number},        {"SEQUENCE", FieldType::Number},
                {"ARGUMENT_NAME", FieldType::Varchar2}, {"DATA_TYPE", FieldType::Varchar2},
                {"DEFAULT_VALUE", FieldType::Long},     {"IN_OUT", FieldType::Varchar2},
                {"DATA_LEVEL", FieldType::Number},      {"DATA_LENGTH", FieldType::Number},
                {"DATA_PRECISION", FieldType::Number},  {"DATA_SCALE", FieldType::Number},
                {"TYPE_OWNER", FieldType::Varchar2},    {"TYPE_NAME", FieldType::Varchar2},
                {"TYPE_SUBNAME", FieldType::Varchar2},  {"CHAR_USED", FieldType::Varchar2},
                {"DEFAULTED", FieldType::Varchar2}};
    }
    // What the attribute query of an object argument selects.
    static std::vector<qzo::db::ColumnInfo> attributeColumns() {
        return {{"ATTR_NAME", FieldType::Varchar2}, {"ATTR_TYPE_NAME", FieldType::Varchar2},
                {"LENGTH", FieldType::Number},      {"PRECISION", FieldType::Number},
                {"SCALE", FieldType::Number},       {"CHAR_USED", FieldType::Varchar2}};
    }
    // The argument query of a standalone program from 12.1.
    static QString procArgsSql(const QString& name, const QString& schema = QStringLiteral("SCOTT")) {
        return kArgColumns +
               QStringLiteral("WHERE OWNER = '%1' AND (PACKAGE_NAME IS NULL OR PACKAGE_NAME = "
                              "OBJECT_NAME) AND OBJECT_NAME = '%2' AND SEQUENCE > 0 ORDER BY SEQUENCE")
                   .arg(schema, name);
    }
    void answerArgs(const QString& sql, const std::vector<Arg>& args) {
        server->on(sql).returns(argColumns(), argRows(args));
    }

    TfrmExecProc* openRunner(const QString& name, int type, const QString& schema = QStringLiteral("SCOTT")) {
        runner = TfrmExecProc::Create(cw, schema, name, type);
        return runner;
    }

    // "text|type|value|decl|image", indented by two blanks per level.
    QStringList tree() const {
        QStringList out;
        for (QTreeWidgetItemIterator it(runner->lstParam); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
                ++depth;
            out << QString(depth * 2, QLatin1Char(' ')) + QStringList{(*it)->text(0), (*it)->text(1),
                                                                      (*it)->text(2), (*it)->text(3),
                                                                      (*it)->data(0, Qt::UserRole).toString()}
                                                              .join(QLatin1Char('|'));
        }
        return out;
    }
    QTreeWidgetItem* item(int index) const {
        int i = 0;
        for (QTreeWidgetItemIterator it(runner->lstParam); *it; ++it, ++i)
            if (i == index)
                return *it;
        return nullptr;
    }
    int runners() const {
        int n = 0;
        for (QMdiSubWindow* child : host->area.subWindowList())
            n += qobject_cast<TfrmExecProc*>(child->widget()) ? 1 : 0;
        return n;
    }
    // Clicks 実行 for a block the server answers (a rule the test gave) on a
    // run that writes no DBMS_OUTPUT line, and checks what reached the server.
    void runWithoutOutput(const QString& block) {
        const QString enable = QStringLiteral("BEGIN DBMS_OUTPUT.ENABLE(20000); END;");
        const QString disable = QStringLiteral("BEGIN DBMS_OUTPUT.DISABLE; END;");
        server->on(enable);
        server->on(kSqlGetLine).setsOut("STATUS", Value(1));
        server->on(disable);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(qzo::platform::mb::IDOK);
        QTest::mouseClick(runner->btnExec, Qt::LeftButton);
        EXPECT_EQ(ran(), (QStringList{enable, block, kSqlGetLine, disable}));
    }
    // Clicks the button and expects the run refused with the one message,
    // nothing sent but the statements given (an expression's evaluation).
    void expectRunRefused(QToolButton* button, const QString& message, const QStringList& sent = {}) {
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        responder.answer(qzo::platform::mb::IDOK);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(ran(), sent) << "nothing of the run is sent";
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().first().text, message);
    }
    // What the trigger runner reads when it opens: the trigger's event and the
    // columns of its table, by default one NUMBER column A.
    void answerTrigger(const char* event, const std::vector<Row>& columns = {
                                              {"A", "NUMBER", 22, nullptr, nullptr, 0, nullptr}}) {
        server->on(QString::fromLatin1(qzo::plsql::kSqlTriggerEvent))
            .returns({{"TRIGGERING_EVENT", FieldType::Varchar2}}, {{event}});
        server->on(QString::fromLatin1(qzo::plsql::kSqlTableColumns))
            .returns({{"COLUMN_NAME", FieldType::Varchar2},
                      {"DATA_TYPE", FieldType::Varchar2},
                      {"DATA_LENGTH", FieldType::Number},
                      {"DATA_PRECISION", FieldType::Number},
                      {"DATA_SCALE", FieldType::Number},
                      {"CHAR_LENGTH", FieldType::Number},
                      {"CHAR_USED", FieldType::Varchar2}},
                     columns);
    }

    // A debug run's start on the main session and the debugger's, up to where
    // the debugger waits for the user (its synchronisation times out).
    void answerDebugStart() {
        namespace sql = qzo::plsql::debug_sql;
        server->on(QString::fromLatin1(qzo::plsql::kSqlInitialize)).setsOut("RET", Value("S1"));
        server->on(QString::fromLatin1(qzo::plsql::kSqlDebugTimeout));
        server->on(QString::fromLatin1(qzo::plsql::kSqlDebugOn));
        server->on(sql::DefaultTimeout10());
        server->on(sql::AttachSession(QStringLiteral("S1")));
        server->on(sql::Synchronize()).setsOut("RET", 31);
        server->on(sql::DetachSession());
    }

    // The types of a call's binds, by their names.
    template <class Call> static std::map<QString, FieldType> bindTypes(const Call& call) {
        std::map<QString, FieldType> types;
        for (const qzo::db::Bind& b : call.binds)
            types[b.name] = b.type;
        return types;
    }

    // The statements since the log was cleared, without the dictionary's.
    QStringList ran() const { return server->statements(); }

    qzo::connection::TfrmObject* cw = nullptr;
    TfrmExecProc* runner = nullptr;
    bool m_debugMode = false;
};

// Tests of debug runs: no question before a run and no compile unless the test
// asks for them; the options come back after the test.
class DebugOptionsTest : public ExecProcTest {
protected:
    void SetUp() override {
        ExecProcTest::SetUp();
        m_options = qzo::app::G_Option;
        qzo::app::G_Option.DebugDialog = false;
        qzo::app::G_Option.DebugCompile = false;
    }
    void TearDown() override {
        qzo::app::G_Option.DebugDialog = m_options.DebugDialog;
        qzo::app::G_Option.DebugCompile = m_options.DebugCompile;
        ExecProcTest::TearDown();
    }
    qzo::app::TqzOption m_options;
};
