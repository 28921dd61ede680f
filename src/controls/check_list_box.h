#pragma once
// A list whose items carry two check boxes, left and right, in front of their
// text (a privilege and its grant option, a role and its admin option). When
// the user clicks, checking the right box checks the left one and clearing the
// left box clears the right one; setting states by program never couples.

#include "controls/input_controls.h"

#include <QListWidget>
#include <QVector>

#include <functional>
#include <utility>

namespace qzo::controls {

class TqzCheckListBox : public QListWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TqzCheckListBox* sender)>;

    explicit TqzCheckListBox(QWidget* parent = nullptr);

    // Indexed properties; an index outside the items throws std::out_of_range.
    bool CheckedL(int index) const { return StateL(index) == Qt::Checked; }
    bool CheckedR(int index) const { return StateR(index) == Qt::Checked; }
    void setCheckedL(int index, bool on) { setStateL(index, on ? Qt::Checked : Qt::Unchecked); }
    void setCheckedR(int index, bool on) { setStateR(index, on ? Qt::Checked : Qt::Unchecked); }
    Qt::CheckState StateL(int index) const;
    Qt::CheckState StateR(int index) const;
    void setStateL(int index, Qt::CheckState state);
    void setStateR(int index, Qt::CheckState state);
    bool ItemEnabledL(int index) const;
    bool ItemEnabledR(int index) const;
    void setItemEnabledL(int index, bool on);
    void setItemEnabledR(int index, bool on);
    int ItemData(int index) const;
    void setItemData(int index, int value);

    void setAllowGrayed(bool on) { m_allowGrayed = on; }
    bool Flat() const { return m_flat; }
    void setFlat(bool on);
    bool AutoSave() const { return m_autoSave; }
    void setAutoSave(bool on) { m_autoSave = on; }

    // Width of one check column: the check box plus 2 pixels.
    int CheckWidth() const;

    void Save();
    bool IsChanged() const;
    bool IsChangedLines(int index) const;
    // The baseline of one line, as if Save had found these states there (the
    // others' stay); nothing for a line beyond the baseline.
    void SaveLine(int index, Qt::CheckState left, Qt::CheckState right);

    // The user's toggles, with their coupling and events.
    void ToggleLeft(int index);
    void ToggleRight(int index);

    TNotifyEvent OnClickCheckL;
    TNotifyEvent OnClickCheckR;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QListWidgetItem* checkedItem(int index) const;
    void toggleBoxAt(const QPoint& pos);
    Qt::CheckState nextState(Qt::CheckState s) const;
    bool m_allowGrayed = false;
    bool m_flat = true;
    bool m_autoSave = false;
    QVector<std::pair<int, int>> m_baseline;
    FocusEntry m_entry;
};

}  // namespace qzo::controls
