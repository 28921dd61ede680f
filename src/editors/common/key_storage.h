#pragma once
// The storage lines of a primary or unique key's USING INDEX clause, as a table
// script writes them. The constraint editor reads them (it knows how a key's
// index is stored); the table editor asks for them through the catalog, so
// neither editor names the other.

#include <QString>
#include <QStringList>

#include <functional>

namespace qzo::app {
class TqzForm;
}

namespace qzo::editors {

// Appends to lines the storage lines of the key constraint schema.name, indented
// by eight blanks, in the source mode of tableEditor (whose connection window it
// works for); nothing for other constraints. A missing constraint ends with the
// silent abort.
struct SvcKeyStorageScript {
    static constexpr const char* name = "KeyStorageScript";
    using Fn = std::function<void(app::TqzForm* tableEditor, const QString& schema,
                                  const QString& constraintName, QStringList& lines)>;
};

}  // namespace qzo::editors
