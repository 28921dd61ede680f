#pragma once
// The text of a statement as it may be logged: a password written into the
// statement (IDENTIFIED BY, a CONNECT string) is masked.

#include <QString>

namespace qzo::db {

QString SqlForLog(const QString& sql);

}  // namespace qzo::db
