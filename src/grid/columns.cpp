#include "grid/columns.h"

#include "grid/db_grid_v.h"

#include <QApplication>
#include <QFontMetrics>

namespace qzo::grid {

// ---- TColumnTitle -------------------------------------------------------------

QFont TColumnTitle::DefaultFont() const {
    TqzDBGridV* g = m_column->Grid();
    return g ? g->TitleFont() : m_column->Font();
}

QColor TColumnTitle::DefaultColor() const {
    TqzDBGridV* g = m_column->Grid();
    return g ? g->FixedColor() : QApplication::palette().color(QPalette::Button);
}

Qt::Alignment TColumnTitle::Alignment() const {
    return (m_column->m_assigned & cvTitleAlignment) ? m_alignment : Qt::AlignLeft;
}

void TColumnTitle::SetAlignment(Qt::Alignment value) {
    if ((m_column->m_assigned & cvTitleAlignment) && m_alignment == value)
        return;
    m_alignment = value;
    m_column->m_assigned |= cvTitleAlignment;
    m_column->Changed();
}

QString TColumnTitle::Caption() const {
    if (m_column->m_assigned & cvTitleCaption)
        return m_caption;
    TqzDBGridV* g = m_column->Grid();
    const int f = m_column->FieldIndexNoResolve();
    if (g && f >= 0 && f < g->DataLink()->DataSetFieldCount())
        return g->DataLink()->FieldAttrs(f).displayLabel;
    return m_column->FieldName();
}

void TColumnTitle::SetCaption(const QString& value) {
    if (!m_column->Stored()) {
        // an internal column keeps the caption on its field
        TqzDBGridV* g = m_column->Grid();
        const int f = m_column->Field();
        if (g && g->DataLink()->Active() && f >= 0) {
            g->DataLink()->FieldAttrs(f).displayLabel = value;
            m_column->Changed();
        }
        return;
    }
    if ((m_column->m_assigned & cvTitleCaption) && m_caption == value)
        return;
    m_caption = value;
    m_column->m_assigned |= cvTitleCaption;
    m_column->Changed();
}

QColor TColumnTitle::Color() const {
    return (m_column->m_assigned & cvTitleColor) ? m_color : DefaultColor();
}

void TColumnTitle::SetColor(const QColor& value) {
    if ((m_column->m_assigned & cvTitleColor) && m_color == value)
        return;
    m_color = value;
    m_column->m_assigned |= cvTitleColor;
    m_column->Changed();
}

QFont TColumnTitle::Font() const {
    return (m_column->m_assigned & cvTitleFont) ? m_font : DefaultFont();
}

void TColumnTitle::SetFont(const QFont& value) {
    m_font = value;
    m_column->m_assigned |= cvTitleFont;
    m_column->Changed(true);
}

void TColumnTitle::RestoreDefaults() {
    const bool fontSet = m_column->m_assigned & cvTitleFont;
    m_column->m_assigned &= ~(cvTitleColor | cvTitleCaption | cvTitleAlignment | cvTitleFont);
    m_caption.clear();
    m_column->Changed(fontSet);
}

void TColumnTitle::Assign(const TColumnTitle& source) {
    const TColumnValues v = source.m_column->m_assigned;
    if (v & cvTitleAlignment)
        SetAlignment(source.m_alignment);
    if (v & cvTitleColor)
        SetColor(source.m_color);
    if (v & cvTitleCaption)
        SetCaption(source.m_caption);
    if (v & cvTitleFont)
        SetFont(source.m_font);
}

// ---- TColumn ------------------------------------------------------------------

TColumn::TColumn(TDBGridColumns* collection, bool stored) : m_collection(collection), m_stored(stored) {}

TqzDBGridV* TColumn::Grid() const {
    return m_collection ? m_collection->Grid() : nullptr;
}

int TColumn::Index() const {
    return m_collection ? m_collection->IndexOf(this) : -1;
}

void TColumn::Changed(bool all) {
    if (m_collection)
        m_collection->Update(all ? nullptr : this);
}

void TColumn::SetFieldName(const QString& name) {
    m_fieldName = name;
    TqzDBGridV* g = Grid();
    int f = -1;
    if (g && g->DataLink()->Active() && !name.isEmpty())
        f = g->DataLink()->FindField(name);
    m_field = -1;
    SetField(f);
    Changed(true);
}

int TColumn::Field() {
    TqzDBGridV* g = Grid();
    if (m_field < 0 && !m_fieldName.isEmpty() && g && g->DataLink()->Active())
        m_field = g->DataLink()->FindField(m_fieldName);
    return m_field;
}

void TColumn::SetField(int field) {
    if (field == m_field)
        return;
    m_field = field;
    TqzDBGridV* g = Grid();
    if (field >= 0 && g && g->DataLink()->Active())
        m_fieldName = g->DataLink()->FieldInfo(field).name;
    else if (field < 0 && !m_stored) {
        m_fieldName.clear();
        RestoreDefaults();
    }
    Changed();
}

Qt::Alignment TColumn::Alignment() {
    if (m_assigned & cvAlignment)
        return m_alignment;
    TqzDBGridV* g = Grid();
    const int f = Field();
    if (g && f >= 0)
        return g->DataLink()->FieldAttrs(f).alignment;
    return Qt::AlignLeft;
}

void TColumn::SetAlignment(Qt::Alignment value) {
    if (!m_stored) {
        TqzDBGridV* g = Grid();
        const int f = Field();
        if (g && g->DataLink()->Active() && f >= 0) {
            g->DataLink()->FieldAttrs(f).alignment = value;
            Changed();
        }
        return;
    }
    if ((m_assigned & cvAlignment) && m_alignment == value)
        return;
    m_alignment = value;
    m_assigned |= cvAlignment;
    Changed();
}

QColor TColumn::Color() const {
    if (m_assigned & cvColor)
        return m_color;
    TqzDBGridV* g = Grid();
    return g ? g->Color() : QApplication::palette().color(QPalette::Base);
}

void TColumn::SetColor(const QColor& value) {
    if ((m_assigned & cvColor) && m_color == value)
        return;
    m_color = value;
    m_assigned |= cvColor;
    Changed();
}

QFont TColumn::Font() const {
    if (m_assigned & cvFont)
        return m_font;
    TqzDBGridV* g = Grid();
    return g ? g->font() : m_font;
}

void TColumn::SetFont(const QFont& value) {
    m_font = value;
    m_assigned |= cvFont;
    Changed(true);
}

bool TColumn::ReadOnly() {
    if (m_assigned & cvReadOnly)
        return m_readOnly;
    TqzDBGridV* g = Grid();
    if (g && g->ReadOnly())
        return true;
    const int f = Field();
    return g && f >= 0 && g->DataLink()->FieldAttrs(f).readOnly;
}

void TColumn::SetReadOnly(bool value) {
    if (!m_stored) {
        TqzDBGridV* g = Grid();
        const int f = Field();
        if (g && g->DataLink()->Active() && f >= 0) {
            g->DataLink()->FieldAttrs(f).readOnly = value;
            Changed();
        }
        return;
    }
    if ((m_assigned & cvReadOnly) && m_readOnly == value)
        return;
    m_readOnly = value;
    m_assigned |= cvReadOnly;
    Changed();
}

int TColumn::ImeMode() const {
    return (m_assigned & cvImeMode) ? m_imeMode : 0;
}

void TColumn::SetImeMode(int value) {
    if ((m_assigned & cvImeMode) || value != ImeMode()) {
        m_imeMode = value;
        m_assigned |= cvImeMode;
        Changed();
    }
}

QString TColumn::ImeName() const {
    return (m_assigned & cvImeName) ? m_imeName : QString();
}

void TColumn::SetImeName(const QString& value) {
    if ((m_assigned & cvImeName) || value != ImeName()) {
        m_imeName = value;
        m_assigned |= cvImeName;
        Changed();
    }
}

int TColumn::DefaultWidth() {
    TqzDBGridV* g = Grid();
    if (!g)
        return 64;
    const int f = Field();
    if (f < 0 || !g->DataLink()->Active())
        return g->DefaultColWidth();
    const QFontMetrics fm(Font());
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    int w = g->DataLink()->FieldAttrs(f).displayWidth * digit + 4;
    if (g->Options() & dgTitles)
        w = std::max(w, QFontMetrics(m_title.Font()).horizontalAdvance(m_title.Caption()) + 4);
    return w;
}

int TColumn::Width() {
    if (!Showing())
        return -1;
    return (m_assigned & cvWidth) ? m_width : DefaultWidth();
}

void TColumn::SetWidth(int value) {
    if (value == -1)
        return;
    TqzDBGridV* g = Grid();
    if (!m_stored && g && g->UpdateFields()) {
        const int f = Field();
        if (f >= 0 && g->DataLink()->Active()) {
            // the field keeps the width, in characters of the column's font
            const QFontMetrics fm(Font());
            const int avg = std::max(1, fm.averageCharWidth());
            g->DataLink()->FieldAttrs(f).displayWidth = std::max(1, (value + avg / 2 - 3) / avg);
        }
        if (g->LayoutFromDataset() && !(m_assigned & cvWidth))
            return;
    }
    if ((m_assigned & cvWidth) || value != DefaultWidth()) {
        m_width = value;
        m_assigned |= cvWidth;
    }
    Changed();
}

QStringList* TColumn::PickList() {
    if (!m_pickList)
        m_pickList = std::make_unique<QStringList>();
    return m_pickList.get();
}

void TColumn::SetPickList(const QStringList* value) {
    if (!value)
        m_pickList.reset();
    else
        *PickList() = *value;
}

void TColumn::SetVisible(bool value) {
    m_visible = value;
    Changed(true);
}

void TColumn::RestoreDefaults() {
    const bool fontSet = m_assigned & cvFont;
    m_title.RestoreDefaults();
    m_assigned = 0;
    m_pickList.reset();
    m_buttonStyle = TColumnButtonStyle::cbsAuto;
    Changed(fontSet);
}

void TColumn::Assign(const TColumn& source) {
    if (m_collection)
        m_collection->BeginUpdate();
    RestoreDefaults();
    SetFieldName(source.m_fieldName);
    const TColumnValues v = source.m_assigned;
    if (v & cvColor)
        SetColor(source.m_color);
    if (v & cvWidth) {
        m_width = source.m_width;
        m_assigned |= cvWidth;
    }
    if (v & cvFont)
        SetFont(source.m_font);
    if (v & cvImeMode)
        SetImeMode(source.m_imeMode);
    if (v & cvImeName)
        SetImeName(source.m_imeName);
    if (v & cvAlignment) {
        m_alignment = source.m_alignment;
        m_assigned |= cvAlignment;
    }
    if (v & cvReadOnly) {
        m_readOnly = source.m_readOnly;
        m_assigned |= cvReadOnly;
    }
    m_title.Assign(source.m_title);
    m_dropDownRows = source.m_dropDownRows;
    m_buttonStyle = source.m_buttonStyle;
    if (source.m_pickList)
        SetPickList(source.m_pickList.get());
    m_popupMenu = source.m_popupMenu;
    m_visible = source.m_visible;
    if (m_collection)
        m_collection->EndUpdate();
}

// ---- TDBGridColumns -----------------------------------------------------------

TColumn* TDBGridColumns::Add() {
    if (m_grid)
        m_grid->BeginLayout();
    m_items.push_back(std::make_unique<TColumn>(this, true));
    TColumn* c = m_items.back().get();
    if (m_grid)
        m_grid->EndLayout();
    return c;
}

void TDBGridColumns::Delete(int index) {
    m_items.erase(m_items.begin() + index);
    Update(nullptr);
}

void TDBGridColumns::Clear() {
    if (m_items.empty())
        return;
    m_items.clear();
    Update(nullptr);
}

void TDBGridColumns::Move(int from, int to) {
    if (from == to || from < 0 || from >= Count())
        return;
    to = std::clamp(to, 0, Count() - 1);
    auto item = std::move(m_items[size_t(from)]);
    m_items.erase(m_items.begin() + from);
    m_items.insert(m_items.begin() + to, std::move(item));
    Update(nullptr);
}

int TDBGridColumns::IndexOf(const TColumn* column) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].get() == column)
            return int(i);
    return -1;
}

TDBGridColumnsState TDBGridColumns::State() const {
    return !m_items.empty() && m_items.front()->Stored() ? TDBGridColumnsState::csCustomized
                                                         : TDBGridColumnsState::csDefault;
}

void TDBGridColumns::SetState(TDBGridColumnsState state) {
    if (state == State())
        return;
    if (state == TDBGridColumnsState::csCustomized)
        RebuildColumns();
    else
        Clear();
}

void TDBGridColumns::RebuildColumns() {
    if (m_grid)
        m_grid->BeginLayout();
    m_items.clear();
    if (m_grid && m_grid->DataLink()->Active()) {
        TGridDataLink* link = m_grid->DataLink();
        for (int f = 0; f < link->DataSetFieldCount(); ++f) {
            m_items.push_back(std::make_unique<TColumn>(this, true));
            m_items.back()->m_fieldName = link->FieldInfo(f).name;
            m_items.back()->m_field = f;
        }
    }
    if (m_grid)
        m_grid->EndLayout();
}

void TDBGridColumns::RestoreDefaults() {
    BeginUpdate();
    for (auto& c : m_items)
        c->RestoreDefaults();
    EndUpdate();
}

void TDBGridColumns::Update(TColumn* column) {
    if (!m_grid)
        return;
    if (m_updating > 0) {
        m_pendingAll = true;
        return;
    }
    if (column) {
        const int i = IndexOf(column);
        if (i >= 0 && m_grid->m_transposed) {
            // rows have no width: a repaint of the row and its title
            m_grid->viewport()->update();
            m_grid->verticalHeader()->viewport()->update();
        } else if (i >= 0) {
            m_grid->m_settingWidths = true;
            const int w = column->Width();
            if (w > 0)
                m_grid->horizontalHeader()->resizeSection(i, w);
            m_grid->m_settingWidths = false;
            m_grid->viewport()->update();
            m_grid->horizontalHeader()->viewport()->update();
        }
    } else {
        m_grid->LayoutChanged();
    }
}

void TDBGridColumns::EndUpdate() {
    if (m_updating > 0 && --m_updating == 0 && m_pendingAll) {
        m_pendingAll = false;
        Update(nullptr);
    }
}

}  // namespace qzo::grid
