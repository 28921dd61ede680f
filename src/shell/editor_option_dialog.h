#pragma once
// The editor options dialog "エディタオプション": font, layout, colours per kind of
// text, editing behaviour and code assist, the reserved-word list and the SQL
// format options, with a sample editor that shows every change at once. It edits a
// copy of the caller's editor settings; OK copies it back, Cancel drops it. Only
// the reserved-word list is written to the registry at once.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "app/help_topics.h"
#include "app/options.h"
#include "controls/form_kit.h"

class QTabWidget;
class QPushButton;
class QPlainTextEdit;
class QSpinBox;
class QListWidget;
class QGroupBox;
class QLabel;
class QKeyEvent;
namespace qzo::shell {

class TRadioGroup;

}  // namespace qzo::shell
namespace qzo::controls {
class TqzMemo;
}
namespace qzo::controls {
class TqzCheckBox;
class TqzNumEdit;
class TqzListBox;
}  // namespace qzo::controls

namespace qzo::shell {

// The colour dialog with sixteen custom colours kept in the registry (COLORS,
// "Color_A" to "Color_P"). True and the chosen colour when confirmed; otherwise
// false and color unchanged. The dialog opens on black, not on color.
bool ExecuteColorDialog(QWidget* owner, qzo::app::TColor& color);

// The editor-options command: the dialog on the program's editor settings and,
// when confirmed, those settings given again to every open editor.
bool ExecuteEditorOptions(QWidget* owner);

class TfrmEditorOption : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = qzo::app::help_topic::kEditorOptions;
    // The pages, in order.
    enum TPage : int { epDisplay, epFontStyle, epEditing, epReserved, epFormat, epOther };

    // True when confirmed: io_wEditorProp, the code-assist settings, the format
    // option values and the reserved-word list (memory and registry) then hold the
    // new settings. False leaves all of them unchanged.
    static bool ShowWindow(qzo::app::TEditorSettings& io_wEditorProp, QWidget* owner = nullptr);

    // The reserved-word memo's text as the list that OK stores: trimmed lines, no
    // empty ones.
    static QStringList ReserveWordLines(const QString& text);

    explicit TfrmEditorOption(QWidget* owner = nullptr);

    QTabWidget* pagEditor = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;
    qzo::controls::TqzMemo* txtSample = nullptr;  // shows the working settings
    qzo::controls::TqzMemo* txtFormat = nullptr;  // the format options applied to a sample statement
    QPlainTextEdit* txtReserve = nullptr;

    // The settings being edited; the sample shows them.
    qzo::app::TEditorSettings L_wWork;
    bool L_wEnableEvent = false;

    void LoadControls();
    void ShowColorItem();
    void ApplyToSample();
    void StoreSettings(qzo::app::TEditorSettings& io_wEditorProp);
    // The format options as the page "SQL整形" shows them.
    qzo::app::TFormatOption FormatControls() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* buildBasicPage();
    QWidget* buildColorPage();
    QWidget* buildGeneralPage();
    QWidget* buildReservePage();
    QWidget* buildFormatPage();
    void bindFields();
    void addChecks();
    void DoOptionChange();
    void DoFormatChange();
    void pnlColorClick(QPushButton* panel);
    void btnInitReservewordClick();
    void setPanelColor(QPushButton* panel, qzo::app::TColor color);
    void storeColorItem();
    template <class T> T* find(const char* name) const { return findChild<T*>(QString::fromLatin1(name)); }

    // The controls bound to the working settings, which follow every change.
    qzo::controls::TFormBindings m_work;
    // The code-assist and format controls, and the checks OK runs.
    qzo::controls::TFormBindings m_form;
};

}  // namespace qzo::shell
