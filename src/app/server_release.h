#pragma once
// Server releases as the connection window numbers them. DBVer is
// major*10000 + minor*100 + third (19.3.0 is 190300); DBVerEx is
// major*1000000 + minor*10000 + third*100 + fourth (12.1.0.2 is 12010002).
// Compare a connection's version through these names, never through bare numbers:
// write `dbVer < kOracle11`, not `dbVer <= 109999` (the release_check test fails on a
// five- to eight-digit number compared with a version).

namespace qzo::app::release {

// DBVer values.
inline constexpr int kOracle7_2 = 70200;    // 7.2
inline constexpr int kOracle7_3 = 70300;    // 7.3
inline constexpr int kOracle8 = 80000;      // 8.0
inline constexpr int kOracle8_1 = 80100;    // 8.1 (Java in the database)
inline constexpr int kOracle8_1_7 = 80107;  // 8.1.7 (STATSPACK)
inline constexpr int kOracle9 = 90000;      // 9.0 (character length semantics)
inline constexpr int kOracle9_0_1 = 90001;  // 9.0.1
inline constexpr int kOracle9_0_2 = 90002;  // the first release after 9.0.1 (column renames and drops)
inline constexpr int kOracle9_1 = 90100;    // the first release after every 9.0.x (undo tablespaces)
inline constexpr int kOracle9_2 = 90200;    // 9.2 (range-list composite partitions)
inline constexpr int kOracle10 = 100000;    // 10g (recycle bin, Data Pump)
inline constexpr int kOracle11 = 110000;    // 11g
inline constexpr int kOracle11_1 = 110100;  // 11.1
inline constexpr int kOracle11_2 = 110200;  // 11.2 (argument defaults told by DEFAULTED)
inline constexpr int kOracle12 = 120000;    // 12c (container databases)
inline constexpr int kOracle12_1 = 120100;  // 12.1
inline constexpr int kOracle12_2 = 120200;  // 12.2 (names of 128 bytes)
inline constexpr int kOracle18 = 180000;    // 18c
inline constexpr int kOracle19 = 190000;    // 19c (real-time SQL monitor)
inline constexpr int kOracle21 = 210000;    // 21c (JSON type, blockchain tables)

// DBVerEx values.
inline constexpr int kOracle9_2_0_3Ex = 9020003;    // 9.2.0.3 (table compression)
inline constexpr int kOracle10Ex = 10000000;        // 10g
inline constexpr int kOracle11_1Ex = 11010000;      // 11.1
inline constexpr int kOracle11_2Ex = 11020000;      // 11.2
inline constexpr int kOracle11_2_0_2Ex = 11020002;  // 11.2.0.2
inline constexpr int kOracle12Ex = 12000000;        // 12c
inline constexpr int kOracle12_1_0_2Ex = 12010002;  // 12.1.0.2 (In-Memory)
inline constexpr int kOracle12_2_0_1Ex = 12020001;  // 12.2.0.1
inline constexpr int kOracle18Ex = 18000000;        // 18c
inline constexpr int kOracle19Ex = 19000000;        // 19c
inline constexpr int kOracle21Ex = 21000000;        // 21c

// True when a DBVer is at least the given release.
constexpr bool AtLeast(int dbVer, int release) {
    return dbVer >= release;
}

}  // namespace qzo::app::release
