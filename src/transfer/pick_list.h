#pragma once
// The base of the import windows' pick lists: the tool bar (select, refresh,
// exit), the list of names to pick from, the place beside the import window and
// the size kept below the list's layout key.

#include <QDialog>
#include <QStringList>

class QAction;
class QListWidget;
class QToolBar;

namespace qzo::transfer {

class TfrmPickList : public QDialog {
    Q_OBJECT
public:
    QToolBar* tolCmd = nullptr;
    QAction* actSelect = nullptr;
    QAction* actRefresh = nullptr;
    QAction* actExit = nullptr;
    QListWidget* lstObject = nullptr;

protected:
    // Named, at the import window's client area, sized as stored below the
    // layout key. The window connects the refresh action itself.
    TfrmPickList(QWidget* owner, const QString& name, const QString& layoutKey);

    // The size below the layout key, unless the list is minimised or maximised.
    void SaveLayout() const;
    // The selected names, in list order.
    QStringList Picked() const;

private:
    QString m_layoutKey;
};

}  // namespace qzo::transfer
