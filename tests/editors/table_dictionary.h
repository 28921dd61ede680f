#pragma once
// The columns of the dictionary rows the table editor reads, for tests that
// answer its queries on the scripted server.

#include "support/scripted_server.h"

#include <vector>

namespace table_dictionary {

using qzo::test::FieldType;

inline const std::vector<qzo::db::ColumnInfo> kTableCols = {
    {"COMMENTS", FieldType::Varchar2},        {"CLUSTER_NAME", FieldType::Varchar2},
    {"PCT_FREE", FieldType::Number},          {"PCT_USED", FieldType::Number},
    {"INI_TRANS", FieldType::Number},         {"MAX_TRANS", FieldType::Number},
    {"TABLESPACE_NAME", FieldType::Varchar2}, {"INITIAL_EXTENT", FieldType::Number},
    {"NEXT_EXTENT", FieldType::Number},       {"MIN_EXTENTS", FieldType::Number},
    {"MAX_EXTENTS", FieldType::Number},       {"PCT_INCREASE", FieldType::Number},
    {"FREELISTS", FieldType::Number},         {"FREELIST_GROUPS", FieldType::Number},
    {"BUFFER_POOL", FieldType::Varchar2},     {"LOGGING", FieldType::Varchar2},
    {"CACHE", FieldType::Varchar2},           {"DURATION", FieldType::Varchar2},
    {"TEMPORARY", FieldType::Varchar2},       {"ROW_MOVEMENT", FieldType::Varchar2},
    {"IOT_TYPE", FieldType::Varchar2},        {"COMPRESSION", FieldType::Varchar2},
};

inline const std::vector<qzo::db::ColumnInfo> kColumnCols = {
    {"COLUMN_NAME", FieldType::Varchar2},
    {"DATA_TYPE", FieldType::Varchar2},
    {"DATA_TYPE_OWNER", FieldType::Varchar2},
    {"DATA_LENGTH", FieldType::Number},
    {"DATA_PRECISION", FieldType::Number},
    {"DATA_SCALE", FieldType::Number},
    {"NN", FieldType::Varchar2},
    {"DATA_DEFAULT", FieldType::Long},
    {"COMMENTS", FieldType::Varchar2},
    {"CHAR_LENGTH", FieldType::Number},
    {"CHAR_USED", FieldType::Varchar2},
    {"VIRTUAL_COLUMN", FieldType::Varchar2},
    {"DEFAULT_ON_NULL", FieldType::Varchar2},
    {"GENERATION_TYPE", FieldType::Varchar2},
    {"IDENTITY_OPTIONS", FieldType::Varchar2},
};

inline const std::vector<qzo::db::ColumnInfo> kConstCols = {
    {"CONSTRAINT_NAME", FieldType::Varchar2},
    {"CONSTRAINT_TYPE", FieldType::Varchar2},
    {"SEARCH_CONDITION", FieldType::Long},
    {"R_OWNER", FieldType::Varchar2},
    {"R_CONSTRAINT_NAME", FieldType::Varchar2},
    {"DELETE_RULE", FieldType::Varchar2},
    {"STATUS", FieldType::Varchar2},
    {"GENERATED", FieldType::Varchar2},
};

inline const std::vector<qzo::db::ColumnInfo> kIndexCols = {
    {"OWNER", FieldType::Varchar2},      {"INDEX_NAME", FieldType::Varchar2},
    {"UNIQUENESS", FieldType::Varchar2}, {"INDEX_TYPE", FieldType::Varchar2},
    {"VISIBILITY", FieldType::Varchar2},
};

}  // namespace table_dictionary
