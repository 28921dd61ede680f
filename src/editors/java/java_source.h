#pragma once
// The Java class and Java resource editors' texts: the load query and the
// CREATE JAVA CLASS / CREATE JAVA RESOURCE statement that loads the object from
// a file of a server directory object.

#include <QString>
#include <QStringList>

namespace qzo::editors {

// Whether the object is there, by owner, name and type ("JAVA CLASS", "JAVA
// RESOURCE"); binds :OWNER, :NAME, :TYPE. Its first column is the file name,
// always NULL: the dictionary keeps no file name for a loaded object.
extern const QString kJavaObjectQuery;

struct TJavaFileDefine {
    bool isNew = true;
    bool compile = false;  // classes only: AND COMPILE
    QString schema;
    QString name;
    QString directory;
    QString fileName;
};

// CREATE [OR REPLACE] [AND COMPILE] JAVA CLASS [SCHEMA owner], the USING BFILE
// line and "/". The class name comes from the class file.
QStringList JavaClassSource(const TJavaFileDefine& d);
// CREATE [OR REPLACE] JAVA RESOURCE NAMED prefix name, the USING BFILE line and
// "/"; schemaPrefix is the quoted owner and "." (or empty).
QStringList JavaResourceSource(const TJavaFileDefine& d, const QString& schemaPrefix);

}  // namespace qzo::editors
