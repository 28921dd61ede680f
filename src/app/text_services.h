#pragma once
// The shared string services: how identifiers and literals are written into
// generated SQL, small substring and value helpers, half-width/full-width text,
// file-name cleaning, the Esc test of long loops and the display options of new
// controls. All are free functions without state.

#include "platform/application.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

// --- Identifiers and literals -----------------------------------------------------

namespace qzo::app {

// Text as an SQL string literal: in single quotes, inner single quotes doubled.
QString QuoteStr(const QString& text);

// A name that cannot be written as an Oracle identifier: it holds a double quote.
class EInvalidName : public qzo::platform::Exception {
public:
    explicit EInvalidName(const QString& name);
    const QString& name() const { return m_name; }

private:
    QString m_name;
};

// Name as it is to appear in SQL. A name that is exactly one quoted identifier
// (a double quote, at least one character other than a double quote or NUL, a
// closing double quote) comes back unchanged. Any other name holding a double
// quote is refused with EInvalidName: Oracle identifiers cannot contain one, and
// doubling it would let the server read two names. Otherwise the name is enclosed
// in double quotes when it has lower-case letters or leading/trailing blanks,
// contains "-", or useLowerName is on; when it contains "(", ")", "（", "）", a
// blank, "@" or "="; when it could not stand unquoted (a character other than
// letters, digits, "_", "$", "#", or a leading digit or symbol); and when it is a
// word of the built-in reserved-word list (ROWNUM, USER, DATE, SELECT ...) or
// another word the server reserves in SQL or PL/SQL (NESTED_TABLE_ID, VIEWS ...).
QString QuoteName(const QString& name, bool useLowerName);
// As above with the general option UseLowerName.
QString QuoteName(const QString& name);

// A grantee as a GRANT or REVOKE names it: PUBLIC is the keyword, every other
// user or role a name through QuoteName.
QString GranteeName(const QString& grantee);

// The text inside a leading double-quoted name, doubled quotes made single (text
// after the closing quote dropped; without one the rest is taken). Other names
// come back unchanged.
QString UnquoteName(const QString& name);

// Owner "." Name (each part through QuoteName when quote == 1, so a part holding a
// double quote is refused with EInvalidName); Name alone when Owner is blank; ""
// when Name is blank. With quote != 1 both parts are taken as already written.
QString QualifyName(const QString& owner, const QString& name, int quote);

// --- Substrings and lists ---------------------------------------------------------

// Characters From..To (1-based, inclusive); "" when to < from.
QString CopyRange(const QString& text, int from, int to);

// 1-based byte position of subStr in text at or after byte offset (from 1), never
// starting on the trail byte of a double-byte character of the ANSI code page
// (CP932); 0 when not found, when either is empty or offset is past the end.
int AnsiPosFrom(const QByteArray& subStr, const QByteArray& text, int offset);

// Text without leading and trailing blanks, tabs, CRs and LFs (only these four).
QString TrimBlank(const QString& text);

// Exact, case-sensitive membership.
bool IsInStrArray(const QString& text, const QStringList& items);
// With exact as IsInStrArray; otherwise true when one non-empty item occurs in text.
bool IsInStrArrayEx(const QString& text, const QStringList& items, bool exact);

// --- Display and encodings --------------------------------------------------------

// Display width: 1 per printable ASCII character (U+0020..U+007E) and half-width
// katakana or punctuation (U+FF61..U+FF9F), 2 per any other UTF-16 unit.
int GetDisplayLength(const QString& text);

// The UTF-16 LE bytes of text, cut or zero-padded to byteCount when byteCount >= 0,
// as upper-case hexadecimal without separators.
QString StrToHexBytes(const QString& text, int byteCount);

// Half-width to full-width and back (ASCII and the ideographic space, the
// half-width katakana block with voiced and semi-voiced syllables, the half-width
// currency signs; ZenToHan also narrows the typographic quotes ‘ ’ “ ” to ` ' " ").
// Characters without a counterpart pass unchanged.
QString HanToZen(const QString& text);
QString ZenToHan(const QString& text);

// Text in the ANSI code page (CP932).
QByteArray StrToAnsiBuffer(const QString& text);

// --- Files and lines --------------------------------------------------------------

// Name without / * ? \ : < > " | and control characters; "_" put in front of a
// reserved device name (CON, PRN, AUX, NUL, COM0-9, LPT0-9, with or without an
// extension) and of a name made only of dots ("." and ".." name folders).
QString SanitizeFileName(const QString& name);

// fileName when no such file exists, else the first free name with "01", "02", ...
// inserted before the extension (three digits and more after "99").
QString GetUniqueFileName(const QString& fileName);

// Deletes every zero-length line when nullLine is on (lines of blanks stay).
void DeleteEmptyLines(QStringList& lines, bool nullLine);
// As above with the script option NullLine.
void DeleteEmptyLines(QStringList& lines);

// --- Values -----------------------------------------------------------------------

// True when text is a 32-bit signed integer (decimal, or hexadecimal with "$" or "0x").
bool IsInteger(const QString& text);
// defaultValue when value is null or does not convert, else the converted value.
double VarToFloatDef(const QVariant& value, double defaultValue);
int VarToIntDef(const QVariant& value, int defaultValue);
QDateTime VarToDateTimeDef(const QVariant& value, const QDateTime& defaultValue);
// A plain decimal number text with thousands separators, its decimal places kept
// (trailing zeros of the fraction dropped, "#,##0.##" style).
QString FormatBcdGrouped(const QString& decimalText);
// FormatBcdGrouped of text when it reads as a decimal number, else text unchanged.
QString FormatDecimalText(const QString& text);

// --- Fonts ------------------------------------------------------------------------

// The family to make a font of for a stored font name: the name itself when such a
// family is installed; for the Windows Japanese fonts that are not (ＭＳ ゴシック,
// ＭＳ 明朝, their proportional forms, ＭＳ ＵＩ Gothic, メイリオ/Meiryo, 游ゴシック,
// 游明朝, in full-width or ASCII spelling) the installed Noto CJK face of the same
// kind (mono, serif, sans). Stored names are never rewritten: only the font made
// from them changes.
QString MapFontFamily(const QString& name);

// Registers those mappings as font substitutions, so fonts made from the Windows
// names anywhere in the program find the installed faces. Called once at start.
void InstallFontSubstitutes();

// The installed font families for a font list: each family once (the foundry
// suffix " [Foundry]" dropped), vertical "@" forms left out, sorted
// case-insensitively.
QStringList FontFamilyList();

// --- Controls ---------------------------------------------------------------------

// Lets pending events be handled and tells whether the user pressed Esc in the
// active window since the previous poll (or since the long loop began under its wait
// cursor). The key still reaches the window. False
// when no window is active.
bool IsEscapePressed();

// Gives a control the user's display options according to its class. Higher layers
// register appliers for their own controls (editor, string grid, data grids); the
// first applier that returns true has handled the control. Built in: a plain
// multi-line text edit gets the editor font; any other table widget (string grid)
// gets the data font with fixed pitch.
using ControlOptionsApplier = std::function<bool(QWidget*)>;
void RegisterControlOptionsApplier(ControlOptionsApplier applier);
void ApplyControlOptions(QWidget* control);
// The data font (DataFontName, DataFontSize, fixed pitch) for the data grids.
void ApplyDataFontOptions(QWidget* control);

}  // namespace qzo::app
