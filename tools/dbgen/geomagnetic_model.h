// The Earth's main magnetic field as a spherical-harmonic model (the International Geomagnetic
// Reference Field of data/world), evaluated at one epoch: the magnetic variation of a place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alm::dbgen {

// The simulator's era, whose own magnetic model the flights meet.
inline constexpr double kVariationEpoch = 2000.0;

class GeomagneticModel {
 public:
  // The model's coefficients at the epoch, from its text in IAGA's SHC form: lines starting with #
  // are comments; a header "lowest-degree highest-degree epoch-count ..."; a line of the epochs,
  // ascending; then one line a coefficient, "n m" and a value an epoch, m below 0 for the h
  // coefficients. Between two epochs the coefficients are interpolated linearly. Nothing, with a
  // message in error, for a text of another shape, a coefficient missing or given twice, or an
  // epoch outside the model's span.
  static std::optional<GeomagneticModel> FromShc(std::string_view text, double epoch, std::string& error);

  // The declination at the place on the WGS84 ellipsoid, degrees east positive (-180 to 180).
  double DeclinationAt(double latitude, double longitude) const;

 private:
  GeomagneticModel(int degree, std::vector<double> g, std::vector<double> h)
      : degree_(degree), g_(std::move(g)), h_(std::move(h)) {}
  int degree_;
  std::vector<double> g_;  // cosine terms in GeographicLib's column-major order, n = 0 to degree_
  std::vector<double> h_;  // sine terms, the same order without the m = 0 column
};

}  // namespace alm::dbgen
