#include "editors/storage/storage_frame_parts.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "controls/string_grid.h"
#include "db/query.h"
#include "platform/application.h"
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

using namespace qzo::app;

using namespace qzo::controls;

namespace qzo::editors::storage_parts {

const QStringList& Units() {
    static const QStringList units{"TB", "GB", "MB", "KB", "B"};
    return units;
}

const QStringList& BufPools() {
    static const QStringList pools{"KEEP", "RECYCLE", "DEFAULT"};
    return pools;
}

QString Used() {
    return QCoreApplication::translate("qzo::editors::storage_parts", "使用");
}

QString Unused() {
    return QCoreApplication::translate("qzo::editors::storage_parts", "未使用");
}

void FailCheck(const QString& text, QWidget* focus) {
    ShowMessageBox(text, qzo::platform::mb::OK | qzo::platform::mb::ICONWARNING);
    if (focus && focus->isEnabled())
        focus->setFocus();
    qzo::platform::Abort();
}

void DropDownCombo::showPopup() {
    if (onDropDown)
        onDropDown();
    TqzComboBox::showPopup();
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

TqzNumEdit* MakeNum(QWidget* parent, const char* name) {
    auto* e = new TqzNumEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

TqzComboBox* MakeCombo(QWidget* parent, const char* name, const QStringList& items, bool dropDown) {
    auto* c = new DropDownCombo(
        dropDown ? TqzComboBox::TStyle::csDropDown : TqzComboBox::TStyle::csDropDownList, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

TqzCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption) {
    auto* c = new TqzCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& hint, int image) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setText(hint);
    if (TqzMainServices* main = image >= 0 ? qzMain() : nullptr)
        b->setIcon(main->Image(image));
    return b;
}

void SelectItem(TqzComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QVariant FieldVariant(qzo::db::Field& f) {
    return f.IsNull() ? QVariant() : QVariant(f.AsString());
}

int LoadPos(const TqzStringGrid* grid, int row) {
    const QVariant v = grid->Objects(0, row);
    return v.isValid() ? v.toInt() : 0;
}

void ClearRowObjects(TqzStringGrid* grid, int row) {
    for (int c = 0; c < grid->ColCount(); ++c)
        grid->setObjects(c, row, QVariant());
}

void PutRows(TqzStringGrid* grid, const QVector<LoadedRow>& rows, int extCol, int imCol, bool loaded,
             int minRows) {
    grid->setUpdatesEnabled(false);
    grid->Clear();
    grid->setRowCount(qMax(int(rows.size()) + minRows, 2));
    for (int r = 1; r < grid->RowCount(); ++r)
        ClearRowObjects(grid, r);
    for (int i = 0; i < rows.size(); ++i) {
        const int r = i + 1;
        for (int c = 0; c < rows[i].cells.size() && c < grid->ColCount(); ++c)
            grid->setCells(c, r, rows[i].cells[c]);
        if (loaded)
            grid->setObjects(0, r, i + 1);
        if (extCol >= 0)
            grid->setObjects(extCol, r, rows[i].ext);
        if (imCol >= 0)
            grid->setObjects(imCol, r, rows[i].im);
    }
    for (int c = 0; c < grid->ColCount(); ++c)
        if (int(rows.size()) + 1 < grid->RowCount())
            grid->setCells(c, grid->RowCount() - 1, QString());
    grid->setCurrentCell(0, 1);
    grid->setUpdatesEnabled(true);
}

}  // namespace qzo::editors::storage_parts
