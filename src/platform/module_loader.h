#pragma once
// The program's modules: the parts that need a large library only some windows
// use (Qt Network for the AI service and the tips check, Qt Charts for the load
// test's chart) are shared modules loaded when first used, so that starting the
// program loads and binds none of those libraries. A module is a Qt plugin,
// "libqzo_<name>.so", whose root object implements one interface declared in the
// layer of its callers (Q_DECLARE_INTERFACE with an IID that names the interface's
// version); it links Qt only, never a library of the program, so that it shares
// no state with it.

#include "platform/application.h"

#include <QObject>
#include <QString>

namespace qzo::platform {

// The folder of the modules: "../lib/qzo/modules/" from an installed executable
// (when that folder is there), the executable's own folder in the build folder.
// Ends with "/".
QString moduleFolder();
QString moduleFolder(const QString& executableFolder);

// The module's file name: "libqzo_<name>.so".
QString moduleFileName(const QString& name);

// Loads the module once and gives its root object; later calls give the same
// object without loading again. feature names what the module does in the
// messages ("ネットワーク機能"). Throws Exception, naming the feature, the file and
// why, when the file is missing, cannot be loaded or implements no interface of
// that IID (a module of another version); a failed load is tried again at the
// next call.
QObject* loadModuleObject(const QString& name, const QString& feature, const char* iid);

template <class Interface> Interface& loadModule(const QString& name, const QString& feature) {
    QObject* root = loadModuleObject(name, feature, qobject_interface_iid<Interface*>());
    return *qobject_cast<Interface*>(root);
}

// Test seam: while alive, modules are looked for in this folder instead.
class ModuleFolderOverride {
public:
    explicit ModuleFolderOverride(const QString& folder);
    ~ModuleFolderOverride();
    ModuleFolderOverride(const ModuleFolderOverride&) = delete;
    ModuleFolderOverride& operator=(const ModuleFolderOverride&) = delete;

private:
    QString m_previous;
};

}  // namespace qzo::platform
