#pragma once
// The report vocabulary: every kind of report definition and every item a
// definition can place into a cell. Each value has a caption (shown in the
// definition editor) and a tag (stored in the definition files).

#include <QString>

namespace qzo::app {

enum TqzRepData {
    rtObject,
    rtTable,
    rtView,
    rtIndex,
    rtObjectType,
    rtSeq,
    rtObjectName,
    rtSchema,
    rtCreateDate,
    rtUpdateDate,
    rtComment,
    rtTableName,
    rtStorageType,
    rtTableSpace,
    rtLogging,
    rtPctFree,
    rtPctUsed,
    rtIniTrans,
    rtMaxTrans,
    rtInitExtent,
    rtNextExtent,
    rtPctIncrease,
    rtMinExtent,
    rtMaxExtent,
    rtFreeLists,
    rtFreeGroup,
    rtBufferPool,
    rtCache,
    rtPartitionKey,
    rtCross,
    rtCoverCross,
    rtRowMovement,
    rtViewName,
    rtDDL,
    rtIndexName,
    rtIndexType,
    rtColumnName,
    rtDataType,
    rtDataLength,
    rtDataScale,
    rtNotNull,
    rtDefaultValue,
    rtIsPrimaryKey,
    rtConstName,
    rtConstValue,
    rtIndexStatus,
    rtIndexMonStart,
    rtIndexMonEnd,
    rtIndexUsed,
    rtIMTBLUse,
    rtIMTBLComp,
    rtIMTBLPriority,
    rtIMTBLDistribute,
    rtIMTBLDuplicate,
    rtIMCOLUse,
    rtIMCOLComp
};

constexpr int kRepDataCount = 56;

// Column 0: the caption; column 1: the tag.
QString RepDataText(TqzRepData value, int column);

// The value of the first row whose entry in that column equals text exactly, or
// rtObject when none does (so rtObject also stands for "no kind").
TqzRepData GetRepData(const QString& text, int column);

}  // namespace qzo::app
