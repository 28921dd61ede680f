#pragma once
// The privilege page of the object editors: one row per grantee (users, PUBLIC
// and, on a DBA connection, roles), one column per object privilege of the
// edited kind, marks "*" (granted) and "G" (with grant option). The marks of
// the selected rows change through the check list; GetSource turns the changes
// into GRANT and REVOKE statements.
//
// The frame's owner (its nearest TqzForm ancestor) is the editor: it gives the
// connection window and the object-type code.

#include "editors/ddl/grant_source.h"

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTreeWidgetItem;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::app {
class TqzForm;
}
namespace qzo::controls {
class TqzCheckListBox;
class TqzListView;
}  // namespace qzo::controls

namespace qzo::editors {

class TfraGrant : public QWidget {
    Q_OBJECT
public:
    explicit TfraGrant(QWidget* parent = nullptr);

    // Loads the grantees and their marks for the object. Database errors reach
    // the caller.
    void ShowData(const QString& schema, const QString& objName);
    // Appends the statements of every changed mark to s, each followed by "/".
    void GetSource(QStringList& s) const;
    // After a run that failed midway, with the texts of the statements the
    // server took: the marks those of GetSource's statements gave are the
    // rows' loaded marks now, so that a mark changed back is a change again.
    // Returns the statements so taken in.
    QStringList TakeRanStatements(const QStringList& ran);

    void lstGrantSelectItem();
    void chkGrantClick();
    void rdoShowModeClick();

    // Row marks: current (i) and loaded (N + i) of a grantee row.
    QStringList CurrentMarks(int row) const;
    QStringList LoadedMarks(int row) const;
    int PrivilegeCount() const { return int(m_privileges.size()); }

    qzo::controls::TqzListView* lstGrant = nullptr;
    QWidget* pnlTop = nullptr;
    QLabel* lblComment = nullptr;
    QGroupBox* grpGrantOption = nullptr;
    qzo::controls::TqzCheckListBox* chkGrant = nullptr;
    QGroupBox* rdoShowMode = nullptr;
    QRadioButton* rdoShowGranted = nullptr;
    QRadioButton* rdoShowAll = nullptr;

private:
    app::TqzForm* OwnerEditor() const;
    void BuildColumns();
    QTreeWidgetItem* AddGrantee(const QString& name, int image);
    QList<qzo::editors::TGrantRow> Rows() const;

    app::TqzDBForm* FOwnerForm = nullptr;
    int FObjType = 0;
    QString FSchema;
    QString FObjName;
    QList<qzo::editors::TGrantPrivilege> m_privileges;
    bool m_loading = false;
};

}  // namespace qzo::editors
