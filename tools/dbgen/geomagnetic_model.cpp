#include "tools/dbgen/geomagnetic_model.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/SphericalHarmonic.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "tools/dbgen/world_data.h"

namespace alm::dbgen {
namespace {

// The models' reference radius, the Earth's mean radius in metres.
constexpr double kReferenceRadiusMetres = 6371200;
// Bounds that keep a malformed text from asking for large arrays; the published models reach
// degree 13 with 26 epochs.
constexpr int kHighestDegree = 30;
constexpr int kMostEpochs = 1000;
constexpr std::size_t kRotationSize = 9;

// The text's lines without comments and blank ones, each split at blanks.
std::vector<std::vector<std::string_view>> DataLines(std::string_view text) {
  std::vector<std::vector<std::string_view>> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.starts_with('#')) continue;
    std::vector<std::string_view> words;
    while (!line.empty()) {
      const std::size_t start = line.find_first_not_of(" \t\r");
      if (start == std::string_view::npos) break;
      line.remove_prefix(start);
      const std::size_t stop = std::min(line.find_first_of(" \t\r"), line.size());
      words.push_back(line.substr(0, stop));
      line.remove_prefix(stop);
    }
    if (!words.empty()) lines.push_back(std::move(words));
  }
  return lines;
}

std::optional<int> WholeNumber(std::string_view word) {
  const auto value = ParseNumber(word);
  if (!value || *value != std::trunc(*value) || std::fabs(*value) > kMostEpochs) return std::nullopt;
  return static_cast<int>(*value);
}

// Where coefficient (n, m) lies in GeographicLib's column-major layout for the degree.
std::size_t CosineIndex(int degree, int n, int m) {
  return static_cast<std::size_t>(m * degree - m * (m - 1) / 2 + n);
}

// The weight of each epoch's value for the wanted epoch: one epoch, or two neighbours.
std::optional<std::vector<double>> EpochWeights(const std::vector<double>& epochs, double epoch) {
  std::vector<double> weights(epochs.size(), 0);
  for (std::size_t i = 0; i < epochs.size(); ++i) {
    if (epochs[i] == epoch) {
      weights[i] = 1;
      return weights;
    }
    if (i + 1 < epochs.size() && epochs[i] < epoch && epoch < epochs[i + 1]) {
      const double along = (epoch - epochs[i]) / (epochs[i + 1] - epochs[i]);
      weights[i] = 1 - along;
      weights[i + 1] = along;
      return weights;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<GeomagneticModel> GeomagneticModel::FromShc(std::string_view text, double epoch, std::string& error) {
  const auto lines = DataLines(text);
  const auto fail = [&error](std::string why) {
    error = "IGRF13.shc: " + std::move(why);
    return std::nullopt;
  };
  if (lines.size() < 2 || lines[0].size() < 3) return fail("no header line");
  const auto lowest = WholeNumber(lines[0][0]), degree = WholeNumber(lines[0][1]), count = WholeNumber(lines[0][2]);
  if (!lowest || !degree || !count || *lowest < 1 || *degree < *lowest || *degree > kHighestDegree || *count < 1 || *count > kMostEpochs) {
    return fail("a header that names no degrees and epochs");
  }
  std::vector<double> epochs;
  for (std::string_view word : lines[1]) {
    const auto value = ParseNumber(word);
    if (!value || (!epochs.empty() && *value <= epochs.back())) return fail("epochs that do not ascend");
    epochs.push_back(*value);
  }
  if (epochs.size() != static_cast<std::size_t>(*count)) return fail("a line of epochs that the header does not count");
  const auto weights = EpochWeights(epochs, epoch);
  if (!weights) return fail("no coefficients for the epoch " + std::to_string(epoch));

  const int n = *degree;
  std::vector<double> g(CosineIndex(n, n, n) + 1, 0);
  std::vector<double> h(g.size() - static_cast<std::size_t>(n + 1), 0);
  std::vector<bool> seen(g.size() + h.size(), false);
  std::size_t rows = 0;
  for (std::size_t k = 2; k < lines.size(); ++k, ++rows) {
    const auto& words = lines[k];
    const auto rowN = words.size() == epochs.size() + 2 ? WholeNumber(words[0]) : std::nullopt;
    const auto rowM = rowN ? WholeNumber(words[1]) : std::nullopt;
    if (!rowM || *rowN < *lowest || *rowN > n || std::abs(*rowM) > *rowN) {
      return fail("a coefficient line of another shape, line " + std::to_string(k + 1) + " of the data");
    }
    const int m = std::abs(*rowM);
    const std::size_t cosine = CosineIndex(n, *rowN, m);
    const bool sine = *rowM < 0;
    const std::size_t slot = sine ? g.size() + cosine - static_cast<std::size_t>(n + 1) : cosine;
    if (seen[slot]) return fail("a coefficient given twice, line " + std::to_string(k + 1) + " of the data");
    seen[slot] = true;
    double value = 0;
    for (std::size_t e = 0; e < epochs.size(); ++e) {
      const auto v = ParseNumber(words[e + 2]);
      if (!v) return fail("a value that is no number, line " + std::to_string(k + 1) + " of the data");
      value += (*weights)[e] * *v;
    }
    (sine ? h[cosine - static_cast<std::size_t>(n + 1)] : g[cosine]) = value;
  }
  // Each degree has its m = 0 term and a g and an h term for every other order.
  const std::size_t expected = static_cast<std::size_t>((n + 1) * (n + 1) - *lowest * *lowest);
  if (rows != expected) return fail("coefficients missing");
  return GeomagneticModel(n, std::move(g), std::move(h));
}

double GeomagneticModel::DeclinationAt(double latitude, double longitude) const {
  using GeographicLib::SphericalHarmonic;
  // The sum holds pointers into the coefficients, which live as long as this call.
  const SphericalHarmonic potential(g_, h_, degree_, kReferenceRadiusMetres, SphericalHarmonic::SCHMIDT);
  // The field's direction depends on the geocentric position and the local vertical of the
  // ellipsoid; a sphere would turn the field by a degree or more near the poles.
  std::vector<double> rotation(kRotationSize);
  double x = 0, y = 0, z = 0;
  GeographicLib::Geocentric::WGS84().Forward(latitude, longitude, 0, x, y, z, rotation);
  double gx = 0, gy = 0, gz = 0;
  potential(x, y, z, gx, gy, gz);
  // The field is minus the potential's gradient, turned from geocentric axes into east and north.
  const double east = -(rotation[0] * gx + rotation[3] * gy + rotation[6] * gz);
  const double north = -(rotation[1] * gx + rotation[4] * gy + rotation[7] * gz);
  return std::atan2(east, north) * 180 / std::numbers::pi;
}

}  // namespace alm::dbgen
