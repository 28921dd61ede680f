#pragma once
// The catalog: one typed registry of what the higher subsystems give the lower ones.
//
// - Window kinds, by name and by the object-type codes they edit: caption, icon,
//   help topic, when the kind is available (server version, DBA mode) and how a
//   window of it is opened.
// - Commands, by action name: caption, shortcut, icon, enable rule and handler.
// - Services a lower layer needs from a higher one (help, open a web page, logon,
//   print window ...), each a typed function under a tag type.
//
// Every subsystem fills the catalog from its one Register<Folder>() call in
// main.cpp; static initialisers are not used (the linker drops unreferenced
// objects of static libraries). A kind or command that is known but whose window
// is not built yet is registered as planned (no opener or handler), so lookups
// never fail silently: asking for something not registered at all throws
// ENotRegistered naming it, and opening something planned throws ENotBuilt.

#include "platform/error.h"

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <vector>

class QWidget;
namespace qzo::app {

class TqzDBForm;

}  // namespace qzo::app

namespace qzo::app {

// Thrown when a lookup names a kind, command or service nobody registered.
class ENotRegistered : public qzo::Error {
public:
    ENotRegistered(const QString& what, const QString& name);
    QString Name() const { return m_name; }

private:
    QString m_name;
};

// Thrown when a registered kind or command has no window built behind it yet.
class ENotBuilt : public qzo::Error {
public:
    explicit ENotBuilt(const QString& name);
    QString Name() const { return m_name; }

private:
    QString m_name;
};

// The tip of a menu entry or button that stays greyed because what it opens is
// not built yet.
QString NotBuiltTip();

// How an editor window is asked to open (new object, existing object, ...).
struct TOpenRequest {
    int objectType = -1;
    QString schema;
    QString objectName;
    int openMode = 0;            // the object list's open mode (definition, data, ...)
    bool showRefObject = false;  // open the referenced object (a synonym's target)
    int defTopRecord = 0;        // rows to show first on a data page (0: option)
    bool newObject = false;
    QString tableName;  // a new index, constraint or trigger: the table it is made for
    QString chainName;  // a chain's rule or step: the chain, owned by `schema`
};

// What a kind's script builder is asked for: the DDL of one object, each
// statement followed by a line holding only "/". newSchema and newObjectName
// (empty for a plain script) ask the table and view scripts to be written for
// another schema and name.
struct TScriptRequest {
    int objectType = -1;
    QString schema;
    QString objectName;
    QString newSchema;
    QString newObjectName;
    bool includeIndexes = false;  // a table's script includes its indexes
};

// A kind of window.
struct TWindowKind {
    QString name;            // class name, e.g. "TfrmTable"
    QList<int> objectTypes;  // object-type codes this kind edits (may be empty)
    QString caption;         // menu and tool-tip text
    QIcon icon;
    int helpTopic = 0;
    // When the kind can be used on a connection (null: always). The connection
    // window passes its DBVer and DBA mode.
    std::function<bool(int dbVer, bool dbaMode)> available;
    // Opens (or brings up) a window of this kind; null while the kind is planned.
    std::function<QWidget*(TqzDBForm* connection, const TOpenRequest& request)> open;
    // Builds the DDL script of an object without showing a window; null when the
    // kind writes no scripts or is not built yet. Errors reach the caller.
    std::function<QString(TqzDBForm* connection, const TScriptRequest& request)> getScript;

    bool Built() const { return static_cast<bool>(open); }
    bool AvailableFor(int dbVer, bool dbaMode) const { return !available || available(dbVer, dbaMode); }
};

// A command of the menus and tool bars.
struct TCommand {
    QString name;  // action name, e.g. "actViewSQL"
    QString caption;
    QKeySequence shortcut;
    QIcon icon;
    int helpTopic = 0;
    QString hint;         // tool tip before "|", status-bar text after it
    int imageIndex = -1;  // picture in the main window's image list (-1: none)
    // Where the main window places it: the object names of its menus (mnuDisplay,
    // mnuAdmin, mnuTool, mnuCommandMenu, mnuReportMenu, mnuHelp, popEditor ...)
    // and of one tool bar (pnlTool, pnlAdmin, pnlTool2; empty: none).
    QStringList menus;
    QString toolBar;
    // Enabled for the current connection window (may be null); null rule: enabled when built.
    std::function<bool(TqzDBForm* current)> enabled;
    // Runs the command for the current connection window (may be null); null while planned.
    std::function<void(TqzDBForm* current)> run;

    bool Built() const { return static_cast<bool>(run); }
    bool EnabledFor(TqzDBForm* current) const { return Built() && (!enabled || enabled(current)); }
};

class Catalog {
public:
    // The program's one catalog.
    static Catalog& instance();

    // --- window kinds
    // Adds or replaces a kind (a planned kind is replaced by the built one).
    void AddWindowKind(TWindowKind kind);
    // Registers a kind that exists but is not built yet.
    void AddPlannedWindowKind(const QString& name, const QList<int>& objectTypes, const QString& caption);
    const TWindowKind& WindowKind(const QString& name) const;      // throws ENotRegistered
    const TWindowKind& WindowKindFor(int objectType) const;        // throws ENotRegistered
    const TWindowKind* FindWindowKind(const QString& name) const;  // null when absent
    const TWindowKind* FindWindowKindFor(int objectType) const;    // null when absent
    QList<const TWindowKind*> WindowKinds() const;                 // in registration order
    // Opens the editor of an object type; throws ENotRegistered / ENotBuilt.
    QWidget* OpenObject(TqzDBForm* connection, const TOpenRequest& request) const;

    // --- commands
    void AddCommand(TCommand command);
    void AddPlannedCommand(const QString& name, const QString& caption);
    // A planned command with its caption, placement and picture (no handler yet).
    void AddPlannedCommand(TCommand command);
    const TCommand& Command(const QString& name) const;      // throws ENotRegistered
    const TCommand* FindCommand(const QString& name) const;  // null when absent
    QList<const TCommand*> Commands() const;                 // in registration order
    // Runs a command; throws ENotRegistered / ENotBuilt.
    void RunCommand(const QString& name, TqzDBForm* current) const;

    // --- services
    // A service is a tag type with `using Fn = std::function<...>;` and
    // `static constexpr const char* name = "...";`.
    template <class S> void Provide(typename S::Fn fn) {
        m_services[std::type_index(typeid(S))] =
            Service{QString::fromLatin1(S::name), std::any(std::move(fn))};
    }
    template <class S> bool Has() const {
        const auto it = m_services.find(std::type_index(typeid(S)));
        return it != m_services.end() &&
               static_cast<bool>(std::any_cast<const typename S::Fn&>(it->second.fn));
    }
    // The service's function; throws ENotRegistered naming it when nobody provided it.
    template <class S> const typename S::Fn& Get() const {
        const auto it = m_services.find(std::type_index(typeid(S)));
        if (it == m_services.end() || !std::any_cast<const typename S::Fn&>(it->second.fn))
            throw ENotRegistered(QStringLiteral("service"), QString::fromLatin1(S::name));
        return std::any_cast<const typename S::Fn&>(it->second.fn);
    }
    template <class S> void Withdraw() { m_services.erase(std::type_index(typeid(S))); }
    // Names of the services provided so far.
    QStringList ServiceNames() const;

    // Empties the catalog (tests, and the program's end).
    void Clear();

private:
    friend class CatalogSnapshot;
    struct Service {
        QString name;
        std::any fn;
    };
    std::vector<std::unique_ptr<TWindowKind>> m_kinds;
    std::vector<std::unique_ptr<TCommand>> m_commands;
    std::map<std::type_index, Service> m_services;
};

// Shorthand for Catalog::instance().
inline Catalog& catalog() {
    return Catalog::instance();
}

// Restores the catalog as it was when the guard was made (tests that register
// their own kinds, commands or services).
class CatalogSnapshot {
public:
    CatalogSnapshot();
    ~CatalogSnapshot();
    CatalogSnapshot(const CatalogSnapshot&) = delete;
    CatalogSnapshot& operator=(const CatalogSnapshot&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> m_saved;
};

}  // namespace qzo::app
