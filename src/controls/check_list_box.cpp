#include "controls/check_list_box.h"

#include "controls/input_controls.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>

#include <stdexcept>

namespace qzo::controls {

namespace {
constexpr int RoleStateL = Qt::UserRole + 1;
constexpr int RoleStateR = Qt::UserRole + 2;
constexpr int RoleDisabledL = Qt::UserRole + 3;
constexpr int RoleDisabledR = Qt::UserRole + 4;
constexpr int RoleData = Qt::UserRole + 5;

class CheckListDelegate : public QStyledItemDelegate {
public:
    explicit CheckListDelegate(TqzCheckListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int cw = m_list->CheckWidth();
        const bool disabledL = index.data(RoleDisabledL).toBool();
        const bool disabledR = index.data(RoleDisabledR).toBool();
        const bool listEnabled = m_list->isEnabled();
        auto drawBox = [&](int column, int state, bool disabled) {
            QStyleOptionButton box;
            const int w = m_list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_list);
            const int h = m_list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, m_list);
            const int left = option.rect.left() + column * cw + (cw - w) / 2;
            box.rect = QRect(left, option.rect.top() + (option.rect.height() - h) / 2, w, h);
            box.palette = option.palette;
            box.state = state == Qt::Checked            ? QStyle::State_On
                        : state == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                        : QStyle::State_Off;
            if (listEnabled && !disabled)
                box.state |= QStyle::State_Enabled;
            m_list->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, m_list);
            if (m_list->Flat()) {
                painter->save();
                painter->setBrush(Qt::NoBrush);
                painter->setPen(option.palette.color(QPalette::Dark));
                painter->drawRect(box.rect.adjusted(1, 1, -2, -2));
                painter->restore();
            }
        };
        drawBox(0, index.data(RoleStateL).toInt(), disabledL);
        drawBox(1, index.data(RoleStateR).toInt(), disabledR);
        QStyleOptionViewItem text(option);
        text.rect.setLeft(option.rect.left() + 2 * cw);
        if (!listEnabled || disabledL)
            text.palette.setColor(QPalette::Text, option.palette.color(QPalette::Disabled, QPalette::Text));
        QStyledItemDelegate::paint(painter, text, index);
    }

private:
    TqzCheckListBox* m_list;
};
}  // namespace

TqzCheckListBox::TqzCheckListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new CheckListDelegate(this));
}

int TqzCheckListBox::CheckWidth() const {
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) + 2;
}

QListWidgetItem* TqzCheckListBox::checkedItem(int index) const {
    if (index < 0 || index >= count())
        throw std::out_of_range("TqzCheckListBox: list index out of bounds");
    return item(index);
}

Qt::CheckState TqzCheckListBox::StateL(int index) const {
    return Qt::CheckState(checkedItem(index)->data(RoleStateL).toInt());
}
Qt::CheckState TqzCheckListBox::StateR(int index) const {
    return Qt::CheckState(checkedItem(index)->data(RoleStateR).toInt());
}
void TqzCheckListBox::setStateL(int index, Qt::CheckState state) {
    QListWidgetItem* it = checkedItem(index);
    if (it->data(RoleStateL).toInt() != state)
        it->setData(RoleStateL, int(state));
}
void TqzCheckListBox::setStateR(int index, Qt::CheckState state) {
    QListWidgetItem* it = checkedItem(index);
    if (it->data(RoleStateR).toInt() != state)
        it->setData(RoleStateR, int(state));
}
bool TqzCheckListBox::ItemEnabledL(int index) const {
    return !checkedItem(index)->data(RoleDisabledL).toBool();
}
bool TqzCheckListBox::ItemEnabledR(int index) const {
    return !checkedItem(index)->data(RoleDisabledR).toBool();
}
void TqzCheckListBox::setItemEnabledL(int index, bool on) {
    checkedItem(index)->setData(RoleDisabledL, !on);
}
void TqzCheckListBox::setItemEnabledR(int index, bool on) {
    checkedItem(index)->setData(RoleDisabledR, !on);
}
int TqzCheckListBox::ItemData(int index) const {
    return checkedItem(index)->data(RoleData).toInt();
}
void TqzCheckListBox::setItemData(int index, int value) {
    checkedItem(index)->setData(RoleData, value);
}

void TqzCheckListBox::setFlat(bool on) {
    if (on == m_flat)
        return;
    m_flat = on;
    viewport()->update();
}

void TqzCheckListBox::Save() {
    m_baseline.clear();
    for (int i = 0; i < count(); ++i)
        m_baseline.append({StateL(i), StateR(i)});
}

void TqzCheckListBox::SaveLine(int index, Qt::CheckState left, Qt::CheckState right) {
    if (index >= 0 && index < m_baseline.size())
        m_baseline[index] = {left, right};
}

bool TqzCheckListBox::IsChanged() const {
    if (count() != m_baseline.size())
        return true;
    for (int i = 0; i < count(); ++i)
        if (m_baseline[i] != std::pair<int, int>(StateL(i), StateR(i)))
            return true;
    return false;
}

bool TqzCheckListBox::IsChangedLines(int index) const {
    if (index < 0 || index >= count() || index >= m_baseline.size())
        return true;
    return m_baseline[index] != std::pair<int, int>(StateL(index), StateR(index));
}

Qt::CheckState TqzCheckListBox::nextState(Qt::CheckState s) const {
    switch (s) {
    case Qt::Unchecked: return m_allowGrayed ? Qt::PartiallyChecked : Qt::Checked;
    case Qt::Checked: return Qt::Unchecked;
    default: return Qt::Checked;
    }
}

void TqzCheckListBox::ToggleLeft(int index) {
    if (index < 0 || index >= count() || !ItemEnabledL(index))
        return;
    setStateL(index, nextState(StateL(index)));
    if (OnClickCheckL)
        OnClickCheckL(this);
    if (StateL(index) == Qt::Unchecked && StateR(index) != Qt::Unchecked) {
        setStateR(index, Qt::Unchecked);
        if (OnClickCheckR)
            OnClickCheckR(this);
    }
}

void TqzCheckListBox::ToggleRight(int index) {
    if (index < 0 || index >= count() || !ItemEnabledR(index))
        return;
    setStateR(index, nextState(StateR(index)));
    if (OnClickCheckR)
        OnClickCheckR(this);
    // The coupling reaches even a disabled left box.
    if (StateR(index) == Qt::Checked && StateL(index) != Qt::Checked) {
        setStateL(index, Qt::Checked);
        if (OnClickCheckL)
            OnClickCheckL(this);
    }
}

void TqzCheckListBox::toggleBoxAt(const QPoint& pos) {
    QListWidgetItem* it = itemAt(pos);
    if (!it)
        return;
    const int x = pos.x() - visualItemRect(it).left();
    const int cw = CheckWidth();
    if (x < cw)
        ToggleLeft(row(it));
    else if (x < 2 * cw)
        ToggleRight(row(it));
}

void TqzCheckListBox::mousePressEvent(QMouseEvent* e) {
    QListWidget::mousePressEvent(e);
    if (e->button() == Qt::LeftButton)
        toggleBoxAt(e->position().toPoint());
}

void TqzCheckListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double-click arrives only as the double-click; it
    // is a press on the box all the same, so two quick clicks toggle twice.
    QListWidget::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton)
        toggleBoxAt(e->position().toPoint());
}

void TqzCheckListBox::keyPressEvent(QKeyEvent* e) {
    QListWidget::keyPressEvent(e);
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier)
        ToggleLeft(currentRow());
}

void TqzCheckListBox::focusInEvent(QFocusEvent* e) {
    QListWidget::focusInEvent(e);
    if (m_entry.in(e) && m_autoSave)
        Save();
}

void TqzCheckListBox::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    m_entry.out(e);
}

}  // namespace qzo::controls
