#pragma once
// The generator's rows: the values of one row written into the parameter arrays
// of the DML statement, and the link-table cursors that the link rule reads.
// Everything runs on the connection the generator is given, on the calling
// thread.

#include "tools/testdata/data_gen_rules.h"

#include "db/query.h"

#include <memory>
#include <vector>

namespace qzo::db {
class Connection;
}

namespace qzo::tools {

class TDataGenerator {
public:
    TDataGenerator(TDataGenRules& rules, db::Connection* connection);
    ~TDataGenerator();
    TDataGenerator(const TDataGenerator&) = delete;
    TDataGenerator& operator=(const TDataGenerator&) = delete;

    TDataGenRules& Rules() { return m_rules; }
    // The DML statement whose positional parameters take the values: the n-th
    // parameter is the n-th column of the list that takes one.
    db::Query& qryExec() { return m_qryExec; }
    // The parent-table query of the parent-dependent run, on its current row.
    db::Query& qryMaster() { return m_qryMaster; }

    // One query per distinct link table of the link rules, prepared, not opened;
    // each link rule learns its query and its place in the select list.
    void PrepareLinkQueries();
    // Moves every link query on for the next row: usually one row, sometimes none
    // or more, back to the first row after the last.
    void AdvanceLinkQueries();
    void FreeLinkQueries();
    int LinkQueryCount() const { return int(m_linkQueries.size()); }
    db::Query& LinkQuery(int i) { return *m_linkQueries.at(size_t(i)).query; }
    bool LinkQueryEmpty(int i) const { return m_linkQueries.at(size_t(i)).empty; }

    // Computes row `row` (sequence rules count from it) and stores its values into
    // element `index` of qryExec's parameters. Database errors, and a parent
    // column the parent query does not have, pass to the caller.
    void SetRowValues(int row, int index);

private:
    struct TLinkCursor {
        std::unique_ptr<db::Query> query;
        bool empty = false;
    };

    db::Param& NextParam(int& k);
    // The field a link or parent rule copies from its current row; no field for a
    // link table without rows.
    const db::Field* SourceField(const TColParams& c);

    TDataGenRules& m_rules;
    db::Connection* m_connection;
    db::Query m_qryExec;
    db::Query m_qryMaster;
    db::Query m_qryTmpTblNm;
    std::vector<TLinkCursor> m_linkQueries;
};

}  // namespace qzo::tools
