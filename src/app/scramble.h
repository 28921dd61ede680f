#pragma once
// The reversible scrambling of passwords kept on disk (settings and exported
// connection lists). It hides a password from a casual look; it is not encryption.
//
// A plain text of n bytes (padded with blanks to at least 64) becomes 2n + 4
// characters of a 16-character alphabet: a filler, the high halves of the bytes
// from the last byte to the first, the key character, a filler, the low halves from
// the first byte to the last, a filler. Each half is shifted by the key and by the
// byte's position, so every scrambling of the same text differs.

#include <QByteArray>
#include <QString>

#include <array>

namespace qzo::app {

// 8-bit text (the ANSI code page) in, scrambled text out; "" gives "".
QByteArray ScrambleText(const QByteArray& source);

// Scrambled text in, plain 8-bit text out, without leading and trailing blanks and
// control characters. "", a text too short to hold a byte, or a character outside
// the alphabet gives "". Never throws.
QByteArray UnscrambleText(const QByteArray& source);

// The scrambling with a chosen key (1..16) and chosen fillers (alphabet positions
// 1..16, in the order: after the key, at the front, at the end).
QByteArray ScrambleTextWithKey(const QByteArray& source, int key, const std::array<int, 3>& fillers);

// The 16 characters of the alphabet, position 1 first.
const QByteArray& ScrambleAlphabet();

// Passwords as the settings keep them: converted to the ANSI code page (CP932)
// before scrambling and back after unscrambling. A password CP932 cannot hold
// whole is scrambled as UTF-8 after the byte-order mark instead, so it comes back
// as it was.
QString ScramblePassword(const QString& password);
QString UnscramblePassword(const QString& scrambled);

// True when the text has the shape of a scrambled text (even length of at least 132,
// only alphabet characters); used to tell old plain-text passwords apart.
bool LooksScrambled(const QString& text);

}  // namespace qzo::app
