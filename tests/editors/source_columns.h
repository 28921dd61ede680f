#pragma once
// The columns the stored-source editor's dictionary queries answer with, as the
// source editor's tests script them.

#include "support/scripted_server.h"

#include <vector>

namespace qzo::test {

// ALL_SOURCE: TEXT, LINE.
inline const std::vector<db::ColumnInfo> kSourceColumns = {{"TEXT", FieldType::Varchar2},
                                                           {"LINE", FieldType::Number}};
// ALL_ERRORS: SEQUENCE, LINE, POSITION, TEXT.
inline const std::vector<db::ColumnInfo> kErrorColumns = {{"SEQUENCE", FieldType::Number},
                                                          {"LINE", FieldType::Number},
                                                          {"POSITION", FieldType::Number},
                                                          {"TEXT", FieldType::Varchar2}};

}  // namespace qzo::test
