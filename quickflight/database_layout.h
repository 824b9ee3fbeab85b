// Where each field of a database record lies in its file: headerless files of fixed-size records,
// little-endian, fields at odd offsets without alignment. One table per record serves both the
// program's unpacking and the build's database converter, so the two cannot drift apart.
#pragma once

#include <cstddef>

#include "quickflight/database_records.h"

namespace alm::quickflight {

inline constexpr std::size_t kAirportRecordSize = 64;
inline constexpr std::size_t kVorRecordSize = 61;
inline constexpr std::size_t kRunwayRecordSize = 56;

// Calls visit(offset, field) for every field of the record, in file order. Record may be const.
template <class Record, class Visit>
constexpr void VisitAirportFields(Record& r, Visit&& visit) {
  visit(0, r.Icao);
  visit(4, r.Name);
  visit(40, r.Latitude);
  visit(44, r.Longitude);
  visit(48, r.Elevation);
  visit(52, r.AtisFrequency);
  visit(56, r.RunwayPos);
  visit(60, r.RunwayCount);
}

template <class Record, class Visit>
constexpr void VisitVorFields(Record& r, Visit&& visit) {
  visit(0, r.Ident);
  visit(4, r.Name);
  visit(40, r.SpareText7);
  visit(47, r.SpareText2);
  visit(49, r.Frequency);
  visit(53, r.Latitude);
  visit(57, r.Longitude);
}

// Bytes 39 and 40 are reserved: no field, never read, written as zero.
template <class Record, class Visit>
constexpr void VisitRunwayFields(Record& r, Visit&& visit) {
  visit(0, r.Icao);
  visit(4, r.Designator);
  visit(9, r.Latitude);
  visit(13, r.Longitude);
  visit(17, r.Spare1);
  visit(21, r.Spare2);
  visit(25, r.MagVariation);
  visit(29, r.Spare3);
  visit(33, r.Spare4);
  visit(37, r.SpareText2);
  visit(41, r.SpareText7);
  visit(48, r.IlsFrequency);
  visit(52, r.TrueHeading);
}

}  // namespace alm::quickflight
