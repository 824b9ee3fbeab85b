// A database table: a fixed number of records, all zero until a load fills them. The entries come
// from memory the system hands out zeroed and are not written when the table is made, so the part
// of a table that no file fills is never touched: under Wine every fresh page costs tens of
// microseconds at its first touch, and the VOR table alone is 1.3 MB of which the shipped file
// fills a fifth.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace alm::quickflight {

template <class Record>
class RecordTable {
  // Zeroed memory holds zero records only for plain data whose zero value is all bits zero, as the
  // records' text, integer and float fields are; such aggregates live in that memory without being
  // constructed.
  static_assert(std::is_trivially_copyable_v<Record> && std::is_trivially_destructible_v<Record> &&
                std::is_aggregate_v<Record>);

 public:
  explicit RecordTable(std::size_t size)
      : entries_(static_cast<Record*>(std::calloc(size, sizeof(Record)))), size_(size) {
    if (!entries_ && size > 0) throw std::bad_alloc();
  }

  std::size_t size() const { return size_; }
  Record* data() { return entries_.get(); }
  const Record* data() const { return entries_.get(); }
  Record& operator[](std::size_t i) { return entries_.get()[i]; }
  const Record& operator[](std::size_t i) const { return entries_.get()[i]; }
  Record* begin() { return data(); }
  Record* end() { return data() + size_; }
  const Record* begin() const { return data(); }
  const Record* end() const { return data() + size_; }

 private:
  struct Release {
    void operator()(Record* entries) const { std::free(entries); }
  };
  std::unique_ptr<Record, Release> entries_;
  std::size_t size_;
};

}  // namespace alm::quickflight
