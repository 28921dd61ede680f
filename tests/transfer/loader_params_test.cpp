// The SQL*Loader parameter file and the file names a control file suggests.

#include "transfer_fixture.h"

#include "transfer/loader_params.h"

#include <gtest/gtest.h>

using namespace qzo::transfer;

TEST(LoaderParams, LinesInTheToolsOrderForWhatIsSet) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = QDir(dir.path()).absolutePath() + '/';

    TLoaderRun fresh;
    fresh.controlFile = dir.filePath("EMP.CTL");
    fresh.errors = "50";
    fresh.rows = "64";
    fresh.bindSize = "65536";
    EXPECT_EQ(LoaderParameterLines(fresh),
              (QStringList{"CONTROL=\"" + folder + "EMP.CTL\"", "ERRORS=50", "ROWS=64", "BINDSIZE=65536"}));

    TLoaderRun all;
    all.controlFile = "EMP.CTL";  // no folder: as typed
    all.dataFile = dir.filePath("EMP.DAT");
    all.logFile = "/no/such/folder/EMP.LOG";  // a missing folder leaves the name
    all.badFile = dir.filePath("EMP.BAD");
    all.discardFile = dir.filePath("EMP.DSC");
    all.discard = "0";  // a typed 0 is a value
    all.skip = "1";
    all.load = "100";
    all.errors = " ";
    all.direct = true;
    EXPECT_EQ(LoaderParameterLines(all),
              (QStringList{"CONTROL=\"EMP.CTL\"", "DATA=\"" + folder + "EMP.DAT\"", "LOG=\"EMP.LOG\"",
                           "BAD=\"" + folder + "EMP.BAD\"", "DISCARD=\"" + folder + "EMP.DSC\"",
                           "DISCARDMAX=0", "SKIP=1", "LOAD=100", "DIRECT=TRUE"}));
}

TEST(LoaderParams, ControlFileSuggestsDataAndLogFiles) {
    struct Case {
        QString control;
        QString storedLog;
        QString data;
        QString log;
    };
    const Case cases[] = {
        {"/d/in/EMP.CTL", "/logs/old.log", "/d/in/EMP.DAT", "/logs/EMP.LOG"},
        {"/d/in/emp.v2.ctl", "", "/d/in/emp.v2.DAT", "/work/emp.v2.LOG"},
        {"/d.x/in/EMP", "old.log", "/d.x/in/EMP.DAT", "/work/EMP.LOG"},
        {"EMP.CTL", "/logs/", "EMP.DAT", "/logs/EMP.LOG"},
    };
    for (const Case& c : cases) {
        const TControlDefaults d = ControlFileDefaults(c.control, c.storedLog, "/work");
        EXPECT_EQ(d.dataFile, c.data) << c.control.toStdString();
        EXPECT_EQ(d.logFile, c.log) << c.control.toStdString();
    }
}

TEST(LoaderParams, TheControlFilesFirstInfileAndWhetherTheDataFileIsIt) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"LOAD DATA\r\nCHARACTERSET AL32UTF8\r\nINFILE 'SCOTT.EMP.DAT' \"str '\\r\\n'\"\r\nAPPEND\r\n", "SCOTT.EMP.DAT"},
        {"load data infile \"a b.dat\"\ninfile 'second.dat'\n",                                 "a b.dat"},
        {"LOAD DATA\nINFILE emp.dat BADFILE emp.bad\n",                                          "emp.dat"},
        {"-- INFILE 'commented.dat'\nLOAD DATA\nINFILE 'real.dat'\n",                             "real.dat"},
        {"LOAD DATA\nINFILE *\nBEGINDATA\n1,2\n",                                                ""},
        {"LOAD DATA\nINTO TABLE EMP\n",                                                          ""},
        {"LOAD DATA\nINTO TABLE INFILES\n",                                                      ""},
        // Two hyphens inside a quoted name are part of it; a comment may hold a quote.
        {"LOAD DATA\nINFILE '/data/sales--2024.csv' \"str '\\r\\n'\"\n",                        "/data/sales--2024.csv"},
        {"LOAD DATA\nINFILE \"a--b.dat\" -- the day's file\n",                                  "a--b.dat"},
        {"OPTIONS (SKIP=1) -- it's the header\nLOAD DATA\nINFILE 'x.dat'\n",                     "x.dat"},
        {"LOAD DATA\nINFILE 'S.A--B.20261230040012345.DAT'\nINTO TABLE \"S\".\"A--B\"\n",        "S.A--B.20261230040012345.DAT"},
    };
    // clang-format on
    for (const auto& [text, name] : cases)
        EXPECT_EQ(ControlFileInfile(QString::fromUtf8(text)), QString::fromUtf8(name)) << text;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString control = dir.filePath("SCOTT.EMP.CTL");
    const QString text = QString::fromUtf8(cases[0].first);
    EXPECT_TRUE(IsControlFilesOwnData(control, text, dir.filePath("SCOTT.EMP.DAT")));
    EXPECT_TRUE(IsControlFilesOwnData(control, text, dir.filePath("sub/../SCOTT.EMP.DAT")));
    EXPECT_FALSE(IsControlFilesOwnData(control, text, dir.filePath("OTHER.DAT")));
    EXPECT_FALSE(IsControlFilesOwnData(control, text, QString()));
    EXPECT_FALSE(IsControlFilesOwnData(control, "LOAD DATA\nINFILE *\n", dir.filePath("SCOTT.EMP.DAT")));
}
