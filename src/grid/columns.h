#pragma once
// The column model of the record-per-row grid. A column names its field, finds
// it lazily in the grid's data set, and carries display attributes; each
// attribute follows its default (the field's or the grid's) until it is set,
// and AssignedValues tells which were set. Internal columns, made by the grid
// for every visible field, write some settings through to the field's
// attributes instead, so the field stays the one place of the setting.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QMenu;

namespace qzo::grid {

class TqzDBGridV;
class TColumn;
class TDBGridColumns;

enum TColumnValue : unsigned {
    cvColor = 1u << 0,
    cvWidth = 1u << 1,
    cvFont = 1u << 2,
    cvAlignment = 1u << 3,
    cvReadOnly = 1u << 4,
    cvTitleColor = 1u << 5,
    cvTitleCaption = 1u << 6,
    cvTitleAlignment = 1u << 7,
    cvTitleFont = 1u << 8,
    cvImeMode = 1u << 9,
    cvImeName = 1u << 10,
};
using TColumnValues = unsigned;

enum class TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };
enum class TDBGridColumnsState { csDefault, csCustomized };

class TColumnTitle {
public:
    explicit TColumnTitle(TColumn* column) : m_column(column) {}

    TColumn* Column() const { return m_column; }
    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment value);
    QString Caption() const;
    void SetCaption(const QString& value);
    QColor Color() const;
    void SetColor(const QColor& value);
    QFont Font() const;
    void SetFont(const QFont& value);
    void RestoreDefaults();
    void Assign(const TColumnTitle& source);

    QFont DefaultFont() const;
    QColor DefaultColor() const;

private:
    TColumn* m_column;
    QString m_caption;
    QFont m_font;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};

class TColumn {
public:
    TColumn(TDBGridColumns* collection, bool stored);
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    TqzDBGridV* Grid() const;
    int Index() const;

    TColumnValues AssignedValues() const { return m_assigned; }
    bool Stored() const { return m_stored; }

    QString FieldName() const { return m_fieldName; }
    void SetFieldName(const QString& name);
    // The data-set field index, resolved by name on first need; -1 for none.
    int Field();
    void SetField(int field);
    int FieldIndexNoResolve() const { return m_field; }

    Qt::Alignment Alignment();
    void SetAlignment(Qt::Alignment value);
    QColor Color() const;
    void SetColor(const QColor& value);
    QFont Font() const;
    void SetFont(const QFont& value);
    bool ReadOnly();
    void SetReadOnly(bool value);
    int ImeMode() const;
    void SetImeMode(int value);
    QString ImeName() const;
    void SetImeName(const QString& value);
    int Width();
    void SetWidth(int value);
    int DefaultWidth();

    TColumnTitle& Title() { return m_title; }
    QStringList* PickList();  // made on first read
    void SetPickList(const QStringList* value);
    bool HasPickList() const { return m_pickList && !m_pickList->isEmpty(); }
    QMenu* PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(QMenu* menu) { m_popupMenu = menu; }
    unsigned DropDownRows() const { return m_dropDownRows; }
    TColumnButtonStyle ButtonStyle() const { return m_buttonStyle; }
    void SetButtonStyle(TColumnButtonStyle style) { m_buttonStyle = style; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    bool Expanded() const { return false; }  // no object fields yet
    bool Showing() const { return m_visible; }

    void RestoreDefaults();
    void Assign(const TColumn& source);

    // The collection reports a change of this column (repaint) or of all (layout).
    void Changed(bool all = false);

private:
    friend class TColumnTitle;
    friend class TDBGridColumns;
    friend class TqzDBGridV;

    TDBGridColumns* m_collection;
    int m_field = -1;
    QString m_fieldName;
    QColor m_color;
    int m_width = 64;
    TColumnTitle m_title{this};
    QFont m_font;
    int m_imeMode = 0;
    QString m_imeName;
    std::unique_ptr<QStringList> m_pickList;
    QMenu* m_popupMenu = nullptr;
    unsigned m_dropDownRows = 7;
    TColumnButtonStyle m_buttonStyle = TColumnButtonStyle::cbsAuto;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_readOnly = false;
    TColumnValues m_assigned = 0;
    bool m_visible = true;
    bool m_stored = true;
};

class TDBGridColumns {
public:
    explicit TDBGridColumns(TqzDBGridV* grid) : m_grid(grid) {}
    TDBGridColumns(const TDBGridColumns&) = delete;
    TDBGridColumns& operator=(const TDBGridColumns&) = delete;

    TqzDBGridV* Grid() const { return m_grid; }
    int Count() const { return int(m_items.size()); }
    TColumn* Items(int index) const { return m_items.at(size_t(index)).get(); }
    TColumn* operator[](int index) const { return Items(index); }

    TColumn* Add();  // a stored column
    void Delete(int index);
    void Clear();
    void Move(int from, int to);
    int IndexOf(const TColumn* column) const;

    TDBGridColumnsState State() const;
    void SetState(TDBGridColumnsState state);
    void RebuildColumns();
    void RestoreDefaults();

    // Changes of one column or of all.
    void Update(TColumn* column);
    void BeginUpdate() { ++m_updating; }
    void EndUpdate();

private:
    friend class TqzDBGridV;
    TqzDBGridV* m_grid;
    std::vector<std::unique_ptr<TColumn>> m_items;
    int m_updating = 0;
    bool m_pendingAll = false;
};

}  // namespace qzo::grid
