#pragma once
// The general options dialog "オプション": edits the option records in memory. OK
// checks the fields, stores them and applies the few settings that take effect at
// once (shortcuts, keep-alive timers and the navigator settings of open connection
// windows, date and time formats); Cancel leaves every record as it was.

#include <QDialog>
#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "app/help_topics.h"
#include "app/options.h"
#include "controls/form_kit.h"

class QTabWidget;
class QPushButton;
class QPlainTextEdit;
namespace qzo::controls {
class TqzMemo;
}
class QSpinBox;
class QToolButton;
class QLabel;
class QKeyEvent;
class QLayout;
class QHBoxLayout;

namespace qzo::controls {
class TqzStrEdit;
class TqzNumEdit;
class TqzComboBox;
class TqzCheckBox;
class TqzRadioButton;
class TqzListBox;
class TqzTreeView;
class TqzTreeNode;
}  // namespace qzo::controls

namespace qzo::shell {

// A titled group of radio buttons with one item index, as the option pages use it.
// The buttons are named after the group with their index appended ("rdoSort0").
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& name, const QString& caption, const QStringList& items,
                QWidget* parent = nullptr, int columns = 1);

    int ItemIndex() const;
    void setItemIndex(int index);  // -1 clears
    qzo::controls::TqzRadioButton* Button(int index) const { return m_buttons.value(index); }
    int Count() const { return int(m_buttons.size()); }

signals:
    // A button was clicked by the user (not on setItemIndex).
    void Click();

private:
    QList<qzo::controls::TqzRadioButton*> m_buttons;
};

// What the dialog needs of the main window, as catalog services the main window
// provides (RegisterShell). Help goes through SvcShowHelp.

// The Oracle home the program uses this run (the SQL*Plus repair looks there).
// Optional: without it the stored option, else the machine's home.
struct SvcOracleHomeInUse {
    static constexpr const char* name = "OracleHomeInUse";
    using Fn = std::function<QString()>;
};
// The main window re-applies the actions' shortcuts.
struct SvcApplyShortCuts {
    static constexpr const char* name = "ApplyShortCuts";
    using Fn = std::function<void()>;
};
// Every open connection window: when treeOrderChanged, press its tree-order
// button for G_Option.TreeSort and rebuild its tree; always show or hide its
// find panel by G_Option.Find and set whole-row selection by G_Option.RowSelect.
struct SvcApplyToConnectionWindows {
    static constexpr const char* name = "ApplyToConnectionWindows";
    using Fn = std::function<void(bool treeOrderChanged)>;
};
// Every open connection window restarts (or stops) its keep-alive timer.
struct SvcKeepAliveAll {
    static constexpr const char* name = "KeepAliveAll";
    using Fn = std::function<void()>;
};
// The program's short and long date and time formats. Optional: the option
// records themselves are the program's formats.
struct SvcSetDateTimeFormats {
    static constexpr const char* name = "SetDateTimeFormats";
    using Fn = std::function<void(const QString& dateFormat, const QString& timeFormat)>;
};
// The application's help key: off while the shortcut tree has the focus (so F1
// can be assigned), back on when it leaves.
struct SvcSetHelpKey {
    static constexpr const char* name = "SetHelpKey";
    using Fn = std::function<void(bool on)>;
};

// The pages of the option dialog, in order.
enum TOptionPage : int {
    opObjectList,
    opDefine,
    opSQL,
    opQuery,
    opFormat,
    opKey,
    opOutput,
    opOutput2,
    opOther,
    opOther2,
};

class TfrmOption : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = qzo::app::help_topic::kOptions;

    // Opens the dialog on page TabIndex (0 to 9), returns true when closed with OK
    // (the records then hold the new values).
    static bool ShowWindow(int TabIndex, QWidget* owner = nullptr);

    // The SQL*Plus path to offer: the stored one while it exists, else sqlplus below
    // the Oracle home in use, else empty.
    static QString GetProgramPath();

    // The folder rule: a text ending in a separator stays; any other text is trimmed
    // and gets one. An empty text has no folder: the caller keeps a default. A
    // leading "~" stands for the home folder.
    static QString FolderText(const QString& text);
    // The client library that an Oracle home must hold, as the OCI check names it.
    static QString OciLibraryPath(const QString& oracleHome);

    explicit TfrmOption(QWidget* owner = nullptr);

    QTabWidget* pagOption = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

    int PreIndent = 0;
    QString SampleSQL;

    void LoadControls();
    void StoreControls();

    // The shortcut key handling of the tree; true when the key was taken (or cleared).
    bool ShortCutKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildPages();
    QWidget* buildObjectListPage();
    QWidget* buildDefinePage();
    QWidget* buildSqlPage();
    QWidget* buildQueryPage();
    QWidget* buildFormatPage();
    QWidget* buildKeyPage();
    QWidget* buildOutputPage();
    QWidget* buildOutput2Page();
    QWidget* buildOtherPage();
    QWidget* buildOther2Page();

    void addChecks();

    void chkFindClick();
    void chkBeforeSourceClick();
    void chkAfterSourceClick();
    void rdoPerformModeClick();
    void chkKAEnabledClick();
    void chkUseAIClick();
    void txtIndentChange();
    void FormatChange();
    void chooseFolder(qzo::controls::TqzStrEdit* field, const QString& prompt);
    void chooseFormFile(qzo::controls::TqzStrEdit* field);
    void btnSQLPlusClick();
    void fontSizeExit(qzo::controls::TqzNumEdit* field, QPlainTextEdit* sample);
    void fontNameClick(qzo::controls::TqzListBox* list, QPlainTextEdit* sample);
    void buildShortCutTree();

    template <class T> T* make(const char* name, QWidget* parent = nullptr);
    template <class T> T* find(const char* name) const { return findChild<T*>(QString::fromLatin1(name)); }

    // Every control bound to its option field, and the checks OK runs.
    qzo::controls::TFormBindings m_form;
    qzo::controls::TqzCheckBox* check(QLayout* layout, const char* name, const char* caption,
                                      bool qzo::app::TqzOption::*field);
    qzo::controls::TqzNumEdit* number(const char* name, int qzo::app::TqzOption::*field, int digits);
    qzo::controls::TqzStrEdit* text(const char* name, QString qzo::app::TqzOption::*field);
    TRadioGroup* radio(const char* name, const char* caption, const QStringList& items,
                       int qzo::app::TqzOption::*field, int columns = 1);
    TRadioGroup* radio(const char* name, const char* caption, const QStringList& items,
                       std::function<int()> get, std::function<void(int)> set, int columns = 1);
    qzo::controls::TqzComboBox* combo(const char* name, const QStringList& items,
                                      int qzo::app::TqzOption::*field);
    qzo::controls::TqzStrEdit* folder(const char* name, QString qzo::app::TqzOption::*field,
                                      const char* valueName, QHBoxLayout** row, const QString& prompt);

    qzo::app::TFormatOption m_savedFormat;

    // controls that the handlers reach by name
    QWidget* m_pages[10] = {};
    qzo::controls::TqzNumEdit* m_txtDataFontSize = nullptr;
    qzo::controls::TqzNumEdit* m_txtDiagramFontSize = nullptr;
    qzo::controls::TqzNumEdit* m_txtGridFontSize = nullptr;
    qzo::controls::TqzListBox* m_lstDataFontName = nullptr;
    qzo::controls::TqzListBox* m_lstDiagramFontName = nullptr;
    qzo::controls::TqzListBox* m_lstGridFontName = nullptr;
    QPlainTextEdit* m_txtDataFontSample = nullptr;
    QPlainTextEdit* m_txtDiagramFontSample = nullptr;
    QPlainTextEdit* m_txtGridFontSample = nullptr;
    qzo::controls::TqzMemo* m_txtSQLPlusOP = nullptr;
    qzo::controls::TqzMemo* m_txtFormat = nullptr;
    qzo::controls::TqzTreeView* m_lstShortCut = nullptr;
    QList<QToolButton*> m_objTypeButtons;
};

}  // namespace qzo::shell
