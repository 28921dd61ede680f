#pragma once
// Object-type codes: the integer by which the program names the kind of a schema
// object (also its icon index and the editor chosen to open it), and the Oracle
// type names (OBJECT_TYPE of the data dictionary) that go with them.

#include <QList>
#include <QString>

namespace qzo::app {

// The codes by name. They are also the image indexes of the objects' icons.
enum ObjectTypeCode : int {
    otOtherUser = 2,
    otLoginUser = 3,
    otTable = 45,
    otIndex = 46,
    otView = 47,
    otJavaSource = 48,
    otJavaClass = 49,
    otJavaResource = 50,
    otProcedure = 51,
    otFunction = 52,
    otPackage = 53,
    otPackageBody = 54,
    otType = 55,
    otTypeBody = 56,
    otTrigger = 57,
    otSequence = 58,
    otCluster = 59,
    otSynonym = 60,
    otMaterializedView = 61,
    otMaterializedViewLog = 62,
    otRefreshGroup = 63,
    otDatabaseLink = 64,
    otLibrary = 65,
    otConstraint = 66,
    otProfile = 67,
    otRole = 68,
    otTablespace = 69,
    otRollbackSegment = 70,
    otDirectory = 72,
    otTablePartition = 73,
    otIndexPartition = 74,
    otTableSubpartition = 129,
    otColumn = 138,
    // Scheduler objects: codes of their own, with no Oracle type name.
    otJob = 97,
    otJobClass = 161,
    otProgram = 162,
    otSchedule = 163,
    otCredential = 165,
    otFileWatcher = 166,
    otDBDestination = 167,
    otJobGroup = 168,
    otChain = 169,
    otChainRule = 170,
    otChainStep = 171,
};

struct ObjectTypeEntry {
    int code;
    const char* name;
};

// Every code that has an Oracle type name, in code order. Code 3 is the second
// USER code: it has a name but no name maps to it.
const QList<ObjectTypeEntry>& ObjectTypeTable();

// The code of a type name (compared upper-cased); -1 for a name not in the table.
int GetObjectTypeCode(const QString& typeName);

// The type name of a code; "" for a code outside the table.
QString GetObjectTypeName(int code);

}  // namespace qzo::app
