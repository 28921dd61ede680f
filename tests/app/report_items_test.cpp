#include "app/report_items.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace qzo::app;

namespace {

TEST(ReportItems, LookupByCaptionOrTag) {
    struct Case {
        const char* text;
        int column;
        TqzRepData expected;
    } cases[] = {
        {"TABLE", 1, rtTable},
        {"table", 1, rtObject},
        {"PCTFREE", 0, rtPctFree},
        {"PCTFREE", 1, rtPctFree},
        {"INIT EXTENT", 0, rtInitExtent},
        {"INIT EXTENT", 1, rtObject},
        {"", 0, rtObject},
        {"", 1, rtObject},
        {"表領域名", 0, rtTableSpace},
        {"STORAGE", 1, rtTableSpace},
        {"TABLESPACE", 1, rtObject},
        {"格納タイプ", 0, rtStorageType},
        {"IMCOLCOMP", 1, rtIMCOLComp},
        {"圧縮方法（列）", 0, rtIMCOLComp},
        {"TABLE", 0, rtObject},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRepData(QString::fromUtf8(c.text), c.column), c.expected) << c.text << " " << c.column;
    EXPECT_EQ(RepDataText(rtStorageType, 1), QStringLiteral("STORAGETYPE"));
    EXPECT_EQ(RepDataText(rtCreateDate, 1), QStringLiteral("CDATE"));
}

TEST(ReportItems, CaptionsAndTagsAreUniqueAndSixAreEqual) {
    QSet<QString> captions, tags;
    int same = 0;
    for (int i = 0; i < kRepDataCount; ++i) {
        const QString caption = RepDataText(TqzRepData(i), 0), tag = RepDataText(TqzRepData(i), 1);
        captions.insert(caption);
        tags.insert(tag);
        same += caption == tag ? 1 : 0;
        EXPECT_EQ(GetRepData(tag, 1), TqzRepData(i));
    }
    EXPECT_EQ(captions.size(), kRepDataCount);
    EXPECT_EQ(tags.size(), kRepDataCount);
    EXPECT_EQ(same, 6);
}

}  // namespace
