#pragma once
// The base of the windows that run an Oracle client tool for a connection
// window: the controls every such window has (tool field and browse button,
// NLS_LANG, logon choice, background switch, log switch and file, free option
// lines, result log, connection combo) and the run procedure they share: the
// common checks, the confirmation, the parameter file, the connect argument, the
// start in the background or the run in the foreground into the log page, and
// the tool's own help. A window adds its pages, its own checks and its lines.

#include "app/base_form.h"
#include "toolkit/connection_tie.h"
#include "transfer/tool_run.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>

class QAction;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QScrollArea;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;
class QVBoxLayout;
namespace qzo::controls {
class TqzMemo;
}

namespace qzo::controls {
class TqzStrEdit;
}

namespace qzo::transfer {

// A titled group of radio buttons with an item index (-1: none chosen), laid out
// in columns.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const;

signals:
    // The user chose an item (not emitted by SetItemIndex).
    void clicked(int index);

private:
    QButtonGroup* m_group = nullptr;
};

// The option page inside its scroll box: at least its design size, and never
// smaller than its controls need, so the box scrolls instead of squeezing them.
class TOptionPage : public QWidget {
public:
    using QWidget::QWidget;
    void SetDesignSize(QSize size) {
        m_design = size;
        updateGeometry();
    }
    QSize minimumSizeHint() const override { return QWidget::minimumSizeHint().expandedTo(m_design); }
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(m_design); }

private:
    QSize m_design;
};

class TfrmToolRun : public app::TqzForm {
    Q_OBJECT
public:
    ~TfrmToolRun() override;

    const TToolKind& Kind() const { return ToolKind(m_tool); }
    TTransferTool Tool() const { return m_tool; }

    // Item 1 enables the user and password; item 0 empties and disables them.
    void rdoUserIDClick();
    // The open-file dialog of the tool field.
    void btnPgmClick();
    // The tool field from the Oracle home when nothing is at its path.
    void FindToolPath();
    // The tool's option list in the window's help viewer.
    void actHelpExecute();
    bool actHelpUpdate() const;
    // Width 846, then the stored size below the window's layout key.
    void LoadLayout() override;

    // Loads the log file named in the log field into the log page: quietly or
    // with an error naming the file when it cannot be read.
    virtual void LoadLogFile(bool quiet);

    // The connection combo changed: the window works for the chosen connection.
    void cmbDBNameChange();
    // The set of connections changed: refill the combo, close when the owner left.
    void DBChange() override;

    // Components, by their program names.
    QToolBar* tolCmd = nullptr;
    QAction* btnExec = nullptr;
    QAction* btnExit = nullptr;
    QLabel* lblDBName = nullptr;
    app::TqzDBComboBox* cmbDBName = nullptr;
    QTabWidget* pagMain = nullptr;
    QWidget* tabOption = nullptr;
    QWidget* tabLog = nullptr;
    qzo::controls::TqzStrEdit* txtPgm = nullptr;
    QPushButton* btnPgm = nullptr;
    qzo::controls::TqzStrEdit* txtNLSLANG = nullptr;
    TRadioGroup* rdoUserID = nullptr;
    QLabel* lblUserID = nullptr;
    QLabel* lblPass = nullptr;
    qzo::controls::TqzStrEdit* txtUserID = nullptr;
    qzo::controls::TqzStrEdit* txtPass = nullptr;
    QCheckBox* chkBackground = nullptr;
    QCheckBox* chkLog = nullptr;
    qzo::controls::TqzStrEdit* txtLogFile = nullptr;
    QAction* actHelp = nullptr;
    QPushButton* btnHelp = nullptr;
    QLabel* lblOption = nullptr;
    controls::TqzMemo* txtOption = nullptr;
    controls::TqzMemo* txtLog = nullptr;
    // The Data Pump windows' option page and its shared groups.
    QScrollArea* sbxOption = nullptr;
    QCheckBox* chkGrants = nullptr;
    QCheckBox* chkIndexes = nullptr;
    QCheckBox* chkRows = nullptr;
    QCheckBox* chkConstraints = nullptr;
    qzo::controls::TqzStrEdit* txtProcessMax = nullptr;
    // The export and import windows' select page and its mode group.
    QWidget* tabSelect = nullptr;
    TRadioGroup* rdoMode = nullptr;

protected:
    TfrmToolRun(TTransferTool tool, app::TqzDBForm* connection, QWidget* parent = nullptr);

    // Opens a window of class T for a connection window, made with the main
    // window as its owner so that it outlives the connection window and closes
    // itself on the next connection change. Ends with the silent abort when a
    // window with T's caption for that connection is open (brought up).
    template <class T, class... Args> static T* OpenWindow(app::TqzDBForm* owner, Args&&... args) {
        CheckOpen(&T::staticMetaObject, owner, T::CaptionOf(owner));
        return app::CreateForm<T>(app::qzMain() ? app::qzMain()->MainWidget() : nullptr, owner,
                                  std::forward<Args>(args)...);
    }
    static void CheckOpen(const QMetaObject* cls, app::TqzDBForm* owner, const QString& caption);

    // The first steps of the opening: the owner, the task-bar tab and its image,
    // the caption.
    void OpenForOwner(int image);
    // The logon choice from the option record: the typed user when one is stored.
    void LoadLogon(const QString& user, const QString& password);

    // The program names of an export or import window from its stem ("Exp"): the
    // window, its pages, its tool field and browse button.
    void NameToolWindow(const QString& stem);
    // The select page with its mode group on top (one column a mode, none chosen);
    // the window adds its rows below.
    QVBoxLayout* BeginSelectPage(const QString& title, const QStringList& modes);
    // The select, option and log pages, in that order.
    void AddSelectOptionLogPages();
    // The log page loads the log file when the user brings it up.
    void LogPageShown();

    // The object-kind switches from and into an option record, and into a run.
    template <class Option> void LoadObjectKinds(const Option& o) {
        chkGrants->setChecked(o.Grants);
        chkIndexes->setChecked(o.Indexes);
        chkRows->setChecked(o.Rows);
        chkConstraints->setChecked(o.Constraints);
    }
    template <class Option> void StoreObjectKinds(Option& o) const {
        o.Grants = chkGrants->isChecked();
        o.Indexes = chkIndexes->isChecked();
        o.Rows = chkRows->isChecked();
        o.Constraints = chkConstraints->isChecked();
    }
    template <class Run> void RunObjectKinds(Run& run) const {
        run.grants = chkGrants->isChecked();
        run.indexes = chkIndexes->isChecked();
        run.rows = chkRows->isChecked();
        run.constraints = chkConstraints->isChecked();
    }

    // Controls with their program names.
    static QComboBox* ListCombo(QWidget* parent, const char* name, const QStringList& items = {},
                                const QString& value = {});
    static QCheckBox* NamedCheck(QWidget* parent, const char* name, const QString& caption);
    static QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption);
    // The option page in its scroll box (design size), with the tool and NLS_LANG
    // rows; the window adds its groups from row 2 on.
    QGridLayout* BeginOptionPage(int designWidth, int designHeight);
    // The help button, the free option lines below it, and the page into its box.
    void FinishOptionPage(QGridLayout* grid, int row);
    QGroupBox* MakeObjectGroup(const QString& title);
    // The log switch, file name and directory combo (made with comboName).
    QGroupBox* MakeLogGroup(const char* comboName, QComboBox*& directoryCombo);
    QGroupBox* MakeParallelGroup();
    QWidget* MakeLogonPanel();

    // The window's caption for its owner connection ("エクスポート DataPump - user @ db").
    virtual QString CaptionFor(const app::TqzDBForm* connection) const = 0;
    // After the owner changed through the combo: refill what depends on it.
    virtual void OwnerChanged() {}
    // The file a run writes the dump's definitions into instead of importing
    // them (impdp's SQLFILE, imp's INDEXFILE), as the parameter file names it;
    // empty when the run imports.
    virtual QString DefinitionsFile() const { return QString(); }

    // Shows a failed check (warning icon), brings its page up and focuses its
    // control; always false, so a check reads "return Fail(...)".
    bool Fail(const QString& message, QWidget* page, QWidget* focus);
    // The common checks, each placed by the window in its order.
    bool CheckUser();
    bool CheckLogFile();
    bool CheckTool();
    // The character set of the NLS_LANG the tool would get is one the program knows.
    bool CheckNlsLang();
    // The Data Pump windows' process count: filled in, 1 or more.
    bool CheckParallel(qzo::controls::TqzStrEdit* processMax);
    // "<action word>を開始します。よろしいですか？", No by default.
    bool Confirm();
    // Writes the parameter file (the window's lines, then the free option lines)
    // and starts the tool in the background or runs it into the log page, in
    // workingDirectory (empty: the program's own folder).
    void RunTool(const QStringList& ownLines, const QString& workingDirectory = QString());
    // After a Data Pump tool was ended before its end: what the user is told of
    // the job it left in the server (its name and how to stop it), as lines to
    // add to the message; empty for the other tools and when no job is left.
    QString JobsLeftRunning();
    // The trimmed NLS_LANG field (empty for a window without it).
    QString NlsValue() const;

    // The names a directory query gives on the owner's connection.
    QStringList DirectoryObjects(const QString& sql);
    // Fills a directory combo and selects its first entry, then the first that
    // holds wanted.
    static void FillDirectoryCombo(QComboBox* combo, const QStringList& names, const QString& wanted);

    void UpdateCaption();
    void FillDBCombo();
    void showEvent(QShowEvent* e) override;

    QPointer<app::TqzDBForm> m_connection;
    bool m_running = false;  // a foreground run is writing into the log page
    // The last foreground run wrote the file the log field names: only then may
    // the file replace what the run printed (an older run's log would tell that
    // run's rows instead).
    bool m_logWritten = false;
    // The last foreground run ended by itself (not stopped, not crashed), and
    // with code 0: the tool's output is whole.
    bool m_lastRunEnded = false;
    bool m_lastRunOk = false;

private:
    TTransferTool m_tool;
    // The window outlives its connection window and closes on the next change
    // of the connection list.
    toolkit::TConnectionTie m_tie;
    bool m_shown = false;
};

}  // namespace qzo::transfer
