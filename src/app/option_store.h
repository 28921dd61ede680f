#pragma once
// Moves the option records between memory and the registry: LoadOptions once at
// start (and again after a settings import), SaveOptions once at exit.

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QAction;
class QObject;
struct QMetaObject;

namespace qzo::app {

// Settings version of this release. Older stored settings lose their window layouts
// (the key GUI) once, because the layouts of older windows do not fit.
constexpr int kSettingsVersion = 80004;
// The options' own revision ("OptionsRevision" in the program key); settings
// without one were written before the exit asked about an open transaction.
constexpr int kOptionsRevisionAskingOnExit = 1;
constexpr int kOptionsRevision = 1;

// The key of the earlier release, read once on a first start.
inline const QString kQzPrevRegKey = QStringLiteral("\\Software\\Brakmoor\\QZ13");

// One main-window action whose shortcut the user may change.
struct TShortcutOption {
    QString value;          // registry value name below SHORTCUT
    QString action;         // the action's object name
    QKeySequence designed;  // its shortcut when nothing is stored
    QKeySequence shortcut;  // its current shortcut
};

// The 83 actions in the order they are read and written, holding their current
// shortcuts (the designed ones until the options are loaded).
extern QList<TShortcutOption> G_Shortcuts;

// The object whose child QActions (found by object name) carry the shortcuts: the
// load assigns to them, the save reads from them. Without one only G_Shortcuts is used.
void SetShortcutHost(QObject* host);

// The named objects of that type below root by name, each name's object being
// the one root->findChild would give for it: one walk of the tree instead of
// one search per name.
QHash<QString, QObject*> NamedChildren(const QObject* root, const QMetaObject& type);
QHash<QString, QAction*> NamedActions(const QObject* root);

// The shortcut text form written to the settings ("Ctrl+Z", "Shift+F3", "Del").
QString ShortCutToText(const QKeySequence& shortcut);
// A text that is not one shortcut gives an empty sequence.
QKeySequence TextToShortCut(const QString& text);

void LoadOptions();

// Orders the words as words.sort(Qt::CaseInsensitive) does, to the order of
// equal words, with a comparison of the same result, which for ASCII text folds
// only A to Z instead of asking Qt's case folding about every character, and
// about one comparison a word for a list that is nearly in order (the reserved
// words are sorted at every start).
void SortCaseInsensitive(QStringList& words);

// Writes every record back, in one write of the settings file at its end. Only
// what changed since the settings were read reaches the file: values another
// instance of the program wrote meanwhile survive. A failed write raises
// qzo::platform::ERegistryException naming the file and the reason.
void SaveOptions();

// Writes the program's reserved-word list (G_ReservedWords) as the value names of
// the key RESERVE: the words it gained since this process last read or wrote the
// key are added and those it lost removed, so that another running instance's
// own changes to the list stay. A failed write raises
// qzo::platform::ERegistryException.
void StoreReservedWords();

// With true: the system's major version is above 5; with false: it is exactly 6.
bool IsWindowsVistaOrLater(bool orLater);

// One step of the main window's close-down.
struct TCloseStep {
    QString name;
    std::function<void()> run;
};

// Runs every step, each in a guard of its own, so that a failing step (say the layout
// save) cannot keep the options from reaching the registry. Returns "name: message"
// for each step that failed, for the caller to report.
QStringList RunCloseSteps(const std::vector<TCloseStep>& steps);

}  // namespace qzo::app
