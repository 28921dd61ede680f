#pragma once
// The rollback-segment editor (object-type code 70): tablespace, extent sizes
// and counts, optimal size, public switch and online state of one rollback
// segment. Storage, extent counts and the online state are altered; the public
// switch, the tablespace, INITIAL and MINEXTENTS take the segment offline, drop
// it and create it again. Its own action shrinks the segment. On a server that
// manages undo itself the window only shows.

#include "editors/misc/define_source_editor.h"
#include "editors/misc/rbs_source.h"

#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
namespace qzo::controls {
class TqzCheckBox;
class TqzNumEdit;
}  // namespace qzo::controls

namespace qzo::editors {

class TFillOnDropCombo;

class TfrmRBS : public TDefineSourceEditor {
    Q_OBJECT
public:
    static const TObjectEditorKind& RBSKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& objectName);
    // Brings up the open window of the segment or makes one; an empty name
    // makes a new segment. A missing segment is told and gives none.
    static TfrmRBS* Open(app::TqzDBForm* owner, const QString& objectName, int openMode);
    // Writes the segment's CREATE statements into stream (UTF-16 LE for a memory
    // buffer, else in the text-file encoding), the tablespace and storage as the
    // script options say; nothing for a missing segment.
    static void GetScript(app::TqzDBForm* owner, const QString& objectName, QIODevice* stream);

    TfrmRBS(const QString& objectName, int openMode, bool scriptMode = false);
    ~TfrmRBS() override;

    bool actCompileUpdate() const override;
    bool actDeleteUpdate() const override;

    void SetQueryTexts();
    void LoadDefinition() override;
    bool NeedsRebuild() const;
    void MakeCreateSource(QStringList& lines) const override;
    void MakeAlterSource(QStringList& lines) const override;
    QStringList DropStatements() const override;
    bool ObjectExists() override;
    void KeptAfterFailedRebuild() override;
    TRBSValues Values() const;
    TRBSChanges Changes() const;

    void actShrinkExecute();
    bool actShrinkUpdate() const;
    void cmbTBSDropDown();

    // The server manages undo itself: the window changes nothing.
    bool L_bSysPrmUndoAuto = false;

    // Components, by their program names (the frame's are in TfrmObjectEditor,
    // the pages in TDefineSourceEditor).
    TFillOnDropCombo* cmbTBS = nullptr;
    qzo::controls::TqzNumEdit* txtInit = nullptr;
    qzo::controls::TqzComboBox* cmbInit = nullptr;
    qzo::controls::TqzNumEdit* txtNext = nullptr;
    qzo::controls::TqzComboBox* cmbNext = nullptr;
    qzo::controls::TqzNumEdit* txtMin = nullptr;
    qzo::controls::TqzNumEdit* txtMax = nullptr;
    qzo::controls::TqzNumEdit* txtOptimal = nullptr;
    qzo::controls::TqzComboBox* cmbOptimal = nullptr;
    qzo::controls::TqzCheckBox* chkPublic = nullptr;
    qzo::controls::TqzCheckBox* chkOnline = nullptr;
    QAction* actShrink = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryRBS;
    std::unique_ptr<app::TqzFormQuery> qryAny;

protected:
    void AfterCreate() override;
    void AfterNames() override;
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource}; }
    void CheckCompile() override;
    void BuildStatements(QStringList& list) override;
    QString DropStatement() const override;
    void UpdateActions() override;
    // None while the window only shows.
    void Edited() override;

private:
    void BuildPages();
};

}  // namespace qzo::editors
