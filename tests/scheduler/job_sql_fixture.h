#pragma once
// Shared pieces of the scheduler statement tests: expected texts are written as
// their lines, each ended by CR LF as the builder writes them.

#include "scheduler/job_sql.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>

namespace qzo::scheduler::test {

inline QString L(std::initializer_list<const char*> lines) {
    QString text;
    for (const char* line : lines)
        text += QString::fromUtf8(line) + QStringLiteral("\r\n");
    return text;
}

}  // namespace qzo::scheduler::test

// Makes mismatches readable: both texts with their line breaks shown.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << s.toStdString();
}
