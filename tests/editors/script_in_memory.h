#pragma once
// A script an editor writes to memory (UTF-16 LE, as the program's memory
// scripts are), read back as text; with tableCompiling it is written as while
// a table compiles, when a table made again takes what stands on it from
// those scripts.
#include "editors/storage/storage_frame.h"

#include <QBuffer>
#include <QScopeGuard>
#include <QString>

#include <functional>

namespace qzo::test {

inline QString ScriptInMemory(const std::function<void(QIODevice*)>& write, bool tableCompiling = false) {
    qzo::editors::TableCompiling = tableCompiling;
    const auto reset = qScopeGuard([] { qzo::editors::TableCompiling = false; });
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(&buffer);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

}  // namespace qzo::test
