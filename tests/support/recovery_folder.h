#pragma once
// The process's recovery store kept in a folder of the test's own for a scope,
// and in its default folder again after it (header-only: it needs the recovery
// layer).

#include "recovery/recovery_service.h"

#include <QString>

namespace qzo::test {

class RecoveryFolder {
public:
    explicit RecoveryFolder(const QString& folder) { qzo::recovery::TRecovery::instance().SetFolder(folder); }
    ~RecoveryFolder() {
        qzo::recovery::TRecovery::instance().SetFolder(qzo::recovery::TRecoveryStore::DefaultFolder());
    }
    RecoveryFolder(const RecoveryFolder&) = delete;
    RecoveryFolder& operator=(const RecoveryFolder&) = delete;
};

}  // namespace qzo::test
