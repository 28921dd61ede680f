#pragma once
// The statements of the directory editor, as pure functions of its values.

#include <QString>
#include <QStringList>

namespace qzo::editors {

// The path lookup: the name is bound to :NAME on every release (*bindName is
// always set; the release and the name no longer shape the text).
QString DirectoryPathQuery(int dbVer, const QString& name, bool* bindName);

// The statement of the definition page, followed by "/". A normal connection
// creates (or, for an existing directory, replaces) the directory with its path;
// a managed-cloud connection calls the service's administration package with the
// name as a string literal (its path is the service's own).
QStringList DirectoryCreateSource(const QString& name, const QString& path, bool isNew, bool managedCloud);

QString DirectoryDropStatement(const QString& name);

// The statements of the source page: the edited lines, after a DROP of the
// directory for an existing one on a managed-cloud connection (the package can
// only create).
QStringList DirectorySourcePageScript(const QString& name, bool isNew, bool managedCloud,
                                      const QStringList& editorLines);

}  // namespace qzo::editors
