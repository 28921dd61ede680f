#include "app/options.h"

namespace qzo::app {

TqzOption G_Option;
TqzPrintOption G_PrintOption;
TScriptOption G_ScriptOption;
TExpOption G_ExpOption;
TImpOption G_ImpOption;
TExpdpOption G_ExpdpOption;
TImpdpOption G_ImpdpOption;
TLoadOption G_LoadOption;
TStatsOption G_StatsOption;
TTrcOption G_TrcOption;
TDBTestOption G_DBTestOption;
TCompOption G_CompOption;
TPerformOption G_PerformOption;
TFormatOption G_FormatOption;
TCodeAssistOption G_CodeAssistOption;
TEditorSettings G_EditorSettings;
QStringList G_ReservedWords;

QString MakeOracleTimeFormat(const QString& timeFormat) {
    // Plain text, left to right, no replacement read again: what a pattern of
    // the two letters would do, without building one at every start.
    QString result = timeFormat;
    result.replace(QLatin1String("hh"), QLatin1String("hh24"), Qt::CaseInsensitive);
    result.replace(QLatin1String("mm"), QLatin1String("mi"), Qt::CaseInsensitive);
    return result;
}

namespace {
constexpr int kMin = INT_MIN;
constexpr int kMax = INT_MAX;
const char* const kMsGothic = "ＭＳ ゴシック";
}  // namespace

// clang-format off
const std::vector<TOptionField<TqzOption>>& OptionFields() {
    using R = TqzOption;
    static const std::vector<TOptionField<R>> fields{
        {"TreeSort", &R::TreeSort, 0, 0, 1},
        {"ShowLevel0", &R::ShowLevel0, true},
        {"ShowLevel1", &R::ShowLevel1, true},
        {"TypeTable", &R::ShowTable, true},
        {"TypeIndex", &R::ShowIndex, true},
        {"TypeView", &R::ShowView, true},
        {"TypeJavaS", &R::ShowJavaS, false},
        {"TypeJavaC", &R::ShowJavaC, false},
        {"TypeJavaR", &R::ShowJavaR, false},
        {"TypeProc", &R::ShowProc, true},
        {"TypeFunc", &R::ShowFunc, true},
        {"TypePack", &R::ShowPack, true},
        {"TypePackB", &R::ShowPackB, true},
        {"TypeType", &R::ShowType, true},
        {"TypeTypeB", &R::ShowTypeB, true},
        {"TypeTrigger", &R::ShowTrigger, true},
        {"TypeSeq", &R::ShowSeq, true},
        {"TypeCluster", &R::ShowCluster, true},
        {"TypeSynonym", &R::ShowSynonym, true},
        {"TypeMView", &R::ShowMView, true},
        {"TypeMViewlog", &R::ShowMViewlog, true, kMin, kMax, 0, "TypeMViewLog"},
        {"TypeRefresh", &R::ShowRefresh, true},
        {"TypeDBLink", &R::ShowDBLink, true},
        {"TypeLibrary", &R::ShowLibrary, true},
        {"TypeConst", &R::ShowConst, true},
        {"OpenMode", &R::OpenMode, int(omDefine), omDefine, omGrant},
        {"UserFirst", &R::UserFirst, false},
        {"TreeData", &R::TreeData, false},
        {"Progress", &R::Progress, true},
        {"RowSelect", &R::RowSelect, false},
        {"DelErr", &R::DelErr, false},
        {"Find", &R::Find, true},
        {"FindAuto", &R::FindAuto, true},
        {"DefaultAutoQuote", &R::DefaultAutoQuote, false},
        {"ShowDDL", &R::ShowDDL, false},
        {"CloseDDL", &R::CloseDDL, true},
        {"BackupData", &R::BackupData, true},
        {"PurgeTable", &R::PurgeTable, false},
        {"ShowStorageSource", &R::ShowStorageSource, true},
        {"ShowColumnSource", &R::ShowColumnSource, true},
        {"SaveBeforeSource", &R::SaveBeforeSrc, false},
        {"SaveBeforeSrcDialog", &R::SaveBeforeSrcDialog, false},
        {"SaveBeforeSrcRenum", &R::SaveBeforeSrcRenum, false},
        {"SaveBeforeSrcHead", &R::SaveBeforeSrcHead, false},
        {"SaveBeforeSrcDir", &R::SaveBeforeSrcDir, kDataDirMark},
        {"SaveBeforeSrcRenumMax", &R::SaveBeforeSrcRenumMax, 100},
        {"SaveAfterSource", &R::SaveAfterSrc, false},
        {"SaveAfterSrcDialog", &R::SaveAfterSrcDialog, false},
        {"SaveAfterSrcRenum", &R::SaveAfterSrcRenum, false},
        {"SaveAfterSrcHead", &R::SaveAfterSrcHead, false},
        {"SaveAfterSrcDir", &R::SaveAfterSrcDir, kDataDirMark},
        {"SaveAfterSrcRenumMax", &R::SaveAfterSrcRenumMax, 100},
        {"ShowFragment", &R::ShowFragment, false},
        {"DataFontSize", &R::DataFontSize, 10},
        {"DataFontName", &R::DataFontName, kMsGothic},
        {"DataShowMode", &R::DataShowMode, 0, 0, 2},
        {"DataColWidthV", &R::DataColWidthV, 30},
        {"DataColWidthH", &R::DataColWidthH, 20},
        {"Draw100ColOver", &R::Draw100ColOver, false},
        {"ShowWhereGrid", &R::ShowWhereGrid, true},
        {"WhereAutoQuote", &R::WhereAutoQuote, true},
        {"ShowNull", &R::ShowNull, true},
        {"ExecSQLFormat", &R::ExecSQLFormat, true},
        {"DefTopRecord", &R::DefTopRecord, 1000},
        {"TestRecord", &R::TestRecord, 1000},
        {"DateFormat", &R::DateFormat, "yyyy/MM/dd"},
        {"TimeFormat", &R::TimeFormat, "HH:mm:ss"},
        {"DefaultDateFormat", &R::NLSDateFormat, 0, 0, 2},
        {"AddStripe", &R::AddStripe, true},
        {"GridUpdateMode", &R::GridUpdateMode, "KeyOnly"},
        {"InitShowDataGrid", &R::InitShowDataGrid, true},
        {"SQLBuf", &R::SQLBuf, 200},
        {"UsePartial", &R::UsePartial, true},
        {"SQLCloseConfirm", &R::SQLCloseConfirm, true},
        {"DiagramFontSize", &R::DiagramFontSize, 9},
        {"DiagramFontName", &R::DiagramFontName, kMsGothic},
        {"GridFontSize", &R::GridFontSize, 9},
        {"GridFontName", &R::GridFontName, kMsGothic},
        {"PasteHeader", &R::PasteHeader, true},
        {"PasteColumn", &R::PasteColumn, 0, 0, 1},
        {"PasteDialog", &R::PasteDialog, false},
        {"PasteCompDialog", &R::PasteCompDialog, true},
        {"FileDir", &R::FileDir, kDocDirMark},
        {"ExcelDir", &R::ExcelDir, kDocDirMark},
        {"ScrExecDir", &R::ScrExecDir, ""},
        {"ExcelSheet", &R::ExcelSheet, ""},
        {"ExcelForm", &R::ExcelForm, ""},
        {"ExcelTop", &R::ExcelTop, 0},
        {"ExcelLeft", &R::ExcelLeft, 0},
        {"ExcelFormMatrix", &R::ExcelFormMatrix, "%DATA%xlsdef/qzmatrix.xlsx"},
        {"ExcelMatrixRow", &R::ExcelMatrixRow, 60},
        {"ExcelMatrixCol", &R::ExcelMatrixCol, 30},
        {"ExcelHeader", &R::ExcelHeader, true},
        {"ExcelMode", &R::ExcelMode, 0, 0, 1},
        {"ExcelRefresh", &R::ExcelRefresh, false},
        {"ExcelDialog", &R::ExcelDialog, false},
        {"ExcelExportAsString", &R::ExcelExportAsString, false},
        {"CSVLineBreak", &R::CSVLineBreak, 0, 0, 1},
        {"CSVQuotation", &R::CSVQuotation, 0, 0, 2},
        {"CSVRefresh", &R::CSVRefresh, false},
        {"CSVHeader", &R::CSVHeader, true},
        {"CSVDir", &R::CSVDir, kDocDirMark},
        {"CrossLevel", &R::CrossLevel, 3},
        {"DataGenCommit", &R::DataGenCommit, 500},
        {"OutputBuf", &R::OutputBuf, 65535},
        {"PlanTable", &R::PlanTable, "PLAN_TABLE"},
        {"PlanTableID", &R::PlanTableID, "Quillmere"},
        {"OracleHome", &R::OracleHome, ""},
        {"SQLPlus", &R::SQLPlus, ""},
        {"SQLPlusOP", &R::SQLPlusOP, ""},
        {"UpdateToCommit", &R::UpdateToCommit, true},
        {"UpdateMode", &R::UpdateMode, true},
        {"ScriptErrStop", &R::ScriptErrStop, false},
        {"ScriptCompDel", &R::ScriptCompDel, false},
        {"UseLowerLogin", &R::UseLowerLogin, false},
        {"UserLowerName", &R::UseLowerName, false},
        {"DebugDialog", &R::DebugDialog, true},
        {"", &R::DebugCompile, false, kMin, kMax, ofNotStored},
        {"CodeAssist", &R::CodeAssist, true, kMin, kMax, ofForced},
        {"TempDir", &R::TempDir, "%DATA%temp/"},
        {"PerformMode", &R::PerformMode, int(pmNone), pmSave, pmNone},
        {"PerformDay", &R::PerformDay, 30},
        {"PerformDialog", &R::PerformDialog, true},
        {"ExcelExt", &R::ExcelExt, "", kMin, kMax, ofReadOnly},
        {"CLOB_TO_CHAR", &R::CLOB_TO_CHAR, false, kMin, kMax, ofReadOnly},
        {"Encoding", &R::Encoding, 2, 0, 4},
        {"NLS_LANG", &R::NLS_LANG, ""},
        {"AlertLogPas", &R::AlertLogPas, QStringList()},
        {"IdxRebuild", &R::IdxRebuild, 20},
        {"SleepTime", &R::SleepTime, 50},
        {"SessionKilledMode", &R::SessionKilledMode, int(skmConfirm), skmCommit, skmConfirm},
        {"ColorScheme", &R::ColorScheme, 0, 0, 2},
        {"Language", &R::Language, 0, 0, 2},
        {"KeepAliveEnabled", &R::KeepAliveEnabled, false},
        {"KeepAliveInterval", &R::KeepAliveInterval, 180},
        {"KeepAliveInvalidStandby", &R::KeepAliveInvalidStandby, true},
        {"CheckInternet", &R::CheckInternet, true},
        {"UseAI", &R::UseAI, false},
        {"JobHistorySchema", &R::JobHistorySchema, true},
        {"JobHistoryDay", &R::JobHistoryDay, 7},
        {"JobHistoryRecord", &R::JobHistoryRecord, 100},
        {"SQLMonitorExplainTimeout", &R::SQLMonitorExplainTimeout, 60000},
        {"SQLMonitorExcludeRECNO", &R::SQLMonitorExcludeRECNO, 0},
        {"QueryAnalysisAlertSizeKB", &R::QueryAnalysisAlertSizeKB, 400, kMin, kMax, ofReadOnly},
        {"RetryCnt", &R::RetryCnt, 100},
    };
    return fields;
}

const std::vector<TOptionField<TqzPrintOption>>& PrintOptionFields() {
    using R = TqzPrintOption;
    static const std::vector<TOptionField<R>> fields{
        {"Orientation", &R::Orientation, 0, 0, 1},
        {"LeftMargin", &R::MMLeftMargin, 20},
        {"TopMargin", &R::MMTopMargin, 20},
        {"RightMargin", &R::MMRightMargin, 20},
        {"BottomMargin", &R::MMBottomMargin, 20},
        {"FontName", &R::FontName, kMsGothic},
        {"FontSize", &R::FontSize, 10},
    };
    return fields;
}

const std::vector<TOptionField<TScriptOption>>& ScriptOptionFields() {
    using R = TScriptOption;
    static const std::vector<TOptionField<R>> fields{
        {"OneScript", &R::OneScript, false},
        {"SubDir", &R::Dir, false},
        {"SameName", &R::SameName, true},
        {"Path", &R::Path, kDocDirMark},
        {"NameTable", &R::NameTable, QStringList()},
        {"Schema", &R::Owner, 2, 0, 3},
        {"Index", &R::Index, false},
        {"Insert", &R::Insert, false},
        {"InsertMode", &R::InsertMode, 0, 0, 2},
        {"Pct", &R::Pct, true},
        {"Trn", &R::Trn, true},
        {"Tablespace", &R::TBS, true},
        {"Storage", &R::Storage, true},
        {"CacheLog", &R::CacheLog, true},
        {"ViewCol", &R::ViewCol, true},
        {"ViewForce", &R::ViewForce, false},
        {"Grant", &R::Grant, false},
        {"GrantMode", &R::GrantMode, 0, 0, 2},
        {"NullLine", &R::NullLine, false},
    };
    return fields;
}

const std::vector<TOptionField<TExpOption>>& ExpOptionFields() {
    using R = TExpOption;
    static const std::vector<TOptionField<R>> fields{
        {"FileName", &R::ExpFile, "%DOC%EXPDAT.DMP", kMin, kMax, ofReadOnly},
        {"UserID", &R::UserID, ""},
        {"Pass", &R::Pass, "", kMin, kMax, ofPassword},
        {"BufSize", &R::BufSize, 4096},
        {"RecSize", &R::RecSize, 1024},
        {"Grants", &R::Grants, true},
        {"Indexes", &R::Indexes, true},
        {"Rows", &R::Rows, true},
        {"Constraints", &R::Constraints, true},
        {"Compress", &R::Compress, true},
        {"IncType", &R::IncType, 0},
        {"Record", &R::Records, true},
        {"Consistent", &R::Consistent, false},
        {"Statics", &R::Statics, 0},
        {"ExpPgm", &R::ExpPgm, ""},
        {"Background", &R::Background, false},
        {"LogFile", &R::LogFile, "%DOC%EXP.LOG"},
    };
    return fields;
}

const std::vector<TOptionField<TImpOption>>& ImpOptionFields() {
    using R = TImpOption;
    static const std::vector<TOptionField<R>> fields{
        {"FileName", &R::ImpFile, "%DOC%EXPDAT.DMP", kMin, kMax, ofReadOnly},
        {"UserID", &R::UserID, ""},
        {"Pass", &R::Pass, "", kMin, kMax, ofPassword},
        {"BufSize", &R::BufSize, 4096},
        {"RecSize", &R::RecSize, 1024},
        {"Grants", &R::Grants, true},
        {"Indexes", &R::Indexes, true},
        {"Rows", &R::Rows, true},
        {"Constraints", &R::Constraints, true, kMin, kMax, ofReadOnly},
        {"IncType", &R::IncType, 0},
        {"IndexFile", &R::IndexFile, ""},
        {"Ignore", &R::Ignore, false},
        {"Commit", &R::Commit, false},
        {"Destroy", &R::Destroy, false},
        {"ImpPgm", &R::ImpPgm, ""},
        {"Background", &R::Background, false},
        {"LogFile", &R::LogFile, "%DOC%IMP.LOG"},
        {"UserList", &R::UserList, ""},
        {"TableList", &R::TableList, ""},
    };
    return fields;
}

const std::vector<TOptionField<TExpdpOption>>& ExpdpOptionFields() {
    using R = TExpdpOption;
    static const std::vector<TOptionField<R>> fields{
        {"ExpdpDirObj", &R::ExpdpDirObj, ""},
        {"FileName", &R::ExpdpFile, "EXPDPDAT.DMP", kMin, kMax, ofReadOnly},
        {"ReuseDump", &R::ReuseDump, false},
        {"UserID", &R::UserID, ""},
        {"Pass", &R::Pass, "", kMin, kMax, ofPassword},
        {"Grants", &R::Grants, true},
        {"Indexes", &R::Indexes, true},
        {"Rows", &R::Rows, true},
        {"Constraints", &R::Constraints, true},
        {"CompTarget", &R::CompTarget, 2},
        {"CompLevel", &R::CompLevel, 0},
        {"ProcessMax", &R::ProcessMax, "1"},
        {"Threshold", &R::Threshold, "250"},
        {"ParaUnit", &R::ParaUnit, 2},
        {"ExpPgm", &R::ExpPgm, ""},
        {"Background", &R::Background, false},
        {"ExpdpLogDirObj", &R::ExpdpLogDirObj, ""},
        {"LogFile", &R::LogFile, "EXPDP.LOG"},
        {"Parameter", &R::Parameter, ""},
    };
    return fields;
}

const std::vector<TOptionField<TImpdpOption>>& ImpdpOptionFields() {
    using R = TImpdpOption;
    static const std::vector<TOptionField<R>> fields{
        {"ImpdpDirObj", &R::ImpdpDirObj, ""},
        {"FileName", &R::ImpFile, "EXPDPDAT.DMP", kMin, kMax, ofReadOnly},
        {"UserID", &R::UserID, ""},
        {"Pass", &R::Pass, "", kMin, kMax, ofPassword},
        {"Grants", &R::Grants, true},
        {"Indexes", &R::Indexes, true},
        {"Rows", &R::Rows, true},
        {"Constraints", &R::Constraints, true, kMin, kMax, ofReadOnly},
        {"ImpdpInfoDirObj", &R::ImpdpInfoDirObj, ""},
        {"IndexFile", &R::IndexFile, ""},
        {"Ignore", &R::Ignore, false},
        {"IgnoreItem", &R::IgnoreItem, 0},
        {"Destroy", &R::Destroy, false},
        {"ProcessMax", &R::ProcessMax, "1"},
        {"Threshold", &R::Threshold, "250"},
        {"ParaUnit", &R::ParaUnit, 2},
        {"ImpPgm", &R::ImpPgm, ""},
        {"Background", &R::Background, false},
        {"ImpdpLogDirObj", &R::ImpdpLogDirObj, ""},
        {"LogFile", &R::LogFile, "IMPDP.LOG"},
        {"UserList", &R::UserList, ""},
        {"TableList", &R::TableList, ""},
        {"SkipError", &R::SkipError, false},
        {"Parameter", &R::Parameter, ""},
    };
    return fields;
}

const std::vector<TOptionField<TLoadOption>>& LoadOptionFields() {
    using R = TLoadOption;
    static const std::vector<TOptionField<R>> fields{
        {"SaveDir", &R::SaveDir, kDocDirMark},
        {"WriteCtlFile", &R::WriteCtlFile, true},
        {"WriteDataFile", &R::WriteDataFile, true},
        {"ControlFile", &R::ControlFile, ""},
        {"DataFile", &R::DataFile, ""},
        {"LogFile", &R::LogFile, ""},
        {"BadFile", &R::BadFile, ""},
        {"DiscardFile", &R::DiscardFile, ""},
        {"UserID", &R::UserID, ""},
        {"Pass", &R::Pass, "", kMin, kMax, ofPassword},
        {"Discard", &R::Discard, 0},
        {"Skip", &R::Skip, 0},
        {"Load", &R::Load, 0},
        {"Errors", &R::Errors, 50},
        {"Rows", &R::Rows, 64},
        {"BindSize", &R::BindSize, 65536},
        {"Direct", &R::Direct, false},
        {"Background", &R::Background, false},
        {"Loader", &R::Loader, ""},
    };
    return fields;
}

const std::vector<TOptionField<TStatsOption>>& StatsOptionFields() {
    using R = TStatsOption;
    static const std::vector<TOptionField<R>> fields{
        {"STATSPACK", &R::StatsPack, ""},
        {"REPORT", &R::Report, "%DOC%REPORT.LST"},
        {"PURGE", &R::Purge, ""},
        {"TRUNCATE", &R::Truncate, ""},
    };
    return fields;
}

const std::vector<TOptionField<TTrcOption>>& TrcOptionFields() {
    using R = TTrcOption;
    static const std::vector<TOptionField<R>> fields{
        {"Path", &R::Path, QStringList()},
        {"TKPROF", &R::TKProf, false},
        {"Explan", &R::ExplainPlan, true},
        {"PlanUser", &R::PlanUserID, ""},
        {"PlanPass", &R::PlanPass, "", kMin, kMax, ofPassword},
        {"PlanTable", &R::PlanTable, ""},
        {"Aggregate", &R::Aggregate, true},
        {"Sys", &R::Sys, false},
        {"Sort", &R::Sort, ""},
        {"Print", &R::Print, ""},
        {"TrcPgm", &R::TrcPgm, "%ORAHOME%/bin/tkprof"},
    };
    return fields;
}

const std::vector<TOptionField<TDBTestOption>>& DBTestOptionFields() {
    using R = TDBTestOption;
    static const std::vector<TOptionField<R>> fields{
        {"Session", &R::Session, 10},
        {"SpanTime", &R::SpanTime, 0},
        {"UserId", &R::UserId, ""},
        {"Password", &R::Password, "", kMin, kMax, ofPassword | ofPlainOK},
        {"Error", &R::Error, true},
    };
    return fields;
}

const std::vector<TOptionField<TCompOption>>& CompOptionFields() {
    using R = TCompOption;
    static const std::vector<TOptionField<R>> fields{
        {"Equrl", &R::Equrl, true},
        {"NotEqurl", &R::NotEqurl, true},
        {"Only1", &R::Only1, true},
        {"Only2", &R::Only2, true},
    };
    return fields;
}

const std::vector<TOptionField<TPerformOption>>& PerformOptionFields() {
    using R = TPerformOption;
    static const std::vector<TOptionField<R>> fields{
        {"LastAutoSave", &R::LastAutoSave, 0.0},
    };
    return fields;
}

const std::vector<TOptionField<TFormatOption>>& FormatOptionFields() {
    using R = TFormatOption;
    static const std::vector<TOptionField<R>> fields{
        {"Indent", &R::Indent, 4},
        {"ItemReturn", &R::ItemReturn, 0, 0, 1},
        {"ReservePos", &R::ReservePos, 0, 0, 1},
        {"CommaPos", &R::CommaPos, 0, 0, 1},
        {"AndPos", &R::AndPos, 0, 0, 1},
        {"ReserveTrans", &R::ReserveTrans, 0, 0, 2},
        {"ItemTrans", &R::ItemTrans, 0, 0, 2},
    };
    return fields;
}

const std::vector<TOptionField<TCodeAssistOption>>& CodeAssistOptionFields() {
    using R = TCodeAssistOption;
    static const std::vector<TOptionField<R>> fields{
        {"CodeAssistCallOfDot", &R::CodeAssistCallOfDot, true},
        {"CodeAssistDelayShow", &R::CodeAssistDelayShow, true},
        {"CodeAssistDelayTime", &R::CodeAssistDelayTime, 800},
        {"ShowToolPalette", &R::ShowToolPalette, true},
    };
    return fields;
}

const std::vector<TOptionField<TEditorSettings>>& EditorSettingFields() {
    using R = TEditorSettings;
    static const std::vector<TOptionField<R>> fields{
        {"FontName", &R::FontName, kMsGothic},
        {"FontSize", &R::FontSize, 10},
        {"FontColor", &R::FontColor, 0x00000000},
        {"Color", &R::Color, 0x00FFFFFF},
        {"MarginTop", &R::MarginTop, 2},
        {"MarginLeft", &R::MarginLeft, 2},
        {"MarginChar", &R::MarginChar, 1},
        {"MarginLine", &R::MarginLine, 0},
        {"WordWrap", &R::WordWrap, false},
        {"WrapByte", &R::WrapByte, 200},
        {"LBarVisible", &R::LBarVisible, true},
        {"LBarZeroBase", &R::LBarZeroBase, false},
        {"LBarZeroLead", &R::LBarZeroLead, false},
        {"LBarColor", &R::LBarColor, 0x00000000},
        {"LBarBkColor", &R::LBarBkColor, 0x00E6E6E6},
        {"RulerVisible", &R::RulerVisible, true},
        {"RulerColor", &R::RulerColor, 0x00000000},
        {"RulerBkColor", &R::RulerBkColor, 0x00E6E6E6},
        {"RulerMarkColor", &R::RulerMarkColor, 0x00800080},
        {"RulerSize", &R::RulerSize, 10},
        {"AutoIndent", &R::AutoIndent, true},
        {"BackSpaceUnIndent", &R::BackSpaceUnIndent, true},
        {"FreeCaret", &R::FreeCaret, false},
        {"InTab", &R::InTab, false},
        {"NextLine", &R::NextLine, true},
        {"TabIndent", &R::TabIndent, false},
        {"SoftTab", &R::SoftTab, true},
        {"TabSize", &R::TabSize, 4},
        {"SelMove", &R::SelMove, true},
        {"EOFColor", &R::EOFColor, 0x00808000},
        {"EOFVisible", &R::EOFVisible, true},
        {"CRColor", &R::CRColor, 0x00808000},
        {"CRVisible", &R::CRVisible, true},
        {"ULColor", &R::ULColor, 0x00800080},
        {"ULVisible", &R::ULVisible, true},
        {"TABColor", &R::TABColor, 0x00C0C0C0},
        {"TABVisible", &R::TABVisible, true},
        {"SemiSpaceColor", &R::SemiSpaceColor, clNone},
        {"SemiSpaceVisible", &R::SemiSpaceVisible, false},
        {"SpaceColor", &R::SpaceColor, 0x00C0C0C0},
        {"SpaceVisible", &R::SpaceVisible, true},
    };
    return fields;
}

const std::vector<TEditorColorItemDef>& EditorColorItems() {
    using R = TEditorSettings;
    static const std::vector<TEditorColorItemDef> items{
        {"Comment", &R::Comment, {true, 0x00008000, clNone, 0}},
        {"Str", &R::Str, {true, 0x000000FF, clNone, 0}},
        {"Symbol", &R::Symbol, {true, 0x000063C6, clNone, 0}},
        {"Int", &R::Int, {true, 0x00FF0000, clNone, 0}},
        {"Reserve", &R::Reserve, {true, 0x00800000, clNone, fsBold}},
        {"Hit", &R::Hit, {true, 0x00000000, 0x0000FFFF, 0}},
        {"Select", &R::Select, {true, 0x00FFFFFF, 0x00800000, 0}},
    };
    return items;
}
// clang-format on

void ResetOptionRecords() {
    G_Option = TqzOption();
    G_PrintOption = TqzPrintOption();
    G_ScriptOption = TScriptOption();
    G_ExpOption = TExpOption();
    G_ImpOption = TImpOption();
    G_ExpdpOption = TExpdpOption();
    G_ImpdpOption = TImpdpOption();
    G_LoadOption = TLoadOption();
    G_StatsOption = TStatsOption();
    G_TrcOption = TTrcOption();
    G_DBTestOption = TDBTestOption();
    G_CompOption = TCompOption();
    G_PerformOption = TPerformOption();
    G_FormatOption = TFormatOption();
    G_CodeAssistOption = TCodeAssistOption();
    G_EditorSettings = TEditorSettings();
}

}  // namespace qzo::app
