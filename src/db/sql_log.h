#pragma once
// The text of a statement as it may be logged: every password written into it is
// masked, quoted or not, with blanks, line breaks or comments between the words:
// after IDENTIFIED BY [VALUES] and its REPLACE (users, database links), and in a
// SQL*Plus logon line (CONNECT or CONN user/password@database), also inside a
// literal that a block runs as a statement.

#include <QString>

namespace qzo::db {

QString SqlForLog(const QString& sql);

}  // namespace qzo::db
