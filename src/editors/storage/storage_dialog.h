#pragma once
// The base of the modal settings dialogs of the storage frames (one partition's
// in-memory or external settings, hybrid partitioning, the blockchain clause):
// a window of the program (its frames and queries work for the connection window
// of the editor that opened it) shown in a dialog box through the modal seam.
// The box takes the caption, client size, stays-on-top frame, icon and help
// topic; its size is kept under GUI\<layout key>.

#include "app/base_form.h"

#include <QDialog>
#include <QSize>
#include <QString>

#include <memory>

class QPushButton;

namespace qzo::editors {

class TStorageDialog : public app::TqzForm {
    Q_OBJECT
public:
    TStorageDialog(const QString& caption, QSize clientSize, const QString& layoutKey, int helpTopic);
    ~TStorageDialog() override;

    bool IsMdiChild() const override { return false; }
    QString LayoutKey() const override { return m_layoutKey; }
    // Width and Height of the box, read on opening and written on closing in the
    // normal state only.
    void LoadLayout() override;
    void SaveLayout() override;

    QDialog* Box() const { return m_box; }
    // The box's icon: an image of the main window's list.
    void SetIcon(int imageIndex);
    // Closes the box with the result; the window's change mark is cleared first,
    // so no close question is ever asked.
    void CloseWith(int result);
    // Shows the box through the modal seam; the layout is saved however it ends.
    bool RunModal();

    // Makes a dialog owned by the opening editor, inside its own box, hidden.
    template <class T, class... Args>
    static std::unique_ptr<QDialog> Create(app::TqzForm* owner, T*& dialog, Args&&... args) {
        auto box = NewBox(owner);
        dialog = new T(std::forward<Args>(args)...);
        dialog->Place(box.get());
        dialog->Initialize(owner);
        return box;
    }

    // The OK and Cancel row at the bottom of a dialog (pnlBottom with pnlButton).
    QWidget* MakeButtonRow(QPushButton*& ok, QPushButton*& cancel);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    static std::unique_ptr<QDialog> NewBox(app::TqzForm* owner);
    void Place(QDialog* box);

    QString m_caption;
    QSize m_clientSize;
    QString m_layoutKey;
    int m_helpTopic = 0;
    QDialog* m_box = nullptr;
};

}  // namespace qzo::editors
