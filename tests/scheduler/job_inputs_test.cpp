// What the job editor makes of its inputs without widgets: the change flags of
// an alter, the counted argument rows and their positions, and the date
// expressions of the run-time inputs.
#include "db/value.h"
#include "scheduler/job_inputs.h"
#include "scheduler/run_time_inputs.h"

#include <gtest/gtest.h>

using namespace qzo::scheduler;

TEST(JobChangeFlags, EachActionComparesItsOwnInputs) {
    // Holds an object name, a remote name and a file together, although one action uses just some
    // of them. A case can so change an input its action does not look at.
    TJobInputs base;
    base.type = "STORED_PROCEDURE";
    base.objSchema = "SCOTT";
    base.objObject = "P3";
    base.remote = "X@FAR";
    base.file = "/bin/true";
    struct Case {
        const char* name;
        // Gets both sides, so a case can move them to another action together and then change one
        // input on the new side. The difference is then the input and not the action.
        std::function<void(TJobInputs&, TJobInputs&)> set;  // now, old
        bool type, action, init;
    };
    const std::vector<Case> cases = {
        {"nothing", [](TJobInputs&, TJobInputs&) {}, false, false, false},
        {"procedure to package", [](TJobInputs& n, TJobInputs&) { n.option = TJobOption::Package; }, false,
         true, false},
        {"package renamed",
         [](TJobInputs& n, TJobInputs& o) {
             // Both sides are packages, which leaves the package name as the only difference. A
             // switch from procedure to package alone sets the action flag but not the argument
             // one.
             n.option = o.option = TJobOption::Package;
             n.objPackage = "PKG2";
         },
         false, true, true},
        {"to the named program", [](TJobInputs& n, TJobInputs&) { n.option = TJobOption::Program; }, true,
         true, true},
        {"to remote", [](TJobInputs& n, TJobInputs&) { n.option = TJobOption::Remote; }, false, true, false},
        {"remote renamed",
         [](TJobInputs& n, TJobInputs& o) {
             n.option = o.option = TJobOption::Remote;
             n.remote = "Y@FAR";
         },
         false, true, true},
        // Hidden inputs of another action are no change.
        {"remote text under the procedure radio", [](TJobInputs& n, TJobInputs&) { n.remote = "Y@FAR"; },
         false, false, false},
        {"chain renamed",
         [](TJobInputs& n, TJobInputs& o) {
             // For a chain the object name is the action, but a new name leaves the arguments
             // alone, unlike a new package, remote name or file.
             n.type = o.type = "CHAIN";
             n.objObject = "CH2";
         },
         false, true, false},
        {"executable file",
         [](TJobInputs& n, TJobInputs& o) {
             n.type = o.type = "EXECUTABLE";
             n.file = "/bin/false";
         },
         false, true, true},
        {"block text",
         [](TJobInputs& n, TJobInputs& o) {
             n.type = o.type = "PLSQL_BLOCK";
             n.sql = "NULL;";
         },
         false, true, false},
        {"another type", [](TJobInputs& n, TJobInputs&) { n.type = "EXECUTABLE"; }, true, true, true},
    };
    for (const Case& c : cases) {
        TJobInputs now = base, old = base;
        c.set(now, old);
        // Equal argument counts and no changed value, so the argument update flag must stay off in
        // every case whatever else changed.
        const TJobChangeFlags f = JobChangeFlags(now, old, 2, 2, false);
        EXPECT_EQ(f.typeChange, c.type) << c.name;
        EXPECT_EQ(f.actionChange, c.action) << c.name;
        EXPECT_EQ(f.argInit, c.init) << c.name;
        EXPECT_FALSE(f.argUpd) << c.name;
    }
    // Two separate reasons for an argument update with otherwise equal inputs: another count, 1
    // against 2, or a changed value with the counts equal.
    EXPECT_TRUE(JobChangeFlags(base, base, 1, 2, false).argUpd);
    EXPECT_TRUE(JobChangeFlags(base, base, 2, 2, true).argUpd);
}

TEST(JobArguments, CountedRowsKeepStoredPositionsAndNumberTheRest) {
    // Values are stored for positions 1 and 3 while three arguments are declared. The result has a
    // row for each stored value, so position 2 adds none, and the second row is left without a
    // name.
    const QVector<TArgRow> merged =
        MergedRows({{"STORED_PROCEDURE", "SCOTT.P3", "", 1, "VARCHAR2", "v1", "", "", ""},
                    {"STORED_PROCEDURE", "SCOTT.P3", "", 3, "VARCHAR2", "v3", "", "", ""}},
                   {{"A", 1, "NUMBER"}, {"B", 2, "VARCHAR2"}, {"C", 3, "DATE"}});
    ASSERT_EQ(merged.size(), 2);
    EXPECT_EQ(merged[1].name, QString());
    // The stored positions stay 1 and 3. Numbering the rows afresh would give the value "v3" to
    // the second argument.
    const TArgumentInf procedure = CountedArguments(TArgLayout::Procedure, merged);
    EXPECT_EQ(procedure.iArgumentNum, 2);
    EXPECT_EQ(procedure.wDetails[0].iPos, 1);
    EXPECT_EQ(procedure.wDetails[0].sName, QStringLiteral("A"));
    EXPECT_EQ(procedure.wDetails[1].iPos, 3);
    EXPECT_EQ(procedure.wDetails[1].sValue, QStringLiteral("v3"));

    // Remote values count only when given, numbered in grid order.
    const QVector<TArgRow> remote = {{"", "", "", "a", 0}, {"", "", "", "", 0}, {"", "", "", "c", 0}};
    const TArgumentInf values = CountedArguments(TArgLayout::Remote, remote);
    ASSERT_EQ(values.iArgumentNum, 2);
    EXPECT_EQ(values.wDetails[1].iPos, 2);
    EXPECT_EQ(values.wDetails[1].sValue, QStringLiteral("c"));
    EXPECT_EQ(CountedArguments(TArgLayout::Other, merged).iArgumentNum, 0);

    // Another row count makes every counted value a changed one.
    EXPECT_FALSE(CountedValueChanged(TArgLayout::Remote, remote, remote));
    // The two rows that are left are equal to the old ones; the missing third row is enough to
    // report a change.
    EXPECT_TRUE(CountedValueChanged(TArgLayout::Remote, remote, remote.mid(0, 2)));
    QVector<TArgRow> edited = remote;
    // Filling in an empty value counts as a change, since the row now takes part.
    edited[1].value = "b";
    EXPECT_TRUE(CountedValueChanged(TArgLayout::Remote, edited, remote));
    edited = remote;
    // A remote argument is passed by position, so a different name with the same value is no
    // change.
    edited[0].name = "ignored";
    EXPECT_FALSE(CountedValueChanged(TArgLayout::Remote, edited, remote));
}

TEST(RunTimeInputs, DateExpressionsWriteTheMasksOwnLayout) {
    qzo::db::OraDateTime d = qzo::db::OraDateTime::fromParts(QDate(2027, 1, 2), QTime(3, 4, 5));
    // The preset form writes the date with slashes and the region name, the stored form below with
    // dashes and an offset. Text and mask must agree within each call, as Oracle reads one through
    // the other.
    EXPECT_EQ(
        PresetDateExpression(qzo::db::Value(d), "Europe/Berlin"),
        QStringLiteral("TO_TIMESTAMP_TZ('2027/01/02 03:04:05 Europe/Berlin','YYYY/MM/DD HH24:MI:SS TZR')"));
    // Date and time come from the value; the offset -05:00 can come from the text alone, because
    // the value was built without one.
    EXPECT_EQ(StoredDateExpression(qzo::db::Value(d), "02-JAN-27 03.04.05.000000 AM -05:00"),
              QStringLiteral("TO_TIMESTAMP_TZ('2027-01-02 03:04:05 -05:00','YYYY-MM-DD HH24:MI:SS TZR')"));
    // Without a date there is no expression at all, whatever the text says.
    EXPECT_EQ(StoredDateExpression(qzo::db::Value(), "ignored"), QString());
    // A schedule type without an entry of its own falls back to immediate.
    EXPECT_EQ(RunTimeTypeOf("WINDOW"), rttIMMEDIATE);
    EXPECT_EQ(RunTimeTypeOf(RunTimeText(rttFILEWATCHER)), rttFILEWATCHER);
}
