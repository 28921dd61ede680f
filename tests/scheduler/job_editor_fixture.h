/*
 * Scripts the answers a job editor gets from the test server and builds the call lines its output
 * is compared with. SetUp registers what the tests share: the session clock, the existence probes
 * and the parameter lists. A test then describes a job through Job, opens it with Open and works
 * on the widget, with AnswerChecks called before the step that raises a question. GridRows, asked
 * and boxes show what the editor did. The line builders return string lists, so they can be
 * chained into one expected block.
 */
#pragma once
// The job editor's test bench: a small data dictionary on the scripted server
// (users, packages, procedures with their parameters, chains, programs with
// their arguments), the job rows the editor reads, and the questions with
// check boxes answered.

#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "db/value.h"
#include "scheduler/job_editor.h"
#include "scheduler_editor_fixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>

#include <map>

namespace qzo::scheduler::test {

using qzo::test::FieldType;

// The value bound to name in a call.
inline QString BindOf(const qzo::test::Call& c, const char* name) {
    // Takes the first value of the first bind with that name. A bind without values is passed over
    // like a missing one, and both end in a null string, so a probe comparing it just finds no
    // match.
    for (const auto& b : c.binds)
        if (b.name == QLatin1String(name) && !b.values.empty())
            return b.values.front().toString();
    return QString();
}

class JobEditorTest : public SchedulerEditorTest {
protected:
    // What the date inputs are preset to: the session time of the bench.
    const QString kPreset =
        QStringLiteral("TO_TIMESTAMP_TZ('2026/12/18 08:05:09 +09:00','YYYY/MM/DD HH24:MI:SS TZR')");
    // A job as the single-job query gives it: column name -> value.
    using JobRow = std::map<QString, qzo::db::Value>;
    // A stored argument: position (0 for the job's row without one), value,
    // and the program argument's name, type and default at that position.
    struct StoredArg {
        // The defaults are null strings, and null differs from empty here: Job turns a null string
        // into a database null but keeps an empty one as an empty value.
        StoredArg(int p, const QString& v, const QString& name = {}, const QString& type = {},
                  const QString& def = {})
            : pos(p), value(v), prgName(name), prgType(type), prgDefault(def) {}
        int pos;
        QString value;
        QString prgName, prgType, prgDefault;
    };

    void SetUp() override {
        SchedulerEditorTest::SetUp();
        // The date, time and offset must stay in step with kPreset, which spells out the same
        // moment as text.
        server.on(QStringLiteral("SELECT CURRENT_DATE,SESSIONTIMEZONE FROM DUAL"))
            .returns({{"CURRENT_DATE", FieldType::Date}, {"SESSIONTIMEZONE", FieldType::Varchar2}},
                     {{qzo::db::Value(qzo::db::OraDateTime::fromParts(QDate(2026, 12, 18), QTime(8, 5, 9))),
                       "+09:00"}});
        Probe(QStringLiteral("SELECT USERNAME FROM ALL_USERS WHERE USERNAME = :SCHEMA"),
              [](const qzo::test::Call& c) {
                  return QStringList{"SCOTT", "HR"}.contains(BindOf(c, "SCHEMA"));
              });
        Probe(QStringLiteral("SELECT OBJECT_NAME FROM ALL_PROCEDURES WHERE OWNER = :SCHEMA AND OBJECT_NAME = "
                             ":OBJNM AND OBJECT_TYPE = 'PACKAGE'"),
              [](const qzo::test::Call& c) {
                  // Owner and name are joined with a dot and compared as they are, so the case has
                  // to match: pkg is not found, PKG is.
                  return BindOf(c, "SCHEMA") + "." + BindOf(c, "OBJNM") == "SCOTT.PKG";
              });
        Probe(QStringLiteral("SELECT OBJECT_NAME FROM ALL_PROCEDURES WHERE OWNER = :SCHEMA AND OBJECT_NAME = "
                             ":OBJNM AND PROCEDURE_NAME = :PRCNM AND OBJECT_TYPE = 'PACKAGE'"),
              [](const qzo::test::Call& c) {
                  return BindOf(c, "SCHEMA") + "." + BindOf(c, "OBJNM") + "." + BindOf(c, "PRCNM") ==
                         "SCOTT.PKG.RUN";
              });
        Probe(QStringLiteral("SELECT OBJECT_NAME FROM ALL_PROCEDURES WHERE OWNER = :SCHEMA AND OBJECT_NAME = "
                             ":OBJNM AND OBJECT_TYPE = 'PROCEDURE'"),
              [](const qzo::test::Call& c) {
                  const QString n = BindOf(c, "SCHEMA") + "." + BindOf(c, "OBJNM");
                  // Both procedures exist, but of the two only SCOTT.P3 has parameter rows
                  // scripted below.
                  return n == "HR.LOAD" || n == "SCOTT.P3";
              });
        Probe(
            QStringLiteral(
                "SELECT CHAIN_NAME FROM ALL_SCHEDULER_CHAINS WHERE OWNER = :SCHEMA AND CHAIN_NAME = :OBJNM"),
            [](const qzo::test::Call& c) {
                return BindOf(c, "SCHEMA") + "." + BindOf(c, "OBJNM") == "SCOTT.CH1";
            });
        // Declared parameters: SCOTT.P3 (A, B, C) and the package procedure PKG.RUN (X).
        server.onFragment(QStringLiteral("INNER JOIN ALL_ARGUMENTS"))
            .when([](const qzo::test::Call& c) { return BindOf(c, "NAME") == "P3"; })
            .returns(DeclaredColumns(), {{"SCOTT", "P3", nullptr, "A", 1, "NUMBER"},
                                         {"SCOTT", "P3", nullptr, "B", 2, "VARCHAR2"},
                                         {"SCOTT", "P3", nullptr, "C", 3, "DATE"}});
        // Both parameter answers hang on the same fragment and are told apart by the bound NAME
        // alone. The owner is not looked at, so a PKG of another schema would get these rows too.
        server.onFragment(QStringLiteral("INNER JOIN ALL_ARGUMENTS"))
            .when([](const qzo::test::Call& c) { return BindOf(c, "NAME") == "PKG"; })
            .returns(DeclaredColumns(), {{"SCOTT", "PKG", "RUN", "X", 1, "NUMBER"}});
        // The arguments of the program SCOTT.PG.
        server.onFragment(QStringLiteral("FROM ALL_SCHEDULER_PROGRAM_ARGS WHERE"))
            .when([](const qzo::test::Call& c) { return BindOf(c, "NAME") == "PG"; })
            .returns(
                {{"OWNER", FieldType::Varchar2},
                 {"PROGRAM_NAME", FieldType::Varchar2},
                 {"ARGUMENT_NAME", FieldType::Varchar2},
                 {"ARGUMENT_POSITION", FieldType::Number},
                 {"ARGUMENT_TYPE", FieldType::Varchar2},
                 {"DEFAULT_VALUE", FieldType::Varchar2}},
                {{"SCOTT", "PG", "P1", 1, "NUMBER", "10"}, {"SCOTT", "PG", "P2", 2, "VARCHAR2", nullptr}});
    }

    // The order has to match the cells of the parameter rows in SetUp. PROCEDURE_NAME is null for
    // a standalone procedure and filled for a packaged one.
    static std::vector<qzo::db::ColumnInfo> DeclaredColumns() {
        return {{"OWNER", FieldType::Varchar2},          {"OBJECT_NAME", FieldType::Varchar2},
                {"PROCEDURE_NAME", FieldType::Varchar2}, {"ARGUMENT_NAME", FieldType::Varchar2},
                {"POSITION", FieldType::Number},         {"DATA_TYPE", FieldType::Varchar2}};
    }

    // Registers two answers for one statement: no rows as the general case, and one row for the
    // calls that found accepts. A new object is made known by widening the condition, not by
    // adding data.
    void Probe(const QString& sql, std::function<bool(const qzo::test::Call&)> found) {
        server.on(sql).returns({{"NAME", FieldType::Varchar2}}, {});
        server.on(sql).when(std::move(found)).returns({{"NAME", FieldType::Varchar2}}, {{"X"}});
    }

    // A moment in December 2026 at a full hour, with the zone set by hand: 540 minutes are +09:00,
    // the session's offset. Date(20, 9) is 2026-12-20 09:00:00 +09:00.
    static qzo::db::Value Date(int day, int hour) {
        qzo::db::OraDateTime d = qzo::db::OraDateTime::fromParts(QDate(2026, 12, day), QTime(hour, 0, 0));
        d.hasTz = true;
        d.tzMinutes = 540;
        return qzo::db::Value(d);
    }

    // The job `name` exists with these columns; others are null. A PL/SQL
    // block run at once unless told otherwise.
    void Job(const QString& name, JobRow row, const QList<StoredArg>& args = {}) {
        // The result columns in order. The two TO_CHAR columns are not derived from the dates, so
        // a test that sets START_DATE and needs its text must give TO_CHAR(START_DATE) as well.
        static const char* columns[] = {"OWNER",
                                        "JOB_NAME",
                                        "JOB_STYLE",
                                        "PROGRAM_OWNER",
                                        "PROGRAM_NAME",
                                        "JOB_TYPE",
                                        "JOB_ACTION",
                                        "NUMBER_OF_ARGUMENTS",
                                        "SCHEDULE_OWNER",
                                        "SCHEDULE_NAME",
                                        "SCHEDULE_TYPE",
                                        "START_DATE",
                                        "REPEAT_INTERVAL",
                                        "EVENT_QUEUE_OWNER",
                                        "EVENT_QUEUE_NAME",
                                        "EVENT_QUEUE_AGENT",
                                        "EVENT_CONDITION",
                                        "FILE_WATCHER_OWNER",
                                        "FILE_WATCHER_NAME",
                                        "END_DATE",
                                        "JOB_CLASS",
                                        "ENABLED",
                                        "AUTO_DROP",
                                        "NEXT_RUN_DATE",
                                        "STATE",
                                        "COMMENTS",
                                        "TO_CHAR(START_DATE)",
                                        "TO_CHAR(END_DATE)"};
        const JobRow defaults = {{"OWNER", "SCOTT"},
                                 {"JOB_NAME", name},
                                 {"JOB_STYLE", "REGULAR"},
                                 {"JOB_TYPE", "PLSQL_BLOCK"},
                                 {"JOB_ACTION", "NULL;"},
                                 {"NUMBER_OF_ARGUMENTS", 0},
                                 {"SCHEDULE_TYPE", "IMMEDIATE"},
                                 {"ENABLED", "FALSE"},
                                 {"AUTO_DROP", "TRUE"},
                                 {"STATE", "DISABLED"}};
        // emplace leaves a key that is already there, so the test's values win over the defaults.
        // A default can be switched off by passing the column with a null value. A key that is not
        // among the columns above is dropped without notice.
        for (const auto& [k, v] : defaults)
            row.emplace(k, v);
        std::vector<qzo::db::ColumnInfo> info;
        qzo::test::Row values;
        for (const char* c : columns) {
            const QString col = QString::fromLatin1(c);
            FieldType type = FieldType::Varchar2;
            if (col == "START_DATE" || col == "END_DATE" || col == "NEXT_RUN_DATE")
                type = FieldType::TimestampTZ;
            else if (col == "NUMBER_OF_ARGUMENTS")
                type = FieldType::Number;
            info.push_back({col, type});
            auto it = row.find(col);
            values.push_back(it == row.end() ? qzo::db::Value() : it->second);
        }
        // The fragment is the end of the select list, which sets the single-job query apart from
        // other reads of the same view.
        Exists(QStringLiteral("TO_CHAR(END_DATE) FROM ALL_SCHEDULER_JOBS"), name).returns(info, {values});
        // The stored arguments: one row without argument columns when there are none.
        std::vector<qzo::test::Row> stored;
        // The six job columns that open each stored row. They are read after the defaults were
        // merged in, so both queries agree on the job.
        const auto head = [&] {
            qzo::test::Row r;
            for (const char* c :
                 {"OWNER", "JOB_NAME", "PROGRAM_OWNER", "PROGRAM_NAME", "JOB_TYPE", "JOB_ACTION"}) {
                auto it = row.find(QString::fromLatin1(c));
                r.push_back(it == row.end() ? qzo::db::Value() : it->second);
            }
            return r;
        };
        const auto text = [](const QString& s) { return s.isNull() ? qzo::db::Value() : qzo::db::Value(s); };
        if (args.isEmpty()) {
            qzo::test::Row r = head();
            // Eight nulls after the six job columns fill the 14 columns declared below, as an
            // outer join without a match would.
            for (int i = 0; i < 8; ++i)
                r.push_back(qzo::db::Value());
            stored.push_back(r);
        }
        // The job's argument comes first, then the program's. StoredArg(1, "5", "P1", "NUMBER",
        // "10") adds null, 1, VARCHAR2, 5, P1, 1, NUMBER, 10. Without a program argument name the
        // program's position is null too.
        for (const StoredArg& a : args) {
            qzo::test::Row r = head();
            r.push_back(qzo::db::Value());
            r.push_back(a.pos);
            r.push_back("VARCHAR2");
            r.push_back(text(a.value));
            r.push_back(text(a.prgName));
            r.push_back(a.prgName.isEmpty() ? qzo::db::Value() : qzo::db::Value(a.pos));
            r.push_back(text(a.prgType));
            r.push_back(text(a.prgDefault));
            stored.push_back(r);
        }
        // ARGUMENT_NAME, ARGUMENT_POSITION and ARGUMENT_TYPE occur twice, first for the job and
        // then for the program. Only their place tells them apart, so the order here and in the
        // rows above must not change.
        Exists(QStringLiteral("ALL_SCHEDULER_JOB_ARGS"), name)
            .returns({{"OWNER", FieldType::Varchar2},
                      {"JOB_NAME", FieldType::Varchar2},
                      {"PROGRAM_OWNER", FieldType::Varchar2},
                      {"PROGRAM_NAME", FieldType::Varchar2},
                      {"JOB_TYPE", FieldType::Varchar2},
                      {"JOB_ACTION", FieldType::Varchar2},
                      {"ARGUMENT_NAME", FieldType::Varchar2},
                      {"ARGUMENT_POSITION", FieldType::Number},
                      {"ARGUMENT_TYPE", FieldType::Varchar2},
                      {"VALUE", FieldType::Varchar2},
                      {"ARGUMENT_NAME", FieldType::Varchar2},
                      {"ARGUMENT_POSITION", FieldType::Number},
                      {"ARGUMENT_TYPE", FieldType::Varchar2},
                      {"DEFAULT_VALUE", FieldType::Varchar2}},
                     stored);
    }

    // The owner is fixed to SCOTT, as in the default row of Job and in the line builders below.
    TfrmJob* Open(const QString& name) { return TfrmJob::Open(form.get(), QStringLiteral("SCOTT"), name); }

    // The grid's data rows as "name|type|default|value" (columns the layout has).
    static QStringList GridRows(TfrmJob* w) {
        // Row 0 is the heading and is skipped. Empty cells keep their bars, so an argument without
        // a value reads P1|NUMBER|10| in a layout of four columns.
        QStringList rows;
        for (int r = 1; r < w->grdArgument->RowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < w->grdArgument->ColCount(); ++c)
                cells << w->grdArgument->Cells(c, r);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Answers a question with check boxes: the button, the boxes' states; the
    // text and the boxes' captions are recorded.
    void AnswerChecks(qzo::test::ScriptedResponder& responder, int button, QList<bool> states) {
        // The lambda runs later, when the dialog is up, so this must be called before the action
        // that asks. Button and states are copied; the fixture is held by pointer and must still
        // exist then.
        responder.answerDialog([this, button, states](QDialog* d) {
            asked = d->findChild<QLabel*>(QStringLiteral("Message"))->text().trimmed();
            boxes.clear();
            // The boxes are named Check0, Check1 and so on, and the first missing number ends the
            // search. A box beyond the end of states is unchecked: with {true} and two boxes, the
            // second is cleared.
            for (int i = 0;; ++i) {
                auto* check = d->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i));
                if (!check)
                    break;
                boxes << check->text();
                check->setChecked(states.value(i));
            }
            return button;
        });
    }
    // Both hold the last dialog answered through AnswerChecks, since each run overwrites them.
    QString asked;
    QStringList boxes;

    // The calls of a compile's block, line by line, on SCOTT.name.
    static QStringList Set(const QString& name, const char* attribute, const QString& value,
                           const QString& value2 = QString()) {
        // The value is pasted as it stands, so the caller supplies the quotes for a string and
        // leaves them off for an expression or a boolean.
        QStringList l = {"DBMS_SCHEDULER.SET_ATTRIBUTE(", " NAME      =>  'SCOTT." + name + "'",
                         QStringLiteral(",ATTRIBUTE =>  '%1'").arg(QLatin1String(attribute)),
                         ",VALUE     =>  " + value};
        // A null value2 leaves the line out; an empty but non-null string would still add it.
        if (!value2.isNull())
            l << ",VALUE2    =>  " + value2;
        return l << ");";
    }
    static QStringList SetNull(const QString& name, const char* attribute) {
        return {"DBMS_SCHEDULER.SET_ATTRIBUTE_NULL(", " NAME      =>  'SCOTT." + name + "'",
                QStringLiteral(",ATTRIBUTE =>  '%1'").arg(QLatin1String(attribute)), ");"};
    }
    // Unlike Set, this puts the quotes around the value itself. It does not double quotes inside,
    // so such a value has to be passed already doubled.
    static QStringList ArgValue(const QString& name, int pos, const QString& value) {
        return {"DBMS_SCHEDULER.SET_JOB_ARGUMENT_VALUE(", " JOB_NAME          =>  'SCOTT." + name + "'",
                ",ARGUMENT_POSITION =>  " + QString::number(pos), ",ARGUMENT_VALUE    =>  '" + value + "'",
                ");"};
    }
    static QStringList ArgReset(const QString& name, int pos) {
        return {"DBMS_SCHEDULER.RESET_JOB_ARGUMENT_VALUE(", " JOB_NAME          =>  'SCOTT." + name + "'",
                ",ARGUMENT_POSITION =>  " + QString::number(pos), ");"};
    }
    // The block that clears a job attribute only while the dictionary holds it.
    static QStringList ClearIfSet(const QString& name, const char* variable, const char* column) {
        // The check runs on the server when the block is executed, not when the text is built. The
        // column name serves as the attribute name too, so this fits attributes spelled like their
        // column. SetNull's four lines sit inside the IF, ten lines in all.
        const QString var = QLatin1String(variable), col = QLatin1String(column);
        return QStringList{"DECLARE  " + var + " SYS.ALL_SCHEDULER_JOBS." + col + "%TYPE;", "   BEGIN",
                           "     SELECT " + col + " INTO " + var +
                               " FROM SYS.ALL_SCHEDULER_JOBS WHERE OWNER = 'SCOTT' AND JOB_NAME = '" + name +
                               "';",
                           "     IF " + var + " IS NOT NULL THEN"} +
               SetNull(name, column) + QStringList{"     END IF;", "   END;"};
    }
    // The procedure is passed by name, so the same lines serve ENABLE and DISABLE. No blank line
    // is added at the end; a caller that expects one appends it.
    static QStringList Enable(const QString& procedure, const QString& name) {
        return {"DBMS_SCHEDULER." + procedure + "(", " name             => 'SCOTT." + name + "'", ");"};
    }
};

}  // namespace qzo::scheduler::test
