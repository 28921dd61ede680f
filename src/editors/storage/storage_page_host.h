#pragma once
// What the pages of the storage frame that are frames of their own (the
// partition and cluster pages) read of the frame they sit in, so that a page
// knows nothing else of it. The frame builds such a page when it is first
// needed.

#include "app/system_info.h"
#include "editors/external/external_source.h"
#include "editors/storage/storage_sql.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <utility>

namespace qzo::app {
class TqzForm;
}
namespace qzo::app {
class TqzFormQuery;
}

// Row objects of the partition grids: each cell owns its value.
Q_DECLARE_METATYPE(qzo::editors::GTEXPTObjInf)
Q_DECLARE_METATYPE(qzo::app::GTIMPTObjInf)

namespace qzo::editors {

class IStoragePageHost {
public:
    virtual ~IStoragePageHost() = default;
    // The editor window the frame works for; null while it has none.
    virtual app::TqzForm* PageOwner() const = 0;
    virtual int ObjType() const = 0;
    virtual QString Schema() const = 0;
    virtual QString ObjectName() const = 0;
    virtual int DBVer() const = 0;
    virtual int DBVerEx() const = 0;
    virtual bool IsHybrid() const = 0;
    virtual TStorageType ActiveStorageType() const = 0;
    // The storage type is still the one of the baseline.
    virtual bool StorageTypeAsSaved() const = 0;
    // The owner and table whose columns the partition keys are chosen from.
    virtual std::pair<QString, QString> KeyColumnTable() const = 0;
    // Opens a query on the owner's connection with its binds as text.
    virtual void OpenBound(app::TqzFormQuery* query, const QStringList& values, bool wide = false) = 0;
    // The editor is modified (a page's own edits mark it so).
    virtual void SetModified() = 0;
    // Modified, and the frame's Changed signal.
    virtual void OnChange() = 0;
};

}  // namespace qzo::editors
