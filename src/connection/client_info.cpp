#include "connection/client_info.h"

QString OracleHomeDir;
QString OCIDLL;
qint64 OCIVersion = 0;
QString TNSNamesFile;
