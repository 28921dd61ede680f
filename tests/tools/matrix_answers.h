#pragma once
// The columns of the scripted server's answers to the object matrix's
// statements: the dependency lists and the column list of one object.

#include "db/driver.h"

#include <vector>

namespace qzo::tools::test {

inline const std::vector<qzo::db::ColumnInfo> kMatrixDependencyColumns = {
    {"OWNER", qzo::db::FieldType::Varchar2},
    {"NAME", qzo::db::FieldType::Varchar2},
    {"RENAME_TYPE", qzo::db::FieldType::Varchar2},
    {"TYPE", qzo::db::FieldType::Varchar2}};

inline const std::vector<qzo::db::ColumnInfo> kMatrixColumnColumns = {
    {"COLUMN_NAME", qzo::db::FieldType::Varchar2}, {"DATA_TYPE", qzo::db::FieldType::Varchar2},
    {"DATA_LENGTH", qzo::db::FieldType::Number},   {"DATA_PRECISION", qzo::db::FieldType::Number},
    {"DATA_SCALE", qzo::db::FieldType::Number},    {"CHAR_LENGTH", qzo::db::FieldType::Number},
    {"CHAR_USED", qzo::db::FieldType::Varchar2}};

}  // namespace qzo::tools::test
