#pragma once
// What the editor windows repeat when they build their controls: actions and
// tool buttons with the main window's images, combos that fill their lists just
// before they drop down, and the texts of a list box.

#include "controls/input_controls.h"

#include <QIcon>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QHBoxLayout;
class QIODevice;
class QListWidget;
class QToolBar;
namespace qzo::app {
class TqzDBForm;
}
class QTabWidget;
namespace qzo::app {
class TqzForm;
}
class QToolButton;
class QWidget;

namespace qzo::editors {

// An action named `name`; the hint (when given) is its tool tip and status text.
QAction* MakeAction(QWidget* owner, const char* name, const QString& caption, const QString& hint, int image);

// Opens the test-data generator for a table or view of a connection window;
// throws ENotBuilt while no generator is registered.
void OpenDataGenerator(app::TqzDBForm* connection, const QString& schema, const QString& name);
// A tool button named `name` showing the hint as its text and tool tip.
QToolButton* MakeButton(QWidget* parent, const char* name, const QString& hint, int image);
// What a script writer puts into a memory buffer (the editors write one as
// UTF-16 LE), as text without a byte-order mark.
QString ScriptInMemory(const std::function<void(QIODevice*)>& write);
// The save dialog of an object's script ("名前を付けて保存", SQL files or all
// files, opening in the option's file folder with proposed chosen): the chosen
// path, or empty when the user cancelled.
QString AskScriptFileName(QWidget* parent, const QString& proposed);

// The items of a list box, in order.
QStringList ListItems(const QListWidget* list);

// A modified editor's page is left for another: asks whether to compile first.
// Cancel, or a compile that leaves the window modified, keeps the old page and
// answers false; No drops the changes (and runs discard when given). `switching`
// is set while the pages are moved back and forth, so the window's own page
// handler stays out of it.
bool LeaveModifiedPage(app::TqzForm* form, QTabWidget* pages, int from, int to, bool& switching,
                       const std::function<void()>& compile, const std::function<void()>& discard = {});

// A combo box that fills its list just before it drops down; an error of the
// filling is shown and the list drops down as it is.
class TFillOnDropCombo : public qzo::controls::TqzComboBox {
public:
    using qzo::controls::TqzComboBox::TqzComboBox;
    std::function<void()> onDropDown;
    void showPopup() override;
};

// After a run that dropped an object and failed to create it again: when the
// object is gone, the definition as loaded (statements each followed by a "/"
// line) is run again and `message` says so. Nothing happens while it exists.
void RestoreLoadedDefinition(app::TqzDBForm* owner, const std::function<bool()>& exists,
                             const QStringList& loaded, const QString& message);

// The editors' header: the schema box (when the kind has schemas) and the name
// edit at the end of the tool bar, the tool bar stretched across the header, and
// the connection's colour strip after it. An empty caption names the edit
// with the usual word for a name.
struct TNamePanel {
    QWidget* pnlName = nullptr;
    TFillOnDropCombo* cmbSchema = nullptr;  // none without a schema
    qzo::controls::TqzStrEdit* txtName = nullptr;
    QWidget* pnlPersonalColor = nullptr;
};
TNamePanel AddNamePanel(QToolBar* tolCmd, QHBoxLayout* header, QWidget* headerParent, bool withSchema,
                        const QString& nameCaption = QString());

}  // namespace qzo::editors
