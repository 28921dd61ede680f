#pragma once
// The logon dialog: collects user name, password, database (a net service name,
// any connect text the client parses, or a host, port and service form with
// TLS and a wallet), a proxy client, the administrative role, client character
// set, access point, comment and identification colour of a connection, shows the saved connection list (a
// click fills the fields, a double-click or Enter logs on), and on OK hands the values to the connect
// function it is given, then records them in the saved list.
//
// A failed logon (the connect function throws) is reported and the dialog opens
// again with the values typed, as a loop: each round is a fresh dialog, never a
// dialog nested inside another. A logon refused with ORA-28001 (the password
// expired) asks for a new password and connects again with it in NewPassword;
// a refused change is reported as a failed logon, Cancel goes back without one.

#include "app/connection_mgr.h"
#include "app/db_form.h"
#include "connection/connect_text.h"
#include "connection/connection_list.h"

#include <QComboBox>
#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QTreeWidgetItem;

namespace qzo::controls {
class TqzListView;
class TqzStrEdit;
class TqzComboBox;
class TqzCheckBox;
}  // namespace qzo::controls

namespace qzo::db {
class Connection;
}

namespace qzo::connection {

// The 30 client character sets, "UTF8" first.
const QStringList& LogonCharacterSets();

// The ten named identification colours: caption and colour (0x00BBGGRR or the
// button face).
struct TNamedColor {
    QString caption;
    app::TColor color;
};
const QList<TNamedColor>& LogonNamedColors();

// The colour box: the custom-colour entry first, then the named colours. A colour
// that is one of the entries selects it; any other is shown on the custom entry.
class TColorBoxEx : public QComboBox {
    Q_OBJECT
public:
    explicit TColorBoxEx(QWidget* parent = nullptr);

    void AddNamedColors();
    app::TColor Selected() const;
    void SetSelected(app::TColor color);
    // Runs the colour dialog; true and the chosen colour when confirmed, false
    // (the colour kept) when cancelled.
    virtual bool PickCustomColor();

private:
    void setCustomColor(app::TColor color);
    int m_lastIndex = -1;
};

// What the user confirmed.
struct TLogonValues {
    QString DBName;  // the text handed to the client, as typed or built from Form
    QString UserID;  // with ProxyClient: the proxy account the password is for
    QString Password;
    QString ProxyClient;   // the user a proxy logon opens the session for; empty: none
    bool UseForm = false;  // DBName was built from Form
    TConnectForm Form;
    int Mode = 0;  // the role code of LogonRoleNames: 0 NORMAL, 1 SYSDBA, 2 SYSOPER, ...
    QString CharSet;
    int AcsPoint = 0;
    app::TColor Color = qzo::colors::clBtnFace;
    bool OS = false;
    bool Production = false;
    bool ReadOnly = false;  // only with Production
    // The comment and the tick asking for the logon to be saved in the list:
    // not handed to the connection, but typed, so a refused logon's next round
    // shows them again.
    QString Comment;
    bool Save = false;
    // Set when the password expired (ORA-28001) and the user typed a new one:
    // the logon changes Password to it as it logs on. Empty otherwise.
    QString NewPassword;

    // The logon's user name as the connection window takes it: UserID, or
    // "proxy[client]" for a proxy logon.
    QString LogonUser() const { return ProxyLogonText(UserID, ProxyClient); }
};

// Connects with the values; throws on a failed logon (EAbort: give up quietly).
using TLogonConnect = std::function<void(const TLogonValues&)>;

class TfrmLogon : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLogon(QWidget* owner = nullptr);

    // First form: prefills from the request, shows the dialog unless AutoPass,
    // and connects through connect. The values confirmed when the connection was
    // made; nullopt on cancel and on the silent abort.
    static std::optional<TLogonValues> ShowWindow(const app::TLogonRequest& request,
                                                  const TLogonConnect& connect, QWidget* owner = nullptr);
    // Second form: logs an existing connection on as SYSDBA (the mode cannot be
    // changed); shows the dialog unless autoConnect. True when DB was opened.
    static bool ShowWindow(db::Connection& DB, bool autoConnect, int acsPoint, QWidget* owner = nullptr);

    // Where the database box's names come from (default: the client discovery).
    using NetServiceNames = std::function<QStringList()>;
    static void SetNetServiceNamesProvider(NetServiceNames provider);

    TLogonValues Values() const;

    // The saved connection list.
    void LoadConnectionList();
    void SaveConnectionList(bool i_bLogon);
    QList<TSavedConnection> ListEntries() const;

    void LoadLayout();
    void SaveLayout();

    // Actions.
    void actOkExecute();
    void actCancelExecute();
    void actUpExecute();
    void actDownExecute();
    void actDelExecute();
    void actImportExecute();
    void actWriteExecute();
    void actReadExecute();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void saveConnectionListValues(bool i_bLogon);
    void prefill(const app::TLogonRequest& request, QString* charSetToSelect);
    // extras: what a failed round had besides the request's values (the proxy
    // client and the connection form).
    void prepare(const app::TLogonRequest& request, bool secondForm, const TLogonValues* extras = nullptr);
    void setMode(int role);
    void setConnectForm(bool use, const TConnectForm& form);
    TConnectForm connectForm() const;
    // Shows the connect text the form gives in the database box (empty while
    // the form has a problem).
    void updateConnectText();
    void keepOnScreen();
    void chkOSClick();
    void updateActions();
    void selectItem(QTreeWidgetItem* item);
    void fillFromEntry(const TSavedConnection& entry, bool fromList);
    void selectCharSet(const QString& name);
    void moveSelected(int delta);

    controls::TqzListView* lstUserID = nullptr;
    controls::TqzCheckBox* chkOS = nullptr;
    controls::TqzStrEdit* txtUserID = nullptr;
    controls::TqzStrEdit* txtPassword = nullptr;
    controls::TqzComboBox* cmbDatabase = nullptr;
    controls::TqzComboBox* cmbConnectKind = nullptr;
    controls::TqzStrEdit* txtHost = nullptr;
    controls::TqzStrEdit* txtPort = nullptr;
    controls::TqzComboBox* cmbServiceKind = nullptr;
    controls::TqzStrEdit* txtService = nullptr;
    controls::TqzComboBox* cmbProtocol = nullptr;
    controls::TqzStrEdit* txtWallet = nullptr;
    controls::TqzStrEdit* txtProxyClient = nullptr;
    QList<QWidget*> m_connectFormWidgets;  // the form's labels and fields, shown with it
    controls::TqzStrEdit* txtComment = nullptr;
    controls::TqzComboBox* cmbMode = nullptr;
    controls::TqzComboBox* cmbCharacterSet = nullptr;
    controls::TqzComboBox* cmbAccessPoint = nullptr;
    TColorBoxEx* cbxPersonalColor = nullptr;
    controls::TqzCheckBox* chkProduction = nullptr;
    controls::TqzCheckBox* chkReadOnly = nullptr;
    controls::TqzCheckBox* chkSave = nullptr;
    QAction* actOk = nullptr;
    QAction* actCancel = nullptr;
    QAction* actUp = nullptr;
    QAction* actDown = nullptr;
    QAction* actDel = nullptr;
    QAction* actImport = nullptr;
    QAction* actWrite = nullptr;
    QAction* actRead = nullptr;
};

}  // namespace qzo::connection
