#include "controls/size_edit.h"

#include "controls/input_controls.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace qzo::controls;

namespace {

struct SizePair {
    TqzNumEdit edit;
    TqzComboBox unit;
    explicit SizePair(const QStringList& units, bool dropDownList = true) {
        unit.setDropDownList(dropDownList);
        unit.addItems(units);
    }
};

const QStringList kMbKbB{QStringLiteral("MB"), QStringLiteral("KB"), QStringLiteral("B")};
const QStringList kAll{QStringLiteral("TB"), QStringLiteral("GB"), QStringLiteral("MB"), QStringLiteral("KB"),
                       QStringLiteral("B")};

}  // namespace

TEST(SizeEdit, SetSizeEdit_ChoosesTheLargestUnitTheBoxHolds) {
    struct Case {
        const char* text;
        QStringList units;
        const char* shown;
        const char* unit;  // "" = nothing selected
    } cases[] = {
        {"1073741824", kMbKbB, "1024", "MB"},
        {"1073741824", kAll, "1", "GB"},
        {"1536", kAll, "1536", "B"},
        {"0", kMbKbB, "0", "MB"},
        {"0", kAll, "0", "TB"},
        {"3072", {QStringLiteral("MB"), QStringLiteral("KB")}, "3", "KB"},
        {"1536", {QStringLiteral("MB"), QStringLiteral("KB")}, "1536", ""},  // no "B" item to select
    };
    for (const Case& c : cases) {
        SizePair pair(c.units);
        SetSizeEdit(QString::fromLatin1(c.text), &pair.edit, &pair.unit);
        EXPECT_EQ(pair.edit.text(), QString::fromLatin1(c.shown)) << c.text;
        EXPECT_EQ(pair.unit.currentIndex() < 0 ? QString() : pair.unit.currentText(),
                  QString::fromLatin1(c.unit))
            << c.text;
    }
}

TEST(SizeEdit, SetSizeEdit_BlankTextEmptiesBothControls) {
    for (bool list : {true, false}) {
        SizePair pair(kAll, list);
        SetSizeEdit(QStringLiteral("2048"), &pair.edit, &pair.unit);
        ASSERT_EQ(pair.unit.currentText(), QStringLiteral("KB"));
        SetSizeEdit(QStringLiteral("  "), &pair.edit, &pair.unit);
        EXPECT_TRUE(pair.edit.text().isEmpty());
        EXPECT_EQ(pair.unit.currentIndex(), -1);
        EXPECT_EQ(GetSizeEditValue(&pair.edit, &pair.unit, 0), 0);
    }
}

TEST(SizeEdit, GetSizeEditValue_ReadsTheShownCountInTheAskedUnit) {
    SizePair pair(kAll);
    pair.edit.setText(QStringLiteral("2"));
    pair.unit.setCurrentIndex(pair.unit.findText(QStringLiteral("GB")));
    EXPECT_EQ(GetSizeEditValue(&pair.edit, &pair.unit, 2), 2048);
    EXPECT_EQ(GetSizeEditValue(&pair.edit, &pair.unit, 0), 2147483648LL);
    EXPECT_EQ(GetSizeEditValue(&pair.edit, &pair.unit, 4), 0);  // integer division
    EXPECT_EQ(GetSizeEditValue(&pair.edit, &pair.unit, 5), 0);

    pair.edit.setText(QStringLiteral("1536"));
    pair.unit.setCurrentIndex(pair.unit.findText(QStringLiteral("B")));
    EXPECT_EQ(GetSizeEditValue(&pair.edit, &pair.unit, 1), 1);

    // A number typed without choosing a unit counts as bytes.
    pair.unit.setCurrentIndex(-1);
    pair.edit.clear();
    QTest::keyClicks(&pair.edit, QStringLiteral("4096"));
    EXPECT_EQ(GetSizeEditValue(&pair.edit, &pair.unit, 1), 4);
}

TEST(SizeEdit, ShownValueReadsBackAsTheSameByteCount) {
    for (const char* text : {"1073741824", "1536", "5497558138880", "7"}) {
        SizePair pair(kMbKbB);
        SetSizeEdit(QString::fromLatin1(text), &pair.edit, &pair.unit);
        EXPECT_EQ(GetSizeEditValue(&pair.edit, &pair.unit, 0), QString::fromLatin1(text).toLongLong())
            << text;
    }
}
