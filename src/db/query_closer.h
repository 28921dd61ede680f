#pragma once
// Closes a query on every way out of a scope, so a lookup that fails half-way
// leaves no open cursor on the caller's connection.

#include "db/query.h"

namespace qzo::db {

class QueryCloser {
public:
    explicit QueryCloser(Query& query) : m_query(query) {}
    ~QueryCloser() {
        try {
            m_query.Close();
        } catch (...) {
            // Closing a cursor the server already dropped: nothing left to release,
            // and a destructor must not throw over the error that brought us here.
        }
    }
    QueryCloser(const QueryCloser&) = delete;
    QueryCloser& operator=(const QueryCloser&) = delete;

private:
    Query& m_query;
};

}  // namespace qzo::db
