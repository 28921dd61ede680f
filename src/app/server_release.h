#pragma once
// Server releases as the connection window numbers them. DBVer is
// major*10000 + minor*100 + third (19.3.0 is 190300); DBVerEx is
// major*1000000 + minor*10000 + third*100 + fourth (12.1.0.2 is 12010002).
// Compare a connection's version through these names, never through bare numbers.

namespace qzo::app::release {

// DBVer values.
inline constexpr int kOracle8 = 80000;      // 8.0
inline constexpr int kOracle8_1 = 80100;    // 8.1 (Java in the database)
inline constexpr int kOracle8_1_7 = 80107;  // 8.1.7 (STATSPACK)
inline constexpr int kOracle9 = 90000;      // 9.0 (character length semantics)
inline constexpr int kOracle10 = 100000;    // 10g (recycle bin, Data Pump)
inline constexpr int kOracle11 = 110000;    // 11g
inline constexpr int kOracle12 = 120000;    // 12c (container databases)
inline constexpr int kOracle12_1 = 120100;  // 12.1
inline constexpr int kOracle19 = 190000;    // 19c (real-time SQL monitor)

// DBVerEx values.
inline constexpr int kOracle12_1_0_2Ex = 12010002;  // 12.1.0.2 (In-Memory)

// True when a DBVer is at least the given release.
constexpr bool AtLeast(int dbVer, int release) {
    return dbVer >= release;
}

}  // namespace qzo::app::release
