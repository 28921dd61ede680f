#pragma once
// The stored-program source editor (object-type codes 48 and 51 to 56): the
// source of one procedure, function, package, package body, object type, type
// body or Java source as one runnable statement, its privileges and cross
// references. A compile runs the text directly on the owner's connection and
// then reads the server's compile errors into the list under the text; the
// unit can also be run, printed, saved to a file, dropped and compared with a
// sample text.

#include "controls/code_assist_list.h"
#include "editors/common/object_editor.h"
#include "editors/sample/sample_viewer.h"
#include "editors/source/source_text.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QListWidget;
class QSplitter;
class QToolButton;
namespace qzo::sql {
class TfraMemo;
}

namespace qzo::editors {

class TfraCross;
class TfraGrant;

class TfrmSource : public TfrmObjectEditor, public ISampleViewerOwner, public controls::IProgramSourceEditor {
    Q_OBJECT
public:
    static TObjectEditorKind SourceKind(int objType);
    static QString CaptionOf(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                             int objType);
    // Brings up the open window of the unit or makes one; an empty name makes a
    // new unit. A unit not in the dictionary is told and gives no window.
    static TfrmSource* Open(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                            int objType, int openMode);
    // Writes the unit's runnable source into stream; a unit not there ends with
    // the silent abort and writes nothing.
    static void GetScript(app::TqzDBForm* owner, const QString& schema, const QString& objectName,
                          int objType, QIODevice* stream);

    TfrmSource(const QString& schema, const QString& objectName, int objType, int openMode,
               bool scriptMode = false);
    ~TfrmSource() override;

    void Compile() override;

    void SetQueryTexts();
    void LoadDefinition();
    void LoadSource(QStringList& lines);
    bool LoadErrors();
    // The compile errors of the unit owner.name of the window's kind.
    bool LoadErrorsOf(const QString& owner, const QString& name);
    // The exit of the name box or the schema box: a skeleton into an empty
    // editor, else the new name or schema into the text.
    void txtNameExit(QWidget* box);
    // Whether the text makes the unit in the schema being edited: a
    // declaration without an owner is refused while that schema is not the
    // logon user's, one that cannot be read runs only after the user agreed.
    bool CheckDeclaredSchema();
    // Whether the text may run when its declaration names another unit than
    // owner.name, the window's: the user is asked, since that unit is made (or
    // replaced) and the window's own stays as it is. On a Yes, owner and name
    // become the unit the text makes.
    bool ConfirmDeclaredUnit(QString* owner, QString* name);
    void lstErrorDblClick();
    void actExecExecute();
    bool actExecUpdate() const;
    bool actOutputUpdate() const;
    void actOutputExecute();
    void actPrintExecute();
    void actSaveExecute();
    // Writes the editor's text to path (".sql" added without a known
    // extension) in the option's encoding without a byte-order mark; false,
    // after saying why, when it cannot be written.
    bool SaveSource(QString path);
    void actDeleteExecute() override;
    bool actCompileUpdate() const override { return true; }
    void actSampleExecute();
    // The height of the error list (0 while it is closed).
    int ErrorListHeight() const;

    // ISampleViewerOwner
    QPointer<TfrmSample>& SampleWindow() override { return m_sampleWindow; }
    // IProgramSourceEditor
    bool EditedProgram(QString& schema, QString& name, int& objectType) const override;

    // The height of the error list taken at the start of the last compile that
    // found it open.
    int SaveHeight = 0;

    // Components, by their program names.
    QWidget* tabSource = nullptr;
    QSplitter* spl1 = nullptr;
    qzo::sql::TfraMemo* fraMemo = nullptr;
    QListWidget* lstError = nullptr;
    QWidget* tabGrant = nullptr;
    TfraGrant* fraGrant = nullptr;
    QWidget* tabCross = nullptr;
    TfraCross* fraCross = nullptr;
    QAction* actExec = nullptr;
    QAction* actOutput = nullptr;
    QAction* actPrint = nullptr;
    QAction* actSave = nullptr;
    QAction* actSample = nullptr;
    QMenu* popOutput = nullptr;
    QAction* btnSep2 = nullptr;
    std::unique_ptr<app::TqzFormQuery> qrySource;
    std::unique_ptr<app::TqzFormQuery> qryError;

protected:
    QWidget* FirstPage(int openMode) const override;
    QWidget* ScriptPage() const override { return tabSource; }
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabGrant, tabCross}; }
    void LoadPage() override;
    void BuildStatements(QStringList&) override {}
    controls::TqzMemo* CodeAssistMemo() const override;
    void UpdateActions() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildPages();
    void SetErrorListHeight(int height);
    int HalfPageHeight() const;
    // Runs the text's statements, then the grants; a failure is told with
    // what of them ran, and ends with the silent abort.
    void RunScript(const QStringList& text, const QStringList& grants);
    // Lists the compile errors of owner.name of the kind objType; true when any.
    bool AddErrorsOf(const QString& owner, const QString& name, int objType);

    TSourceKind m_source;
    // The statements a compile that failed midway ran since the last load.
    QStringList m_ranSinceLoad;
    QPointer<TfrmSample> m_sampleWindow;
    bool m_focused = false;
};

}  // namespace qzo::editors
