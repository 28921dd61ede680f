#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"
#include "support/select_list.h"

#include <gtest/gtest.h>

using namespace qzo::scheduler;
using qzo::test::SelectListNames;

namespace {

QStringList Names(std::span<const char* const> columns) {
    QStringList names;
    for (const char* name : columns)
        names << QString::fromLatin1(name);
    return names;
}

// A bare NULL stands for a column the release does not have: the reader skips it there.
bool SameColumns(const QStringList& selected, const QStringList& constants) {
    if (selected.size() != constants.size())
        return false;
    for (int i = 0; i < selected.size(); ++i)
        if (selected.at(i) != constants.at(i) && selected.at(i) != QLatin1String("NULL"))
            return false;
    return true;
}

}  // namespace

TEST(JobColumns, SelectListNamesReadAliasesReferencesAndExpressions) {
    const struct {
        const char* sql;
        QStringList names;
    } cases[] = {
        {" SELECT T.OWNER,       'X'   AS JOB_STYLE,       TO_CHAR(END_DATE),       NVL(A, ',') ERROR#"
         ",       NULL FROM   V WHERE A IN (1, 2)",
         {"OWNER", "JOB_STYLE", "TO_CHAR(END_DATE)", "ERROR#", "NULL"}},
        {"SELECT A.VALUE + B.VALUE, 'a, b' AS \"X\", CASE WHEN A = 1 THEN 'Y' END\n  FROM (SELECT 1, 2 FROM "
         "DUAL) A",
         {"A.VALUE+B.VALUE", "X", "CASEWHENA=1THEN'Y'END"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SelectListNames(QString::fromLatin1(c.sql)), c.names) << c.sql;
}

// Every release's text of a kind has exactly the columns its constants name, in
// their order: a column added to, dropped from or moved in one text fails here.
TEST(JobColumns, EveryTextOfAKindHasTheColumnsOfItsConstants) {
    int checked = 0;
    for (int kind = sqlSelListJob; kind <= sqlSelWindows; ++kind) {
        const QStringList constants = Names(JobQueryColumns(kind));
        if (constants.isEmpty())
            continue;
        const QStringList texts = JobQueryTexts(kind);
        ASSERT_FALSE(texts.isEmpty()) << kind;
        for (const QString& text : texts) {
            const QStringList selected = SelectListNames(text);
            EXPECT_TRUE(SameColumns(selected, constants))
                << kind << ": " << selected.join(u' ').toStdString()
                << "\n  constants: " << constants.join(u' ').toStdString();
            ++checked;
        }
    }
    EXPECT_GE(checked, 17);

    // The check itself sees a column slipped into a text.
    QString job = JobQueryTexts(sqlSelJob).first();
    job.replace(QLatin1String(",       JOB_CLASS"), QLatin1String(",       INSTANCE_ID,       JOB_CLASS"));
    EXPECT_FALSE(SameColumns(SelectListNames(job), Names(JobQueryColumns(sqlSelJob))));
}

// The job list, the chain's rule and step lists and the group's candidate lists
// read an object's owner and name from the first two columns.
TEST(JobColumns, ObjectListsBeginWithOwnerAndName) {
    const int kinds[] = {sqlSelListJob,       sqlSelListJobCls,      sqlSelListProgram,
                         sqlSelListSchedule,  sqlSelListCredentials, sqlSelListFileWatcher,
                         sqlSelListDBConnect, sqlSelListGroup,       sqlSelListChain,
                         sqlSelListRule,      sqlSelListStep,        sqlSelDBDests,
                         sqlSelExternalDests, sqlSelWindows};
    for (int kind : kinds) {
        for (const QString& text : JobQueryTexts(kind)) {
            const QStringList names = SelectListNames(text);
            ASSERT_GT(names.size(), int(ocName)) << kind;
            EXPECT_EQ(names.at(ocOwner), QLatin1String("OWNER")) << kind;
            EXPECT_TRUE(names.at(ocName).endsWith(QLatin1String("_NAME")))
                << kind << ": " << names.at(ocName).toStdString();
        }
    }
}
