#pragma once
// The object privilege editor "権限付与": grants and revokes the ten object
// privileges on the objects selected in a connection window's object list for
// one grantee, and lists every grant on them, from which grants can be revoked.
// Statements run one by one on the connection window's main connection.

#include "app/base_form.h"
#include "toolkit/connection_tie.h"

#include <QHash>
#include <QStringList>

#include <array>

class QAction;
class QMenu;
class QTreeWidgetItem;
namespace qzo::connection {
class TfrmObject;
}
namespace qzo::controls {
class TqzCheckListBox;
class TqzListView;
}  // namespace qzo::controls

namespace qzo::tools {

class TfrmGrant : public app::TqzForm {
    Q_OBJECT
public:
    // Opens the editor for a connection window; an open one (same caption) is
    // brought up and the silent abort ends the call.
    static TfrmGrant* Open(connection::TfrmObject* owner);
    explicit TfrmGrant(connection::TfrmObject* owner);

    void Compile() override;
    void Activate() override;
    bool CloseQuery() override;
    QString LayoutKey() const override { return QStringLiteral("GRANT"); }

    // Reloads the selected objects, the grant list, the enabled privileges and
    // the selected grantee's states.
    void FormActivate();
    void lstUserSelectItem();
    void lstUserDblClick();
    void popRevokeClick();

    qzo::controls::TqzListView* lstUser = nullptr;
    qzo::controls::TqzCheckListBox* chkGrant = nullptr;
    qzo::controls::TqzListView* lstGrant = nullptr;
    QAction* actExec = nullptr;
    QAction* actExit = nullptr;
    QAction* popRevoke = nullptr;

protected:
    void AfterCreate() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct TItem {
        QString owner, name;  // as listed
        int type = -1;
        // What grants name: for a synonym the object it finally names.
        QString targetOwner, targetName;
        int targetType = -1;
        // What the selected grantee holds there, per privilege.
        std::array<bool, 10> held{}, withOption{};
    };
    void LoadItems();
    void LoadGrantList();
    void ResolveSynonym(TItem& item, int position);
    QString ObjectText(const TItem& item) const;
    // The statements privilege k of the boxes asks for on one object.
    QStringList PlannedStatements(const TItem& item, int k, const QString& grantee) const;
    // Taking a grant option away revokes the privilege from those the grantee
    // passed it on to as well: they are named and the user asked. name is the
    // grantee as listed, grantee as the statements write it.
    bool ConfirmPassedOnRevokes(const QString& name, const QString& grantee);
    QString Grantee() const;
    // The boxes' states as loaded and as last seen, for the click handling.
    void RememberStates();
    void AfterClick();

    connection::TfrmObject* m_owner;
    toolkit::TConnectionTie m_tie;
    QList<TItem> FItems;
    QHash<QString, int> Synonyms;
    QHash<QString, int> Grants;
    std::array<Qt::CheckState, 10> m_loadedL{}, m_loadedR{}, m_shownL{}, m_shownR{};
    bool m_closing = false;  // the close question is up, or its answer runs
};

}  // namespace qzo::tools
