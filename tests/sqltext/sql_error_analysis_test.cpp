#include "sqltext/sql_error_analysis.h"

#include <gtest/gtest.h>

using namespace qzo::sqltext;

namespace {

// An editor stand-in that records what the analysis selected.
class RecordingEditor : public SqlErrorEditor {
public:
    explicit RecordingEditor(QStringList lines, bool selected = false)
        : lines(std::move(lines)), selected(selected) {}
    QStringList Lines() const override { return lines; }
    bool HasSelection() const override { return selected; }
    void MultiLineSelect(int first, int last) override { statement = {first, last}; }
    void SetSelection(int start, int length) override {
        selStart = start;
        selLength = length;
    }
    QString SelectedText() const { return lines.join(QStringLiteral("\r\n")).mid(selStart, selLength); }

    QStringList lines;
    bool selected;
    std::pair<int, int> statement{-1, -1};
    int selStart = -1, selLength = 0;
};

struct Lookup {
    QStringList missing;  // OWNER.TABLE pairs that do not exist
    QStringList asked;
    QList<bool> publicSynonyms_;  // per lookup: whether a public synonym counts
    SqlTableExists fn() {
        return [this](const QString& owner, const QString& table, bool publicSynonyms) {
            asked << owner + u'|' + table;
            publicSynonyms_ << publicSynonyms;
            return !missing.contains(owner + u'.' + table);
        };
    }
};

TEST(AnalyzeSQLError, InvalidIdentifierSelectsTheWholeWord) {
    RecordingEditor e({"SELECT ENAME2X, ENAME2", "FROM EMP"});
    Lookup l;
    AnalyzeSQLError(e, l.fn(), "SCOTT", 0, 1, "ORA-00904: \"ENAME2\": invalid identifier");
    EXPECT_EQ(e.selStart, 16);
    EXPECT_EQ(e.SelectedText(), QStringLiteral("ENAME2"));
    EXPECT_EQ(e.statement.first, -1);

    RecordingEditor partOnly({"SELECT ENAME2X FROM EMP"});
    AnalyzeSQLError(partOnly, l.fn(), "SCOTT", 0, 0, "ORA-00904: \"ENAME2\": invalid identifier");
    EXPECT_EQ(partOnly.statement, std::make_pair(0, 0));
    EXPECT_EQ(partOnly.selStart, -1);
}

TEST(AnalyzeSQLError, MissingTableSelectsItsNameCountingEarlierLines) {
    RecordingEditor e({"-- first", "", "", "SELECT EMPNO", "FROM EMP", "WHERE 1 = 1"});
    Lookup l;
    l.missing << "SCOTT.EMP";
    AnalyzeSQLError(e, l.fn(), "SCOTT", 3, 5, "ORA-00942: table or view does not exist");
    EXPECT_EQ(l.asked, QStringList{"SCOTT|EMP"});
    EXPECT_EQ(e.SelectedText(), QStringLiteral("EMP"));
    EXPECT_EQ(e.selStart, (8 + 2) + 2 + 2 + (12 + 2) + 5);
}

TEST(AnalyzeSQLError, SchemaAndQuotedNamesAreLookedUpAsTheDictionaryKeepsThem) {
    RecordingEditor e({"select * from dept d, scott.emp e, \"Mixed\" m"});
    Lookup l;
    l.missing << "SCOTT.EMP";
    AnalyzeSQLError(e, l.fn(), "HR", 0, 0, "ORA-00942: table or view does not exist");
    EXPECT_EQ(l.asked, (QStringList{"HR|DEPT", "SCOTT|EMP"}));
    // a public synonym stands for a name only when it is written without a schema
    EXPECT_EQ(l.publicSynonyms_, (QList<bool>{true, false}));
    EXPECT_EQ(e.SelectedText(), QStringLiteral("scott.emp"));

    RecordingEditor q({"select * from \"Mixed\" m"});
    Lookup l2;
    l2.missing << "HR.Mixed";
    AnalyzeSQLError(q, l2.fn(), "HR", 0, 0, "ORA-00942: table or view does not exist");
    EXPECT_EQ(l2.asked, QStringList{"HR|Mixed"});
    EXPECT_EQ(q.SelectedText(), QStringLiteral("\"Mixed\""));
}

TEST(AnalyzeSQLError, AllTablesPresentSelectsNothing) {
    RecordingEditor e({"SELECT * FROM EMP"});
    Lookup l;
    AnalyzeSQLError(e, l.fn(), "SCOTT", 0, 0, "ORA-00942: table or view does not exist");
    EXPECT_EQ(e.selStart, -1);
    EXPECT_EQ(e.statement.first, -1);
}

TEST(AnalyzeSQLError, UnreadableStatementIsSelectedWhileTablesAreStillTried) {
    RecordingEditor e({"SELECT * FROM EMP WHERE X = 'open"});
    Lookup l;
    const SqlErrorSelection sel = AnalyzeSQLErrorSelection(
        e.lines, 0, 0, "ORA-00942: table or view does not exist", "SCOTT", false, l.fn());
    EXPECT_EQ(sel.kind, SqlErrorSelection::Kind::Statement);
    EXPECT_EQ(l.asked, QStringList{"SCOTT|EMP"});
}

TEST(AnalyzeSQLError, OtherErrorsSelectTheStatementUnlessTheUserSelected) {
    RecordingEditor none({"x", "SELECT (1 FROM DUAL"});
    Lookup l;
    AnalyzeSQLError(none, l.fn(), "SCOTT", 1, 1, "ORA-00907: missing right parenthesis");
    EXPECT_EQ(none.statement, std::make_pair(1, 1));

    RecordingEditor selected({"SELECT (1 FROM DUAL"}, true);
    AnalyzeSQLError(selected, l.fn(), "SCOTT", 0, 0, "ORA-00907: missing right parenthesis");
    EXPECT_EQ(selected.statement.first, -1);
    EXPECT_EQ(selected.selStart, -1);
    EXPECT_TRUE(l.asked.isEmpty());
}

TEST(AnalyzeSQLError, LookupErrorsReachTheCaller) {
    RecordingEditor e({"SELECT * FROM EMP"});
    SqlTableExists failing = [](const QString&, const QString&, bool) -> bool {
        throw std::runtime_error("ORA-03113");
    };
    EXPECT_THROW(AnalyzeSQLError(e, failing, "SCOTT", 0, 0, "ORA-00942: table or view does not exist"),
                 std::runtime_error);
}

}  // namespace
