#include "app/object_types.h"
#include "plsql/exec_proc_sql.h"
#include "support/select_list.h"

#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::plsql;
using qzo::test::ExpectColumnsAtConstants;
using qzo::test::TQueryColumns;

// The procedure runner takes these queries' columns by their constants: each
// text has as many columns as its constants count, and each constant stands
// where its column does, whatever the release makes of the text.
TEST(ProcedureQueryColumns, ConstantsStandWhereTheirColumnsAre) {
    std::vector<TQueryColumns> queries = {
        {"varray",
         QString::fromLatin1(kSqlVarray),
         vacCount,
         {{vacUpperBound, "UPPER_BOUND"}, {vacElementType, "ELEM_TYPE_NAME"}}},
        {"package record fields",
         QString::fromLatin1(kSqlPackageRecordFields),
         rfcCount,
         {{rfcName, "ATTR_NAME"},
          {rfcTypeName, "ATTR_TYPE_NAME"},
          {rfcLength, "LENGTH"},
          {rfcPrecision, "PRECISION"},
          {rfcScale, "SCALE"},
          {rfcCharUsed, "CHAR_USED"},
          {rfcTypeOwner, "ATTR_TYPE_OWNER"},
          {rfcTypePackage, "ATTR_TYPE_PACKAGE"}}},
        {"row type fields",
         QString::fromLatin1(kSqlRowTypeFields),
         rwcCount,
         {{rwcName, "COLUMN_NAME"},
          {rwcDataType, "DATA_TYPE"},
          {rwcLength, "DATA_LENGTH"},
          {rwcPrecision, "DATA_PRECISION"},
          {rwcScale, "DATA_SCALE"},
          {rwcCharUsed, "CHAR_USED"},
          {rwcCharLength, "CHAR_LENGTH"}}},
    };
    for (int dbVer : {70300, 80100, 90200, 110200, 120100, 190000}) {
        for (int objectType : {otPackage, otType})
            queries.push_back(
                {"subprograms",
                 SubprogramListSQL(dbVer, objectType, QStringLiteral("S"), QStringLiteral("P")),
                 spcCount,
                 {{spcName, dbVer < 120100 ? "OBJECT_NAME" : "PROCEDURE_NAME"}, {spcOverload, "OVERLOAD"}}});
        for (bool hasSubprogram : {false, true}) {
            TArgumentQuery program;
            program.dbVer = dbVer;
            program.hasSubprogram = hasSubprogram;
            program.schema = QStringLiteral("S");
            program.name = QStringLiteral("P");
            program.subprogram = QStringLiteral("F");
            // From 18c the argument query reads one column more, after the others.
            const bool typeObjectType = RecordFieldsApart(dbVer);
            queries.push_back({"arguments",
                               ArgumentSQL(program),
                               typeObjectType ? arcCount : arcTypeObjectType,
                               {{arcPosition, "POSITION"},
                                {arcSequence, "SEQUENCE"},
                                {arcArgumentName, "ARGUMENT_NAME"},
                                {arcDataType, "DATA_TYPE"},
                                {arcDefaultValue, "DEFAULT_VALUE"},
                                {arcInOut, "IN_OUT"},
                                {arcDataLevel, "DATA_LEVEL"},
                                {arcDataLength, "DATA_LENGTH"},
                                {arcDataPrecision, "DATA_PRECISION"},
                                {arcDataScale, "DATA_SCALE"},
                                {arcTypeOwner, "TYPE_OWNER"},
                                {arcTypeName, "TYPE_NAME"},
                                {arcTypeSubname, "TYPE_SUBNAME"},
                                {arcCharUsed, "CHAR_USED"},
                                {arcDefaulted, "DEFAULTED"}}});
            if (typeObjectType)
                queries.back().columns.push_back({arcTypeObjectType, "TYPE_OBJECT_TYPE"});
            for (bool result : {false, true})
                queries.push_back({"type attributes",
                                   ObjectTypeSQL({program, QStringLiteral("T"), QStringLiteral("OBJ_T"),
                                                  result, QStringLiteral("A")}),
                                   tacCount,
                                   {{tacName, "C.ATTR_NAME"},
                                    {tacTypeName, "C.ATTR_TYPE_NAME"},
                                    {tacLength, "C.LENGTH"},
                                    {tacPrecision, "C.PRECISION"},
                                    {tacScale, "C.SCALE"},
                                    {tacCharUsed, "C.CHAR_USED"}}});
        }
    }
    ExpectColumnsAtConstants(queries);
}
