#pragma once
// The debugger's call-stack list: entry 0 is the runner's anonymous block,
// entry k the unit at stack depth k + 1. The capacity grows in the steps the
// debugger has always used, so its reallocation pattern stays as it was.

#include <QString>

#include <vector>

namespace qzo::plsql {

struct TDepthItem {
    int FNameSpace = 0;
    QString FSchema;
    QString FObjectName;
};

class TDepthList {
public:
    int Add(int nameSpace, const QString& schema, const QString& objectName);
    // The caller passes an index from 0 to Count().
    void Insert(int index, int nameSpace, const QString& schema, const QString& objectName);
    void Delete(int index);
    void Clear();

    int Count() const { return m_count; }
    int Capacity() const { return m_capacity; }
    void SetCapacity(int capacity);

    int NameSpace(int index) const { return at(index).FNameSpace; }
    QString Schema(int index) const { return at(index).FSchema; }
    QString ObjectName(int index) const { return at(index).FObjectName; }
    void SetNameSpace(int index, int value) { at(index).FNameSpace = value; }
    void SetSchema(int index, const QString& value) { at(index).FSchema = value; }
    void SetObjectName(int index, const QString& value) { at(index).FObjectName = value; }

private:
    const TDepthItem& at(int index) const;
    TDepthItem& at(int index);

    std::vector<TDepthItem> m_list;  // m_capacity slots, the first m_count in use
    int m_count = 0;
    int m_capacity = 0;
};

}  // namespace qzo::plsql
