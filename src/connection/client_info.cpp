#include "connection/client_info.h"

#include "connection/client_discovery.h"

namespace qzo::connection {

QString& OracleHomeDir = qzo::connection::ClientInfo().OracleHomeDir;
QString& OCIDLL = qzo::connection::ClientInfo().OCIDLL;
qint64& OCIVersion = qzo::connection::ClientInfo().OCIVersion;
QString& TNSNamesFile = qzo::connection::ClientInfo().TNSNamesFile;

}  // namespace qzo::connection
