#pragma once
// What the real-time SQL monitor and the table access matrix share: a tool
// window for one connection window, with the connection combo at the end of its
// tool bar (switching the window to another connection window), its caption
// "<title> - user @ database", one window per caption, and going away with its
// connection window.

#include "app/base_form.h"
#include "toolkit/connection_tie.h"

#include <QMetaObject>
#include <QString>

#include <functional>

class QAction;
class QToolBar;
namespace qzo::connection {
class TfrmObject;
}

namespace qzo::tuning {

class TSQLToolForm : public app::TqzForm {
    Q_OBJECT
public:
    // The connection list changed: refills the combo; the window closes when
    // its connection window is no longer offered.
    void DBChange() override;
    // Restores the main window's default status text when the window closes.
    bool CloseQuery() override;
    // The window works for the chosen connection window from now on.
    void cmbDBNameChange(int index);

    QToolBar* tolCmd = nullptr;
    QWidget* pnlName = nullptr;
    QComboBox* cmbDBName = nullptr;

protected:
    TSQLToolForm(const QString& title, int image);
    ~TSQLToolForm() override;

    // The window of class T for the connection window (the current one when
    // null): the open one of that caption, else a new one.
    template <class T> static T* OpenTool(app::TqzDBForm* connection, const QString& title) {
        app::TqzMainServices* main = app::qzMain();
        app::TqzDBForm* cw = connection ? connection : (main ? main->CurrentForm() : nullptr);
        if (!cw)
            return nullptr;
        if (main)
            if (auto* open = qobject_cast<T*>(main->FindWindow(
                    &T::staticMetaObject, title + QStringLiteral(" - ") + cw->ConnectionText(), true)))
                return open;
        QObject* owner = main ? static_cast<QObject*>(main->MainWidget()) : static_cast<QObject*>(cw);
        T* form = app::CreateForm<T>(owner);
        form->SelectConnection(cw);
        return form;
    }

    // The tool bar (tolCmd) with the actions, each button named "btn" + the
    // action's name without "act"; the connection panel stands beside it, in
    // the row AddConnectionPanel returns for the window's layout.
    void BuildToolBar(const QList<QAction*>& actions);
    QWidget* AddConnectionPanel();
    static QAction* MakeAction(QObject* parent, const char* name, const QString& caption, int image);
    connection::TfrmObject* Connection() const;

    // Whether the combo offers a connection window.
    virtual bool Offers(const app::TqzDBForm* form) const;
    // After the owner changed (captions set already).
    virtual void ConnectionChanged() = 0;
    // Fills the combo and selects the owner's entry; the owner's change follows
    // at creation, the window closes when the owner is gone (DBChange).
    void FillConnectionCombo(bool closeWhenGone);

    void AfterCreate() override;
    void showEvent(QShowEvent* e) override;
    // Switches to the connection window when it is not the owner already.
    void SelectConnection(app::TqzDBForm* cw);

private:
    int m_image;
    bool m_shown = false;
    toolkit::TConnectionTie m_tie;
};

}  // namespace qzo::tuning
