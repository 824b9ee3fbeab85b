// Where each field of a database record lies in its file: headerless files of fixed-size records,
// little-endian, fields at odd offsets without alignment. One table per record serves both the
// program's unpacking and the build's database converter, so the two cannot drift apart.
#pragma once

#include <cstddef>

#include "quickflight/base/database_records.h"

namespace alm::quickflight {

inline constexpr std::size_t kAirportRecordSize = 64;
inline constexpr std::size_t kVorRecordSize = 61;
inline constexpr std::size_t kRunwayRecordSize = 56;

// Calls visit(offset, field) for every field of the record, in file order. Record may be const.
template <class Record, class Visit>
constexpr void VisitAirportFields(Record& r, Visit&& visit) {
  visit(0, r.icao);
  visit(4, r.name);
  visit(40, r.latitude);
  visit(44, r.longitude);
  visit(48, r.elevation);
  visit(52, r.atisFrequency);
  visit(56, r.runwayPos);
  visit(60, r.runwayCount);
}

template <class Record, class Visit>
constexpr void VisitVorFields(Record& r, Visit&& visit) {
  visit(0, r.ident);
  visit(4, r.name);
  visit(40, r.spareText7);
  visit(47, r.spareText2);
  visit(49, r.frequency);
  visit(53, r.latitude);
  visit(57, r.longitude);
}

// Bytes 39 and 40 are reserved: no field, never read, written as zero.
template <class Record, class Visit>
constexpr void VisitRunwayFields(Record& r, Visit&& visit) {
  visit(0, r.icao);
  visit(4, r.designator);
  visit(9, r.latitude);
  visit(13, r.longitude);
  visit(17, r.spare1);
  visit(21, r.spare2);
  visit(25, r.magVariation);
  visit(29, r.spare3);
  visit(33, r.spare4);
  visit(37, r.spareText2);
  visit(41, r.spareText7);
  visit(48, r.ilsFrequency);
  visit(52, r.trueHeading);
}

}  // namespace alm::quickflight
