#pragma once
// Script output of the selected objects: the file names (one file, one per object,
// sub-folders per schema and type, grants beside, in a folder or in one file) and
// a run that gathers each file's contents and writes every file atomically at the
// end. A file is started once per run and every later object of the run that maps
// to it appends, so a table and a synonym of one name both end in it. SameName
// decides what happens to a file of that name from before the run: replaced when
// on; when off the run continues it (the earlier scripts stay in front), so
// repeated runs collect every version rather than scattering numbered copies.
//
// Every name part goes through SanitizeFileName, so no schema, object or
// script-name-table value can leave the chosen folder.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace qzo::connection {

// The script-option dialog, provided by the subsystem that builds it: shown with
// the connection window as owner, it writes its options into G_ScriptOption and
// returns this run's path (a file in one-script mode, else a folder) and the
// script-name table reference. False: cancelled.
struct SvcScriptOptionDialog {
    static constexpr const char* name = "ScriptOptionDialog";
    using Fn = std::function<bool(QWidget* owner, QString& scriptPath, QString& nameTable)>;
};

// The query that tells whether an index carries a primary-key or unique
// constraint of its name (then its table's script creates it). Binds :OWNER and
// :NAME below 12.1; from 12.1 on the values are quoted literals.
QString IndexConstraintQuery(int dbVer, const QString& owner, const QString& name);

struct TScriptEntry {
    QString schema;
    QString name;
    QString typeName;
    int code = 0;
    bool withGrants = true;  // false: the object's grants are never written
};

struct TScriptRunOptions {
    bool oneScript = false;
    bool dir = false;       // sub-folders per schema and type
    bool sameName = false;  // replace existing files instead of appending
    bool grant = false;
    int grantMode = 0;      // 0 own script, 1 grant folder, 2 one grant file
    bool userFirst = true;  // sub-folder order schema/type (else type/schema)
    // Every code is written, not only the schema objects' set: the user and
    // storage lists choose their objects (users, tablespaces ...) themselves.
    bool anyCode = false;
    QString path;  // the file (one-script mode) or the folder
};

// Codes whose scripts are written: 45 to 48 and 51 to 66.
bool InScriptSet(int code);

// n.SQL, or nB.SQL for a package or type body without sub-folders; a script name
// from the name table replaces it whole.
QString ScriptFileName(const TScriptEntry& e, bool dir, const QString& scriptName = QString());

// The object's script file, or empty in one-script mode (the path itself).
QString ScriptFilePath(const TScriptRunOptions& o, const TScriptEntry& e, const QString& fileName);

// Where the object's grants go: its own file for mode 0 and one-script mode.
QString GrantFilePath(const TScriptRunOptions& o, const TScriptEntry& e, const QString& fileName);

class TScriptOutput {
public:
    using TextOf = std::function<QString(const TScriptEntry&)>;
    // script and grants give an object's texts; scriptName its name-table file
    // name (empty when none).
    TScriptOutput(TScriptRunOptions options, TextOf script, TextOf grants, TextOf scriptName = {});

    // Adds one object; codes outside the script set are skipped unless anyCode,
    // and an object whose definition comes back empty (gone, or not visible)
    // writes nothing, not even its grants, and is remembered in Missing().
    // False when skipped.
    bool Add(const TScriptEntry& e);
    // The objects that gave no definition, and those written, as "schema.name"
    // (or the name alone).
    QStringList Missing() const { return m_missing; }
    QStringList Written() const { return m_written; }
    // Tells the user how the run went: "スクリプトが出力されました。", and a
    // warning naming each object that gave no definition.
    void ShowResult() const;
    // The whole run: `walk` adds the objects; then the files are written and
    // the result told. What was gathered before a failure is written, and the
    // failure goes on to the caller; the user's Esc ends the run as a stop,
    // told with the objects written before it.
    void Run(const std::function<void()>& walk);
    // Writes every file of the run atomically in the options' text-file encoding,
    // creating missing folders, off the interface thread, which waits in the busy
    // state. A file holding characters the encoding cannot hold is not written.
    // Throws naming the files not written (those of the encoding, then the first
    // other failure); Esc before the files are replaced leaves every one as it
    // was and aborts.
    void Finish();

    QStringList Files() const { return m_order; }

private:
    void Append(const QString& path, const QString& text);

    TScriptRunOptions m_options;
    TextOf m_script, m_grants, m_scriptName;
    QMap<QString, QByteArray> m_files;
    // The characters of each file that its encoding cannot hold, each once.
    QMap<QString, QString> m_unencodable;
    QStringList m_order;
    QStringList m_missing;
    QStringList m_written;
};

// The error of a file not written because the text-file encoding cannot hold
// the characters given.
QString UnencodableFileText(const QString& characters, const QString& path);

// The result message for the objects that gave no definition (none: the plain
// completion) and whether anything was written.
QString ScriptResultText(const QStringList& missing, bool anyWritten);
// The result message of a run the user stopped: the stop, the objects written
// before it (or that none was), then those that gave no definition.
QString ScriptStoppedText(const QStringList& written, const QStringList& missing);

}  // namespace qzo::connection
