#pragma once
// Carrying settings between releases: the registry keys of the releases, the
// registry's text export form (".reg": "Windows Registry Editor Version 5.00",
// sections, "name"="text", dword:, hex: with "\" continuations) written from and
// read into the settings store, the filters of export and import, and the
// settings file ".qzdat" (each kept line Base64-encoded, in UTF-16 LE lines).

#include "platform/registry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace qzo::tools {

constexpr int kCurrentRelease = 24;

// "Software\Brakmoor\QZO<n>" above release 17, "...\QZ<n>" for 17 and below.
QString ReleaseKeyPath(int release);
// The list entries of the installed releases, from the current one down to 10
// (release 20 is never looked for): "Zentrove for Oracle <n>" above 17,
// "Zentrove for Oracle ver.<n>" below.
QStringList InstalledReleases(const std::function<bool(const QString& keyPath)>& keyExists);
// The release named by an entry: its first two consecutive digits; 0 for none.
int ReleaseOfEntry(const QString& entry);

// One kept line as the settings file holds it: its UTF-16 LE bytes in Base64,
// CR LF after each run of 76 characters of whole groups, the padded last group
// after that; the Base64 bytes packed two to a character, so that writing the
// result as UTF-16 LE gives them back. DecodeLine reverses it, skipping what is
// not Base64.
QString EncodeLine(const QString& line);
QString DecodeLine(const QString& line);

// The settings file: a byte-order mark, then each encoded line ended by CR LF
// in UTF-16 LE.
QByteArray QzDatBytes(const QStringList& lines);
// The encoded lines of a settings file; false when the bytes are not UTF-16 LE
// text with its byte-order mark.
bool QzDatLines(const QByteArray& bytes, QStringList* lines);

// The export lines that go into a settings file: the header, the release's own
// key and its EDITOR, RESERVE and SHORTCUT subkeys, without "Version" and
// "NewQzInfoTime". A continuation line goes with the value it continues.
QStringList FilterRegExport(const QStringList& regLines);

// The decoded lines to import: folder and font values only when asked for, and
// every section of some release moved to the current release's key. False (and
// nothing) when the lines are not an export of the maker's own keys: no header
// line, or a section outside HKEY_CURRENT_USER\Software\Brakmoor (a deleting
// section among them).
bool FilterImportLines(const QStringList& decoded, bool withPaths, bool withFonts, QStringList* out);

// The export of a key of the current user's settings with its subkeys, as the
// registry tool writes it; false when the key does not exist.
bool ExportRegText(const platform::RegistryStore& store, const QString& keyPath, QStringList* lines);

// One value or key the import sets.
struct TRegImportItem {
    QString keyPath;  // below HKEY_CURRENT_USER
    bool valueItem = false;
    QString name;
    platform::RegValue value;
};

// Reads an export into what it sets; false with the line's number (from 1) in
// *badLine when a line is not of the export's form.
bool ParseRegText(const QStringList& lines, QList<TRegImportItem>* items, int* badLine);

// Sets every item in one write of the settings; false with the store's reason.
bool ApplyRegImport(platform::RegistryStore& store, const QList<TRegImportItem>& items, QString* error);

}  // namespace qzo::tools
