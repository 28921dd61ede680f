#pragma once
// The profile editor (object-type code 67): the resource and password limits of
// one profile. An existing profile is altered limit by limit from the definition
// page and dropped and created again from its source page; its delete may
// cascade to the users assigned to it.

#include "editors/misc/define_source_editor.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class QGroupBox;
class QIODevice;
class QLabel;

namespace qzo::editors {

class TfrmProfile : public TDefineSourceEditor {
    Q_OBJECT
public:
    static const TObjectEditorKind& ProfileKind();
    static QString CaptionOf(app::TqzDBForm* owner, const QString& objectName);
    // Brings up the open window of the profile or makes one; an empty name makes
    // a new profile. A missing profile is told and gives none.
    static TfrmProfile* Open(app::TqzDBForm* owner, const QString& objectName, int openMode);
    // Writes the profile's CREATE statement into stream (UTF-16 LE for a memory
    // buffer, else in the text-file encoding); nothing for a missing profile.
    static void GetScript(app::TqzDBForm* owner, const QString& objectName, QIODevice* stream);

    TfrmProfile(const QString& objectName, int openMode, bool scriptMode = false);
    ~TfrmProfile() override;

    void actDeleteExecute() override;

    void SetQueryTexts();
    void LoadDefinition() override;
    bool NeedsRebuild() const;
    void MakeCreateSource(QStringList& lines) const override;
    void MakeAlterSource(QStringList& lines) const override;
    QString DropStatement() const override;
    bool ObjectExists() override;

    // The limit box of a RESOURCE_NAME (cmbConnectTime for CONNECT_TIME, ...).
    qzo::controls::TqzComboBox* Box(const QString& resource) const { return m_boxes.value(resource); }

    // Components, by their program names (the frame's are in TfrmObjectEditor,
    // the pages in TDefineSourceEditor).
    QGroupBox* grpPassword = nullptr;
    QLabel* lblPasswordRolloverTime = nullptr;
    std::unique_ptr<app::TqzFormQuery> qryProfile;

protected:
    QList<QWidget*> PagesHiddenWhileNew() const override { return {tabSource}; }
    void CheckCompile() override;
    void BuildStatements(QStringList& list) override;
    void AfterNames() override;

private:
    void BuildPages();
    int DBVer() const;
    QMap<QString, QString> Limits() const;

    QMap<QString, qzo::controls::TqzComboBox*> m_boxes;  // by RESOURCE_NAME
    // The loaded limits other than DEFAULT that no box shows, as the server
    // gives them: a CREATE keeps them.
    QMap<QString, QString> m_otherLimits;
};

}  // namespace qzo::editors
